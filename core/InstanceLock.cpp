#include "core/InstanceLock.h"

#include "core/StagedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kestrova {

namespace {

bool isThisComputer(const QString& hostName)
{
    return hostName.isEmpty() || hostName == QSysInfo::machineHostName();
}

// Whether a process holds the lock file's advisory lock, as QLockFile's owner does for as
// long as it runs. The pid in the file alone proves little: after a crash the number may
// belong to another Kestrova (one using another data folder) or to anything else.
bool advisoryLockIsHeld(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return true; // cannot tell: count it as held
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // closing releases a lock taken here
    return held;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// Why a file could not be made in the folder, as the system says it (for example that no
// space is left), found by staging a small file there and throwing it away.
QString reasonFilesCannotBeMade(const QString& lockPath)
{
    StagedFile probe;
    const FileResult made = probe.stage(lockPath, QByteArray(64, ' '), QStringLiteral("create"));
    if (made)
        return {};
    const qsizetype colon = made.message.indexOf(QLatin1String("\": "));
    return colon < 0 ? made.message : made.message.mid(colon + 3);
}

} // namespace

InstanceLock::InstanceLock(const QString& dataFolder)
    : m_folder(dataFolder), m_path(dataFolder + QStringLiteral("Kestrova.lock"))
{
    if (dataFolder.isEmpty()) {
        fail(QCoreApplication::translate("kestrova::InstanceLock",
                                         "the system names no folder for application data."));
        return;
    }
    m_lock = std::make_unique<QLockFile>(m_path);
    // Age says nothing about a lock that is held for a whole session: only a lock whose
    // process is gone counts as stale.
    m_lock->setStaleLockTime(0);
    acquire();
}

void InstanceLock::fail(const QString& reason)
{
    m_state = State::Failed;
    m_problem = QCoreApplication::translate("kestrova::InstanceLock",
                                            "Could not create the lock file \"%1\": %2")
                    .arg(QDir::toNativeSeparators(m_path), reason);
}

// QLockFile reads whatever is in its place: a pipe would block it for ever, and a folder or
// a dangling link would count as a lock held for ever.
bool InstanceLock::clearWhatIsNotALockFile()
{
    const QFileInfo info(m_path);
    if (!info.isSymLink() && (!info.exists() || info.isFile()))
        return true;
    const bool removed =
        info.isDir() && !info.isSymLink() ? QDir().rmdir(m_path) : QFile::remove(m_path);
    if (!removed)
        fail(QCoreApplication::translate(
            "kestrova::InstanceLock",
            "something that is not a lock file is in its place and cannot be "
            "replaced."));
    return removed;
}

bool InstanceLock::readOwner()
{
    m_owner = {};
    if (!m_lock->getLockInfo(&m_owner.pid, &m_owner.hostName, &m_owner.appName))
        return false;
    m_owner.since = QFileInfo(m_path).fileTime(QFileDevice::FileModificationTime);
    return true;
}

void InstanceLock::acquire()
{
    m_problem.clear();
    m_owner = {};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!clearWhatIsNotALockFile())
            return;
        if (m_lock->tryLock(0)) {
            m_state = State::Acquired;
            return;
        }
        switch (m_lock->error()) {
        case QLockFile::NoError:
        case QLockFile::LockFailedError:
            break;
        case QLockFile::PermissionError:
            fail(QCoreApplication::translate("kestrova::InstanceLock",
                                             "the data folder cannot be written to."));
            return;
        case QLockFile::UnknownError:
            if (!QFileInfo(m_folder).isDir()) {
                fail(QCoreApplication::translate("kestrova::InstanceLock",
                                                 "the data folder \"%1\" does not exist.")
                         .arg(QDir::toNativeSeparators(m_folder)));
            } else if (const QString reason = reasonFilesCannotBeMade(m_path); !reason.isEmpty()) {
                fail(reason);
            } else {
                fail(QCoreApplication::translate("kestrova::InstanceLock",
                                                 "the system refused to create it."));
            }
            return;
        }
        if (readOwner()) {
            if (!isThisComputer(m_owner.hostName)) {
                m_state = State::Unproven;
                return;
            }
            if (advisoryLockIsHeld(m_path)) {
                m_state = State::HeldElsewhere;
                return;
            }
            // The process the lock names is alive but does not hold it: a lock left by a
            // copy that ended, whose number has been given to another process since.
            m_lock->removeStaleLockFile();
            continue;
        }
        // No owner to read: a copy starting this very moment has made the file and not yet
        // written it, or it is damaged. Only what still says nothing a moment later is
        // replaced.
        if (attempt == 0) {
            QThread::msleep(200);
            continue;
        }
        m_lock->removeStaleLockFile();
    }
    fail(QCoreApplication::translate("kestrova::InstanceLock",
                                     "the file in its place cannot be replaced."));
}

bool InstanceLock::takeOver()
{
    if (m_state != State::Unproven)
        return m_state == State::Acquired;
    const Owner asked = m_owner;
    if (readOwner() && m_owner.pid == asked.pid && m_owner.hostName == asked.hostName &&
        m_owner.since == asked.since)
        m_lock->removeStaleLockFile();
    acquire();
    return m_state == State::Acquired;
}

} // namespace kestrova
