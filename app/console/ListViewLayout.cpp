#include "app/console/ListViewLayout.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace kestrova {

namespace {

// Line heights are summed in chunks of this many lines, so that the top of any line is
// found without adding up every line above it.
constexpr int ChunkBits = 10;
constexpr std::size_t ChunkSize = std::size_t(1) << ChunkBits;

// A line asked about before it was laid out is laid out with its neighbours this far up and
// down (in pixels): the view that scrolls to it then shows exact heights around it.
constexpr qreal SettleReach = 1200;

// How many lines may keep their layout away from the part last drawn, and how near to it a
// line stays laid out when the rest let theirs go.
constexpr std::size_t KeepLaidOut = 4000;
constexpr int KeepNear = 600;

// A long list's first lines are measured for the estimates of the rest while fewer lines than
// this were measured at the present width and font.
constexpr int FirstMeasures = 8;

// Lines shorter than this many characters are estimated at the heights measured of lines of
// their length, where there are such.
constexpr std::size_t MeasuredLengths = 512;

} // namespace

struct ListViewLayout::State
{
    using Ranges = ListViewLayout::Ranges;

    explicit State(ListViewLayout* owner) : layout(owner) {}

    ListViewLayout* layout;

    // Per line, by block number: its length (line break included), its height, and whether
    // that height is exact or an estimate.
    std::vector<quint32> lengths;
    std::vector<float> heights;
    std::vector<bool> exact;
    // Sums of the heights per chunk, and the top of each chunk; tops are valid below
    // topsValid.
    std::vector<double> chunkSums;
    std::vector<double> chunkTops;
    std::size_t topsValid = 0;
    double total = 0;

    // Lines that hold a layout (documents beyond WholeLayoutLimit only).
    std::vector<int> laidOut;
    int firstDrawn = 0;
    int lastDrawn = -1;

    // What the estimates go by, measured on the lines of text laid out at the present width
    // and font (the first lines of a long list are measured before the rest is estimated):
    // the height of a row of text, the characters of a row that wrapped, the most a line's
    // last row held, and the heights of lines of each length. They are kept until the width
    // or the font changes.
    qreal lineHeight = 0;
    double measuredHeight = 0;
    double measuredRows = 0;
    double fullLineChars = 0;
    double fullLines = 0;
    int longestRow = 0;
    int measuredLines = 0;
    std::array<double, MeasuredLengths> heightSums{};
    std::array<int, MeasuredLengths> heightCounts{};
    qreal measuredWidth = -2;
    QFont measuredFont;

    // While a line is given its formats: the change the document reports for it, and any
    // other change the document had not reported yet, which comes back with it.
    bool settingRanges = false;
    int rangesFrom = 0;
    int rangesLength = 0;
    std::vector<std::array<int, 3>> caught;
    bool flushing = false;
    bool held = false;
    bool changedWhileHeld = false;
    bool sizeReportPending = false;
    // A document of up to WholeLayoutLimit lines not laid out whole yet: its view is hidden.
    bool wholePending = false;
    QSizeF reportedSize;
    qreal widestLine = 0;

    QTextDocument* document() const { return layout->document(); }
    qreal margin() const { return document()->documentMargin(); }
    // The width lines wrap at; not above 0: they do not wrap.
    qreal lineWidth() const
    {
        const qreal page = document()->pageSize().width();
        return page > 0 ? std::max<qreal>(page - 2 * margin(), 1) : -1;
    }
    bool wholeLayout() const { return lengths.size() <= std::size_t(WholeLayoutLimit); }
    // Whether the view shows the document (or nothing tells: no view was given).
    bool viewShown() const
    {
        if (const QWidget* viewport = layout->m_viewport.data())
            return viewport->isVisible();
        return true;
    }
    // Whether the lines noted are the document's lines: not while the document is being
    // changed and has not reported it yet (or while held).
    bool inStep() const
    {
        return !held && caught.empty() && lengths.size() == std::size_t(document()->blockCount());
    }

    // Lets the measures go when the width or the font they were taken at changed.
    void prepareEstimates()
    {
        const qreal width = lineWidth();
        const QFont font = document()->defaultFont();
        if (width == measuredWidth && font == measuredFont && lineHeight > 0)
            return;
        measuredWidth = width;
        measuredFont = font;
        lineHeight = QFontMetricsF(font).lineSpacing();
        measuredHeight = 0;
        measuredRows = 0;
        fullLineChars = 0;
        fullLines = 0;
        longestRow = 0;
        measuredLines = 0;
        heightSums.fill(0);
        heightCounts.fill(0);
    }

    // How a line of text wraps, by the measures: the characters a row that wrapped holds,
    // and the most the last row holds.
    struct Rows
    {
        double full = 1;
        double last = 1;
    };

    Rows rows() const
    {
        Rows r;
        if (fullLines >= 8) {
            r.full = fullLineChars / fullLines;
        } else {
            // Words wrap before the edge: a row holds somewhat less than its width, and at least
            // as much as a row measured.
            const QFontMetricsF metrics(document()->defaultFont());
            r.full = std::max({1.0, double(longestRow),
                               0.9 * lineWidth() / std::max<qreal>(metrics.averageCharWidth(), 1)});
        }
        r.last = std::max(r.full, double(longestRow));
        return r;
    }

    float estimate(quint32 length, const Rows& rows) const
    {
        const quint32 chars = length > 0 ? length - 1 : 0;
        if (chars < MeasuredLengths && heightCounts[chars] > 0)
            return float(heightSums[chars] / heightCounts[chars]);
        if (lineWidth() <= 0 || double(chars) <= rows.last)
            return float(lineHeight);
        // Full rows, then a last row that may hold more than a full one.
        return float(lineHeight * (1 + std::ceil((double(chars) - rows.last) / rows.full)));
    }

    std::size_t chunkOf(int number) const { return std::size_t(number) >> ChunkBits; }

    // Sums the chunks from first up to (not including) last again, after a change to their
    // heights; a change in the number of lines moves every chunk after it.
    void sumChunks(std::size_t first, std::size_t last)
    {
        const std::size_t chunks = (heights.size() + ChunkSize - 1) / ChunkSize;
        chunkSums.resize(chunks);
        chunkTops.resize(chunks);
        last = std::min(last, chunks);
        for (std::size_t c = first; c < last; ++c) {
            double sum = 0;
            const std::size_t end = std::min(heights.size(), (c + 1) * ChunkSize);
            for (std::size_t i = c * ChunkSize; i < end; ++i)
                sum += heights[i];
            chunkSums[c] = sum;
        }
        total = 0;
        for (double sum : chunkSums)
            total += sum;
        topsValid = std::min(topsValid, first);
    }

    void setHeight(int number, float height)
    {
        const float old = heights[std::size_t(number)];
        if (old == height)
            return;
        heights[std::size_t(number)] = height;
        const std::size_t chunk = chunkOf(number);
        chunkSums[chunk] += double(height) - double(old);
        total += double(height) - double(old);
        topsValid = std::min(topsValid, chunk + 1);
    }

    void validateTops(std::size_t upTo)
    {
        if (topsValid == 0 && !chunkTops.empty()) {
            chunkTops[0] = 0;
            topsValid = 1;
        }
        for (; topsValid <= upTo && topsValid < chunkTops.size(); ++topsValid)
            chunkTops[topsValid] = chunkTops[topsValid - 1] + chunkSums[topsValid - 1];
    }

    // The top of the line in document coordinates.
    double topOf(int number)
    {
        const std::size_t chunk = chunkOf(number);
        validateTops(chunk);
        double y = chunk < chunkTops.size() ? chunkTops[chunk] : total;
        for (std::size_t i = chunk * ChunkSize; i < std::size_t(number); ++i)
            y += heights[i];
        return margin() + y;
    }

    // The line at the height y (document coordinates); the first or last line beyond them.
    int lineAt(double y)
    {
        if (heights.empty())
            return 0;
        y -= margin();
        validateTops(chunkTops.size());
        const auto after = std::upper_bound(chunkTops.begin(), chunkTops.end(), y);
        std::size_t chunk =
            after == chunkTops.begin() ? 0 : std::size_t(after - chunkTops.begin()) - 1;
        double top = chunkTops[chunk];
        std::size_t i = chunk * ChunkSize;
        const std::size_t end = std::min(heights.size(), (chunk + 1) * ChunkSize);
        for (; i + 1 < end && top + heights[i] <= y; ++i)
            top += heights[i];
        return int(i);
    }

    // Gives the line its ranges and lays it out at the present width.
    void layOut(const QTextBlock& block, int number)
    {
        QTextLayout* text = block.layout();
        if (layout->m_ranges)
            setRanges(block, layout->m_ranges(block));
        QTextOption option = document()->defaultTextOption();
        option.setTextDirection(block.textDirection());
        const qreal width = lineWidth();
        if (width <= 0)
            option.setWrapMode(QTextOption::NoWrap);
        text->setTextOption(option);
        text->beginLayout();
        qreal y = 0;
        for (;;) {
            QTextLine line = text->createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            if (width > 0)
                line.setLineWidth(width);
            else
                line.setNumColumns(std::numeric_limits<int>::max() / 2);
            line.setPosition(QPointF(0, y));
            y += line.height();
            widestLine = std::max(widestLine, line.naturalTextWidth());
        }
        text->endLayout();
        const int lines = text->lineCount();
        if (lines > 0 && block.length() > 1) {
            // An empty line has no text (no fallback font) to measure.
            measuredHeight += y;
            measuredRows += lines;
            lineHeight = measuredHeight / measuredRows;
            for (int i = 0; i + 1 < lines; ++i) {
                fullLineChars += text->lineAt(i).textLength();
                fullLines += 1;
            }
            longestRow = std::max(longestRow, text->lineAt(lines - 1).textLength());
            if (const auto chars = std::size_t(block.length() - 1); chars < MeasuredLengths) {
                heightSums[chars] += y;
                ++heightCounts[chars];
            }
            ++measuredLines;
        }
        setHeight(number, float(y));
        exact[std::size_t(number)] = true;
        if (!wholeLayout())
            laidOut.push_back(number);
    }

    void ensureLines(const QTextBlock& block, int number)
    {
        if (!exact[std::size_t(number)] || block.layout()->lineCount() == 0)
            layOut(block, number);
    }

    // Lays out the line and its neighbours within SettleReach that are not exact yet.
    void settleAround(const QTextBlock& block, int number)
    {
        ensureLines(block, number);
        qreal reach = 0;
        QTextBlock up = block.previous();
        for (int n = number - 1; up.isValid() && reach < SettleReach; up = up.previous(), --n) {
            if (!exact[std::size_t(n)])
                layOut(up, n);
            reach += heights[std::size_t(n)];
        }
        reach = 0;
        QTextBlock down = block.next();
        for (int n = number + 1; down.isValid() && reach < SettleReach; down = down.next(), ++n) {
            if (!exact[std::size_t(n)])
                layOut(down, n);
            reach += heights[std::size_t(n)];
        }
    }

    // QTextLayout::setFormats() files the line as changed with the document, to be reported
    // with the next change; marking the line dirty hands that straight back to this layout
    // (which has nothing more to do with it). Whatever else the document had filed comes back
    // with it; it is laid out afresh once the change is over (catchUp).
    void setRanges(const QTextBlock& block, const Ranges& ranges)
    {
        settingRanges = true;
        rangesFrom = block.position();
        rangesLength = block.length();
        block.layout()->setFormats(ranges);
        document()->markContentsDirty(rangesFrom, rangesLength);
        settingRanges = false;
        if (!caught.empty())
            QTimer::singleShot(0, layout, &ListViewLayout::catchUp);
    }

    // A cleared document leaves the change of its new empty line filed, to be reported with
    // the next change as if the whole text before it had been replaced (and the colours of
    // all of it with it): taken now.
    void takeFiledChange()
    {
        flushing = true;
        document()->markContentsDirty(0, 0);
        flushing = false;
    }

    // Lets the line's layout go: its lines and its ranges (its height stays known).
    void release(QTextBlock block)
    {
        block.clearLayout();
        if (!block.layout()->formats().isEmpty())
            setRanges(block, {});
    }

    // Keeps the layouts of the lines near the part last drawn and lets the others go.
    void releaseFar()
    {
        if (laidOut.size() <= KeepLaidOut)
            return;
        std::sort(laidOut.begin(), laidOut.end());
        laidOut.erase(std::unique(laidOut.begin(), laidOut.end()), laidOut.end());
        std::vector<int> kept;
        for (int n : laidOut) {
            if (n >= firstDrawn - KeepNear && n <= lastDrawn + KeepNear) {
                kept.push_back(n);
                continue;
            }
            const QTextBlock block = document()->findBlockByNumber(n);
            if (block.isValid())
                release(block);
        }
        laidOut = std::move(kept);
    }
};

ListViewLayout::ListViewLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document), m_state(std::make_unique<State>(this))
{}

ListViewLayout::~ListViewLayout() = default;

ListViewLayout* ListViewLayout::install(QTextEdit* view)
{
    QTextDocument* document = view->document();
    if (auto* mine = qobject_cast<ListViewLayout*>(document->documentLayout()))
        return mine;
    auto* layout = new ListViewLayout(document);
    layout->setCursorWidth(view->cursorWidth());
    layout->m_viewport = view->viewport();
    view->viewport()->installEventFilter(layout);
    document->setDocumentLayout(layout);
    layout->m_state->takeFiledChange();
    layout->m_state->caught.clear();
    return layout;
}

void ListViewLayout::setRangesSource(RangesSource source)
{
    m_ranges = std::move(source);
    rangesChanged();
}

void ListViewLayout::rangesChanged()
{
    // Formats make text wider or narrower: every height may change.
    relayoutEverything(true);
}

void ListViewLayout::rangesChanged(const QTextBlock& block)
{
    State& s = *m_state;
    const int number = block.blockNumber();
    if (number < 0 || std::size_t(number) >= s.exact.size())
        return;
    QTextBlock line = block;
    line.clearLayout();
    s.exact[std::size_t(number)] = false;
    if (s.wholeLayout())
        layOutWholeIfSmall();
    reportSize();
    Q_EMIT update();
}

bool ListViewLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Show && m_state->wholePending)
        showWhole();
    return QAbstractTextDocumentLayout::eventFilter(watched, event);
}

void ListViewLayout::showWhole()
{
    // Before the view paints: its scroll bar is set by the exact height.
    if (!m_state->inStep())
        return;
    layOutWholeIfSmall();
    reportSize();
}

void ListViewLayout::setCursorWidth(int width)
{
    m_cursorWidth = width;
    Q_EMIT update();
}

void ListViewLayout::relayoutEverything(bool keepLengths)
{
    State& s = *m_state;
    QTextDocument* doc = document();
    const std::size_t count = std::size_t(doc->blockCount());
    if (!keepLengths || s.lengths.size() != count || s.wholeLayout()) {
        s.lengths.resize(count);
        std::size_t i = 0;
        for (QTextBlock block = doc->begin(); block.isValid() && i < count;
             block = block.next(), ++i) {
            s.lengths[i] = quint32(block.length());
            block.clearLayout();
        }
    } else {
        // The lines keep their text; the layouts made go.
        for (int n : s.laidOut) {
            QTextBlock block = doc->findBlockByNumber(n);
            if (block.isValid())
                block.clearLayout();
        }
    }
    s.laidOut.clear();
    s.prepareEstimates();
    // Room for some lines more (adds), without a second copy of all.
    const std::size_t room = count + count / 256 + 256;
    s.lengths.reserve(room);
    s.heights.reserve(room);
    s.exact.reserve(room);
    s.heights.assign(count, 0.F);
    s.exact.assign(count, false);
    s.topsValid = 0;
    s.sumChunks(0, s.chunkSums.size() + count);
    if (!s.wholeLayout() && s.measuredLines < FirstMeasures) {
        // The lines a first screen shows, measured before the rest is estimated by them.
        int n = 0;
        qreal reach = 0;
        for (QTextBlock block = doc->begin(); block.isValid() && reach < SettleReach;
             block = block.next(), ++n) {
            s.layOut(block, n);
            reach += s.heights[std::size_t(n)];
        }
    }
    const State::Rows rows = s.rows();
    for (std::size_t i = 0; i < count; ++i)
        if (!s.exact[i])
            s.heights[i] = s.estimate(s.lengths[i], rows);
    s.sumChunks(0, s.chunkSums.size());
    layOutWholeIfSmall();
    reportSize();
    Q_EMIT update();
}

void ListViewLayout::layOutWholeIfSmall()
{
    State& s = *m_state;
    if (!s.wholeLayout())
        return;
    // What a hidden view holds is laid out when it shows (the lines asked about before are
    // laid out as they are asked about).
    s.wholePending = !s.viewShown();
    if (s.wholePending)
        return;
    int n = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++n)
        if (std::size_t(n) < s.exact.size() && !s.exact[std::size_t(n)])
            s.layOut(block, n);
}

void ListViewLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    State& s = *m_state;
    if (s.settingRanges) {
        // The layout's own QTextLayout::setFormats() calls come back here; they change
        // nothing. Anything more was filed by the document before.
        if (from != s.rangesFrom || charsRemoved != s.rangesLength || charsAdded != s.rangesLength)
            s.caught.push_back({from, charsRemoved, charsAdded});
        return;
    }
    if (s.flushing) {
        if (from != 0 || charsRemoved != 0 || charsAdded != 0)
            s.caught.push_back({from, charsRemoved, charsAdded});
        return;
    }
    if (s.held) {
        s.changedWhileHeld = true;
        return;
    }
    applyChange(from, charsRemoved, charsAdded);
    if (charsAdded == 0 && charsRemoved > 0 && document()->characterCount() == 1) {
        s.takeFiledChange();
        s.caught.clear(); // the empty document is laid out already
    }
}

void ListViewLayout::catchUp()
{
    State& s = *m_state;
    if (s.caught.empty())
        return;
    s.caught.clear();
    relayoutEverything(false);
}

void ListViewLayout::hold()
{
    m_state->held = true;
}

void ListViewLayout::letGo()
{
    State& s = *m_state;
    s.held = false;
    if (std::exchange(s.changedWhileHeld, false))
        relayoutEverything(false);
}

void ListViewLayout::applyChange(int from, int charsRemoved, int charsAdded)
{
    State& s = *m_state;
    QTextDocument* doc = document();
    const int count = doc->blockCount();
    const int oldCount = int(s.lengths.size());

    // A new page size, default font or text option: the same text, every line again.
    if (from == 0 && charsRemoved == 0 && charsAdded == doc->characterCount()) {
        relayoutEverything(count == oldCount);
        return;
    }

    // The lines that hold the changed text now, and the old lines they replace (those after
    // them are the same lines as before, only numbered anew).
    QTextBlock first = doc->findBlock(from);
    if (!first.isValid())
        first = doc->lastBlock();
    QTextBlock last = doc->findBlock(from + charsAdded);
    if (!last.isValid())
        last = doc->lastBlock();
    const int b0 = first.blockNumber();
    const int b1 = std::max(b0, last.blockNumber());
    const int shift = count - oldCount;
    const int oldLast = b1 - shift;
    if (oldCount == 0 || b0 >= oldCount || oldLast < b0 || oldLast >= oldCount) {
        relayoutEverything(false);
        return;
    }

    const std::size_t at = std::size_t(b0);
    const std::size_t oldN = std::size_t(oldLast - b0 + 1);
    const std::size_t newN = std::size_t(b1 - b0 + 1);
    if (newN > oldN) {
        s.lengths.insert(s.lengths.begin() + std::ptrdiff_t(at), newN - oldN, 0);
        s.heights.insert(s.heights.begin() + std::ptrdiff_t(at), newN - oldN, 0.F);
        s.exact.insert(s.exact.begin() + std::ptrdiff_t(at), newN - oldN, false);
    } else if (newN < oldN) {
        s.lengths.erase(s.lengths.begin() + std::ptrdiff_t(at),
                        s.lengths.begin() + std::ptrdiff_t(at + oldN - newN));
        s.heights.erase(s.heights.begin() + std::ptrdiff_t(at),
                        s.heights.begin() + std::ptrdiff_t(at + oldN - newN));
        s.exact.erase(s.exact.begin() + std::ptrdiff_t(at),
                      s.exact.begin() + std::ptrdiff_t(at + oldN - newN));
    }
    s.prepareEstimates();
    const State::Rows rows = s.rows();
    std::size_t i = at;
    for (QTextBlock block = first; block.isValid() && i < at + newN; block = block.next(), ++i) {
        // A line split off another keeps that line's stale layout.
        block.clearLayout();
        s.lengths[i] = quint32(block.length());
        s.heights[i] = s.estimate(s.lengths[i], rows);
        s.exact[i] = false;
    }
    // The numbers of the lines laid out move with the lines.
    std::vector<int> moved;
    moved.reserve(s.laidOut.size());
    for (int n : s.laidOut) {
        if (n < b0)
            moved.push_back(n);
        else if (n > oldLast)
            moved.push_back(n + shift);
    }
    s.laidOut = std::move(moved);
    if (s.firstDrawn > oldLast)
        s.firstDrawn += shift;
    if (s.lastDrawn > oldLast)
        s.lastDrawn += shift;

    s.sumChunks(s.chunkOf(b0), shift == 0 ? s.chunkOf(b1) + 1 : s.chunkSums.size() + newN);
    if (s.wholeLayout() && s.viewShown()) {
        // Qt lays a small document out at once; so does this layout.
        std::size_t n = at;
        for (QTextBlock block = first; block.isValid() && n < at + newN; block = block.next(), ++n)
            s.layOut(block, int(n));
    }
    layOutWholeIfSmall();
    reportSize();
    Q_EMIT update();
}

void ListViewLayout::reportSizeLater() const
{
    State& s = *m_state;
    if (s.sizeReportPending)
        return;
    s.sizeReportPending = true;
    // Not while the view paints or asks: it adjusts its scroll bars on the signal.
    QTimer::singleShot(0, const_cast<ListViewLayout*>(this), &ListViewLayout::reportSize);
}

void ListViewLayout::reportSize()
{
    State& s = *m_state;
    s.sizeReportPending = false;
    const QSizeF size = documentSize();
    if (size != s.reportedSize) {
        s.reportedSize = size;
        Q_EMIT documentSizeChanged(size);
    }
}

QSizeF ListViewLayout::documentSize() const
{
    const State& s = *m_state;
    const qreal page = document()->pageSize().width();
    const qreal width = page > 0 ? page : s.widestLine + 2 * s.margin();
    return {width, s.total + 2 * s.margin()};
}

QRectF ListViewLayout::frameBoundingRect(QTextFrame* frame) const
{
    if (frame != document()->rootFrame())
        return {};
    return {QPointF(0, 0), documentSize()};
}

QRectF ListViewLayout::blockBoundingRect(const QTextBlock& block) const
{
    State& s = *m_state;
    if (!block.isValid() || block.document() != document())
        return {};
    const int number = block.blockNumber();
    if (!s.inStep()) {
        // The lines noted are not the document's now (a change not reported yet, or held):
        // an estimate, and nothing laid out.
        const double top =
            std::size_t(number) < s.heights.size() ? s.topOf(number) : s.margin() + s.total;
        return {s.margin(), top, std::max<qreal>(s.lineWidth(), 0), s.lineHeight};
    }
    const double before = s.total;
    // A hidden view is not scrolled to the line yet (and may have another width when it
    // shows): the line is laid out alone.
    if (!s.exact[std::size_t(number)] && s.viewShown())
        s.settleAround(block, number);
    else
        s.ensureLines(block, number);
    QTextLayout* text = block.layout();
    text->setPosition(QPointF(s.margin(), s.topOf(number)));
    if (s.total != before)
        reportSizeLater();
    QRectF rect = text->boundingRect();
    rect.setHeight(s.heights[std::size_t(number)]);
    return rect.translated(text->position());
}

int ListViewLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    State& s = *m_state;
    if (s.heights.empty())
        return -1;
    if (!s.inStep()) {
        const int number = std::min(s.lineAt(point.y()), document()->blockCount() - 1);
        return document()->findBlockByNumber(number).position();
    }
    const double before = s.total;
    int number = s.lineAt(point.y());
    QTextBlock block = document()->findBlockByNumber(number);
    // Laying the line out may change its height, and so which line holds the point.
    for (int round = 0; round < 3 && !s.exact[std::size_t(number)]; ++round) {
        s.ensureLines(block, number);
        number = s.lineAt(point.y());
        block = document()->findBlockByNumber(number);
    }
    s.ensureLines(block, number);
    if (s.total != before)
        reportSizeLater();

    QTextLayout* text = block.layout();
    const QPointF origin(s.margin(), s.topOf(number));
    text->setPosition(origin);
    const QPointF local = point - origin;
    const int lines = text->lineCount();
    if (lines == 0)
        return accuracy == Qt::ExactHit ? -1 : block.position();
    if (local.y() < 0 && accuracy == Qt::ExactHit)
        return -1;
    int index = lines - 1;
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = text->lineAt(i);
        if (local.y() < line.y() + line.height()) {
            index = i;
            break;
        }
    }
    const QTextLine line = text->lineAt(index);
    if (accuracy == Qt::ExactHit) {
        if (local.y() > line.y() + line.height() || local.x() < line.x() ||
            local.x() > line.x() + line.naturalTextWidth())
            return -1;
    }
    return block.position() + line.xToCursor(local.x(), accuracy == Qt::ExactHit
                                                            ? QTextLine::CursorOnCharacter
                                                            : QTextLine::CursorBetweenCharacters);
}

void ListViewLayout::draw(QPainter* painter, const PaintContext& context)
{
    State& s = *m_state;
    QTextDocument* doc = document();
    if (s.held)
        return;
    // A view paints between changes, never inside one.
    catchUp();
    if (s.lengths.size() != std::size_t(doc->blockCount()))
        relayoutEverything(false);
    if (s.wholePending)
        showWhole();
    if (s.heights.empty())
        return;
    const QRectF clip = context.clip;
    const double before = s.total;
    int number = clip.isValid() ? s.lineAt(clip.top()) : 0;
    double y = s.topOf(number);
    s.firstDrawn = number;
    const QPen pen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = doc->findBlockByNumber(number); block.isValid();
         block = block.next(), ++number) {
        if (clip.isValid() && y > clip.bottom())
            break;
        s.ensureLines(block, number);
        QTextLayout* text = block.layout();
        text->setPosition(QPointF(s.margin(), y));
        y += s.heights[std::size_t(number)];

        // The selections and extra selections that reach into the line.
        const int start = block.position();
        const int length = block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = selection.cursor.selectionStart() - start;
            const int to = selection.cursor.selectionEnd() - start;
            if (from < length && to > 0 && to > from) {
                selections.append({from, to - from, selection.format});
            } else if (!selection.cursor.hasSelection() &&
                       selection.format.hasProperty(QTextFormat::FullWidthSelection) &&
                       block.contains(selection.cursor.position())) {
                // A full-width mark needs no selection, only a position on its line.
                const QTextLine line =
                    text->lineForTextPosition(selection.cursor.position() - start);
                int markLength = line.textLength();
                if (line.textStart() + markLength == length - 1)
                    ++markLength;
                selections.append({line.textStart(), markLength, selection.format});
            }
        }
        text->draw(painter, QPointF(), selections, clip);

        const bool caretHere =
            context.cursorPosition >= start && context.cursorPosition < start + length;
        const bool preeditHere = context.cursorPosition < -1 && !text->preeditAreaText().isEmpty();
        if (caretHere || preeditHere) {
            const int at = preeditHere ? text->preeditAreaPosition() - (context.cursorPosition + 2)
                                       : context.cursorPosition - start;
            text->drawCursor(painter, QPointF(), at, m_cursorWidth);
        }
    }
    painter->setPen(pen);
    s.lastDrawn = number - 1;
    if (!s.wholeLayout())
        s.releaseFar();
    if (s.total != before)
        reportSizeLater();
}

} // namespace kestrova
