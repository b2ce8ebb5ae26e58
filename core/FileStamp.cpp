/*
 * Reads a file and sorts it against a known stamp by size and BLAKE2b hash into unchanged,
 * changed, gone or unreadable, keeping the new bytes and stamp so the caller can reload without
 * reading again.
 */
#include "core/FileStamp.h"

#include "core/TextFile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace kestrova {

QByteArray contentHash(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

FileStamp FileStamp::of(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // Size and hash come from the given bytes, while only the time is read from the file.
    return {true, bytes.size(), info.lastModified(), contentHash(bytes)};
}

DiskCheck checkOnDisk(const QString& path, const FileStamp& known)
{
    DiskCheck check;
    BytesResult read = readFileBytes(path);
    if (read.status.isMissing()) {
        // A file absent now and absent when stamped counts as Unchanged.
        check.kind = known.exists ? DiskCheck::Kind::Gone : DiskCheck::Kind::Unchanged;
        return check;
    }
    if (!read.status) {
        check.kind = DiskCheck::Kind::Unreadable;
        check.status = read.status;
        return check;
    }
    check.stamp = FileStamp::of(path, read.bytes);
    check.kind =
        check.stamp.sameContent(known) ? DiskCheck::Kind::Unchanged : DiskCheck::Kind::Changed;
    // Moved only after the stamp, which reads these bytes, has been made.
    check.bytes = std::move(read.bytes);
    return check;
}

} // namespace kestrova
