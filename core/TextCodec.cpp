#include "TextCodec.h"

#include <array>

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
    for (std::size_t i = 0; i < HighTable.size(); ++i) {
        if (HighTable[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

constexpr char Bom[] = "\xEF\xBB\xBF";

// Strict UTF-8 check (no overlongs, no surrogates, nothing above U+10FFFF).
// Returns 1 for valid UTF-8 with a multi-byte sequence, 0 for pure ASCII, -1 otherwise.
int classifyUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    bool multi = false;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        unsigned minNext = 0x80, maxNext = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                minNext = 0xA0;
            else if (c == 0xED)
                maxNext = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                minNext = 0x90;
            else if (c == 0xF4)
                maxNext = 0x8F;
        } else {
            return -1;
        }
        if (i + len > n)
            return -1;
        if (p[i + 1] < minNext || p[i + 1] > maxNext)
            return -1;
        for (int k = 2; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return -1;
        }
        multi = true;
        i += len;
    }
    return multi ? 1 : 0;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    auto* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = src[i];
        dst[i] = (b >= 0x80 && b < 0xA0) ? HighTable[b - 0x80] : char16_t(b);
    }
    return out;
}

bool encodeWindows1252(QStringView text, QByteArray& out)
{
    out.resize(text.size());
    char* dst = out.data();
    const char16_t* src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeChar(src[i]);
        if (b < 0)
            return false;
        dst[i] = static_cast<char>(b);
    }
    return true;
}

QString decode(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView(Bom, 3)))
        return QString::fromUtf8(bytes.sliced(3));
    if (classifyUtf8(bytes) == 1)
        return QString::fromUtf8(bytes);
    return decodeWindows1252(bytes);
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    // Windows-1252 bytes that also form UTF-8 (say "\u00C3\u00A9") would be read back as
    // UTF-8, as other text; such a text is written as UTF-8 with a BOM instead.
    if (encodeWindows1252(text, out) && classifyUtf8(out) != 1)
        return out;
    return QByteArray(Bom, 3) + text.toUtf8();
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

QString toViewText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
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
