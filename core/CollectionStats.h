#pragma once

// The figures of a console's "My Stats" tab, worked out from the catalogue and the
// collection list alone, without any widget.

#include "core/CollectionEntry.h"
#include "core/ConsoleProfile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace kestrova {

// Owned catalogue games of one release year.
struct YearCount
{
    int year = 0;
    int games = 0;

    friend bool operator==(const YearCount&, const YearCount&) = default;
};

struct CollectionStats
{
    // Catalogue rows that are games (every row but row 0, the custom row).
    int catalogueGames = 0;
    // Of those, the rows that some line of the list begins with.
    int ownedGames = 0;
    // The other game rows, by their position in the catalogue, ascending.
    std::vector<int> notOwnedRows;

    // Lines of the list, and how many of them end in each condition, slot by slot (the
    // order of the profile's conditionLabels); the rest have no condition.
    qsizetype lines = 0;
    std::array<qsizetype, 5> conditionLines{};
    qsizetype linesWithoutCondition = 0;

    // Owned rows by the year of their release date: every year from the earliest to the
    // latest, a year without owned rows included with 0; owned rows without a date apart.
    std::vector<YearCount> years;
    int ownedWithoutYear = 0;
};

// The figures for a catalogue (row texts in catalogue order, row 0 being the custom row,
// which is never a game) and the lines of a collection list. A row is owned when some line
// begins with the row's whole text, exactly as an add writes it (a launch title's TAB
// included); each row counts once however many lines begin with it. Cannot fail; an empty
// catalogue or list gives zeros.
CollectionStats computeCollectionStats(const QStringList& rowTexts, const QStringList& lines,
                                       const std::array<ConditionLabel, 5>& labels);

// For each catalogue row (row 0 never), whether it is owned as computeCollectionStats counts
// it.
std::vector<bool> ownedCatalogueRows(const QStringList& rowTexts, const QStringList& lines);

// The year of a catalogue row's release date ("• Halo 2 | November 9, 2004" gives 2004), or
// none for a row without a date ("• 11eyes CrossOver - (Not released").
std::optional<int> releaseYearOf(QStringView rowText);

// part of whole as a percentage with one decimal, rounded to the nearest tenth (halves up),
// except that it never reads 0.0 when part is above 0 nor 100.0 when part is below whole.
// "0.0" when whole is 0.
QString percentText(qsizetype part, qsizetype whole);

// "You own N of M catalogue games (x%)".
QString ownedGamesText(const CollectionStats& stats);

} // namespace kestrova
