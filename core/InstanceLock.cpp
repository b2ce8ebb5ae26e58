#include "InstanceLock.h"

namespace kestrova {

InstanceLock::InstanceLock(const QString& dataFolder)
    : m_lock(std::make_unique<QLockFile>(dataFolder + QStringLiteral("Kestrova.lock")))
{
    // A lock left by a crashed instance is taken over by QLockFile once its process is
    // gone; a live one is never stolen.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        m_state = State::Acquired;
    else if (m_lock->error() == QLockFile::LockFailedError)
        m_state = State::HeldElsewhere;
    else
        m_state = State::Failed;
}

} // namespace kestrova
