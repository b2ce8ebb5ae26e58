// The find bar's drawing: the marks over the matches in and near the visible part of the
// view, the count, and where the bar and the current match stand so that neither hides the
// other.

#include "app/console/FindBar.h"

#include "app/console/FindView.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace kestrova {

namespace {

// Beyond what is visible, marks reach this much further on either side (at most a
// screenful), so that a short scroll needs no new marks.
constexpr qsizetype MarginLimit = 20000;

// A safety limit for a view that shows very long lines, where the visible stretch of the
// document holds more matches than a screen can show.
constexpr qsizetype MarkLimit = 10000;

// Gap kept between a match scrolled into view and the bar.
constexpr int ClearancePx = 2;

} // namespace

void FindBar::keepClearOfBar(const QTextCursor& match)
{
    const auto shown = [this, &match] {
        QTextCursor start = match;
        start.setPosition(match.selectionStart());
        return m_text->cursorRect(start).united(m_text->cursorRect(match));
    };
    m_atTop = false;
    place();
    const int clearAbove = m_view->viewport()->height() - height() - ClearancePx;
    QRect rect = shown();
    if (rect.bottom() < clearAbove)
        return;
    scrollDown(rect.bottom() - clearAbove + 1, rect.height());
    rect = shown();
    // On the last lines there is nothing left to scroll: the bar steps up to the top edge.
    if (rect.bottom() >= clearAbove) {
        m_atTop = true;
        place();
    }
}

void FindBar::scrollDown(int pixels, int lineHeight)
{
    QScrollBar* bar = m_view->verticalScrollBar();
    bar->setValue(bar->value() + m_text->scrollSteps(pixels, lineHeight));
}

void FindBar::markVisible(bool force)
{
    if (isHidden())
        return;
    if (m_starts.empty()) {
        if (m_markedTo >= m_markedFrom)
            m_text->setExtraSelections({});
        m_markedFrom = 0;
        m_markedTo = -1;
        return;
    }
    // The matches found may lie elsewhere in an edited text: until the search follows the
    // edit, the marks there are moved with their text by the document itself.
    if (m_textChanged)
        return;
    const qsizetype length = m_needle.size();
    const auto [shownFrom, last] = m_text->shownRange();
    // A match that starts before the first visible character can still reach into view.
    const qsizetype first = shownFrom - length + 1;
    if (!force && first >= m_markedFrom && last <= m_markedTo)
        return;

    const qsizetype margin = std::min(last - first + 1, MarginLimit);
    qsizetype from = first - margin;
    qsizetype to = last + margin;
    auto begin = std::lower_bound(m_starts.begin(), m_starts.end(), from);
    auto end = std::upper_bound(begin, m_starts.end(), to);
    if (end - begin > MarkLimit) {
        from = first;
        to = last;
        begin = std::lower_bound(m_starts.begin(), m_starts.end(), from);
        end = std::upper_bound(begin, m_starts.end(), to);
        if (end - begin > MarkLimit) {
            end = begin + MarkLimit;
            to = *(end - 1);
        }
    }

    // The current match looks selected, as it is the view's selection too (until an edit
    // moves the caret away).
    QTextCharFormat currentLook;
    currentLook.setBackground(m_view->palette().brush(QPalette::Active, QPalette::Highlight));
    currentLook.setForeground(m_view->palette().brush(QPalette::Active, QPalette::HighlightedText));

    QTextDocument* doc = m_text->document();
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(end - begin);
    for (auto it = begin; it != end; ++it) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(doc);
        mark.cursor.setPosition(int(*it));
        mark.cursor.setPosition(int(*it + length), QTextCursor::KeepAnchor);
        mark.format = it - m_starts.begin() == m_current ? currentLook : m_matchLook;
        marks.append(mark);
    }
    m_text->setExtraSelections(marks);
    m_markedFrom = from;
    m_markedTo = to;
}

void FindBar::showCount()
{
    QString count;
    if (!m_needle.isEmpty()) {
        count = m_starts.empty() ? tr("No matches")
                                 //: %1: the match shown; %2: the number of matches
                                 : tr("%1 of %2").arg(m_current + 1).arg(m_starts.size());
    }
    lblFindCount->setText(count);
    lblFindCount->setAccessibleDescription(count);
}

void FindBar::place()
{
    // Over the text area alone: the view's scroll bars stay in reach.
    const QRect area = m_view->viewport()->geometry();
    const int h = sizeHint().height();
    setGeometry(area.left(), m_atTop ? area.top() : area.bottom() - h + 1, area.width(), h);
}

} // namespace kestrova
