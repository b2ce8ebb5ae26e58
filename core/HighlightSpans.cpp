#include "core/HighlightSpans.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kestrova {

namespace {

// The games view colours each condition word as the condition boxes of the Xbox page
// are coloured; the other pages use the same colours.
std::array<HighlightRow, 6> makeTable()
{
    const std::array<ConditionLabel, 5>& boxes = ProfileOf(ConsoleId::Xbox).conditionLabels;
    return {{
        {u"Disc Only", boxes[0].colour},
        {u"Disc & Manual", boxes[1].colour},
        {u"Disc & Case", boxes[2].colour},
        {u"Complete", boxes[3].colour},
        {u"|", std::nullopt},
        {u"Sealed", boxes[4].colour},
    }};
}

void appendRun(std::vector<HighlightSpan>& runs, qsizetype from, qsizetype to,
               std::optional<Rgb> colour, bool bold)
{
    if (!runs.empty()) {
        HighlightSpan& last = runs.back();
        if (last.position + last.length == from && last.colour == colour && last.bold == bold) {
            last.length = to - last.position;
            return;
        }
    }
    runs.push_back({from, to - from, colour, bold});
}

// The first occurrence of the word at or after the position, or -1. Looking for the first
// character alone is a vectorised scan; a whole-word search would set up its tables again
// for every occurrence.
qsizetype findWord(QStringView text, QStringView word, qsizetype from)
{
    if (word.isEmpty())
        return -1;
    const QChar first = word.front();
    const QStringView rest = word.sliced(1);
    const qsizetype lastStart = text.size() - word.size();
    for (qsizetype at = text.indexOf(first, from); at >= 0 && at <= lastStart;
         at = text.indexOf(first, at + 1)) {
        if (text.sliced(at + 1, rest.size()) == rest)
            return at;
    }
    return -1;
}

} // namespace

std::span<const HighlightRow> collectionHighlightTable()
{
    static const std::array<HighlightRow, 6> table = makeTable();
    return table;
}

void HighlightWord(QStringView text, const HighlightRow& row, std::vector<HighlightSpan>& spans)
{
    for (qsizetype at = findWord(text, row.word, 0); at >= 0;
         at = findWord(text, row.word, at + row.word.size()))
        spans.push_back({at, row.word.size(), row.colour, true});
}

std::vector<HighlightSpan> findHighlightSpans(QStringView text, std::span<const HighlightRow> table)
{
    std::vector<HighlightSpan> spans;
    for (const HighlightRow& row : table)
        HighlightWord(text, row, spans);
    return spans;
}

std::vector<HighlightSpan> resolveHighlightRuns(std::span<const HighlightSpan> spans)
{
    // The spans that style something, in order of position.
    std::vector<std::size_t> order;
    order.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans[i].length > 0 && (spans[i].colour || spans[i].bold))
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&spans](std::size_t a, std::size_t b) {
        return spans[a].position < spans[b].position;
    });

    std::vector<HighlightSpan> runs;
    runs.reserve(order.size());
    std::vector<std::size_t> active; // the spans over the stretch that starts here
    const auto endOf = [&spans](std::size_t i) { return spans[i].position + spans[i].length; };
    qsizetype here = 0;
    std::size_t next = 0;
    while (next < order.size() || !active.empty()) {
        if (active.empty())
            here = spans[order[next]].position;
        for (; next < order.size() && spans[order[next]].position == here; ++next)
            active.push_back(order[next]);

        qsizetype to = next < order.size() ? spans[order[next]].position
                                           : std::numeric_limits<qsizetype>::max();
        std::optional<std::size_t> colourFrom;
        bool bold = false;
        for (std::size_t i : active) {
            to = std::min(to, endOf(i));
            bold = bold || spans[i].bold;
            if (spans[i].colour && (!colourFrom || i > *colourFrom))
                colourFrom = i;
        }
        appendRun(runs, here, to, colourFrom ? spans[*colourFrom].colour : std::nullopt, bold);

        here = to;
        std::erase_if(active, [&](std::size_t i) { return endOf(i) == here; });
    }
    return runs;
}

std::vector<HighlightSpan> highlightRuns(QStringView text, std::span<const HighlightRow> table)
{
    // Every row searched side by side, without collecting the spans first: the look of a
    // stretch only depends on which rows' occurrences cover it, and a row covers at most
    // one occurrence at a time since its occurrences never overlap.
    struct RowState
    {
        qsizetype next; // where the row's next occurrence starts, or -1
        qsizetype end;  // where the occurrence that covers the stretch ends
    };
    std::vector<RowState> rows;
    rows.reserve(table.size());
    for (const HighlightRow& row : table)
        rows.push_back({findWord(text, row.word, 0), 0});

    std::vector<HighlightSpan> runs;
    qsizetype here = 0;
    for (;;) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].next == here) {
                rows[r].end = here + table[r].word.size();
                rows[r].next = findWord(text, table[r].word, rows[r].end);
            }
        }
        qsizetype to = std::numeric_limits<qsizetype>::max();
        std::optional<Rgb> colour;
        bool covered = false;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].next >= 0)
                to = std::min(to, rows[r].next);
            if (rows[r].end > here) {
                to = std::min(to, rows[r].end);
                covered = true;
                if (table[r].colour)
                    colour = table[r].colour;
            }
        }
        if (to == std::numeric_limits<qsizetype>::max())
            break;
        if (covered)
            appendRun(runs, here, to, colour, true);
        here = to;
    }
    return runs;
}

} // namespace kestrova
