/*
 * Turns titles and typed queries into a folded form of lower-case letters and digits only, so that
 * matching ignores case, accents, blanks and punctuation. foldForSearchInto runs a quick loop for
 * pure ASCII and otherwise decomposes the text and folds each code point. searchWords splits a
 * query at whitespace and folds each word, and titleOf cuts a catalogue row down to its title.
 * TitleIndex folds each row's title once, then answers every query with substring tests over those
 * folded titles.
 */
#include "core/TitleSearch.h"

namespace kestrova {

namespace {

// How a catalogue row of a game that never came out ends, in place of " | " and a date.
constexpr QStringView NotReleasedMark = u" - (Not released";

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

void appendFolded(QString& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        // A surrogate pair is read as one code point; a lone surrogate stays a single unit, is not
        // a letter or number and so is dropped.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!QChar::isLetterOrNumber(code))
            continue; // blanks, punctuation, the bullet and the accents of a decomposition
        const char32_t folded = QChar::toCaseFolded(code);
        if (QChar::requiresSurrogates(folded)) {
            out += QChar(QChar::highSurrogate(folded));
            out += QChar(QChar::lowSurrogate(folded));
        } else {
            out += QChar(static_cast<char16_t>(folded));
        }
    }
}

} // namespace

QString foldForSearch(QStringView text)
{
    QString out;
    foldForSearchInto(text, out);
    return out;
}

void foldForSearchInto(QStringView text, QString& out)
{
    if (isAscii(text)) {
        // Letters and digits kept, letters in lower case: what the general path gives for
        // ASCII, without asking the Unicode tables for each character.
        out.resize(text.size());
        char16_t* dst = reinterpret_cast<char16_t*>(out.data());
        qsizetype n = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
                dst[n++] = u;
            else if (u >= u'A' && u <= u'Z')
                dst[n++] = u + (u'a' - u'A');
        }
        // The resize above gave one unit per input unit, the most the result can need;
        // "Spider-Man" writes 9 units of 10 and is cut to "spiderman".
        out.truncate(n);
    } else {
        // resize(0) keeps the buffer's room for the next text. After decomposition "Pokémon" holds
        // an e followed by a combining accent, which appendFolded drops, giving "pokemon".
        out.resize(0);
        out.reserve(text.size());
        // Compatibility decomposition splits "é" into "e" and its accent, and "ﬁ" into "fi".
        appendFolded(out, text.toString().normalized(QString::NormalizationForm_KD));
    }
}

QStringList searchWords(QStringView query)
{
    QStringList words;
    qsizetype start = 0;
    // i runs one past the end so that the last word is flushed. Repeated blanks give i == start
    // and add nothing, and a word such as "-" that folds to nothing is skipped.
    for (qsizetype i = 0; i <= query.size(); ++i) {
        if (i == query.size() || query[i].isSpace()) {
            if (i > start) {
                QString word = foldForSearch(query.sliced(start, i - start));
                if (!word.isEmpty())
                    words << std::move(word);
            }
            start = i + 1;
        }
    }
    return words;
}

QStringView titleOf(QStringView rowText)
{
    QStringView title = rowText;
    // Text from the first " | " on is dropped, and only a row without it is checked for the
    // not-released mark: "• Halo 2 | " followed by a date becomes "• Halo 2", then trimming and
    // the bullet test leave "Halo 2".
    if (const qsizetype bar = title.indexOf(u" | "); bar >= 0)
        title = title.first(bar);
    else if (title.endsWith(NotReleasedMark))
        title.chop(NotReleasedMark.size());
    title = title.trimmed();
    if (title.startsWith(u'\u2022'))
        title = title.sliced(1).trimmed();
    return title;
}

TitleIndex::TitleIndex(const QStringList& rowTexts)
{
    m_folded.reserve(static_cast<std::size_t>(rowTexts.size()));
    for (const QString& row : rowTexts)
        m_folded.push_back(foldForSearch(titleOf(row)));
}

std::vector<int> TitleIndex::find(QStringView query, int limit) const
{
    return findWords(searchWords(query), limit);
}

std::vector<int> TitleIndex::findWords(const QStringList& words, int limit) const
{
    std::vector<int> first;
    std::vector<int> rest;
    if (words.isEmpty() || limit == 0)
        return first;
    // The words joined with nothing between them: "halo 2" gives "halo2", which the folded title
    // of "Halo 2" starts with. "2 halo" gives "2halo", so the same title still matches both words
    // but falls into the second group.
    const QString typed = words.join(QString());
    const auto wanted = limit < 0 ? m_folded.size() : static_cast<std::size_t>(limit);
    for (std::size_t row = 0; row < m_folded.size(); ++row) {
        const QString& title = m_folded[row];
        bool holdsAll = true;
        for (const QString& word : words) {
            if (!title.contains(word)) {
                holdsAll = false;
                break;
            }
        }
        if (!holdsAll)
            continue;
        if (title.startsWith(typed)) {
            first.push_back(static_cast<int>(row));
            if (first.size() == wanted)
                break; // nothing later can come before these
        } else if (rest.size() < wanted) {
            rest.push_back(static_cast<int>(row));
        }
    }
    for (int row : rest) {
        if (first.size() == wanted)
            break;
        first.push_back(row);
    }
    return first;
}

} // namespace kestrova
