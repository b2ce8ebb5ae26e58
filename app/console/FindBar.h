#pragma once

#include <QFrame>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTextDocument;
class QToolButton;

namespace kestrova {

class FindView;

// Find in a text view: a slim bar laid over the lower edge of the view, with a field, the
// count ("3 of 12") and buttons for the previous and next match and for closing.
//
// Every match is marked with the view's extra selections, never by formatting the text:
// the text, its colours and the undo history stay as they are. The current match is also
// selected in the view, so that closing the bar leaves the user at it. The search ignores
// case; it runs on a folded copy of the view's text (searchFolded), made when the bar opens
// and again once the text changed. A full list (32,767 lines) can hold a hundred thousand
// matches of one letter: all of them are counted, but only those in and near the visible part of
// the view are marked, and the marks follow scrolling and resizing.
//
// Keys in the field: Enter (or F3) the next match, Shift+Enter (or Shift+F3) the previous
// one, both wrapping round; Escape closes the bar and gives the focus back to the view. When the
// view's text changes while the bar is open, the count and marks follow once the typing pauses.
class FindBar : public QFrame
{
    Q_OBJECT
public:
    // The bar belongs to the view and starts hidden.
    explicit FindBar(QTextEdit* view);
    explicit FindBar(QPlainTextEdit* view);
    ~FindBar() override;

    // Shows the bar (a one-line selection in the view becomes the text to find), puts the
    // focus in the field and selects the field's text.
    void open();
    // Hides the bar, removes the marks and puts the focus back in the view. (Not QWidget's
    // close(), which would only hide the bar.)
    void closeBar();
    // Closed and emptied, as a new start has it.
    void reset();
    // Selects the next or previous match after or before the view's selection, wrapping
    // round, and scrolls it into view.
    void findNext();
    void findPrevious();

    // The matches counted, and the index of the current one (-1 for none).
    qsizetype matchCount() const { return qsizetype(m_starts.size()); }
    qsizetype currentIndex() const { return m_current; }

    QLineEdit* txtFind = nullptr;
    QLabel* lblFindCount = nullptr;
    QToolButton* cmdFindPrevious = nullptr;
    QToolButton* cmdFindNext = nullptr;
    QToolButton* cmdFindClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys the field leaves alone stop here rather than reaching the view beneath.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit FindBar(std::unique_ptr<FindView> text);

    void search();
    void textChanged();
    void followEdit();
    void refreshMatches();
    void refreshText();
    qsizetype firstMatchFrom(qsizetype position) const;
    void showCurrent();
    void keepClearOfBar(const QTextCursor& match);
    void scrollDown(int pixels, int lineHeight);
    void markVisible(bool force);
    void showCount();
    // Whether the bar is open and the text has matches, counted afresh after an edit.
    bool matchesReady();
    // Makes the match at the index the current one and shows it.
    void moveTo(qsizetype index);
    void place();

    std::unique_ptr<FindView> m_text;
    QAbstractScrollArea* m_view; // the text view as a scrolling area
    // The view and its viewport as the event filter compares them: an event may reach the
    // filter while the view is being destroyed, when no member of it may be called.
    QObject* m_viewObject;
    QObject* m_viewportObject;

    QString m_folded; // the view's text, case-folded; stale while m_textChanged
    bool m_textChanged = true;
    QString m_needle; // the field's text, case-folded
    std::vector<qsizetype> m_starts;
    qsizetype m_current = -1;
    // The document positions the marks cover, to leave them be while scrolling within.
    qsizetype m_markedFrom = 0;
    qsizetype m_markedTo = -1;
    bool m_atTop = false; // moved to the top edge to clear a match on the last lines
    bool m_moving = false;
    QTimer m_followTimer;
    QTextCharFormat m_matchLook;
};

// Ctrl+F anywhere on the page opens the find bar of the view in front of the panel of
// tabs; on a tab without a find bar it does nothing.
void findWithCtrlF(QWidget* page, QTabWidget* tabs);

} // namespace kestrova
