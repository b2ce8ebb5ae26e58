#include "core/CollectionImport.h"

#include "core/ShownProfileText.h"

#include "core/CollectionEntry.h"
#include "core/TitleSearch.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringBuilder>

#include <limits>
#include <optional>
#include <vector>

namespace kestrova {

namespace {

const QString Bullet = QStringLiteral("\u2022 ");

// The release date of a catalogue row: the text after the title's " | ".
QStringView dateOf(QStringView row)
{
    const qsizetype bar = row.indexOf(EntrySeparator);
    return bar < 0 ? QStringView() : row.mid(bar + EntrySeparator.size()).trimmed();
}

// Whether the texts are the same but for letter case. Qt folds case a character at a time,
// so texts of different lengths are never the same: that is looked at first.
bool sameIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    // ASCII is folded here, as Qt folds it; the rest from the first other character on is
    // left to Qt.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive) == 0;
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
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

// Calls `take` with each start of the line that ends just before one of its " | ", and
// with the whole line: the texts an entry must equal for the line to hold its game
// (lineWithEntry's rule).
template <typename Take> void forEachEntryStart(QStringView line, const Take& take)
{
    if (line.isEmpty())
        return;
    // Each " | " found by its bar; lines are short, and looked at a character at a time.
    const char16_t* const text = line.utf16();
    for (qsizetype bar = 2; bar + 1 < line.size(); ++bar) {
        if (text[bar] == u'|' && text[bar - 1] == u' ' && text[bar + 1] == u' ')
            take(line.first(bar - 1));
    }
    take(line);
}

// A row of the file that names a game for this console, with the entry it gives.
struct PlannedRow
{
    const CsvRow* row = nullptr;
    QString entry;
};

// Which planned entries are already held when their row comes: by the list, or by a row
// planned before them. An entry is held when it is one of the starts (forEachEntryStart) of
// a list line or of an earlier row's entry, so each planned entry is given the row from
// which on it is held, found with one pass over the list and one over the planned entries,
// looking each start up among the planned entries alone. (A row left out as held adds no
// starts that the line or entry holding it does not have already.)
class HeldEntries
{
public:
    HeldEntries(const CollectionList& list, const std::vector<PlannedRow>& rows)
    {
        constexpr qsizetype Never = std::numeric_limits<qsizetype>::max();
        m_heldFrom.reserve(qsizetype(rows.size()));
        for (const PlannedRow& row : rows) {
            if (!row.entry.isEmpty())
                m_heldFrom.insert(row.entry, Never);
        }
        // The list's line lasts for the call only; only the planned entries are kept.
        list.forEachEntry([this](QStringView line) {
            forEachEntryStart(line, [this](QStringView start) {
                // Looked up without a write first: most starts are no planned entry.
                if (m_heldFrom.constFind(start) != m_heldFrom.cend())
                    m_heldFrom[start] = -1;
            });
        });
        for (qsizetype r = 0; r < qsizetype(rows.size()); ++r) {
            forEachEntryStart(rows[std::size_t(r)].entry, [this, r](QStringView start) {
                // Held from the next row on, unless held from earlier already.
                // (Each entry finds itself: one look-up that may write.)
                if (const auto found = m_heldFrom.find(start);
                    found != m_heldFrom.end() && *found > r)
                    *found = r + 1;
            });
        }
    }

    // Whether the entry of the row at the index is held when that row comes.
    bool holds(const QString& entry, qsizetype row) const
    {
        const auto found = m_heldFrom.constFind(entry);
        return found != m_heldFrom.cend() && *found <= row;
    }

private:
    QHash<QStringView, qsizetype> m_heldFrom;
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
                      const CollectionList& currentList, bool includeDuplicates)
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

    const CsvColumns columns(table);
    QStringList foldedLabels;
    for (const ConditionLabel& l : profile.conditionLabels)
        foldedLabels << foldForSearch(l.text);

    // First each row's entry, then which of them the list holds: one pass over the list.
    std::vector<PlannedRow> planned;
    planned.reserve(table.rows.size());
    ConsoleMatch isConsole(profile);
    QString foldedTitle; // each row's in turn, in the same room
    for (const CsvRow& row : table.rows) {
        const QStringView title = columns.view(row, CsvColumn::Title);
        foldForSearchInto(title, foldedTitle);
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
                if (!date.isEmpty() && sameIgnoringCase(dateOf(catalogueRows[m]), date)) {
                    chosen = m;
                    break;
                }
            }
            entry = catalogueRows[chosen];
            ++plan.catalogueMatches;
        } else {
            // One string of the whole size, the parts copied in.
            if (date.isEmpty())
                entry = Bullet % title;
            else
                entry = Bullet % title % EntrySeparator % date;
            ++plan.textEntries;
        }
        planned.push_back({&row, std::move(entry)});
    }

    // The list's games, and those planned so far, so that a file's own repeats count too.
    const HeldEntries held(currentList, planned);
    plan.owned.reserve(qsizetype(planned.size()));
    for (qsizetype r = 0; r < qsizetype(planned.size()); ++r) {
        const PlannedRow& p = planned[std::size_t(r)];
        const CsvRow& row = *p.row;
        const QString& entry = p.entry;
        if (held.holds(entry, r)) {
            ++plan.duplicates;
            if (!includeDuplicates)
                continue;
        }

        QStringView note = columns.view(row, CsvColumn::Note);
        QString noteAndCondition;
        QString label;
        if (const QStringView condition = columns.view(row, CsvColumn::Condition);
            !condition.isEmpty()) {
            // A label as the export writes it is found without folding.
            for (const ConditionLabel& l : profile.conditionLabels) {
                if (sameIgnoringCase(condition, l.text))
                    label = l.text;
            }
            if (label.isEmpty()) {
                const QString folded = foldForSearch(condition);
                for (qsizetype k = 0; k < foldedLabels.size(); ++k) {
                    if (foldedLabels[k] == folded)
                        label = profile.conditionLabels[std::size_t(k)].text;
                }
            }
            if (label.isEmpty()) {
                noteAndCondition =
                    note.isEmpty() ? condition.toString()
                                   : note.toString() + QStringLiteral("; ") + condition.toString();
                note = noteAndCondition;
            }
        }
        // A game alone is its entry as it stands: the string is shared, not built again.
        const QString line = note.isEmpty() && label.isEmpty()
                                 ? joinedToOneLine(entry)
                                 : ComposeCollectionEntry(entry, note, label);
        if (sameIgnoringCase(columns.view(row, CsvColumn::Status), u"wanted"))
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
