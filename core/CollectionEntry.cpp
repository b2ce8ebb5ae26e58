#include "core/CollectionEntry.h"

namespace kestrova {

QString joinedToOneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // The view breaks lines at the Unicode separators too; left in an entry they would
    // show it as two lines and split it in two at the next Save Changes.
    text.replace(QChar::LineSeparator, u' ');
    text.replace(QChar::ParagraphSeparator, u' ');
    return text;
}

QString ComposeCollectionEntry(const QString& catalogueText, const QString& note,
                               const QString& conditionLabel)
{
    QString entry = joinedToOneLine(catalogueText);
    if (!note.isEmpty())
        entry += EntrySeparator + joinedToOneLine(note);
    if (!conditionLabel.isEmpty())
        entry += EntrySeparator + conditionLabel;
    return entry;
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
