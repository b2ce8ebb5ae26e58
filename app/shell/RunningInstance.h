#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace kestrova {

// A second start on the same data folder asks the running one, over a local socket named
// from the data folder's path, to bring its window to the front. The socket is outside
// input: the one request it knows is the fixed word below, and nothing else a client sends
// does anything.
class RunningInstance : public QObject
{
    Q_OBJECT
public:
    // The request, and the answer that says it was done.
    static constexpr char Request[] = "raise\n";
    static constexpr char Answer[] = "raised\n";

    // The socket's name for a data folder: the same folder always gives the same name.
    static QString serverName(const QString& dataFolder);

    // The instance holding the lock listens; `raise` is called on each valid request.
    RunningInstance(const QString& dataFolder, std::function<void()> raise,
                    QObject* parent = nullptr);
    ~RunningInstance() override;

    // Whether the socket is up; when not, why (for tests and logs).
    bool isListening() const;
    QString problem() const { return m_problem; }

    // Asks the instance running on the data folder to raise its window. True only when it
    // answered that it did, within the time given. With patience, a copy that does not
    // listen yet (one started at the same moment holds the lock before it listens) is asked
    // again until that much time has passed.
    static bool askToRaise(const QString& dataFolder, int timeoutMs = 3000, int patienceMs = 0);

private:
    void answer();
    static bool askOnce(const QString& dataFolder, int timeoutMs);

    QLocalServer* m_server = nullptr;
    std::function<void()> m_raise;
    QString m_problem;
};

} // namespace kestrova
