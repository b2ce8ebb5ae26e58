#include "core/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

namespace kestrova {

namespace {

bool isThisComputer(const QString& hostName)
{
    return hostName.isEmpty() || hostName == QSysInfo::machineHostName();
}

} // namespace

InstanceLock::InstanceLock(const QString& dataFolder)
    : m_folder(dataFolder), m_path(dataFolder + QStringLiteral("Kestrova.lock"))
{
    if (dataFolder.isEmpty()) {
        fail(QStringLiteral("the system names no folder for application data."));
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
    m_problem = QStringLiteral("Could not create the lock file \"%1\": %2")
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
        fail(QStringLiteral("something that is not a lock file is in its place and cannot be "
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
            fail(QStringLiteral("the data folder cannot be written to."));
            return;
        case QLockFile::UnknownError:
            fail(QFileInfo(m_folder).isDir()
                     ? QStringLiteral("the system refused to create it.")
                     : QStringLiteral("the data folder \"%1\" does not exist.")
                           .arg(QDir::toNativeSeparators(m_folder)));
            return;
        }
        if (readOwner()) {
            m_state = isThisComputer(m_owner.hostName) ? State::HeldElsewhere : State::Unproven;
            return;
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
    fail(QStringLiteral("the file in its place cannot be replaced."));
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
