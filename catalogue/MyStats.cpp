/*
 * Keeps a console's row texts and figures so the My Stats tab can be redrawn and filtered cheaply.
 * compute() refreshes the figures and a per-row not-owned flag, and marks the title index stale
 * only when the row texts changed. notOwned() rebuilds that index lazily, on the first filtered
 * call after such a change. The bars and lists reflect only what the last compute() call was
 * given.
 */
#include "catalogue/MyStats.h"

#include "core/ShownProfileText.h"

#include "catalogue/Catalogue.h"

#include <QCoreApplication>

namespace kestrova {

MyStats::MyStats(ConsoleId id) : m_id(id) {}

void MyStats::compute(const QStringList& rowTexts, const QStringList& lines)
{
    // Comparing first keeps the built index when only the list's lines changed.
    if (rowTexts != m_rowTexts) {
        m_rowTexts = rowTexts;
        m_indexStale = true;
    }
    m_stats = computeCollectionStats(m_rowTexts, lines, ProfileOf(m_id).conditionLabels);
    // assign resizes and clears every flag, so a row that became owned loses its old mark.
    m_isNotOwned.assign(std::size_t(m_rowTexts.size()), false);
    for (int row : m_stats.notOwnedRows)
        m_isNotOwned[std::size_t(row)] = true;
}

std::vector<ChartBar> MyStats::conditionBars() const
{
    std::vector<ChartBar> bars;
    const std::array<ConditionLabel, 5>& labels = ProfileOf(m_id).conditionLabels;
    for (std::size_t slot = 0; slot < labels.size(); ++slot)
        bars.push_back({shownProfileText(labels[slot].text), m_stats.conditionLines[slot],
                        labels[slot].colour});
    // "No condition" is always appended, even with a zero count, unlike "No date" in yearBars.
    bars.push_back({QCoreApplication::translate("kestrova::MyStats", "No condition"),
                    m_stats.linesWithoutCondition,
                    {}});
    return bars;
}

std::vector<ChartBar> MyStats::yearBars() const
{
    std::vector<ChartBar> bars;
    for (const YearCount& year : m_stats.years)
        bars.push_back({QString::number(year.year), year.games, {}});
    if (m_stats.ownedWithoutYear > 0)
        bars.push_back({QCoreApplication::translate("kestrova::MyStats", "No date"),
                        m_stats.ownedWithoutYear,
                        {}});
    return bars;
}

MyStats::NotOwned MyStats::notOwned(const QString& filter)
{
    NotOwned shown;
    // A filter with no search words shows every not-owned row in the stats' own order, without
    // building the index.
    if (searchWords(filter).isEmpty()) {
        shown.rows = m_stats.notOwnedRows;
    } else {
        if (m_indexStale) {
            m_index = TitleIndex(m_rowTexts);
            m_indexStale = false;
        }
        for (int row : m_index.find(filter)) {
            // Index hits are narrowed to not-owned rows; the bound check skips a hit beyond the
            // flags.
            if (row < int(m_isNotOwned.size()) && m_isNotOwned[std::size_t(row)])
                shown.rows.push_back(row);
        }
    }
    shown.texts.reserve(qsizetype(shown.rows.size()));
    for (int row : shown.rows)
        shown.texts << shownRowText(m_rowTexts[row]);
    const qsizetype all = qsizetype(m_stats.notOwnedRows.size());
    const qsizetype count = qsizetype(shown.rows.size());
    // For example, 12 hits among 40 not-owned games give "Not yet owned: 12 of 40 shown"; without
    // a filter the count equals the total.
    shown.caption =
        count == all
            ? QCoreApplication::translate("kestrova::MyStats", "Not yet owned: %1").arg(all)
            : QCoreApplication::translate("kestrova::MyStats", "Not yet owned: %1 of %2 shown")
                  .arg(count)
                  .arg(all);
    return shown;
}

} // namespace kestrova
