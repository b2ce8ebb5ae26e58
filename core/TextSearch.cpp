#include "core/TextSearch.h"

#include <QChar>

namespace kestrova {

QString CaseFolded(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            // Most of a list is ASCII: no table look-up for it.
            out[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, in[i + 1]);
            const char32_t fold = QChar::toCaseFolded(code);
            const bool fits = QChar::requiresSurrogates(fold);
            out[i] = fits ? QChar::highSurrogate(fold) : c;
            out[i + 1] = fits ? QChar::lowSurrogate(fold) : in[i + 1];
            ++i;
        } else {
            // A lone surrogate folds to itself.
            const char32_t fold = QChar::toCaseFolded(char32_t(c));
            out[i] = QChar::requiresSurrogates(fold) ? c : char16_t(fold);
        }
    }
    return folded;
}

void FindAllFolded(QStringView foldedText, QStringView foldedNeedle, std::vector<qsizetype>& starts)
{
    starts.clear();
    if (foldedNeedle.isEmpty())
        return;
    // Looking for the first character alone is a vectorised scan; a whole-needle search
    // would set up its tables again for every occurrence, and a one-letter needle can
    // occur a hundred thousand times.
    const QChar first = foldedNeedle.front();
    const QStringView rest = foldedNeedle.sliced(1);
    const qsizetype lastStart = foldedText.size() - foldedNeedle.size();
    qsizetype at = foldedText.indexOf(first);
    while (at >= 0 && at <= lastStart) {
        if (foldedText.sliced(at + 1, rest.size()) == rest) {
            starts.push_back(at);
            at += foldedNeedle.size();
        } else {
            ++at;
        }
        at = foldedText.indexOf(first, at);
    }
}

std::vector<qsizetype> FindAllMatches(QStringView text, QStringView needle)
{
    std::vector<qsizetype> starts;
    FindAllFolded(CaseFolded(text), CaseFolded(needle), starts);
    return starts;
}

} // namespace kestrova
