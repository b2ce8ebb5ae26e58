#include "core/CollectionImport.h"

#include "core/ShownProfileText.h"

#include "core/CollectionEntry.h"
#include "core/TitleSearch.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <deque>
#include <optional>

namespace kestrova {

namespace {

const QString Bullet = QStringLiteral("\u2022 ");

// The release date of a catalogue row: the text after the title's " | ".
QStringView dateOf(QStringView row)
{
    const qsizetype bar = row.indexOf(EntrySeparator);
    return bar < 0 ? QStringView() : row.mid(bar + EntrySeparator.size()).trimmed();
}

// Whether a Console field names the profile's console; a file names the same console on
// row after row, so the last answer is kept.
class ConsoleMatch
{
public:
    explicit ConsoleMatch(const ConsoleProfile& profile)
        : m_caption(foldForSearch(profile.pageCaption))
    {}

    bool operator()(QStringView named)
    {
        if (!m_last || named != *m_last) {
            const QString folded = foldForSearch(named);
            m_last = named.toString();
            m_answer = folded == m_caption || folded == QStringLiteral("microsoft") + m_caption;
        }
        return m_answer;
    }

private:
    QString m_caption;
    std::optional<QString> m_last;
    bool m_answer = false;
};

// The entries whose game a list holds, for a look-up per row: each line, and each start of
// a line that ends just before one of its " | " (lineWithEntry's rule, without a pass over
// the list for every row). It holds views into the lines, which outlive it, and into the
// entries added to it, which it keeps.
class EntryIndex
{
public:
    // `more`: how many entries are to be added, for room made at once.
    EntryIndex(const QStringList& lines, qsizetype more)
    {
        m_starts.reserve((lines.size() + more) * 3);
        for (const QString& line : lines)
            add(line);
    }

    void addOwn(const QString& entry)
    {
        m_own.push_back(entry);
        add(m_own.back());
    }

    bool holds(const QString& entry) const
    {
        return !entry.isEmpty() && m_starts.contains(QStringView(entry));
    }

private:
    void add(const QString& line)
    {
        if (line.isEmpty())
            return;
        // Each " | " found by its bar, which a search for one character finds fast.
        const QStringView view(line);
        for (qsizetype bar = view.indexOf(u'|', 2); bar > 0 && bar + 1 < view.size();
             bar = view.indexOf(u'|', bar + 1)) {
            if (view[bar - 1] == u' ' && view[bar + 1] == u' ')
                m_starts.insert(view.first(bar - 1));
        }
        m_starts.insert(view);
    }

    std::deque<QString> m_own; // a deque: its strings never move
    QSet<QStringView> m_starts;
};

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
        slot ? shownProfileText(profile.conditionLabels[*slot].text)
             : QCoreApplication::translate("kestrova::CollectionImport", "no condition");
    //: %1: the game; %2: the console ("XBOX"); %3: the condition of the copy in the list
    return QCoreApplication::translate(
               "kestrova::CollectionImport",
               "You already have %1 in your %2 list (%3). Add another copy?")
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
        plan.unreadable.push_back(
            {line, QCoreApplication::translate("kestrova::CollectionImport",
                                               "a quote is opened and never closed")});

    // The list's games, and those planned so far, so that a file's own repeats count too.
    EntryIndex held(currentLines, qsizetype(table.rows.size()));
    plan.owned.reserve(qsizetype(table.rows.size()));
    const CsvColumns columns(table);
    QStringList foldedLabels;
    for (const ConditionLabel& l : profile.conditionLabels)
        foldedLabels << foldForSearch(l.text);
    ConsoleMatch isConsole(profile);
    for (const CsvRow& row : table.rows) {
        const QStringView title = columns.view(row, CsvColumn::Title);
        const QString foldedTitle = foldForSearch(title);
        if (foldedTitle.isEmpty()) {
            plan.unreadable.push_back(
                {row.line, QCoreApplication::translate("kestrova::CollectionImport", "no title")});
            continue;
        }
        if (const QStringView named = columns.view(row, CsvColumn::Console);
            !named.isEmpty() && !isConsole(named)) {
            ++plan.otherConsole;
            continue;
        }
        const QStringView date = columns.view(row, CsvColumn::ReleaseDate);

        QString entry;
        if (const auto found = byTitle.constFind(foldedTitle); found != byTitle.cend()) {
            const QList<qsizetype>& matches = *found;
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
            entry.reserve(Bullet.size() + title.size() + EntrySeparator.size() + date.size());
            entry += Bullet;
            entry += title;
            if (!date.isEmpty()) {
                entry += EntrySeparator;
                entry += date;
            }
            ++plan.textEntries;
        }

        if (held.holds(entry)) {
            ++plan.duplicates;
            if (!includeDuplicates)
                continue;
        }
        held.addOwn(entry);

        QString note = columns.field(row, CsvColumn::Note);
        QString label;
        if (const QStringView condition = columns.view(row, CsvColumn::Condition);
            !condition.isEmpty()) {
            // A label as the export writes it is found without folding.
            for (const ConditionLabel& l : profile.conditionLabels) {
                if (condition.compare(l.text, Qt::CaseInsensitive) == 0)
                    label = l.text;
            }
            if (label.isEmpty()) {
                const QString folded = foldForSearch(condition);
                for (qsizetype k = 0; k < foldedLabels.size(); ++k) {
                    if (foldedLabels[k] == folded)
                        label = profile.conditionLabels[std::size_t(k)].text;
                }
            }
            if (label.isEmpty())
                note =
                    note.isEmpty() ? condition.toString() : note + QStringLiteral("; ") + condition;
        }
        const QString line = ComposeCollectionEntry(entry, note, label);
        if (columns.view(row, CsvColumn::Status).compare(u"wanted", Qt::CaseInsensitive) == 0)
            plan.wanted << line;
        else
            plan.owned << line;
    }
    return plan;
}

QStringList importSummary(const ImportPlan& plan, const ConsoleProfile& profile,
                          bool includeDuplicates)
{
    const auto rows = [](qsizetype n, const char* one, const char* many) -> QString {
        return QString::number(n) + u' ' +
               QCoreApplication::translate("kestrova::CollectionImport", n == 1 ? one : many);
    };
    QStringList lines;
    lines << rows(plan.catalogueMatches,
                  QT_TRANSLATE_NOOP("kestrova::CollectionImport", "row matches a catalogue game"),
                  QT_TRANSLATE_NOOP("kestrova::CollectionImport", "rows match a catalogue game"));
    lines << rows(plan.textEntries,
                  QT_TRANSLATE_NOOP("kestrova::CollectionImport", "row is a new text entry"),
                  QT_TRANSLATE_NOOP("kestrova::CollectionImport", "rows are new text entries"));
    if (plan.duplicates > 0)
        lines << rows(
                     plan.duplicates,
                     QT_TRANSLATE_NOOP("kestrova::CollectionImport", "row is already in your list"),
                     QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                       "rows are already in your list")) +
                     (includeDuplicates ? QCoreApplication::translate("kestrova::CollectionImport",
                                                                      " (imported again)")
                                        : QCoreApplication::translate("kestrova::CollectionImport",
                                                                      " (skipped)"));
    if (plan.otherConsole > 0)
        lines << rows(
            plan.otherConsole,
            QT_TRANSLATE_NOOP("kestrova::CollectionImport", "row is for another console (skipped)"),
            QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                              "rows are for another console (skipped)"));
    if (!plan.wanted.isEmpty())
        lines << rows(plan.wanted.size(),
                      QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                        "row is marked Wanted (for your wishlist)"),
                      QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                        "rows are marked Wanted (for your wishlist)"));
    if (!plan.unreadable.empty()) {
        // A file of many bad rows names the first few; the rest are like them.
        constexpr std::size_t Named = 20;
        QStringList where;
        for (std::size_t i = 0; i < plan.unreadable.size() && i < Named; ++i)
            where << QString::number(plan.unreadable[i].line);
        if (plan.unreadable.size() > Named)
            where << QStringLiteral("\u2026");
        lines << rows(qsizetype(plan.unreadable.size()),
                      QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                        "row cannot be read (skipped): line "),
                      QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                        "rows cannot be read (skipped): lines ")) +
                     where.join(QStringLiteral(", "));
    }
    if (plan.owned.isEmpty() && plan.wanted.isEmpty())
        lines << QCoreApplication::translate("kestrova::CollectionImport",
                                             "Nothing would be added to your %1 list.")
                     .arg(profile.pageCaption);
    if (!plan.owned.isEmpty())
        lines << rows(
                     plan.owned.size(),
                     QT_TRANSLATE_NOOP("kestrova::CollectionImport", "game will be added to your "),
                     QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                       "games will be added to your ")) +
                     profile.pageCaption +
                     QCoreApplication::translate("kestrova::CollectionImport", " list.");
    if (!plan.wanted.isEmpty())
        lines << rows(plan.wanted.size(),
                      QT_TRANSLATE_NOOP("kestrova::CollectionImport", "game will be put on your "),
                      QT_TRANSLATE_NOOP("kestrova::CollectionImport",
                                        "games will be put on your ")) +
                     profile.pageCaption +
                     QCoreApplication::translate("kestrova::CollectionImport", " wishlist.");
    return lines;
}

} // namespace kestrova
