#include "core/CollectionStats.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <map>

namespace kestrova {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The owned flag of every row, by sorting the lines once by their UTF-16 code units. In
// that order every line that begins with a text sorts at or after the text, and before any
// line that does not begin with it but sorts after it. So the first line not below a row's
// text begins with it exactly when some line does: one binary search per row instead of a
// comparison with every line.
std::vector<bool> ownedRowsBySorting(const QStringList& rowTexts, const QStringList& lines)
{
    std::vector<QStringView> sorted(lines.cbegin(), lines.cend());
    std::sort(sorted.begin(), sorted.end());
    std::vector<bool> owned(static_cast<std::size_t>(rowTexts.size()), false);
    for (qsizetype row = 1; row < rowTexts.size(); ++row) {
        const QStringView text = rowTexts[row];
        const auto first = std::lower_bound(sorted.cbegin(), sorted.cend(), text);
        owned[static_cast<std::size_t>(row)] = first != sorted.cend() && first->startsWith(text);
    }
    return owned;
}

// The owned flag of every row. A line can only begin with the rows that begin with its own
// first few code units; with the rows grouped by those, each line is looked up once and
// compared with the handful of rows of its group ("• Tom Clancy's ..." is the largest on
// the shipped catalogues), which is quicker than sorting thousands of lines. Rows that
// are short or share long beginnings make large groups; then the sort does the work.
std::vector<bool> ownedRows(const QStringList& rowTexts, const QStringList& lines)
{
    constexpr qsizetype LongestKey = 16;
    constexpr qsizetype LargestGroup = 64;
    qsizetype key = LongestKey;
    for (qsizetype row = 1; row < rowTexts.size(); ++row)
        key = std::min(key, rowTexts[row].size());
    if (key < 2)
        return ownedRowsBySorting(rowTexts, lines);
    QHash<QStringView, std::vector<int>> groups;
    groups.reserve(rowTexts.size());
    for (qsizetype row = 1; row < rowTexts.size(); ++row) {
        std::vector<int>& group = groups[QStringView(rowTexts[row]).first(key)];
        group.push_back(static_cast<int>(row));
        if (qsizetype(group.size()) > LargestGroup)
            return ownedRowsBySorting(rowTexts, lines);
    }

    std::vector<bool> owned(static_cast<std::size_t>(rowTexts.size()), false);
    for (const QString& line : lines) {
        if (line.size() < key)
            continue;
        const auto group = groups.constFind(QStringView(line).first(key));
        if (group == groups.cend())
            continue;
        for (int row : *group) {
            if (!owned[static_cast<std::size_t>(row)] && line.startsWith(rowTexts[row]))
                owned[static_cast<std::size_t>(row)] = true;
        }
    }
    return owned;
}

} // namespace

std::vector<bool> ownedCatalogueRows(const QStringList& rowTexts, const QStringList& lines)
{
    return ownedRows(rowTexts, lines);
}

// The date is what follows the first " | " of the row; its year is the first run of exactly
// four digits there ("November 19, 2013 - LAUNCH TITLE" gives 2013). A row without " | ", or
// whose date holds no such run, has no year.
std::optional<int> releaseYearOf(QStringView rowText)
{
    const qsizetype bar = rowText.indexOf(EntrySeparator);
    if (bar < 0)
        return std::nullopt;
    const QStringView date = rowText.sliced(bar + EntrySeparator.size());
    qsizetype i = 0;
    while (i < date.size()) {
        if (!isAsciiDigit(date[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < date.size() && isAsciiDigit(date[end]))
            ++end;
        if (end - i == 4)
            return date.sliced(i, 4).toInt();
        i = end;
    }
    return std::nullopt;
}

CollectionStats computeCollectionStats(const QStringList& rowTexts, const QStringList& lines,
                                       const std::array<ConditionLabel, 5>& labels)
{
    CollectionStats stats;

    stats.lines = lines.size();
    for (const QString& line : lines) {
        if (const std::optional<int> slot = conditionSlotOf(line, labels))
            ++stats.conditionLines[static_cast<std::size_t>(*slot)];
        else
            ++stats.linesWithoutCondition;
    }

    stats.catalogueGames = static_cast<int>(std::max<qsizetype>(rowTexts.size() - 1, 0));
    const std::vector<bool> owned = ownedRows(rowTexts, lines);
    std::map<int, int> byYear;
    for (qsizetype row = 1; row < rowTexts.size(); ++row) {
        if (!owned[static_cast<std::size_t>(row)]) {
            stats.notOwnedRows.push_back(static_cast<int>(row));
            continue;
        }
        ++stats.ownedGames;
        if (const std::optional<int> year = releaseYearOf(rowTexts[row]))
            ++byYear[*year];
        else
            ++stats.ownedWithoutYear;
    }
    if (!byYear.empty()) {
        const int first = byYear.begin()->first;
        const int last = byYear.rbegin()->first;
        stats.years.reserve(static_cast<std::size_t>(last - first + 1));
        for (int year = first; year <= last; ++year) {
            const auto found = byYear.find(year);
            stats.years.push_back({year, found == byYear.end() ? 0 : found->second});
        }
    }
    return stats;
}

QString percentText(qsizetype part, qsizetype whole)
{
    if (whole <= 0)
        return QStringLiteral("0.0");
    qint64 tenths = (qint64(part) * 2000 + whole) / (2 * qint64(whole));
    if (part > 0 && tenths == 0)
        tenths = 1;
    if (part < whole && tenths >= 1000)
        tenths = 999;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString ownedGamesText(const CollectionStats& stats)
{
    //: %1: catalogue games owned; %2: catalogue games; %3: the share in percent
    return QCoreApplication::translate("kestrova::CollectionStats",
                                       "You own %1 of %2 catalogue games (%3%)")
        .arg(stats.ownedGames)
        .arg(stats.catalogueGames)
        .arg(percentText(stats.ownedGames, stats.catalogueGames));
}

} // namespace kestrova
