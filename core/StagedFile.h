#pragma once

#include "core/FileResult.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace kestrova {

// New content for one file, written whole to a temporary file of the program's own beside
// the file and renamed over it only when complete. The temporary file is hidden and named
// ".<file name>.kestrova-XXXXXX" (six random letters or digits), a name no one gives a file
// of their own, so that what an interrupted save leaves can be told apart from the user's
// files (isOwnTemporaryName).
//
// A link is written through: the file it leads to is replaced, the link stays. The new
// content keeps the replaced file's permissions and, where the system allows, its owner and
// group. A file the user may not write is refused, as is a folder, pipe or device in its
// place. On any failure the target is untouched, the message names the file and the reason,
// and the temporary file is removed.
class StagedFile
{
public:
    StagedFile();
    ~StagedFile(); // removes a temporary file that was not renamed into place
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes the bytes to the temporary file. verb names the action in the message ("save",
    // "replace"). With toDisk the bytes are on the disk, not only in the system's cache,
    // before the call returns (for copies that must land together).
    FileResult stage(const QString& path, const QByteArray& bytes,
                     const QString& verb = QStringLiteral("save"), bool toDisk = false);

    // The temporary file's path once staged, and the file it will replace (the end of the
    // link when the path is one).
    QString stagedPath() const { return m_stagedPath; }
    QString finalPath() const { return m_finalPath; }

    // Renames the staged file over its target in one step.
    FileResult commit();

private:
    FileResult failed(const QString& reason) const;

    QString m_path;
    QString m_verb;
    QString m_finalPath;
    QString m_stagedPath;
    std::unique_ptr<QFile> m_file;
    bool m_committed = false;
};

// Whether the name (a file name, no folder) is that of a temporary file the program makes
// beside the file named ownName.
bool isOwnTemporaryName(QStringView name, QStringView ownName);

// Renames from over to in one step, or says why not.
FileResult renameOver(const QString& from, const QString& to);

} // namespace kestrova
