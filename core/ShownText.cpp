#include "core/ShownText.h"

#include <algorithm>

namespace kestrova::shown {

bool isEditorSpecial(char16_t c)
{
    return c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC;
}

ShownText shownForm(const QString& text, qsizetype longestLine)
{
    ShownText out;
    // Most lists have no line too long and none of the editor's own characters (all of them
    // lie at U+2028 or above): one quick look over the text tells.
    bool plain = true;
    {
        qsizetype start = 0;
        const QChar* const chars = text.constData();
        for (qsizetype i = 0; plain && i < text.size(); ++i) {
            const char16_t c = chars[i].unicode();
            if (c == u'\n')
                start = i + 1;
            else if (i - start >= longestLine || (c >= 0x2028 && isEditorSpecial(c)))
                plain = false;
        }
    }
    if (plain) {
        // Most lists: nothing to keep aside, and no line can be too long.
        out.text = text;
        return out;
    }
    out.text.reserve(std::min(text.size(), qsizetype(1) << 20));
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const qsizetype length = lineEnd - lineStart;
        qsizetype shownLength = length > longestLine ? longestLine : length;
        // A character of two UTF-16 units stays whole on one side of the cut.
        if (shownLength < length && shownLength > 0 &&
            text[lineStart + shownLength - 1].isHighSurrogate())
            --shownLength;
        for (qsizetype i = lineStart; i < lineStart + shownLength; ++i) {
            const QChar c = text[i];
            if (isEditorSpecial(c.unicode())) {
                out.kept.append({out.text.size(), QString(c)});
                out.text += QChar(StandIn);
            } else {
                out.text += c;
            }
        }
        if (shownLength < length) {
            out.kept.append(
                {out.text.size(), text.mid(lineStart + shownLength, length - shownLength)});
            out.text += QChar(CutMark);
        }
        if (lineEnd == text.size())
            break;
        out.text += u'\n';
        lineStart = lineEnd + 1;
    }
    return out;
}

QString originalForm(const QString& shownText, const QList<KeptAside>& kept)
{
    if (kept.isEmpty())
        return shownText;
    qsizetype total = shownText.size();
    for (const KeptAside& k : kept)
        total += k.original.size() - 1;
    QString out;
    out.reserve(total);
    qsizetype from = 0;
    for (const KeptAside& k : kept) {
        out += QStringView(shownText).sliced(from, k.position - from);
        out += k.original;
        from = k.position + 1;
    }
    out += QStringView(shownText).sliced(from);
    return out;
}

} // namespace kestrova::shown
