#include "core/CollectionImport.h"

#include "core/CollectionEntry.h"
#include "core/TitleSearch.h"

#include <QHash>
#include <QSet>

namespace kestrova {

namespace {

const QString bullet = QStringLiteral("\u2022 ");

// The release date of a catalogue row: the text after the title's " | ".
QStringView dateOf(QStringView row)
{
    const qsizetype bar = row.indexOf(EntrySeparator);
    return bar < 0 ? QStringView() : row.mid(bar + EntrySeparator.size()).trimmed();
}

bool isConsole(const ConsoleProfile& profile, const QString& named)
{
    const QString folded = foldForSearch(named);
    const QString caption = foldForSearch(profile.pageCaption);
    return folded == caption || folded == QStringLiteral("microsoft") + caption;
}

} // namespace

std::optional<qsizetype> lineWithEntry(const QStringList& lines, const QString& entry)
{
    if (entry.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(entry) &&
            (line.size() == entry.size() ||
             QStringView(line).mid(entry.size()).startsWith(EntrySeparator)))
            return i;
    }
    return std::nullopt;
}

QString duplicateQuestion(const ConsoleProfile& profile, const QString& entry,
                          const QString& existingLine)
{
    const std::optional<int> slot = conditionSlotOf(existingLine, profile.conditionLabels);
    const QString condition =
        slot ? profile.conditionLabels[*slot].text : QStringLiteral("no condition");
    return QStringLiteral("You already have %1 in your %2 list (%3). Add another copy?")
        .arg(titleOf(entry).toString().trimmed(), profile.pageCaption, condition);
}

ImportPlan planImport(const CsvTable& table, ConsoleId console, const QStringList& catalogueRows,
                      const QStringList& currentLines, bool includeDuplicates)
{
    const ConsoleProfile& profile = ProfileOf(console);
    QHash<QString, QList<qsizetype>> byTitle;
    for (qsizetype i = 0; i < catalogueRows.size(); ++i)
        byTitle[foldForSearch(titleOf(catalogueRows[i]))].append(i);

    ImportPlan plan;
    for (int line : table.unreadableLines)
        plan.unreadable.push_back({line, QStringLiteral("a quote is opened and never closed")});

    QSet<QString> added; // entries planned so far, so that a file's own repeats count too
    for (const CsvRow& row : table.rows) {
        const QString title = table.field(row, CsvColumn::Title);
        if (foldForSearch(title).isEmpty()) {
            plan.unreadable.push_back({row.line, QStringLiteral("no title")});
            continue;
        }
        if (const QString named = table.field(row, CsvColumn::Console);
            !named.isEmpty() && !isConsole(profile, named)) {
            ++plan.otherConsole;
            continue;
        }
        const QString date = table.field(row, CsvColumn::ReleaseDate);

        QString entry;
        const QList<qsizetype> matches = byTitle.value(foldForSearch(title));
        if (!matches.isEmpty()) {
            qsizetype chosen = matches.first();
            for (qsizetype m : matches) {
                if (!date.isEmpty() &&
                    dateOf(catalogueRows[m]).compare(date, Qt::CaseInsensitive) == 0) {
                    chosen = m;
                    break;
                }
            }
            entry = catalogueRows[chosen];
            ++plan.catalogueMatches;
        } else {
            entry = bullet + title;
            if (!date.isEmpty())
                entry += EntrySeparator + date;
            ++plan.textEntries;
        }

        if (lineWithEntry(currentLines, entry) || added.contains(entry)) {
            ++plan.duplicates;
            if (!includeDuplicates)
                continue;
        }
        added.insert(entry);

        QString note = table.field(row, CsvColumn::Note);
        QString label;
        if (const QString condition = table.field(row, CsvColumn::Condition);
            !condition.isEmpty()) {
            for (const ConditionLabel& l : profile.conditionLabels) {
                if (foldForSearch(l.text) == foldForSearch(condition))
                    label = l.text;
            }
            if (label.isEmpty())
                note = note.isEmpty() ? condition : note + QStringLiteral("; ") + condition;
        }
        const QString line = ComposeCollectionEntry(entry, note, label);
        if (table.field(row, CsvColumn::Status)
                .compare(QStringLiteral("wanted"), Qt::CaseInsensitive) == 0)
            plan.wanted << line;
        else
            plan.owned << line;
    }
    return plan;
}

} // namespace kestrova
