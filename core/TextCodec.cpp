#include "core/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kestrova::textcodec {

namespace {

// 0x80..0x9F of Windows-1252; the undefined bytes keep their C1 code point.
constexpr std::array<char16_t, 32> HighTable{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (c == 0x2022) // the bullet that starts every catalogue entry
        return 0x95;
    for (std::size_t i = 0; i < HighTable.size(); ++i) {
        if (HighTable[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

constexpr char Bom[] = "\xEF\xBB\xBF";
constexpr QByteArrayView BomView(Bom, 3);

// A byte that does not decode in a UTF-8 file is carried as the lone low surrogate
// U+DC00 + byte (only bytes 0x80..0xFF can be undecodable). Valid UTF-8 never yields a
// lone surrogate, so the encoder can tell such a byte from text and write it back as it
// was: a file the user did not edit keeps its bytes.
constexpr char16_t EscapeBase = 0xDC00;

bool isEscape(char16_t c)
{
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF;
}

bool hasHighByte(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Blocks without an early exit let the compiler vectorise the scan.
    for (; i + 64 <= n; i += 64) {
        unsigned char any = 0;
        for (int k = 0; k < 64; ++k)
            any |= p[i + k];
        if (any & 0x80)
            return true;
    }
    for (; i < n; ++i) {
        if (p[i] & 0x80)
            return true;
    }
    return false;
}

// Valid UTF-8 that a Windows-1252 reading would get wrong: it holds a multi-byte sequence.
bool isMultiByteUtf8(QByteArrayView bytes)
{
    return hasHighByte(bytes) && bytes.isValidUtf8();
}

// The code point of the strict UTF-8 sequence at p (no overlongs, no surrogates, nothing
// above U+10FFFF) and its length, or length 0 when no valid sequence starts there.
struct Sequence
{
    char32_t codePoint = 0;
    int length = 0;
};

Sequence sequenceAt(const unsigned char* p, qsizetype available)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return {c, 1};
    int len;
    unsigned minNext = 0x80, maxNext = 0xBF;
    char32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        if (c == 0xE0)
            minNext = 0xA0;
        else if (c == 0xED)
            maxNext = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0)
            minNext = 0x90;
        else if (c == 0xF4)
            maxNext = 0x8F;
    } else {
        return {};
    }
    if (len > available || p[1] < minNext || p[1] > maxNext)
        return {};
    for (int k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return {};
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    return {cp, len};
}

// UTF-8 (after the BOM) keeping every character, a U+FEFF at the start included, and
// every undecodable byte as its escape.
QString decodeUtf8Keeping(QByteArrayView bytes)
{
    if (bytes.isValidUtf8()) {
        // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; here the mark is
        // already gone and any further one is text.
        QString marks;
        while (bytes.startsWith(BomView)) {
            marks += QChar(0xFEFF);
            bytes = bytes.sliced(3);
        }
        return marks.isEmpty() ? QString::fromUtf8(bytes) : marks + QString::fromUtf8(bytes);
    }
    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const Sequence s = sequenceAt(p + i, n - i);
        if (s.length == 0) {
            out += QChar(char16_t(EscapeBase + p[i]));
            ++i;
            continue;
        }
        if (s.codePoint >= 0x10000) {
            const char32_t ucs4[1] = {s.codePoint};
            out += QString::fromUcs4(ucs4, 1);
        } else {
            out += QChar(char16_t(s.codePoint));
        }
        i += s.length;
    }
    return out;
}

// UTF-8 of the text, with every escape written back as its own byte.
QByteArray encodeUtf8Keeping(QStringView text)
{
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    const auto escapeAt = [src](qsizetype i) {
        // A low surrogate after a high one is half of a real character, not an escape.
        return isEscape(src[i]) && (i == 0 || !QChar::isHighSurrogate(src[i - 1]));
    };
    qsizetype first = 0;
    while (first < n && !escapeAt(first))
        ++first;
    if (first == n)
        return text.toUtf8();

    QByteArray out;
    out.reserve(n + n / 2);
    qsizetype start = 0;
    for (qsizetype i = first; i < n; ++i) {
        if (!escapeAt(i))
            continue;
        out += text.sliced(start, i - start).toUtf8();
        out += char(src[i] - EscapeBase);
        start = i + 1;
    }
    out += text.sliced(start).toUtf8();
    return out;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // The code page is Latin-1 but for 0x80..0x9F: Qt's Latin-1 decoder takes the text, and
    // only those bytes are put right, found eight at a time.
    if (bytes.isEmpty())
        return QString(0, Qt::Uninitialized);
    QString out = QString::fromLatin1(bytes);
    auto* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (i + 8 <= n) {
            // A byte of 0x80..0x9F has 100 as its top bits: such a lane is zero after the
            // mask and the flip, and a zero lane sets its top bit in the difference.
            quint64 w;
            std::memcpy(&w, src + i, sizeof w);
            const quint64 x = (w & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL;
            if (((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = src[i];
        if (b >= 0x80 && b < 0xA0)
            dst[i] = HighTable[b - 0x80];
        ++i;
    }
    return out;
}

bool encodeWindows1252Into(QStringView text, char* dst)
{
    // Locals only: a store through a char pointer may alias anything, text's size too.
    const char16_t* const src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        // Four ASCII characters at a time, where they come four together.
        if (i + 4 <= n) {
            quint64 w;
            std::memcpy(&w, src + i, 8);
            if ((w & 0xFF80FF80FF80FF80ULL) == 0) {
                for (int k = 0; k < 4; ++k)
                    dst[i + k] = static_cast<char>(src[i + k]);
                i += 4;
                continue;
            }
        }
        const int b = encodeChar(src[i]);
        if (b < 0)
            return false;
        dst[i++] = static_cast<char>(b);
    }
    return true;
}

bool encodeWindows1252(QStringView text, QByteArray& out)
{
    out.resize(text.size());
    return encodeWindows1252Into(text, out.data());
}

QString decode(QByteArrayView bytes)
{
    if (bytes.startsWith(BomView))
        return decodeUtf8Keeping(bytes.sliced(3));
    if (isMultiByteUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeWindows1252(bytes);
}

bool readsAsUtf8(QByteArrayView bytes)
{
    return isMultiByteUtf8(bytes);
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    // Windows-1252 bytes that also form UTF-8 (say "\u00C3\u00A9") would be read back as
    // UTF-8, as other text; such a text is written as UTF-8 with a BOM instead.
    if (encodeWindows1252(text, out) && !isMultiByteUtf8(out))
        return out;
    return QByteArray(Bom, 3) + encodeUtf8Keeping(text);
}

namespace {

// The lines of the text: a CR ends a line, and so does the LF after it, as one line end; with
// EachLfEnds every LF ends a line of its own instead. A last line without an end is kept.
template <bool EachLfEnds> QStringList linesOf(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && !(EachLfEnds && c == u'\n'))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (!EachLfEnds && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

} // namespace

QStringList splitViewLines(QStringView text)
{
    return linesOf<true>(text);
}

QStringList splitLines(QStringView text)
{
    return linesOf<false>(text);
}

QString toViewText(QString text)
{
    // One pass in place: a line end never grows, so the text is written over from the
    // front. A list of many thousand lines has as many CR LF pairs.
    const qsizetype first = text.indexOf(u'\r');
    if (first < 0)
        return text;
    QChar* const data = text.data();
    const qsizetype n = text.size();
    qsizetype out = first;
    for (qsizetype i = first; i < n; ++i) {
        const QChar c = data[i];
        if (c == u'\r') {
            data[out++] = u'\n';
            if (i + 1 < n && data[i + 1] == u'\n')
                ++i;
        } else {
            data[out++] = c;
        }
    }
    text.truncate(out);
    return text;
}

void forEachViewPiece(QByteArrayView bytes, const std::function<void(QString&&)>& take,
                      qsizetype pieceBytes)
{
    // The encoding is chosen for the whole file, as decode() chooses it; the pieces end just
    // after an LF (a CR LF stays whole), where no multi-byte sequence can be cut.
    const bool bom = bytes.startsWith(BomView);
    const bool utf8 = bom || isMultiByteUtf8(bytes);
    if (bom)
        bytes = bytes.sliced(3);
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = std::min(bytes.size(), start + pieceBytes);
        if (end < bytes.size()) {
            const qsizetype lineEnd = bytes.indexOf('\n', end - 1);
            end = lineEnd < 0 ? bytes.size() : lineEnd + 1;
        }
        const QByteArrayView piece = bytes.sliced(start, end - start);
        // decodeUtf8Keeping keeps a U+FEFF that starts a piece, which fromUtf8 would drop.
        take(toViewText(utf8 ? decodeUtf8Keeping(piece) : decodeWindows1252(piece)));
        start = end;
    }
}

QByteArray encodeLines(const QStringList& lines)
{
    // Most lists fit Windows-1252: their bytes are written straight from the lines, without
    // the joined text first.
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QByteArray out(total, Qt::Uninitialized);
    char* dst = out.data();
    for (const QString& line : lines) {
        if (!encodeWindows1252Into(line, dst))
            return encode(joinLines(lines));
        dst += line.size();
        *dst++ = '\r';
        *dst++ = '\n';
    }
    if (isMultiByteUtf8(out))
        return encode(joinLines(lines));
    return out;
}

QString joinLines(const QStringList& lines)
{
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QString out;
    out.reserve(total);
    for (const QString& line : lines) {
        out += line;
        out += QLatin1String("\r\n");
    }
    return out;
}

} // namespace kestrova::textcodec
