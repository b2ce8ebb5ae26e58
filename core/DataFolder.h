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
QString dataFilePath(const QString& fileName);

// What the first start found and did: problems are messages for the user (a list file
// that exists but cannot be read is reported, never overwritten); notes tell of something
// found that needs no action from Kestrova.
struct DataFolderReport
{
    QStringList problems;
    QStringList notes;
};

// Creates the data folder (which ends in '/') and its parents; an empty text when it is
// there, otherwise the message naming the folder and the system's reason.
QString createDataFolder(const QString& folder);

// Creates the data folder (DataFolder()'s form, ending in '/'; empty when the platform
// gives none) and every missing list and accessories file, empty.
DataFolderReport prepareDataFolder(const QString& folder);

// Removes what an interrupted save left in the folder (which ends in '/'): the hidden
// temporary file the program's writer makes beside one of its own files,
// ".<file name>.kestrova-XXXXXX" (see StagedFile). Nothing else is touched: no other name,
// no folder, no link. Call it only while holding the data folder's lock, as another running
// copy may be in the middle of a save, and after finishInterruptedCopies. A file that cannot
// be removed is a problem.
//
// Earlier versions named their temporary files "<file name>.XXXXXX" (six ASCII letters), a
// name the user may give a copy of their own ("XBOX.txt.backup"): such files are never
// removed. Each is named once in a note and remembered in the folder's record of named
// files, so that later starts do not name it again.
DataFolderReport removeLeftoverTemporaries(const QString& folder);

// Where a backup or restore records its renames until they are all done (see
// replaceWithCopies), in the data folder (which ends in '/').
QString interruptedCopiesRecord(const QString& folder);

// The names of the program's own files in the data folder (lists, accessories, backups).
QStringList ownFileNames();

} // namespace kestrova
