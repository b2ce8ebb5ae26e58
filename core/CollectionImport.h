#pragma once

// The collector's list tools that work on whole lines: finding a game already in the list,
// and turning a spreadsheet's rows into list lines for one import.

#include "core/CollectionList.h"
#include "core/ConsoleProfile.h"
#include "core/CsvReader.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kestrova {

// The first line that holds the entry: the line is the entry, or begins with the entry and
// " | " (a note or a condition follows). None for an empty entry.
std::optional<qsizetype> lineWithEntry(const QStringList& lines, const QString& entry);

// The question before a second copy of a game is added:
// "You already have <title> in your <console> list (<condition or "no condition">). Add
// another copy?"
QString duplicateQuestion(const ConsoleProfile& profile, const QString& entry,
                          const QString& existingLine);

struct ImportProblem
{
    int line = 0; // the file's line, from 1
    QString reason;
};

// What an import of a CSV file would do to one console's list, worked out before anything
// is written.
struct ImportPlan
{
    QStringList owned;        // lines for the games list, in file order
    QStringList wanted;       // lines of rows whose Status is "Wanted"
    int catalogueMatches = 0; // rows that name a catalogue game
    int textEntries = 0;      // rows taken as their own text
    int duplicates = 0;       // rows whose game is already in the list (or earlier in the file)
    int otherConsole = 0;     // rows for another console: skipped
    std::vector<ImportProblem> unreadable;
};

// Plans the import of the table's rows into the console's list. A row's title is matched
// with the catalogue's titles as the search compares them (case, accents and punctuation
// aside); among catalogue games of the same title the one with the row's release date is
// taken. A row without a catalogue game becomes "• title | date". The row's note and its
// condition (one of the console's labels, in any case) are added as an add composes them; a
// condition that is no label goes into the note. Rows whose game is already in currentList
// are left out unless includeDuplicates. catalogueRows are the catalogue's game rows as the
// list shows them ("• Halo 2 | November 9, 2004").
ImportPlan planImport(const CsvTable& table, ConsoleId console, const QStringList& catalogueRows,
                      const CollectionList& currentList, bool includeDuplicates);

// What the preview of an import says, line by line: the rows that match a catalogue game,
// the new text entries, those already in the list (skipped, or imported when
// includeDuplicates), those for another console, those marked Wanted and those that
// cannot be read with their line numbers, then how many lines the import adds to the list
// and to the wishlist.
QStringList importSummary(const ImportPlan& plan, const ConsoleProfile& profile,
                          bool includeDuplicates);

} // namespace kestrova
