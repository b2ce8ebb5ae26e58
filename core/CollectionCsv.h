#pragma once

#include "core/ConsoleProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrova {

// One line of a games view read back into the parts an add put together.
struct GameRecord
{
    QString title;
    QString releaseDate;
    QString note;
    QString condition;

    bool operator==(const GameRecord&) const = default;
};

// Reads a line the way an add composes it: "• title | date | note | condition", where the
// date, the note and the condition may each be missing (ComposeCollectionEntry). The parts
// are separated by " | " and trimmed of surrounding blanks and TABs. The last part is the
// condition when it is one of the profile's five condition labels; the part after the title
// is the date when it reads as one (see looksLikeReleaseDate), so that a title without a
// date ("• 11eyes CrossOver - (Not released | my note") keeps its note as a note; everything
// between goes to the note as it stands, " | " included. A line that does not begin with the
// bullet "•" is not an entry: it goes whole (trimmed) into the title.
GameRecord readGameRecord(const QString& line, const ConsoleProfile& profile);

// A release date as the catalogue writes it ("November 9, 2004", "Nov 9, 2004"), or as a
// user may type one ("11/9/2004", "2004-11-09", "2004"), optionally followed by " - " and a
// remark ("November 19, 2013 - LAUNCH TITLE").
bool looksLikeReleaseDate(const QString& text);

// One CSV record after RFC 4180: the fields joined by commas; a field that holds a comma, a
// double quote, a CR or an LF is put in double quotes with each quote inside doubled. Ends
// with CR LF.
QString csvRecord(const QStringList& fields);

// The games view as a CSV file, UTF-8 without a byte-order mark: the header row "Console,
// Title,Release Date,Note,Condition", then one record per line of the view (lines that are
// empty or blank are left out), each with the page caption of the console as its first field.
// Every line end (CR LF, CR, LF, U+2028, U+2029) ends a line of the view.
QByteArray collectionCsvBytes(const ConsoleProfile& profile, const QString& gamesText);
// The same with the wishlist's lines after the games and a last column "Status" ("Owned",
// "Wanted"); without wishlist lines exactly the table above.
QByteArray collectionCsvBytes(const ConsoleProfile& profile, const QString& gamesText,
                              const QStringList& wishlistLines);

} // namespace kestrova
