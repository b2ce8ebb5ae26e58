#pragma once

// Finding a typed word in a view's text, ignoring case. Works on plain text only, so the
// rules can be tested without widgets; positions count UTF-16 units, which are the
// positions of the QTextDocument the text comes from.

#include <QString>
#include <QStringView>

#include <vector>

namespace kestrova {

// The text as the search compares it, unit for unit (the result has the text's length, so
// a position in it is the same position in the text):
// - every character replaced by its simple case folding ("Halo" → "halo", "ÆON" → "æon",
//   "ẞ" → "ß"); a character whose folding would take another number of UTF-16 units is
//   kept as it is;
// - a no-break space read as a space;
// - the separators a document's raw text holds between lines (U+2028, U+2029, U+FDD0,
//   U+FDD1) read as line breaks, as QTextDocument::toPlainText() gives them.
// The text is folded where it lies when the caller hands it over (std::move).
QString searchFolded(QString text);

// The start of every occurrence of the needle in the text, left to right, both already
// folded (searchFolded). The search goes on after the end of each occurrence, so
// occurrences never overlap: "aa" occurs once in "aaa", at 0. Any previous content of
// `starts` is replaced; an empty needle occurs nowhere.
void findAllFolded(QStringView foldedText, QStringView foldedNeedle,
                   std::vector<qsizetype>& starts);

// The start of every occurrence of the needle in the text, ignoring case, as findAllFolded
// gives them. Every occurrence is needle.size() units long.
std::vector<qsizetype> findAllMatches(QStringView text, QStringView needle);

} // namespace kestrova
