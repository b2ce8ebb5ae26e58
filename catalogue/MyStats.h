#pragma once

#include "core/CollectionStats.h"
#include "core/ConsoleProfile.h"
#include "core/TitleSearch.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kestrova {

// One bar of a chart: its caption, its count and its colour (none: the chart's neutral one).
struct ChartBar
{
    QString caption;
    qsizetype count = 0;
    std::optional<Rgb> colour;

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

// What a console's "My Stats" tab shows, without any widget: the figures of the catalogue
// and the list (computeCollectionStats), the bars of its two charts, and the catalogue games
// not yet owned that the filter's words let through.
class MyStats
{
public:
    explicit MyStats(ConsoleId id);

    ConsoleId consoleId() const { return m_id; }

    // Works the figures out afresh for the catalogue's row texts (row 0 the custom row) and
    // the list's lines. Cannot fail; empty ones give zeros.
    void compute(const QStringList& rowTexts, const QStringList& lines);

    const CollectionStats& stats() const { return m_stats; }

    // "You own N of M catalogue games (x%)".
    QString ownedText() const { return ownedGamesText(m_stats); }

    // One bar a condition, in slot order with its label and colour, then "No condition".
    std::vector<ChartBar> conditionBars() const;
    // One bar a release year from the earliest to the latest, then "No date" when some owned
    // game has none.
    std::vector<ChartBar> yearBars() const;

    // The games not yet owned whose titles hold every word of the filter (all of them for
    // a filter without words), best first: their catalogue rows, their texts as a list shows
    // them, and the caption above the list ("Not yet owned: N", or "… N of M shown").
    struct NotOwned
    {
        std::vector<int> rows;
        QStringList texts;
        QString caption;
    };
    NotOwned notOwned(const QString& filter);

private:
    ConsoleId m_id;
    QStringList m_rowTexts;
    CollectionStats m_stats;
    std::vector<bool> m_isNotOwned; // by catalogue row
    TitleIndex m_index;
    bool m_indexStale = true;
};

} // namespace kestrova
