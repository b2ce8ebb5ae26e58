#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>

namespace kestrova {

// One running Kestrova per data folder: two instances would each rewrite the list files
// from their own in-memory lists and silently drop each other's adds.
//
// A lock is only ever trusted while its owner can be shown to be alive. QLockFile clears
// the lock of a process that ended on this computer; a lock made on another computer (a
// shared home folder, or a computer renamed since) cannot be checked from here, so the user
// is asked (takeOver). Whatever stands in the lock file's place and is not a lock file (a
// folder, a link, a pipe, content that is no lock) is replaced without asking.
class InstanceLock
{
public:
    enum class State
    {
        Acquired,      // this instance holds the lock
        HeldElsewhere, // a running Kestrova on this computer holds it
        Unproven,      // a lock whose owner cannot be checked from here; see owner()
        Failed         // no lock could be made (see problem()): a second copy is possible
    };

    // Who holds the lock, as the lock file says, and since when it was written.
    struct Owner
    {
        qint64 pid = 0;
        QString hostName;
        QString appName;
        QDateTime since;
    };

    // Tries to take the lock file "Kestrova.lock" in the data folder (which ends in '/').
    explicit InstanceLock(const QString& dataFolder);

    State state() const { return m_state; }
    const Owner& owner() const { return m_owner; }
    QString lockFilePath() const { return m_path; }
    // Why no lock could be made (Failed), ready for the user.
    QString problem() const { return m_problem; }

    // For an Unproven lock the user has agreed to take: removes it and takes the lock. When
    // the lock changed hands meanwhile, nothing is removed and the state says who holds it
    // now. True when this instance holds the lock afterwards.
    bool takeOver();

private:
    void acquire();
    bool clearWhatIsNotALockFile();
    bool readOwner();
    void fail(const QString& reason);

    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Failed;
    Owner m_owner;
    QString m_problem;
};

} // namespace kestrova
