#include "core/TextSearch.h"

#include <QChar>

namespace kestrova {

QString searchFolded(QString text)
{
    char16_t* units = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            // Most of a list is ASCII: no table look-up for it.
            if (c >= u'A' && c <= u'Z')
                units[i] = char16_t(c + (u'a' - u'A'));
            continue;
        }
        switch (c) {
        case QChar::Nbsp:
            units[i] = u' ';
            continue;
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xFDD0:
        case 0xFDD1:
            units[i] = u'\n';
            continue;
        default:
            break;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t fold = QChar::toCaseFolded(QChar::surrogateToUcs4(c, units[i + 1]));
            if (QChar::requiresSurrogates(fold)) {
                units[i] = QChar::highSurrogate(fold);
                units[i + 1] = QChar::lowSurrogate(fold);
            }
            ++i;
        } else {
            // A lone surrogate folds to itself.
            const char32_t fold = QChar::toCaseFolded(char32_t(c));
            if (!QChar::requiresSurrogates(fold))
                units[i] = char16_t(fold);
        }
    }
    return text;
}

void findAllFolded(QStringView foldedText, QStringView foldedNeedle, std::vector<qsizetype>& starts)
{
    starts.clear();
    if (foldedNeedle.isEmpty() || foldedNeedle.size() > foldedText.size())
        return;
    // One pass over the units that compares the first unit and only then the rest: a
    // one-letter needle can occur a hundred thousand times, and a library search called
    // once per occurrence would cost more in its calls than in its scanning.
    const char16_t* text = foldedText.utf16();
    const char16_t* needle = foldedNeedle.utf16();
    const char16_t first = needle[0];
    const qsizetype length = foldedNeedle.size();
    const qsizetype lastStart = foldedText.size() - length;
    for (qsizetype at = 0; at <= lastStart; ++at) {
        if (text[at] != first)
            continue;
        qsizetype k = 1;
        while (k < length && text[at + k] == needle[k])
            ++k;
        if (k == length) {
            starts.push_back(at);
            at += length - 1;
        }
    }
}

std::vector<qsizetype> findAllMatches(QStringView text, QStringView needle)
{
    std::vector<qsizetype> starts;
    findAllFolded(searchFolded(text.toString()), searchFolded(needle.toString()), starts);
    return starts;
}

} // namespace kestrova
