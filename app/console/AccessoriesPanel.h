#pragma once

#include "core/ConsoleProfile.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kestrova {

// The "*Systems / Accessories" tab of a console page: the free-text list and its Save
// Changes. The controls belong to the tab; the panel keeps pointers to them.
class AccessoriesPanel
{
public:
    // Adds the tab to the view panel.
    AccessoriesPanel(QTabWidget* tabView, ConsoleId id);

    void resetToStart();

    // Fills the editor; an unreadable file leaves it empty and read-only.
    void showText(const QString& text, bool editable);
    QString text() const;

    // The editor's text is now what its file holds.
    void markSaved();
    // Whether the editor's text differs from what was last loaded or saved. An editor left
    // read-only because its file could not be read never is.
    bool hasUnsavedText() const;

    QPlainTextEdit* txtAccessories = nullptr;
    QPushButton* cmdSaveAccessories = nullptr;

private:
    // Read back from the editor, which may spell the loaded text its own way.
    QString m_savedText;
};

} // namespace kestrova
