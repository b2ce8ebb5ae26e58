#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kestrova {

class ColourCollector;
class FindBar;

// The "Your Games" tab of a console page: the games view, the total and Save Changes.
// The controls belong to the tab; the panel keeps pointers to them under their names.
class GamesPanel : public QObject
{
    Q_OBJECT
public:
    // Adds the tab to the view panel.
    GamesPanel(QTabWidget* tabView, ConsoleId id);
    ~GamesPanel() override;

    // The view's text as the user left it, lines separated by LF.
    QString viewText() const;

    // A list file's text as it stands, uncoloured (the load shows the file before it colours),
    // decoded and shown a piece at a time.
    void showPlainFile(const QByteArray& fileBytes);
    // A list file's text, coloured.
    void showListFile(const QByteArray& fileBytes);
    // The same, with the view scrolled to where it was (a list read again).
    void showListFileKeepingPlace(const QByteArray& fileBytes);
    // Shows a list file that is the file the view shows with one line put in at the number
    // (an add) by putting the line in: as showListFile would show it, without loading the
    // whole text again. lineCount counts the lines with the new one: the view holds one
    // fewer, and the empty line after the last line break. False, and nothing done, when the
    // view's text changed since it was shown, or it holds other lines, or it would show the
    // line otherwise than it is.
    bool takeInsertedLine(qsizetype number, const QString& line, qsizetype lineCount);

    // Where the bytes of the list file the view was last given are kept (they are not kept
    // twice): what hasUnsavedText compares the view's text with.
    void setShownFile(std::function<QByteArray()> shownFile) { m_shownFile = std::move(shownFile); }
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
    // The view shows the text it was given now: no unsaved text.
    void shown();

    QTabWidget* m_tabs;
    QWidget* m_tab;
    FindBar* m_find = nullptr; // Ctrl+F over the view
    // The file the view's text was shown from, and whether the text changed since: only
    // then is it compared with the file.
    std::function<QByteArray()> m_shownFile;
    bool m_changedSinceShown = false;
    // The colours of the file shown plain, found while it went in, for the pass after it.
    std::unique_ptr<ColourCollector> m_prepared;
};

} // namespace kestrova
