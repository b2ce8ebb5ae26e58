#pragma once

// Finding a typed word in a view's text, ignoring case. Works on plain text only, so the
// rules can be tested without widgets; positions count UTF-16 units, which are the
// positions of a QTextDocument whose plain text it is.

#include <QString>
#include <QStringView>

#include <vector>

namespace kestrova {

// The text with every character replaced by its simple case folding ("Halo" → "halo",
// "ÆON" → "æon", "Σ" → "σ"), unit for unit: the result has the text's length, so a
// position in it is the same position in the text. A character whose folding would take
// another number of UTF-16 units than the character itself is kept as it is.
QString CaseFolded(QStringView text);

// The start of every occurrence of the needle in the text, left to right, both already
// case-folded (CaseFolded). The search goes on after the end of each occurrence, so
// occurrences never overlap: "aa" occurs once in "aaa", at 0. Any previous content of
// `starts` is replaced; an empty needle occurs nowhere.
void FindAllFolded(QStringView foldedText, QStringView foldedNeedle,
                   std::vector<qsizetype>& starts);

// The start of every occurrence of the needle in the text, ignoring case, as FindAllFolded
// gives them. Every occurrence is needle.size() units long.
std::vector<qsizetype> FindAllMatches(QStringView text, QStringView needle);

} // namespace kestrova
