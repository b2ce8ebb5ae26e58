#pragma once

#include "core/FileResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kestrova {

// A 256-bit hash of the bytes (BLAKE2b, which Qt computes several times faster than
// SHA-256): what the program compares to tell whether content changed.
QByteArray contentHash(QByteArrayView bytes);

// What a file held when Kestrova last read or wrote it: whether it was there, its size, its
// modification time and a hash of its bytes. Two stamps name the same content when the
// file is there in both (or in neither) with the same size and hash; a file that was only
// touched (a new time, the same bytes) holds nothing that a write could lose.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;

    // The stamp of a file that holds these bytes now (its time read from the file).
    static FileStamp of(const QString& path, const QByteArray& bytes);

    bool sameContent(const FileStamp& other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};

// The file as it is now, compared with what Kestrova last read or wrote.
struct DiskCheck
{
    enum class Kind
    {
        Unchanged,
        Changed,   // there, readable, and other bytes than known (bytes holds them)
        Gone,      // known to be there, missing now
        Unreadable // there but cannot be read (status says why)
    };
    Kind kind = Kind::Unchanged;
    QByteArray bytes;
    FileStamp stamp;
    FileResult status;
};

// Reads the file and compares it with the known stamp. Never changes the file.
DiskCheck checkOnDisk(const QString& path, const FileStamp& known);

} // namespace kestrova
