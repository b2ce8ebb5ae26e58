#pragma once

// What the box art's cover actions do without any widget: which catalogue row a cover is
// for, which games of a list still lack one, and a picture of the user's own stored for a
// row or removed again.

#include "catalogue/Catalogue.h"
#include "catalogue/CoverDownloader.h"
#include "catalogue/CoverStore.h"
#include "core/FileResult.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace kestrova {

// The catalogue row the game picker stands on: the picked row while the field holds its
// text, else the row whose text the field holds exactly. -1 for the custom row, a typed
// title that is no catalogue row, and an empty field.
int coverRowFor(const Catalogue& rows, int pickedIndex, const QString& fieldText);

// The download of one row's cover: its title as a list shows it, and the thumbnail set's
// name (empty when the catalogue names no picture for the row, which the download skips).
CoverJob coverJobFor(const Catalogue& rows, int position);

// The downloads for the catalogue games the list holds (a line begins with the row's text)
// that show no picture of their own yet: neither in the data folder nor among the shipped
// pictures. In catalogue order, each row once.
std::vector<CoverJob> missingCoverJobs(ConsoleId console, const Catalogue& rows,
                                       const QStringList& lines, const QString& appFolder,
                                       const QString& dataFolder);

// Where the user's own cover of the row lives, or empty when the row can have none.
QString ownCoverPath(ConsoleId console, const Catalogue& rows, int position,
                     const QString& dataFolder);

// Reads a picture file for a cover: checked and scaled as prepareCover does. A missing,
// unreadable or too large file gives a problem that names it.
PreparedCover prepareCoverFile(const QString& path);

// Stores the prepared picture as the user's cover of the row, replacing the one there
// (atomically: the old picture stays whole when the write fails). Fails with a message for
// a row that can have no cover and for a picture prepareCover refused.
FileResult storeOwnCover(ConsoleId console, const Catalogue& rows, int position,
                         const QString& dataFolder, const PreparedCover& cover);

// Deletes the user's cover of the row; the result is missing when there is none.
FileResult removeOwnCover(ConsoleId console, const Catalogue& rows, int position,
                          const QString& dataFolder);

// "A cover needs a catalogue game: ..." for the custom row and typed titles.
QString coverNeedsCatalogueGameText();

} // namespace kestrova
