#pragma once

// A thumbnail server on this computer's loopback address for tests and benchmarks: one
// answer per file name (a picture, an error, a slow answer, a redirect), a 404 for any
// other name. Each connection is closed after its answer. It counts the requests and the
// most connections that were open at once.

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace testsupport {

// A picture of one colour, encoded in the format ("png", "jpg", "bmp").
inline QByteArray coverPictureBytes(int w, int h, const char* format, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class CoverServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        QByteArray location;
    };
    static Answer answer(int status, QByteArray body, int delayMs = 0, QByteArray location = {})
    {
        return Answer{status, std::move(body), delayMs, std::move(location)};
    }

    CoverServer()
    {
        m_listening = m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    bool listening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }
    QUrl base() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/thumbs").arg(m_server.serverPort()));
    }

    QHash<QString, Answer> answers; // by file name, as the set names it
    QStringList requested;          // the paths asked for, decoded
    int open = 0;
    int mostOpen = 0;

private:
    void serve(QTcpSocket* socket)
    {
        ++open;
        mostOpen = std::max(mostOpen, open);
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            --open;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray head = socket->peek(8192);
            if (!head.contains("\r\n\r\n"))
                return;
            socket->readAll();
            const QByteArray path = head.split(' ').value(1);
            requested << QUrl::fromPercentEncoding(path);
            const QString file = QUrl::fromPercentEncoding(path.mid(path.lastIndexOf('/') + 1));
            const Answer chosen = answers.value(file, Answer{404, "not here", 0, {}});
            QTimer::singleShot(chosen.delayMs, socket, [socket, answer = chosen] {
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
                if (!answer.location.isEmpty())
                    reply += "Location: " + answer.location + "\r\n";
                reply += "Content-Length: " + QByteArray::number(answer.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + answer.body;
                socket->write(reply);
                socket->disconnectFromHost();
            });
        });
    }

    QTcpServer m_server;
    bool m_listening = false;
};

} // namespace testsupport
