#include "core/CollectionEntry.h"

#include <algorithm>
#include <cstring>

namespace kestrova {

namespace {

// Whether none of the four UTF-16 units packed in the word can break a line: each is at
// least U+000E and below U+2000. (A unit below U+000E sets its lane's top bit in the
// difference while the unit's own top bit is clear.)
bool noneOfFourBreaksLine(quint64 units)
{
    constexpr quint64 Lanes = 0x000E000E000E000EULL;
    constexpr quint64 Tops = 0x8000800080008000ULL;
    return (((units - Lanes) & ~units & Tops) | (units & 0xE000E000E000E000ULL)) == 0;
}

} // namespace

QStringList eachJoinedToOneLine(const QStringList& lines)
{
    // A list without a line break anywhere (nearly every one) is handed back shared, not
    // copied: a line is put in only where joining changed it.
    QStringList joined = lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = joinedToOneLine(lines[i]);
        if (line.constData() != lines[i].constData())
            joined[i] = std::move(line);
    }
    return joined;
}

QString joinedToOneLine(QString text)
{
    // CR LF, a lone CR or LF, and the Unicode line and paragraph separators (the view breaks
    // lines at them too; left in an entry they would show it as two lines and split it in
    // two at the next Save Changes) each become one blank. Most texts hold none, and are
    // handed back as they came.
    const auto breaksLine = [](QChar c) {
        // One comparison clears nearly every character: those from U+000E to U+2027.
        return quint16(c.unicode() - 0x0E) >= quint16(0x2028 - 0x0E) &&
               (c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator);
    };
    const QChar* const begin = text.constData();
    const qsizetype n = text.size();
    qsizetype first = 0;
    for (;;) {
        // Four characters at a time while they are plainly no line break; four that may be
        // (such as the bullet that starts a catalogue entry) are looked at one by one.
        for (quint64 units; first + 4 <= n; first += 4) {
            std::memcpy(&units, begin + first, sizeof units);
            if (!noneOfFourBreaksLine(units))
                break;
        }
        const qsizetype stop = std::min(first + 4, n);
        while (first < stop && !breaksLine(begin[first]))
            ++first;
        if (first < stop || first == n)
            break;
    }
    if (first == n)
        return text;
    QChar* const data = text.data();
    qsizetype out = first;
    for (qsizetype i = first; i < n; ++i) {
        const QChar c = data[i];
        if (!breaksLine(c)) {
            data[out++] = c;
            continue;
        }
        data[out++] = u' ';
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
    }
    text.truncate(out);
    return text;
}

QString ComposeCollectionEntry(QStringView catalogueText, QStringView note,
                               QStringView conditionLabel)
{
    // Put together in one string, then its line breaks made blanks at once: the separators
    // and labels hold none, so that is each part's own.
    const qsizetype separators = qsizetype(!note.isEmpty()) + qsizetype(!conditionLabel.isEmpty());
    QString entry(catalogueText.size() + note.size() + conditionLabel.size() +
                      separators * EntrySeparator.size(),
                  Qt::Uninitialized);
    QChar* at = entry.data();
    const auto put = [&at](QStringView part) {
        std::memcpy(static_cast<void*>(at), part.data(), std::size_t(part.size()) * sizeof(QChar));
        at += part.size();
    };
    put(catalogueText);
    if (!note.isEmpty()) {
        put(EntrySeparator);
        put(note);
    }
    if (!conditionLabel.isEmpty()) {
        put(EntrySeparator);
        put(conditionLabel);
    }
    return joinedToOneLine(std::move(entry));
}

// A line's condition is the label it ends with, as an add composes it: "text | label" or
// "text | note | label". Blanks and TABs after the label are left aside (a hand edit may
// leave them); before the label stands " | ", and the label is written exactly as the
// condition box adds it. So a label inside a note ("text | Disc Only missing"), a label
// without its separator ("text Disc Only") or in other letters ("text | disc only") is no
// condition: nothing is guessed from free text.
std::optional<int> conditionSlotOf(QStringView line, const std::array<ConditionLabel, 5>& labels)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace())
        --end;
    const QStringView kept = line.first(end);
    for (std::size_t slot = 0; slot < labels.size(); ++slot) {
        const QString& label = labels[slot].text;
        // The last character first: most lines end in a date or a note and are done here.
        if (label.isEmpty() || kept.size() < label.size() + EntrySeparator.size() ||
            kept.back() != label.back() || !kept.endsWith(label))
            continue;
        if (kept.chopped(label.size()).endsWith(EntrySeparator))
            return static_cast<int>(slot);
    }
    return std::nullopt;
}

} // namespace kestrova
