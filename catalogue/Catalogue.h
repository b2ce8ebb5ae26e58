#pragma once

#include "core/ConsoleProfile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace kestrova {

// One row of a console's preset list: the entry offered in the drop-down, exactly as it is
// added to the collection (a launch title keeps its trailing TAB), and the bare file name of
// its cover inside the console's boxArtFolder; an empty boxArt means the placeholder.
struct CatalogueRow
{
    QString text;
    QString boxArt;

    friend bool operator==(const CatalogueRow&, const CatalogueRow&) = default;
};

// Row k is drop-down item k and the key of its box art, so the order is never changed.
using Catalogue = std::vector<CatalogueRow>;

// What a load found. rows always holds at least row 0 (the custom row, built in);
// problem is empty when the whole file was read, else one message for the user that
// names the file and the reason.
struct CatalogueLoad
{
    Catalogue rows;
    QString problem;

    bool ok() const { return problem.isEmpty(); }
};

// "• Custom | Company | Release Date" with no picture: row 0 on every console.
const CatalogueRow& customCatalogueRow();

// appFolder + "/catalogue/<consoleKey>.txt".
QString catalogueFilePath(ConsoleId id, const QString& appFolder);

// Reads a catalogue file (UTF-8; one line per row: picture name, TAB, entry text). Never
// fails outright. A file that is missing, unreadable, empty, not UTF-8 or does not begin with
// the custom row gives row 0 alone. Otherwise every sound line is kept in file order and
// lines that are not (no TAB, no leading bullet, a '|' count that fits no entry form, a
// picture name with a folder in it) are left out and reported in the one message.
CatalogueLoad LoadCatalogue(const QString& path);

// Reads the console's catalogue file beside the program (or under appFolder). The caller
// keeps the rows: row k is drop-down item k.
CatalogueLoad LoadCatalogue(ConsoleId id);
CatalogueLoad LoadCatalogue(ConsoleId id, const QString& appFolder);

// The rows' texts in catalogue order, as the drop-down and the searches take them.
QStringList rowTexts(const Catalogue& catalogue);

// A row's text as a list shows it: without a launch title's trailing TAB (nor any other
// trailing blank).
QString shownRowText(QStringView rowText);

// The row at the position, or none when the position is below 0 or not below the count.
std::optional<CatalogueRow> CatalogueRowAt(const Catalogue& catalogue, int position);

} // namespace kestrova
