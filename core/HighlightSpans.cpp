#include "HighlightSpans.h"

#include <algorithm>
#include <array>

namespace kestrova {

namespace {

// The condition boxes' colours on the Xbox page; the other pages use the same table.
constexpr Rgb Red = 0xFF0000;
constexpr Rgb Blue = 0x0000FF;
constexpr Rgb Yellow = 0xFFFF00;
constexpr Rgb Green = 0x008000;
constexpr Rgb Orange = 0xFF8000;

const std::array<HighlightRow, 6> Table{{
    {u"Disc Only", Red},
    {u"Disc & Manual", Blue},
    {u"Disc & Case", Yellow},
    {u"Complete", Green},
    {u"|", std::nullopt},
    {u"Sealed", Orange},
}};

// Where a span starts or ends; spans are told apart by their place in the input, which is
// also the order in which they were applied.
struct Edge
{
    qsizetype position;
    std::size_t span;
    bool start;
};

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

} // namespace

std::span<const HighlightRow> CollectionHighlightTable()
{
    return Table;
}

void HighlightWord(QStringView text, const HighlightRow& row, std::vector<HighlightSpan>& spans)
{
    const qsizetype length = row.word.size();
    if (length == 0)
        return;
    for (qsizetype at = text.indexOf(row.word); at >= 0; at = text.indexOf(row.word, at + length))
        spans.push_back({at, length, row.colour, true});
}

std::vector<HighlightSpan> FindHighlightSpans(QStringView text, std::span<const HighlightRow> table)
{
    std::vector<HighlightSpan> spans;
    for (const HighlightRow& row : table)
        HighlightWord(text, row, spans);
    return spans;
}

std::vector<HighlightSpan> ResolveHighlightRuns(std::span<const HighlightSpan> spans)
{
    std::vector<Edge> edges;
    edges.reserve(spans.size() * 2);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const HighlightSpan& s = spans[i];
        if (s.length <= 0 || (!s.colour && !s.bold))
            continue;
        edges.push_back({s.position, i, true});
        edges.push_back({s.position + s.length, i, false});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.position < b.position; });

    std::vector<HighlightSpan> runs;
    std::vector<std::size_t> coloured; // spans with a colour over the current stretch
    int boldCount = 0;
    qsizetype stretchStart = 0;
    for (std::size_t e = 0; e < edges.size();) {
        const qsizetype here = edges[e].position;
        if (stretchStart < here && (boldCount > 0 || !coloured.empty())) {
            std::optional<Rgb> colour;
            if (!coloured.empty())
                colour = spans[*std::max_element(coloured.begin(), coloured.end())].colour;
            appendRun(runs, stretchStart, here, colour, boldCount > 0);
        }
        for (; e < edges.size() && edges[e].position == here; ++e) {
            const HighlightSpan& s = spans[edges[e].span];
            if (s.bold)
                boldCount += edges[e].start ? 1 : -1;
            if (!s.colour)
                continue;
            if (edges[e].start)
                coloured.push_back(edges[e].span);
            else
                coloured.erase(std::find(coloured.begin(), coloured.end(), edges[e].span));
        }
        stretchStart = here;
    }
    return runs;
}

std::vector<HighlightSpan> CollectionHighlightRuns(QStringView text)
{
    return ResolveHighlightRuns(FindHighlightSpans(text));
}

} // namespace kestrova
