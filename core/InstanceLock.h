#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace kestrova {

// One running Kestrova per data folder: two instances would each rewrite the list files
// from their own in-memory lists and silently drop each other's adds.
class InstanceLock
{
public:
    enum class State
    {
        Acquired,
        HeldElsewhere,
        Failed
    };

    // Tries to take the lock file in the data folder (which must exist).
    explicit InstanceLock(const QString& dataFolder);

    State state() const { return m_state; }

private:
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Failed;
};

} // namespace kestrova
