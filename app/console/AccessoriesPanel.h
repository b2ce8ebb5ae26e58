#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kestrova {

class FindBar;

// The "*Systems / Accessories" tab of a console page: the free-text list and its Save
// Changes. The controls belong to the tab; the panel keeps pointers to them.
class AccessoriesPanel : public QObject
{
    Q_OBJECT
public:
    // Adds the tab to the view panel.
    AccessoriesPanel(QTabWidget* tabView, ConsoleId id);

    void resetToStart();

    // Fills the editor; an unreadable file leaves it empty and read-only.
    void showText(const QString& text, bool editable);
    QString text() const;
    // As showText, with the editor scrolled to where it was (a file read again).
    void showTextKeepingPlace(const QString& text, bool editable);

    // The editor's text is now what its file holds.
    void markSaved();
    // Save Changes after a save ("Saved!!" in green) or at rest.
    void showSaved(bool saved);
    // The caption of the editor's tab, as the user sees it.
    QString caption() const;
    // Whether the editor's text differs from what was last loaded or saved. An editor left
    // read-only because its file could not be read never is.
    bool hasUnsavedText() const;

Q_SIGNALS:
    // Save Changes was pressed (or Ctrl+S), with the editor's text.
    void saveRequested(const QString& text);

public:
    QPlainTextEdit* txtAccessories = nullptr;
    QPushButton* cmdSaveAccessories = nullptr;

private:
    QTabWidget* m_tabs;
    QWidget* m_tab;
    FindBar* m_find = nullptr; // Ctrl+F over the editor
    // Read back from the editor, which may spell the loaded text its own way.
    QString m_savedText;
};

} // namespace kestrova
