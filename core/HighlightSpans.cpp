#include "HighlightSpans.h"

#include <algorithm>
#include <array>
#include <limits>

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
    // Looking for the first character alone is a vectorised scan; a whole-word search
    // would set up its tables again for every occurrence.
    const QChar first = row.word.front();
    const QStringView rest = row.word.sliced(1);
    const qsizetype lastStart = text.size() - length;
    qsizetype at = text.indexOf(first);
    while (at >= 0 && at <= lastStart) {
        if (text.sliced(at + 1, length - 1) == rest) {
            spans.push_back({at, length, row.colour, true});
            at = text.indexOf(first, at + length);
        } else {
            at = text.indexOf(first, at + 1);
        }
    }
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
    // The spans in order of position, ties in the order given. The input is usually a few
    // stretches already in order (one per row), so merging them is nearly linear.
    std::vector<std::size_t> order;
    order.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans[i].length > 0 && (spans[i].colour || spans[i].bold))
            order.push_back(i);
    const auto before = [&spans](std::size_t a, std::size_t b) {
        return spans[a].position < spans[b].position;
    };
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 1; i < order.size(); ++i)
        if (before(order[i], order[i - 1]))
            bounds.push_back(i);
    bounds.push_back(order.size());
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t j = 0; j + 1 < bounds.size(); j += 2) {
            if (j + 2 < bounds.size()) {
                std::inplace_merge(order.begin() + std::ptrdiff_t(bounds[j]),
                                   order.begin() + std::ptrdiff_t(bounds[j + 1]),
                                   order.begin() + std::ptrdiff_t(bounds[j + 2]), before);
                merged.push_back(bounds[j + 2]);
            } else {
                merged.push_back(bounds[j + 1]);
            }
        }
        bounds = std::move(merged);
    }

    std::vector<HighlightSpan> runs;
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

std::vector<HighlightSpan> CollectionHighlightRuns(QStringView text)
{
    return ResolveHighlightRuns(FindHighlightSpans(text));
}

} // namespace kestrova
