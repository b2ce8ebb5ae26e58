#pragma once

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QPointer>
#include <QTextLayout>

#include <functional>
#include <memory>

class QTextEdit;
class QWidget;

namespace kestrova {

// The document layout of a games view: plain text, one list entry a line.
//
// Qt's own layout lays every line of a document out, a slice at a time while the program is
// idle, and keeps what it found. A list of some hundred thousand lines keeps it busy for
// minutes (each slice starts its walk from the top) and costs about a kilobyte a line. This
// layout lays out only the lines the view draws or asks about (the caret's line, the line a
// click lands on) and counts every other line at a height estimated from its length, so the
// scroll bar spans the whole list from the start. A line's exact height replaces the
// estimate once it is laid out; lines laid out far from the part last drawn let their
// layout go again. A document of up to WholeLayoutLimit lines is laid out whole at once, so
// its height is exact from the start, as Qt's layout has it once it is done; in a view that
// is hidden (a page not in front), only when the view shows, before it paints, as a hidden
// view's width and colours may change again before then.
//
// Just before a line is laid out it is given the formats to lay over its text (the
// condition colours) by the ranges source, so that formats cost nothing for lines that are
// never shown.
class ListViewLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)

public:
    using Ranges = QList<QTextLayout::FormatRange>;
    using RangesSource = std::function<Ranges(const QTextBlock& block)>;

    static constexpr int WholeLayoutLimit = 5000;

    explicit ListViewLayout(QTextDocument* document);
    ~ListViewLayout() override;

    // The layout of the view's document, given to it first if it has another one.
    static ListViewLayout* install(QTextEdit* view);

    // What each line is given before it is laid out; an empty source gives nothing.
    void setRangesSource(RangesSource source);
    // The source gives other ranges now: every line is laid out again with them when it is
    // next drawn or asked about.
    void rangesChanged();
    // The same for one line.
    void rangesChanged(const QTextBlock& block);

    // While held, nothing is laid out and changes are only noted; letting go lays the
    // document out as one change. For a text put in a piece at a time.
    void hold();
    void letGo();

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct State;

    void relayoutEverything(bool keepLengths);
    void applyChange(int from, int charsRemoved, int charsAdded);
    // A change the document reported with the formats of a line (see State::layOut).
    void catchUp();
    // A document of up to WholeLayoutLimit lines: the lines not laid out yet, while the view
    // shows.
    void layOutWholeIfSmall();
    // The same when the view has just shown, and the size reported at once.
    void showWhole();
    void reportSizeLater() const;
    void reportSize();

    int m_cursorWidth = 1;
    RangesSource m_ranges;
    // The view's viewport (install): whether it shows.
    QPointer<QWidget> m_viewport;
    // Everything a const query may have to change when it lays a line out.
    std::unique_ptr<State> m_state;
};

} // namespace kestrova
