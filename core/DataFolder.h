#pragma once

#include "core/ConsoleProfile.h"
#include "core/FileResult.h"

#include <QString>
#include <QStringList>

namespace kestrova {

// The per-user data folder: the platform's data location (Linux: $XDG_DATA_HOME, by
// default ~/.local/share) followed by "Kestrova/". Always ends in exactly one '/', so a
// file name is simply appended. Worked out afresh on every call. Empty when the platform
// gives no location.
QString DataFolder();

// DataFolder() + fileName.
QString DataFilePath(const QString& fileName);

// What the first start found and did: problems are messages for the user (a list file
// that exists but cannot be read is reported, never overwritten).
struct DataFolderReport
{
    QStringList problems;
};

// Creates the data folder (DataFolder()'s form, ending in '/'; empty when the platform
// gives none) and every missing list and accessories file, empty.
DataFolderReport PrepareDataFolder(const QString& folder);

// Removes what an interrupted save left in the folder (which ends in '/'): the temporary
// file the safe write makes beside one of the program's own files, "<file name>.XXXXXX"
// with six ASCII letters, such as "XBOX.txt.WuYouh". Nothing else is touched: no other
// name, no folder, no link. Call it only while holding the data folder's lock, as another
// running copy may be in the middle of a save. A file that cannot be removed is a problem.
DataFolderReport removeLeftoverTemporaries(const QString& folder);

// The names of the program's own files in the data folder (lists, accessories, backups).
QStringList ownFileNames();

} // namespace kestrova
