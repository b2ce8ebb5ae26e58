#include "core/StagedCopy.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kestrova {

namespace {

QString cannotReplace(const QString& path, const QString& reason)
{
    return QStringLiteral("Could not replace \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The source's bytes in a complete temporary file beside the target, or the reason why not.
FileResult stage(const StagedCopy& copy, QTemporaryFile& staged)
{
    BytesResult read = readFileBytes(copy.source);
    if (!read.status)
        return FileResult::failure(read.status.message);
    const QFileInfo target(copy.target);
    if (target.exists() && !target.isFile())
        return FileResult::failure(
            cannotReplace(copy.target, QStringLiteral("it is not a regular file.")));
    staged.setFileTemplate(copy.target + QStringLiteral(".XXXXXX"));
    if (!staged.open())
        return FileResult::failure(cannotReplace(copy.target, staged.errorString()));
    for (qsizetype done = 0; done < read.bytes.size();) {
        const qint64 written =
            staged.write(read.bytes.constData() + done, read.bytes.size() - done);
        if (written <= 0)
            return FileResult::failure(cannotReplace(copy.target, staged.errorString()));
        done += written;
    }
    if (!staged.flush())
        return FileResult::failure(cannotReplace(copy.target, staged.errorString()));
#ifdef Q_OS_UNIX
    // On disk before it takes the target's place, so a power cut cannot leave an empty file.
    if (::fsync(staged.handle()) != 0)
        return FileResult::failure(
            cannotReplace(copy.target, QStringLiteral("the data could not be flushed to disk.")));
#endif
    return FileResult::success();
}

} // namespace

StagedCopyResult ReplaceWithCopies(const std::vector<StagedCopy>& copies)
{
    std::vector<std::unique_ptr<QTemporaryFile>> staged;
    for (const StagedCopy& copy : copies) {
        staged.push_back(std::make_unique<QTemporaryFile>());
        if (FileResult done = stage(copy, *staged.back()); !done)
            return {done, 0};
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        staged[i]->close();
        std::error_code error;
        // A rename within one folder replaces the target in one step.
        std::filesystem::rename(QFile::encodeName(staged[i]->fileName()).toStdString(),
                                QFile::encodeName(copies[i].target).toStdString(), error);
        if (error)
            return {FileResult::failure(
                        cannotReplace(copies[i].target, QString::fromStdString(error.message()))),
                    int(i)};
        staged[i]->setAutoRemove(false);
    }
    return {FileResult::success(), int(copies.size())};
}

} // namespace kestrova
