#pragma once

#include <QList>
#include <QRect>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <utility>

class QAbstractScrollArea;
class QPlainTextEdit;
class QTextDocument;

namespace kestrova {

// What the find bar needs of the text view it searches, whichever kind of editor that is:
// the games view (a QTextEdit) and the accessories editor (a QPlainTextEdit) each give one.
class FindView
{
public:
    virtual ~FindView() = default;

    static std::unique_ptr<FindView> of(QTextEdit* view);
    static std::unique_ptr<FindView> of(QPlainTextEdit* view);

    // The view as a scrolling area: its viewport and scroll bars.
    virtual QAbstractScrollArea* area() const = 0;
    virtual QTextDocument* document() const = 0;
    virtual QTextCursor textCursor() const = 0;
    // Selects as the cursor says and scrolls it into view.
    virtual void setTextCursor(const QTextCursor& cursor) = 0;
    virtual QRect cursorRect(const QTextCursor& cursor) const = 0;
    // The first and the last document position the text area shows.
    virtual std::pair<qsizetype, qsizetype> shownRange() const = 0;
    virtual void setExtraSelections(const QList<QTextEdit::ExtraSelection>& selections) = 0;
    // The vertical scroll bar's steps that move the text up by the pixels (of lines of the
    // height given).
    virtual int scrollSteps(int pixels, int lineHeight) const = 0;

protected:
    FindView() = default;
    FindView(const FindView&) = default;
    FindView& operator=(const FindView&) = default;
};

} // namespace kestrova
