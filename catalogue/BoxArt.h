#pragma once

#include "catalogue/Catalogue.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace kestrova {

// The picture file of a position of the console's catalogue rows:
// appFolder + boxArtFolder + boxArt, or appFolder + boxArtPlaceholder when the row has no
// picture of its own. None when the position is below 0 or not below the row count.
// Nothing on disk is checked.
std::optional<QString> BoxArtPathFor(ConsoleId console, const Catalogue& rows, int position);
std::optional<QString> BoxArtPathFor(ConsoleId console, const Catalogue& rows, int position,
                                     const QString& appFolder);

// The file name a row's cover is kept under in the data folder: the catalogue's picture
// name, or for a row the catalogue names no picture for, one made from its title
// ("\u2022 Batman: Arkham City | October 18, 2011" gives "Batman - Arkham City.png", with the
// characters a file name cannot hold written as the thumbnail set writes them). Empty for the
// custom row and a position that is no catalogue row.
QString coverNameOf(const Catalogue& rows, int position);

// What the picture box shows for a position. Covers are not shipped with the program, so
// a row's picture may well be absent: then the placeholder is shown and missingFileName
// holds the picture name that was looked for (for the tooltip); it is empty otherwise.
struct BoxArtChoice
{
    QString path;
    QString missingFileName;

    friend bool operator==(const BoxArtChoice&, const BoxArtChoice&) = default;
};

// None when the position is not a catalogue position: the box keeps its picture. A cover
// the user put into the data folder (dataFolder + boxArtFolder without its leading '/'
// + coverNameOf) is found before the shipped one, also for a row the catalogue names no
// picture for; an empty dataFolder looks only among the shipped ones.
std::optional<BoxArtChoice> resolveBoxArt(ConsoleId console, const Catalogue& rows, int position,
                                          const QString& appFolder, const QString& dataFolder = {});

// The picture the box shows for a position, drawn down to fit the box, with the tooltip
// that goes with it ("No cover picture: <file>" when the placeholder stands in). When not even
// the placeholder can be read, the picture is null and the tooltip says what was looked for.
// None when the position is not a catalogue position: the box keeps its picture.
struct BoxArtPicture
{
    QImage picture;
    QString toolTip;
};
std::optional<BoxArtPicture> loadBoxArt(ConsoleId console, const Catalogue& rows, int position,
                                        const QString& appFolder, const QString& dataFolder,
                                        QSize box);

} // namespace kestrova
