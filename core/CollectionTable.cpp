/*
 * Each non-blank list line becomes a Row holding its parsed record, its folded search text, its
 * condition slot and a numeric date key. m_order is a permutation of row indices sorted by the
 * chosen column, and m_shown is the part of m_order that passes the filter, kept in the same
 * order. assign ends in sortBy, and sortBy and setFilter both end in refilter, so m_shown always
 * follows the latest rows, sort and filter. Every accessor takes a position in m_shown, not in the
 * list.
 */
#include "core/CollectionTable.h"

#include "core/CollectionEntry.h"
#include "core/EntryCollator.h"
#include "core/TitleSearch.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace kestrova {

// The patterns are tried in order on the trimmed text and the first match decides. For example,
// "November 9, 2004" matches named with "nov", which is index 10, so month 11 and the key is
// 20041109; "11/9/2004" gives the same key.
int releaseDateKey(QStringView text)
{
    static const QRegularExpression named(
        QStringLiteral("^([a-z]{3})[a-z]*\\.? (\\d{1,2}),? (\\d{4})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression monthDayYear(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})"));
    static const QRegularExpression yearMonthDay(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
    static const QRegularExpression yearAlone(QStringLiteral("^(\\d{4})(?:\\s|$)"));
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString trimmed = text.trimmed().toString();
    // A month above 12 or a day above 31 gives 0, as unreadable text does. A month or day of 0
    // passes, which lets a year alone give yyyy0000.
    const auto key = [](int y, int m, int d) {
        if (m < 0 || m > 12 || d < 0 || d > 31)
            return 0;
        return y * 10000 + m * 100 + d;
    };
    if (const QRegularExpressionMatch m = named.match(trimmed); m.hasMatch()) {
        // Only the first three letters are looked up. A matching text with an unknown month gives
        // 0 at once, and the later patterns are not tried.
        const qsizetype month = months.indexOf(m.captured(1).toLower());
        if (month < 0)
            return 0;
        return key(m.captured(3).toInt(), int(month) + 1, m.captured(2).toInt());
    }
    if (const QRegularExpressionMatch m = monthDayYear.match(trimmed); m.hasMatch())
        return key(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (const QRegularExpressionMatch m = yearMonthDay.match(trimmed); m.hasMatch())
        return key(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The year must be followed by whitespace or the end, so "2004x" gives 0.
    if (const QRegularExpressionMatch m = yearAlone.match(trimmed); m.hasMatch())
        return key(m.captured(1).toInt(), 0, 0);
    return 0;
}

void CollectionTable::assign(const QStringList& lines, const ConsoleProfile& profile)
{
    m_rows.clear();
    m_rows.reserve(std::size_t(lines.size()));
    // Blank lines are skipped, so a row index is not a line index of the list.
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        Row row;
        row.line = line;
        row.record = readGameRecord(line, profile);
        row.folded = foldForSearch(line);
        if (const std::optional<int> slot = conditionSlotOf(line, profile.conditionLabels)) {
            row.condition = *slot;
            // A typed line (no bullet) is read whole as its title; its condition is still
            // shown as one.
            if (row.record.condition.isEmpty()) {
                const QString& label = profile.conditionLabels[std::size_t(*slot)].text;
                row.record.condition = label;
                // The label is removed by chopping as many characters as it has from the end of
                // the trimmed line. With a label "Boxed", "Halo 2 | Boxed" gives "Halo 2 |" and
                // then "Halo 2".
                QString title = line.trimmed();
                title.chop(label.size());
                title = title.trimmed();
                if (title.endsWith(u'|'))
                    title.chop(1);
                row.record.title = title.trimmed();
            }
        }
        row.date = releaseDateKey(row.record.releaseDate);
        m_rows.push_back(std::move(row));
    }
    // Re-applying the stored sort rebuilds m_order and m_shown for the new rows; otherwise they
    // would index the old ones.
    sortBy(m_column, m_ascending);
}

void CollectionTable::sortBy(TableColumn column, bool ascending)
{
    m_column = column;
    m_ascending = ascending;
    m_order.resize(m_rows.size());
    // Each sort starts again from list order, so ties fall in list order whatever the previous
    // sort was.
    std::iota(m_order.begin(), m_order.end(), 0);
    const EntryCollator& collator = EntryCollator::forSystem();
    const auto textOf = [this, column](int i) -> const QString& {
        const GameRecord& r = m_rows[std::size_t(i)].record;
        switch (column) {
        case TableColumn::Title:
            return r.title;
        case TableColumn::Note:
            return r.note;
        case TableColumn::Condition:
        case TableColumn::ReleaseDate:
            break;
        }
        // Condition ends here. ReleaseDate is sorted by date key and never calls textOf.
        return r.condition;
    };
    if (column == TableColumn::ReleaseDate) {
        // Rows without a readable date go last, in list order, whichever way.
        const auto dated = std::stable_partition(
            m_order.begin(), m_order.end(), [this](int i) { return m_rows[std::size_t(i)].date; });
        // Only the dated part is sorted; the undated rows after it keep their list order.
        std::stable_sort(m_order.begin(), dated, [this, ascending](int a, int b) {
            const int da = m_rows[std::size_t(a)].date;
            const int db = m_rows[std::size_t(b)].date;
            // Descending swaps the operands instead of negating the test, so equal dates still
            // compare as equal and keep list order.
            return ascending ? da < db : db < da;
        });
    } else {
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const int c = collator.compare(textOf(a), textOf(b));
            return ascending ? c < 0 : c > 0;
        });
    }
    // Re-filtering here keeps m_shown in the new order.
    refilter();
}

void CollectionTable::setFilter(const QString& words, int condition)
{
    m_words = searchWords(words);
    m_condition = condition;
    refilter();
}

void CollectionTable::refilter()
{
    m_shown.clear();
    m_shown.reserve(m_order.size());
    for (int i : m_order) {
        const Row& row = m_rows[std::size_t(i)];
        // AnyCondition lets every row through. NoCondition matches rows whose slot stayed at the
        // default of 5.
        if (m_condition != AnyCondition && row.condition != m_condition)
            continue;
        // With no words, all_of is true and only the condition decides.
        const bool all = std::all_of(m_words.cbegin(), m_words.cend(),
                                     [&row](const QString& w) { return row.folded.contains(w); });
        if (all)
            m_shown.push_back(i);
    }
}

const GameRecord& CollectionTable::recordAt(qsizetype shownRow) const
{
    // shownRow must lie in 0 to rowCount() - 1; it is not checked.
    return m_rows[std::size_t(m_shown[std::size_t(shownRow)])].record;
}

const QString& CollectionTable::lineAt(qsizetype shownRow) const
{
    return m_rows[std::size_t(m_shown[std::size_t(shownRow)])].line;
}

QString CollectionTable::textAt(qsizetype shownRow, TableColumn column) const
{
    const GameRecord& r = recordAt(shownRow);
    switch (column) {
    case TableColumn::Title:
        return r.title;
    case TableColumn::ReleaseDate:
        return r.releaseDate;
    case TableColumn::Note:
        return r.note;
    case TableColumn::Condition:
        return r.condition;
    }
    return {};
}

} // namespace kestrova
