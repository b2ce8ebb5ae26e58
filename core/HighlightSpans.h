#pragma once

// Where the games view gets its condition colours. Works on the view's plain text only,
// so the search and the resolution of overlapping styles can be tested without widgets;
// the app turns the result into formats of the view.

#include "core/ConsoleProfile.h"

#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace kestrova {

// One row of a word table: every occurrence of the word is made bold and, if the row has
// a colour, given that text colour.
struct HighlightRow
{
    QStringView word;
    std::optional<Rgb> colour;
};

// A stretch of text and the styling it gets: positions count UTF-16 units of the text,
// which are the view's own positions.
struct HighlightSpan
{
    qsizetype position = 0;
    qsizetype length = 0;
    std::optional<Rgb> colour;
    bool bold = false;

    friend bool operator==(const HighlightSpan&, const HighlightSpan&) = default;
};

// The games view's table, in the order in which its rows are applied: "Disc Only",
// "Disc & Manual", "Disc & Case", "Complete", "|" (bold only), "Sealed".
std::span<const HighlightRow> collectionHighlightTable();

// Appends one span per occurrence of the row's word, left to right. The search is exact
// and case-sensitive over the whole text, matches inside longer words too, and goes on
// after the end of each occurrence, so the occurrences of one word never overlap. An
// empty word matches nothing.
void HighlightWord(QStringView text, const HighlightRow& row, std::vector<HighlightSpan>& spans);

// HighlightWord for every row of the table, in table order: the spans come grouped by
// row and are meant to be applied in the order returned.
std::vector<HighlightSpan>
findHighlightSpans(QStringView text,
                   std::span<const HighlightRow> table = collectionHighlightTable());

// The look every character ends with when the spans are applied one after the other, as
// selections styled in turn: the colour of the last span over it that has a colour, bold
// if any span over it is bold. Returns the styled characters as runs sorted by position,
// never overlapping, neighbours of the same look joined; characters left unstyled belong
// to no run. Spans of zero or negative length style nothing. The cost is that of sorting
// the spans plus the number of spans times the number that overlap at one place.
std::vector<HighlightSpan> resolveHighlightRuns(std::span<const HighlightSpan> spans);

// The final styling of the text, the same runs as
// resolveHighlightRuns(findHighlightSpans(text, table)) gives, found in one sweep that keeps
// no more than the runs.
std::vector<HighlightSpan>
highlightRuns(QStringView text, std::span<const HighlightRow> table = collectionHighlightTable());

} // namespace kestrova
