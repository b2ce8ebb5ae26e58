/*
 * Routes every file read and write of the program through one set of functions that return a
 * FileResult naming the file and the reason. Writes stage the bytes in a StagedFile and commit
 * only after staging succeeded. Reads go through readFileBytes, which tells a missing path
 * (Missing) from a folder, another non-regular file or an open error (Failed) before reading. The
 * line and text functions only add textcodec encoding or decoding around these two.
 */
#include "core/TextFile.h"

#include "core/StagedFile.h"
#include "core/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrova {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString notRegular()
{
    return QCoreApplication::translate("kestrova::TextFile", "it is not a regular file.");
}

QString cannotSave(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("kestrova::TextFile", "Could not save \"%1\": %2")
        .arg(shown(path), reason);
}

QString cannotRead(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("kestrova::TextFile", "Could not read \"%1\": %2")
        .arg(shown(path), reason);
}

} // namespace

FileResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    StagedFile staged;
    // A failed stage returns its own status and commit is never called, so the target is replaced
    // only after the whole content was staged.
    if (FileResult done = staged.stage(path, bytes); !done)
        return done;
    return staged.commit();
}

SameBytesResult fileHoldsBytes(const QString& path, QByteArrayView bytes)
{
    if (FileResult readable = checkReadable(path); !readable)
        return {false, readable};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, FileResult::failure(cannotRead(path, file.errorString()))};
    // A different size settles the answer without reading: not the same, yet the read itself did
    // not fail.
    if (file.size() != bytes.size())
        return {false, FileResult::success()};
    constexpr qint64 Piece = qint64(4) << 20;
    QByteArray piece(Piece, Qt::Uninitialized);
    // Compares in 4 MiB pieces, so a 10 MiB file is read as 4, 4 and 2 MiB. A read of 0 bytes
    // before the end means the file shrank after its size was taken, and one running past the
    // bytes means it grew; both count as different.
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 got = file.read(piece.data(), Piece);
        if (got < 0)
            return {false, FileResult::failure(cannotRead(path, file.errorString()))};
        if (got == 0 || at + got > bytes.size() ||
            QByteArrayView(piece.constData(), got) != bytes.sliced(at, got))
            return {false, FileResult::success()};
        at += got;
    }
    // Once every byte has matched, atEnd decides whether the file also ends there; empty bytes
    // against an empty file skip the loop and are decided here alone.
    return {file.atEnd(), FileResult::success()};
}

FileResult checkReadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::missing(cannotRead(
            path, QCoreApplication::translate("kestrova::TextFile", "the file does not exist.")));
    if (!info.isFile())
        return FileResult::failure(cannotRead(path, notRegular()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(cannotRead(path, file.errorString()));
    return FileResult::success();
}

BytesResult readFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{},
                FileResult::missing(
                    cannotRead(path, QCoreApplication::translate("kestrova::TextFile",
                                                                 "the file does not exist.")))};
    // Tested before isFile so that a folder gets its own message; a pipe or device gets the
    // general one below.
    if (info.isDir())
        return {{},
                FileResult::failure(
                    cannotRead(path, QCoreApplication::translate("kestrova::TextFile",
                                                                 "it is a folder, not a file.")))};
    if (!info.isFile())
        return {{}, FileResult::failure(cannotRead(path, notRegular()))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, FileResult::failure(cannotRead(path, file.errorString()))};
    QByteArray bytes = file.readAll();
    // readAll reports no failure by itself, so the device error is checked, and a partial read is
    // dropped rather than returned as content.
    if (file.error() != QFileDevice::NoError)
        return {{}, FileResult::failure(cannotRead(path, file.errorString()))};
    return {std::move(bytes), FileResult::success()};
}

FileResult WriteLines(const QString& path, const QStringList& lines)
{
    return writeFileAtomically(path, textcodec::encodeLines(lines));
}

FileResult WriteWholeText(const QString& path, const QString& text)
{
    // Checked first because writeFileAtomically would create the file; here a missing target gives
    // a Missing status and nothing is written.
    if (!QFileInfo::exists(path))
        return FileResult::missing(cannotSave(
            path, QCoreApplication::translate("kestrova::TextFile", "the file does not exist.")));
    return writeFileAtomically(path, textcodec::encode(text));
}

LinesResult ReadLines(const QString& path)
{
    BytesResult read = readFileBytes(path);
    if (!read.status)
        return {{}, read.status};
    return {textcodec::splitLines(textcodec::decode(read.bytes)), FileResult::success()};
}

TextResult ReadWholeText(const QString& path)
{
    BytesResult read = readFileBytes(path);
    if (!read.status)
        return {{}, read.status};
    return {textcodec::decode(read.bytes), FileResult::success()};
}

FileResult CopyFile(const QString& source, const QString& target)
{
    BytesResult read = readFileBytes(source);
    if (!read.status)
        return read.status;
    return writeFileAtomically(target, read.bytes);
}

FileResult DeleteFile(const QString& path)
{
    QFile file(path);
    // A path that is already absent counts as success, so deleting twice is not an error.
    if (!file.exists())
        return FileResult::success();
    if (!file.remove())
        return FileResult::failure(
            QCoreApplication::translate("kestrova::TextFile", "Could not delete \"%1\": %2")
                .arg(shown(path), file.errorString()));
    return FileResult::success();
}

} // namespace kestrova
