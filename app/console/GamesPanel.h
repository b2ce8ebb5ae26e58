#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kestrova {

class FindBar;

// The "Your Games" tab of a console page: the games view, the total and Save Changes.
// The controls belong to the tab; the panel keeps pointers to them under their names.
class GamesPanel : public QObject
{
    Q_OBJECT
public:
    // Adds the tab to the view panel.
    GamesPanel(QTabWidget* tabView, ConsoleId id);

    // The view's text as the user left it, lines separated by LF.
    QString viewText() const;

    // The text as it stands, uncoloured (the load shows the file before it colours).
    void showPlainText(const QString& text);
    // The same for a list file's bytes, decoded and shown a piece at a time.
    void showPlainFile(const QByteArray& fileBytes);
    // The text, coloured.
    void showList(const QString& text);
    // The same for a list file's bytes.
    void showListFile(const QByteArray& fileBytes);
    // The list file's text, coloured, with the view scrolled to where it was (a list read
    // again).
    void showListFileKeepingPlace(const QByteArray& fileBytes);
    // Shows a list file that is the file the view shows with one line put in at the number
    // (an add), by putting the line in: as showListFile would show it, without loading the
    // whole text again. lineCount counts the lines with the new one: the view holds one
    // fewer, and the empty line after the last line break. False, and nothing done, when the
    // view holds text of its own (an edit) or other lines, or would show the line otherwise
    // than it is.
    bool takeInsertedLine(qsizetype number, const QString& line, qsizetype lineCount);
    // Colours what the view holds.
    void colour();
    // Brings the view's tab to the front and selects the first line of the view that is the
    // line, scrolled into sight, with the focus; false when no line is.
    bool selectLine(const QString& line);
    void showTotal(qsizetype count);
    // Save Changes after a save ("Saved!!" in green) or at rest.
    void showSaved(bool saved);
    // The caption of the view's tab, as the user sees it.
    QString caption() const;

    void resetToStart();

    // Whether the view's text differs from what the last load, add or save showed in it.
    // The colouring and the caret do not count; an edit undone does.
    bool hasUnsavedText() const;

Q_SIGNALS:
    // Save Changes was pressed (or Ctrl+S), with the view's text.
    void saveRequested(const QString& viewText);
    // "Remove From Collection" was chosen on a line of the view, as the view holds it.
    void removeRequested(const QString& line);

public:
    QTextEdit* rtbGames = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdSaveChanges = nullptr;

private:
    // The view's own edit menu, with "Remove From Collection" for the line under the mouse.
    void showContextMenu(const QPoint& at);
    // What the view shows now is what it was given: no unsaved text.
    void shown();

    QTabWidget* m_tabs;
    QWidget* m_tab;
    FindBar* m_find = nullptr; // Ctrl+F over the view
    // The fingerprint of the text as shown, read back from the view, so that the comparison
    // sees the view's own spelling of the text (line breaks, no-break spaces) on both sides.
    QByteArray m_shownFingerprint;
    bool m_changedSinceShown = false;
};

} // namespace kestrova
