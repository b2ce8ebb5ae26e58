#include "core/StagedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrova {

namespace {

// The verbs callers name the action with, shown in the window's language.
[[maybe_unused]] constexpr const char* Verbs[] = {
    QT_TRANSLATE_NOOP("kestrova::StagedFile", "save"),
    QT_TRANSLATE_NOOP("kestrova::StagedFile", "create"),
    QT_TRANSLATE_NOOP("kestrova::StagedFile", "replace")};

} // namespace

namespace {

const QLatin1String Marker(".kestrova-");
constexpr qsizetype RandomLength = 6;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool isRandomCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString randomPart()
{
    static const char Characters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (qsizetype i = 0; i < RandomLength; ++i)
        part += QLatin1Char(Characters[QRandomGenerator::global()->bounded(62)]);
    return part;
}

// The file a path leads to: links followed to their end (which may not exist yet).
QString endOfLinks(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Whether this process may write the file, as its effective user.
bool mayWrite(const QString& path, const QFileInfo& info)
{
#ifdef Q_OS_UNIX
    Q_UNUSED(info);
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#else
    Q_UNUSED(path);
    return info.isWritable();
#endif
}

} // namespace

bool isOwnTemporaryName(QStringView name, QStringView ownName)
{
    // "." + own name + ".kestrova-" + six letters or digits
    if (name.size() != 1 + ownName.size() + Marker.size() + RandomLength || !name.startsWith(u'.'))
        return false;
    if (name.sliced(1, ownName.size()) != ownName ||
        name.sliced(1 + ownName.size(), Marker.size()) != Marker)
        return false;
    for (QChar c : name.last(RandomLength)) {
        if (!isRandomCharacter(c))
            return false;
    }
    return true;
}

FileResult renameOver(const QString& from, const QString& to)
{
    std::error_code error;
    // Within one folder a rename replaces the target in one step.
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    if (error)
        return FileResult::failure(QString::fromStdString(error.message()) + u'.');
    return FileResult::success();
}

StagedFile::StagedFile() = default;

StagedFile::~StagedFile()
{
    if (m_file)
        m_file->close();
    if (!m_committed && !m_stagedPath.isEmpty())
        QFile::remove(m_stagedPath);
}

FileResult StagedFile::failed(const QString& reason) const
{
    return FileResult::failure(
        //: %1: what was done to the file ("save", "create", "replace"); %2: the file; %3: why
        QCoreApplication::translate("kestrova::StagedFile", "Could not %1 \"%2\": %3")
            .arg(QCoreApplication::translate("kestrova::StagedFile", m_verb.toUtf8().constData()),
                 shown(m_path), reason));
}

FileResult StagedFile::stage(const QString& path, const QByteArray& bytes, const QString& verb,
                             bool toDisk)
{
    m_path = path;
    m_verb = verb;
    m_finalPath = endOfLinks(path);
    const QFileInfo target(m_finalPath);
    if (target.isDir())
        return failed(
            QCoreApplication::translate("kestrova::StagedFile", "a folder is in the way."));
    // A pipe or a device in the file's place is not the user's list: replacing it would
    // destroy it, and reading it could wait for ever.
    if (target.exists() && !target.isFile())
        return failed(
            QCoreApplication::translate("kestrova::StagedFile", "it is not a regular file."));
    if (!target.absoluteDir().exists())
        return failed(
            QCoreApplication::translate("kestrova::StagedFile", "the folder \"%1\" does not exist.")
                .arg(shown(target.absolutePath())));
    if (target.exists() && !mayWrite(m_finalPath, target))
        return failed(
            QCoreApplication::translate("kestrova::StagedFile", "Existing file %1 is not writable")
                .arg(shown(path)));

    const QString folder = target.absolutePath() + u'/';
    const QString prefix = u'.' + target.fileName() + Marker;
    for (int attempt = 0; attempt < 100 && !m_file; ++attempt) {
        auto file = std::make_unique<QFile>(folder + prefix + randomPart());
        // Unbuffered: a buffered flush drops the rest of a short write (a file-size limit,
        // a full disk) and the file would be renamed into place cut off.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_stagedPath = file->fileName();
            m_file = std::move(file);
        } else if (!file->exists()) {
            return failed(file->errorString());
        }
    }
    if (!m_file)
        return failed(QCoreApplication::translate("kestrova::StagedFile",
                                                  "no temporary file could be made beside it."));

    if (target.exists()) {
#ifdef Q_OS_UNIX
        // The replacement is the same file to everyone who could use the old one.
        struct stat old
        {
        };
        if (::stat(QFile::encodeName(m_finalPath).constData(), &old) == 0) {
            const int fd = m_file->handle();
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
                // Only root may give a file away; others keep it as their own.
                [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
            }
            if (::fchmod(fd, old.st_mode & 07777) != 0)
                return failed(QCoreApplication::translate("kestrova::StagedFile",
                                                          "its permissions could not be kept."));
        }
#else
        m_file->setPermissions(target.permissions());
#endif
    }

    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = m_file->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failed(m_file->errorString());
        done += written;
    }
#ifdef Q_OS_UNIX
    // On disk before it takes the target's place, so a power cut cannot leave an empty file.
    if (toDisk && ::fsync(m_file->handle()) != 0)
        return failed(QCoreApplication::translate("kestrova::StagedFile",
                                                  "the data could not be flushed to disk."));
#endif
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        return failed(m_file->errorString());
    return FileResult::success();
}

FileResult StagedFile::commit()
{
    if (!m_file || m_committed)
        return failed(QCoreApplication::translate("kestrova::StagedFile", "nothing was staged."));
    if (FileResult renamed = renameOver(m_stagedPath, m_finalPath); !renamed)
        return failed(renamed.message);
    m_committed = true;
    return FileResult::success();
}

} // namespace kestrova
