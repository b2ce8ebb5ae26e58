#include "app/console/FindView.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace kestrova {

namespace {

// Both editors name these operations alike; what differs is said below, per editor.
template <class Edit> class EditView final : public FindView
{
public:
    explicit EditView(Edit* view) : m_view(view) {}

    QAbstractScrollArea* area() const override { return m_view; }
    QTextDocument* document() const override { return m_view->document(); }
    QTextCursor textCursor() const override { return m_view->textCursor(); }
    void setTextCursor(const QTextCursor& cursor) override { m_view->setTextCursor(cursor); }
    QRect cursorRect(const QTextCursor& cursor) const override
    {
        return m_view->cursorRect(cursor);
    }
    void setExtraSelections(const QList<QTextEdit::ExtraSelection>& selections) override
    {
        m_view->setExtraSelections(selections);
    }
    std::pair<qsizetype, qsizetype> shownRange() const override;
    int scrollSteps(int pixels, int lineHeight) const override;

private:
    Edit* m_view;
};

template <> std::pair<qsizetype, qsizetype> EditView<QPlainTextEdit>::shownRange() const
{
    // The editor's hit test starts from its top line.
    const QRect area = m_view->viewport()->rect();
    return {m_view->cursorForPosition(area.topLeft()).position(),
            m_view->cursorForPosition(area.bottomRight()).position()};
}

template <> std::pair<qsizetype, qsizetype> EditView<QTextEdit>::shownRange() const
{
    // The rich view's hit test goes on through every block after a point that falls inside
    // none, such as a point on the document's margin: the points are kept off the margins.
    const QRect area = m_view->viewport()->rect();
    const int margin = int(std::ceil(m_view->document()->documentMargin())) + 1;
    const int left = std::max(area.left(), margin - m_view->horizontalScrollBar()->value());
    const int top = std::max(area.top(), margin - m_view->verticalScrollBar()->value());
    const int right = std::max(left, area.right() - margin);
    return {m_view->cursorForPosition(QPoint(left, top)).position(),
            m_view->cursorForPosition(QPoint(right, area.bottom())).position()};
}

// The plain editor scrolls by lines, the rich view by pixels.
template <> int EditView<QPlainTextEdit>::scrollSteps(int pixels, int lineHeight) const
{
    return int(std::ceil(double(pixels) / std::max(1, lineHeight)));
}

template <> int EditView<QTextEdit>::scrollSteps(int pixels, int) const
{
    return pixels;
}

} // namespace

std::unique_ptr<FindView> FindView::of(QTextEdit* view)
{
    return std::make_unique<EditView<QTextEdit>>(view);
}

std::unique_ptr<FindView> FindView::of(QPlainTextEdit* view)
{
    return std::make_unique<EditView<QPlainTextEdit>>(view);
}

} // namespace kestrova
