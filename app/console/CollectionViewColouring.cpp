#include "app/console/CollectionViewColouring.h"

#include "app/look/Look.h"
#include "core/HighlightSpans.h"

#include <QColor>
#include <QFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrova {

namespace {

const char* const ColouringName = "kestrovaCollectionColouring";

QTextCharFormat formatOf(const HighlightSpan& run)
{
    QTextCharFormat format;
    // A condition word is drawn on a chip of its colour, in black or white, whichever reads
    // better on it: yellow or orange letters on the white view could hardly be read.
    if (run.colour) {
        const QColor chip = QColor::fromRgb(*run.colour);
        format.setBackground(chip);
        format.setForeground(textColourOn(chip));
    }
    if (run.bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

// Formats of a block's layout sit at fixed offsets in the block and know nothing of
// edits. This keeps the styled runs in document positions, moves them with every edit
// the way styled characters move, leaves inserted text plain, and gives the blocks an
// edit touched their formats again.
class Colouring : public QObject
{
    Q_OBJECT

public:
    explicit Colouring(QTextDocument* document) : QObject(document), m_document(document)
    {
        setObjectName(QLatin1String(ColouringName));
        connect(document, &QTextDocument::contentsChange, this, &Colouring::moveWithEdit);
    }

    // Lays the runs over the blocks. Meant to run while the layout is held (see
    // LayoutHold): QTextLayout::setFormats() files every block it is given as a changed
    // part of the document, which the hold keeps from being laid out block by block.
    void replaceRuns(std::vector<HighlightSpan> runs)
    {
        std::vector<HighlightSpan> old = std::exchange(m_runs, std::move(runs));
        m_formats.clear();
        // After a fresh load the old runs are gone already (the load replaced every
        // character); otherwise their blocks lose their formats first.
        for (const HighlightSpan& run : old) {
            const QTextBlock block = m_document->findBlock(int(run.position));
            if (block.isValid() && !block.layout()->formats().isEmpty())
                block.layout()->setFormats({});
        }
        // Block by block from the first run on, positions counted along: looking blocks
        // up one by one would cost more than the formats themselves.
        QList<QTextLayout::FormatRange> ranges;
        auto run = m_runs.cbegin();
        QTextBlock block =
            run == m_runs.cend() ? QTextBlock() : m_document->findBlock(int(run->position));
        qsizetype start = block.isValid() ? block.position() : 0;
        for (; block.isValid() && run != m_runs.cend(); block = block.next()) {
            const qsizetype end = start + block.length();
            for (auto it = run; it != m_runs.cend() && it->position < end; ++it) {
                const qsizetype from = std::max(it->position, start);
                const qsizetype to = std::min(it->position + it->length, end);
                ranges.append({int(from - start), int(to - from), cachedFormat(*it)});
            }
            while (run != m_runs.cend() && run->position + run->length <= end)
                ++run;
            if (!ranges.isEmpty()) {
                block.layout()->setFormats(ranges);
                ranges.clear(); // the layout keeps the list it was given
            }
            start = end;
        }
    }

private:
    // The first run that ends after the position.
    std::vector<HighlightSpan>::const_iterator runsFrom(qsizetype position) const
    {
        return std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                [](qsizetype pos, const HighlightSpan& run) {
                                    return pos < run.position + run.length;
                                });
    }

    void restyleBlock(const QTextBlock& block)
    {
        const qsizetype start = block.position();
        const qsizetype end = start + block.length();
        QList<QTextLayout::FormatRange> ranges;
        for (auto it = runsFrom(start); it != m_runs.end() && it->position < end; ++it) {
            const qsizetype from = std::max(it->position, start);
            const qsizetype to = std::min(it->position + it->length, end);
            ranges.append({int(from - start), int(to - from), cachedFormat(*it)});
        }
        if (!ranges.isEmpty() || !block.layout()->formats().isEmpty())
            block.layout()->setFormats(ranges);
    }

    const QTextCharFormat& cachedFormat(const HighlightSpan& run)
    {
        for (const auto& [look, format] : m_formats)
            if (look.colour == run.colour && look.bold == run.bold)
                return format;
        m_formats.emplace_back(run, formatOf(run));
        return m_formats.back().second;
    }

    void moveWithEdit(int position, int removed, int added)
    {
        if (m_runs.empty())
            return;
        const qsizetype cut = qsizetype(position) + removed;
        const qsizetype shift = qsizetype(added) - removed;
        const qsizetype textEnd = m_document->characterCount() - 1;

        std::vector<HighlightSpan> moved;
        moved.reserve(m_runs.size() + 1);
        for (const HighlightSpan& run : m_runs) {
            const qsizetype end = run.position + run.length;
            HighlightSpan before = run;
            HighlightSpan after = run;
            before.length = std::min(end, qsizetype(position)) - run.position;
            after.position = std::max(run.position, cut) + shift;
            after.length = end + shift - after.position;
            if (before.length > 0)
                moved.push_back(before);
            after.length = std::min(after.length, textEnd - after.position);
            if (after.length > 0)
                moved.push_back(after);
        }
        m_runs = std::move(moved);

        // The blocks that hold changed text: their offsets no longer fit the formats. The
        // blocks given new formats join the change the layout handles after this signal.
        const QTextBlock last = m_document->findBlock(position + added);
        for (QTextBlock block = m_document->findBlock(position); block.isValid();
             block = block.next()) {
            restyleBlock(block);
            if (block == last)
                break;
        }
    }

    QTextDocument* m_document;
    std::vector<HighlightSpan> m_runs; // sorted, never overlapping
    std::vector<std::pair<HighlightSpan, QTextCharFormat>> m_formats;
};

Colouring* colouringOf(QTextDocument* document)
{
    Colouring* colouring =
        document->findChild<Colouring*>(QLatin1String(ColouringName), Qt::FindDirectChildrenOnly);
    return colouring ? colouring : new Colouring(document);
}

// Keeps the document's layout from working while the text or its formats change, then
// lays it out once, from the top, lazily, as after a load: the first screen at once, the
// rest while the program is idle. With a null page size (0 x 0; QSizeF() is not null) the
// layout skips the work; should a Qt version not skip it, the result is the same, only
// slower.
class LayoutHold
{
public:
    explicit LayoutHold(QTextDocument* document)
        : m_document(document), m_pageSize(document->pageSize())
    {
        m_document->setPageSize(QSizeF(0, 0));
    }
    ~LayoutHold()
    {
        // Flushes the changes filed meanwhile; left pending, they would be reported with
        // the user's next edit as if that had replaced every line.
        m_document->markContentsDirty(0, m_document->characterCount());
        m_document->setPageSize(m_pageSize);
    }
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;

private:
    QTextDocument* m_document;
    QSizeF m_pageSize;
};

// Whether the document's plain text equals the text it was given: the document keeps line
// breaks as its own separators and reads a CR LF as one, and its plain text shows a
// no-break space as a blank.
bool plainTextIsUnchanged(const QString& text)
{
    bool special = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        special |= u == u'\r' || u == QChar::Nbsp || u == QChar::LineSeparator ||
                   u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1;
    }
    return !special;
}

void colourView(QTextEdit* view, const QString* newText)
{
    QTextDocument* document = view->document();
    Colouring* colouring = colouringOf(document);
    {
        LayoutHold hold(document);
        if (newText)
            view->setPlainText(*newText);
        colouring->replaceRuns(highlightRuns(
            newText && plainTextIsUnchanged(*newText) ? *newText : document->toPlainText()));
    }
    view->setTextCursor(QTextCursor(document));
    // Showing the caret stops at the document margin; the first line shows from the top.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
}

} // namespace

void ColourCollectionView(QTextEdit* view)
{
    colourView(view, nullptr);
}

void setColouredText(QTextEdit* view, const QString& text)
{
    colourView(view, &text);
}

QTextCharFormat shownCharFormat(const QTextEdit* view, int position)
{
    const QTextBlock block = view->document()->findBlock(position);
    if (!block.isValid() || position >= view->document()->characterCount() - 1)
        return {};
    QTextCharFormat format = block.charFormat(); // the look of the block's line break
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) {
            format = it.fragment().charFormat();
            break;
        }
    }
    const int offset = position - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.start <= offset && offset < range.start + range.length)
            format.merge(range.format);
    return format;
}

} // namespace kestrova

#include "CollectionViewColouring.moc"
