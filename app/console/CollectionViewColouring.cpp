#include "app/console/CollectionViewColouring.h"

#include "app/console/ListViewLayout.h"
#include "app/look/Look.h"
#include "core/HighlightSpans.h"

#include <QColor>
#include <QFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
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

// A styled stretch of the document, kept small (a list of millions of lines holds millions
// of them): its position, its length and which of the looks it has, in six bytes. A longer
// stretch is kept as runs of LongestRun characters and a last shorter one.
#pragma pack(push, 1)
struct Run
{
    quint32 position = 0;
    quint8 length = 0;
    quint8 look = 0;

    qint64 end() const { return qint64(position) + length; }
};
#pragma pack(pop)
static_assert(sizeof(Run) == 6);
constexpr quint32 LongestRun = 255;

// The styled runs of a document in document positions. They move with every edit the way
// styled characters move, and inserted text stays plain; the view's layout asks for the runs
// of each line just before it lays the line out.
class Colouring : public QObject
{
    Q_OBJECT

public:
    Colouring(QTextDocument* document, ListViewLayout* layout)
        : QObject(document), m_document(document), m_layout(layout)
    {
        setObjectName(QLatin1String(ColouringName));
        connect(document, &QTextDocument::contentsChange, this, &Colouring::moveWithEdit);
        layout->setRangesSource([this](const QTextBlock& block) { return rangesOf(block); });
    }

    // Collects the runs of a pass, in order of position, from pieces of the text.
    class Collector
    {
    public:
        explicit Collector(Colouring& colouring) : m_colouring(colouring) {}
        // The runs found in a piece of text that starts at the document position offset.
        void add(const std::vector<HighlightSpan>& spans, qsizetype offset)
        {
            for (const HighlightSpan& span : spans) {
                const quint32 look = m_colouring.lookOf(span);
                qint64 at = offset + span.position;
                qint64 left = span.length;
                while (left > 0) {
                    const auto length = quint32(std::min<qint64>(left, LongestRun));
                    Run run;
                    run.position = quint32(at);
                    run.length = quint8(length);
                    run.look = quint8(look);
                    m_runs.push_back(run);
                    at += length;
                    left -= length;
                }
            }
        }
        std::vector<Run> take() { return std::move(m_runs); }

    private:
        Colouring& m_colouring;
        std::vector<Run> m_runs;
    };

    // The runs of a new pass replace the old ones; the lines are laid out with them as they
    // are shown.
    void replaceRuns(std::vector<Run> runs)
    {
        // The runs stay in the room their collecting made: the room it grew by holds the runs
        // of lines added later, and a long list's runs are never copied.
        m_runs = std::move(runs);
        m_layout->rangesChanged();
    }

    // Adds the runs of a stretch of text that has none (a line just put in).
    void addRuns(std::vector<Run> runs)
    {
        if (runs.empty())
            return;
        const auto at = firstEndingAfter(runs.front().position);
        m_runs.insert(at, runs.begin(), runs.end());
    }

    ListViewLayout* layout() const { return m_layout; }

    // The look the runs give the character at the position (none: the default format).
    QTextCharFormat formatAt(qsizetype position) const
    {
        const auto it = firstEndingAfter(position);
        if (it == m_runs.end() || it->position > position)
            return {};
        return m_looks[it->look].second;
    }

private:
    quint32 lookOf(const HighlightSpan& span)
    {
        for (std::size_t i = 0; i < m_looks.size(); ++i)
            if (m_looks[i].first.colour == span.colour && m_looks[i].first.bold == span.bold)
                return quint32(i);
        m_looks.emplace_back(span, formatOf(span));
        return quint32(m_looks.size() - 1);
    }

    std::vector<Run>::const_iterator firstEndingAfter(qint64 position) const
    {
        return std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                [](qint64 pos, const Run& run) { return pos < run.end(); });
    }

    ListViewLayout::Ranges rangesOf(const QTextBlock& block) const
    {
        const qint64 start = block.position();
        const qint64 end = start + block.length();
        ListViewLayout::Ranges ranges;
        for (auto it = firstEndingAfter(start); it != m_runs.end() && it->position < end; ++it) {
            const qint64 from = std::max<qint64>(it->position, start);
            const qint64 to = std::min(it->end(), end);
            ranges.append({int(from - start), int(to - from), m_looks[it->look].second});
        }
        return ranges;
    }

    // Characters before the edit keep their runs; those after it keep theirs, moved; the
    // text put in (and whatever replaced a run's middle) is plain.
    void moveWithEdit(int position, int removed, int added)
    {
        if (m_runs.empty())
            return;
        const qint64 cut = qint64(position) + removed;
        const qint64 shift = qint64(added) - removed;
        const qint64 textEnd = m_document->characterCount() - 1;

        // The runs that reach into the edit are cut; the ones after it move.
        const auto first = firstEndingAfter(position);
        const auto last = std::lower_bound(
            first, m_runs.cend(), cut, [](const Run& run, qint64 at) { return run.position < at; });
        std::vector<Run> parts;
        for (auto it = first; it != last; ++it) {
            if (qint64(it->position) < position) {
                Run before = *it;
                before.length = quint8(position - it->position);
                parts.push_back(before);
            }
            if (it->end() > cut) {
                Run after = *it;
                after.position = quint32(cut + shift);
                after.length = quint8(it->end() - cut);
                parts.push_back(after);
            }
        }
        const auto from = std::size_t(first - m_runs.cbegin());
        const auto to = std::size_t(last - m_runs.cbegin());
        for (std::size_t i = to; i < m_runs.size(); ++i)
            m_runs[i].position = quint32(qint64(m_runs[i].position) + shift);
        m_runs.erase(m_runs.begin() + std::ptrdiff_t(from), m_runs.begin() + std::ptrdiff_t(to));
        m_runs.insert(m_runs.begin() + std::ptrdiff_t(from), parts.begin(), parts.end());
        // Nothing styles the document's last line break.
        while (!m_runs.empty() && m_runs.back().end() > textEnd) {
            Run& tail = m_runs.back();
            if (tail.position >= textEnd)
                m_runs.pop_back();
            else
                tail.length = quint8(textEnd - tail.position);
        }
    }

    QTextDocument* m_document;
    ListViewLayout* m_layout;
    std::vector<Run> m_runs; // sorted, never overlapping
    std::vector<std::pair<HighlightSpan, QTextCharFormat>> m_looks;
};

Colouring* findColouring(const QTextDocument* document)
{
    return document->findChild<Colouring*>(QLatin1String(ColouringName),
                                           Qt::FindDirectChildrenOnly);
}

Colouring* colouringOf(QTextEdit* view)
{
    // The layout first: giving a document a layout reports all its text as new.
    ListViewLayout* layout = ListViewLayout::install(view);
    Colouring* colouring = findColouring(view->document());
    return colouring ? colouring : new Colouring(view->document(), layout);
}

// Whether the document's plain text equals the text it was given: the document keeps line
// breaks as its own separators and reads a CR LF as one, and its plain text shows a
// no-break space as a blank.
bool plainTextIsUnchanged(QStringView text)
{
    bool special = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        special |= u == u'\r' || u == QChar::Nbsp || u == QChar::LineSeparator ||
                   u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1;
    }
    return !special;
}

// A piece of the document's text as QTextDocument::toPlainText() gives it: its own line
// breaks and frame marks as LF, a no-break space as a blank.
QString plainForm(QStringView piece)
{
    QString plain = piece.toString();
    for (QChar& c : plain) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 ||
            u == 0xFDD1)
            c = u'\n';
        else if (u == QChar::Nbsp)
            c = u' ';
    }
    return plain;
}

// The runs of a piece of the document's text that starts at the position; a piece ends at a
// line break (no word of the table spans one, so each piece gives the runs the whole text
// would).
void collectFromPiece(Colouring::Collector& runs, QStringView piece, qsizetype at)
{
    if (plainTextIsUnchanged(piece))
        runs.add(highlightRuns(piece), at);
    else
        runs.add(highlightRuns(plainForm(piece)), at);
}

// The pieces the runs are found in: about this many characters.
constexpr qsizetype PieceSize = qsizetype(1) << 20;

void collectFromText(Colouring::Collector& runs, QStringView text)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(text.size(), start + PieceSize);
        if (end < text.size()) {
            const qsizetype lineEnd = text.indexOf(u'\n', end);
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
        }
        runs.add(highlightRuns(text.sliced(start, end - start)), start);
        start = end;
    }
}

// The document's plain text, a piece at a time.
void collectFromDocument(Colouring::Collector& runs, QTextDocument* document)
{
    const int length = document->characterCount() - 1;
    QTextCursor cursor(document);
    for (int start = 0; start < length;) {
        int end = std::min(length, start + int(PieceSize));
        if (end < length) {
            const QTextBlock next = document->findBlock(end).next();
            end = next.isValid() ? next.position() : length;
        }
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        collectFromPiece(runs, cursor.selectedText(), start);
        start = end;
    }
}

void finishPass(QTextEdit* view, Colouring* colouring, Colouring::Collector& runs)
{
    colouring->replaceRuns(runs.take());
    view->setTextCursor(QTextCursor(view->document()));
    // Showing the caret stops at the document margin; the first line shows from the top.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
}

void colourView(QTextEdit* view, const QString* newText)
{
    QTextDocument* document = view->document();
    Colouring* colouring = colouringOf(view);
    if (newText)
        view->setPlainText(*newText);
    Colouring::Collector runs(*colouring);
    if (newText && plainTextIsUnchanged(*newText))
        collectFromText(runs, *newText);
    else
        collectFromDocument(runs, document);
    finishPass(view, colouring, runs);
}

} // namespace

void ColourCollectionView(QTextEdit* view)
{
    colourView(view, nullptr);
}

void colourLine(QTextEdit* view, int blockNumber)
{
    Colouring* colouring = colouringOf(view);
    const QTextBlock block = view->document()->findBlockByNumber(blockNumber);
    if (!block.isValid())
        return;
    QString text = block.text();
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = u'\n';
        else if (u == QChar::Nbsp)
            c = u' ';
    }
    Colouring::Collector runs(*colouring);
    runs.add(highlightRuns(text), block.position());
    colouring->addRuns(runs.take());
    colouring->layout()->rangesChanged(block);
}

struct ColourCollector::Found
{
    Colouring* colouring;
    Colouring::Collector runs;
};

ColourCollector::ColourCollector(QTextEdit* view)
{
    Colouring* colouring = colouringOf(view);
    m_found = std::make_unique<Found>(Found{colouring, Colouring::Collector(*colouring)});
}

ColourCollector::~ColourCollector() = default;

void ColourCollector::add(QStringView piece, qsizetype at)
{
    collectFromPiece(m_found->runs, piece, at);
}

void ColourCollector::colour(QTextEdit* view)
{
    finishPass(view, m_found->colouring, m_found->runs);
}

void prepareCollectionView(QTextEdit* view)
{
    colouringOf(view);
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
    if (const Colouring* colouring = findColouring(view->document()))
        format.merge(colouring->formatAt(position));
    return format;
}

} // namespace kestrova

#include "CollectionViewColouring.moc"
