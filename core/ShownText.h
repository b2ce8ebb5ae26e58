#pragma once

#include <QList>
#include <QString>

namespace kestrova {

// What a text view can hold of a list's text. The text editor reads some code points as its
// own (U+2028 and U+2029 as line and paragraph breaks, U+FDD0 and U+FDD1 as frame marks,
// U+FFFC as an object's place) and lays a line of a megabyte out for minutes. Such a
// character is shown as a stand-in, and a line longer than the view shows is cut with a
// mark; what the stand-in or the mark replaces is kept aside, so that the text written back
// is the text that was read, byte for byte.
struct KeptAside
{
    qsizetype position = 0; // of the stand-in or mark in the shown text
    QString original;       // what it stands for
};

struct ShownText
{
    QString text;
    QList<KeptAside> kept; // by position
};

namespace shown {

// Shown in place of a character the editor cannot hold.
inline constexpr char16_t StandIn = u'\uFFFD';
// Shown where a long line is cut; the rest of the line is kept aside.
inline constexpr char16_t CutMark = u'\u22EF';
// The longest line a view shows whole, in UTF-16 units.
inline constexpr qsizetype LongestLine = 4000;

// Whether the editor reads the code point as its own.
bool isEditorSpecial(char16_t c);

// The text (LF line breaks) as a view shows it, with what was kept aside.
ShownText shownForm(const QString& text, qsizetype longestLine = LongestLine);

// The text the shown text stands for: each kept entry's stand-in or mark replaced by its
// original. Entries must be by position, each at a stand-in or a mark.
QString originalForm(const QString& shownText, const QList<KeptAside>& kept);

} // namespace shown

} // namespace kestrova
