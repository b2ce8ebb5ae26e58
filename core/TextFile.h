#pragma once

#include "core/FileResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrova {

// The only ways the program touches its data files. Every write goes through
// writeFileAtomically: a failed write leaves the old file byte-identical and says why.

struct LinesResult
{
    QStringList lines;
    FileResult status;
};

struct TextResult
{
    QString text;
    FileResult status;
};

struct BytesResult
{
    QByteArray bytes;
    FileResult status;
};

// Writes the bytes to a temporary file beside the target and renames it into place (see
// StagedFile: a link is written through, permissions and owner are kept, a file the user
// may not write is refused). On failure the target is untouched and the message names the
// file and the reason. Only a regular file (or a new one) is written: a folder, pipe or
// device in its place is refused.
FileResult writeFileAtomically(const QString& path, const QByteArray& bytes);

// Reads the whole file. A missing file gives a Missing status; a folder, a pipe, a device
// or an unreadable file a Failed one, at once (nothing that could block is opened).
BytesResult readFileBytes(const QString& path);

// Whether the file holds exactly the bytes: read a piece at a time, without a copy of the
// whole file. The status is the one readFileBytes gives for the file.
struct SameBytesResult
{
    bool same = false;
    FileResult status;
};
SameBytesResult fileHoldsBytes(const QString& path, QByteArrayView bytes);

// Whether the file could be read now (as readFileBytes would find it), without reading it.
FileResult checkReadable(const QString& path);

// Creates or replaces the file with each line followed by CR LF. No lines: 0 bytes.
FileResult WriteLines(const QString& path, const QStringList& lines);

// Replaces the content of an existing file with the text, adding no line end. A file
// that does not exist is not created (Missing status).
FileResult WriteWholeText(const QString& path, const QString& text);

// The file's lines in file order (see textcodec::splitLines).
LinesResult ReadLines(const QString& path);

// The whole content, line ends included, however long the file is.
TextResult ReadWholeText(const QString& path);

// Byte copy; the target is replaced atomically.
FileResult CopyFile(const QString& source, const QString& target);

// Removes the file; a file that is already gone counts as removed.
FileResult DeleteFile(const QString& path);

} // namespace kestrova
