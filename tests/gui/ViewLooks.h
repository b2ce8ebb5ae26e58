#pragma once

// Reading the colouring of a games view as text, so a test compares a whole line's look
// at once.

#include <QChar>
#include <QTextCharFormat>

// One letter per character for the look the view draws: '.' plain, 'B' bold without
// colour, R U Y G O for bold on a red, blue, yellow, green, orange chip (lower case: not
// bold); a line break stays one.
inline QChar letterFor(const QTextCharFormat& format, QChar ch)
{
    if (ch == u'\n')
        return ch;
    const bool bold = format.fontWeight() == QFont::Bold;
    const bool coloured = format.hasProperty(QTextFormat::BackgroundBrush);
    if (!coloured)
        return bold ? u'B' : (format.fontWeight() == QFont::Normal ? u'.' : u'?');
    QChar letter = u'?';
    switch (format.background().color().rgb() & 0xFFFFFF) {
    case 0xFF0000:
        letter = u'R';
        break;
    case 0x0000FF:
        letter = u'U';
        break;
    case 0xFFFF00:
        letter = u'Y';
        break;
    case 0x008000:
        letter = u'G';
        break;
    case 0xFF8000:
        letter = u'O';
        break;
    }
    return bold ? letter : letter.toLower();
}
