#pragma once

// Covers the user adds: downloaded from the public thumbnail set, dropped on the box art or
// chosen from a file. Every picture is checked and scaled before it is stored, under the
// name the catalogue gives the row, in the console's Box-Art folder of the data folder.

#include "core/ConsoleProfile.h"
#include "core/FileResult.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>

namespace kestrova {

// A picture larger than this is refused before it is decoded.
inline constexpr qsizetype MaxCoverBytes = 8 * 1024 * 1024;
// A stored cover is at most this many pixels on its longer side.
inline constexpr int MaxCoverSide = 600;

// The thumbnail set's file name for a cover name: each of & * / : ` < > ? \ | " becomes _,
// as the set names its files.
QString thumbnailFileName(const QString& coverName);

// The thumbnail set's folder of a console ("Microsoft - Xbox", "Microsoft - Xbox 360"), or
// empty when the set has none.
QString thumbnailSystem(ConsoleId console);

// <base>/<system>/Named_Boxarts/<file name>, each part percent-encoded; an invalid address
// when the console has no folder in the set or the cover name is empty.
QUrl coverAddress(const QUrl& base, ConsoleId console, const QString& coverName);

// Where the user's own cover of a row lives: the data folder's Box-Art/<console>/<name>.
// Empty for a name that is not a plain file name (empty, ".", "..", or holding a slash).
QString userCoverPath(ConsoleId console, const QString& dataFolder, const QString& coverName);

// A picture ready to be stored: PNG bytes of at most MaxCoverSide pixels on the longer side.
struct PreparedCover
{
    QByteArray png;
    QString problem; // why the bytes were refused; empty when png holds the picture

    bool ok() const { return problem.isEmpty(); }
};

// Checks that the bytes are a PNG or JPEG picture of at most MaxCoverBytes that decodes,
// and scales it down (never up) to MaxCoverSide.
PreparedCover prepareCover(const QByteArray& bytes);
PreparedCover prepareCover(const QImage& image);

// Writes the prepared picture atomically (the folder is made when missing). With
// keepExisting, a file already at the path (a picture the user put there) is left alone:
// the result is then ok with stored false.
struct StoreResult
{
    FileResult file;
    bool stored = false;
};
StoreResult storeCover(const QString& path, const PreparedCover& cover, bool keepExisting);

} // namespace kestrova
