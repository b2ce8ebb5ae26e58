#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace kestrova {

// How the data files are encoded on disk.
//
// Files are Windows-1252 without a byte-order mark, as the original program wrote them.
// Text that Windows-1252 cannot hold (a note in another script) is written as UTF-8 with
// a BOM instead of being lost. Reading accepts both, and also UTF-8 without a BOM that a
// user saved from another editor.
namespace textcodec {

// Windows-1252; the five bytes the code page leaves undefined map to U+0081, U+008D,
// U+008F, U+0090 and U+009D, so every byte string survives a read and a write unchanged.
QString decodeWindows1252(QByteArrayView bytes);

// True and the bytes when every character fits Windows-1252.
bool encodeWindows1252(QStringView text, QByteArray& out);
// The same written from dst on (room for text.size() bytes), as far as the first character
// the code page cannot hold.
bool encodeWindows1252Into(QStringView text, char* dst);

// True when the bytes are valid UTF-8 holding a multi-byte sequence: a reader would take
// them for UTF-8, so Windows-1252 text that gives such bytes is written as UTF-8 instead.
bool readsAsUtf8(QByteArrayView bytes);

// Chooses the encoding for reading: a UTF-8 BOM, or valid UTF-8 that holds at least one
// multi-byte sequence, is UTF-8; anything else is Windows-1252. After a BOM, a byte that is
// not UTF-8 becomes the lone surrogate U+DC00 + byte and a second U+FEFF is kept as text, so
// that encode() gives the same bytes back.
QString decode(QByteArrayView bytes);

// Windows-1252 when the text fits, otherwise UTF-8 with a BOM (where each lone surrogate
// U+DC80..U+DCFF that decode() made is written as its original byte).
QByteArray encode(QStringView text);

// Lines as the list files define them: CR LF or a lone CR ends a line, a lone LF stays
// inside the line, a last line without an end is kept, empty input gives no lines.
QStringList splitLines(QStringView text);
// The lines a file would hold were the view's text written with each LF as CR LF
// (splitLines of that text), without making that text: every CR and every LF ends a line.
QStringList splitViewLines(QStringView text);

// The text as a plain-text view holds it: every line end (CR LF, lone CR, lone LF)
// becomes one LF, one paragraph break.
QString toViewText(QString text);

// toViewText(decode(bytes)) handed over a piece at a time, in order: each piece but the last
// ends in a line break, and holds about pieceBytes bytes of the file (more where a line is
// longer). Nothing the size of the whole text is made.
void forEachViewPiece(QByteArrayView bytes, const std::function<void(QString&& piece)>& take,
                      qsizetype pieceBytes = qsizetype(1) << 20);

// Each line followed by CR LF.
QString joinLines(const QStringList& lines);

// The bytes of the lines joined as joinLines() does and encoded as encode() does.
QByteArray encodeLines(const QStringList& lines);

} // namespace textcodec
} // namespace kestrova
