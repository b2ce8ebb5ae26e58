#include "app/shell/RunningInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace kestrova {

namespace {

constexpr qsizetype RequestSize = sizeof(RunningInstance::Request) - 1;
// A client that says nothing is let go after this long.
constexpr int ClientPatienceMs = 2000;

} // namespace

QString RunningInstance::serverName(const QString& dataFolder)
{
    // A hash keeps the name short (a socket path has a small limit) and free of the folder's
    // own characters; the user's id keeps two users on one machine apart.
    QString folder = QFileInfo(dataFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("kestrova-") + QString::fromLatin1(hash.toHex().left(32));
}

RunningInstance::RunningInstance(const QString& dataFolder, std::function<void()> raise,
                                 QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_raise(std::move(raise))
{
    const QString name = serverName(dataFolder);
    // Only the holder of the lock gets here, so a socket left by a crashed run is stale.
    QLocalServer::removeServer(name);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        m_problem = m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &RunningInstance::answer);
}

RunningInstance::~RunningInstance() = default;

bool RunningInstance::isListening() const
{
    return m_server->isListening();
}

void RunningInstance::answer()
{
    while (QLocalSocket* client = m_server->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        QTimer::singleShot(ClientPatienceMs, client, [client] { client->abort(); });
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            // Never more than the request is read; anything but the request ends the talk.
            if (client->bytesAvailable() < RequestSize)
                return;
            const QByteArray got = client->read(RequestSize);
            if (got != QByteArray(Request, RequestSize)) {
                client->abort();
                return;
            }
            if (m_raise)
                m_raise();
            client->write(Answer, qint64(std::strlen(Answer)));
            client->disconnectFromServer();
        });
    }
}

bool RunningInstance::askToRaise(const QString& dataFolder, int timeoutMs, int patienceMs)
{
    const QDeadlineTimer patience(patienceMs);
    for (;;) {
        if (askOnce(dataFolder, timeoutMs))
            return true;
        if (patience.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

bool RunningInstance::askOnce(const QString& dataFolder, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(serverName(dataFolder));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(Request, RequestSize);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    const QByteArray expected(Answer);
    QByteArray reply;
    while (reply.size() < expected.size() && !deadline.hasExpired()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        reply += socket.read(expected.size() - reply.size());
    }
    return reply == expected;
}

} // namespace kestrova
