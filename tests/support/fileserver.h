#pragma once
// A small HTTP server on 127.0.0.1 that serves fixed files by path and
// records what was asked for.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace kelvara::test {

class FileServer : public QObject {
public:
    FileServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_buffers[s] += s->readAll();
                    const QByteArray &buf = m_buffers[s];
                    if (!buf.contains("\r\n\r\n"))
                        return;
                    const QByteArray path = buf.split(' ').value(1);
                    requests << QString::fromLatin1(path);
                    if (endless.contains(QString::fromLatin1(path))) {
                        // An answer with no length that never ends.
                        s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                        QObject::connect(s, &QTcpSocket::bytesWritten, s, [s] {
                            if (s->bytesToWrite() < 256 * 1024)
                                s->write(QByteArray(64 * 1024, ' '));
                        });
                        s->write(QByteArray(64 * 1024, ' '));
                        return;
                    }
                    if (silent.contains(QString::fromLatin1(path))) {
                        // The head, then nothing more while the line stays open.
                        s->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{");
                        return;
                    }
                    const auto it = files.constFind(QString::fromLatin1(path));
                    QByteArray head, body;
                    if (it == files.constEnd()) {
                        head = "HTTP/1.1 404 Not Found\r\n";
                    } else {
                        head = "HTTP/1.1 200 OK\r\n";
                        body = *it;
                    }
                    s->write(head + "Content-Length: " + QByteArray::number(body.size())
                             + "\r\nConnection: close\r\n\r\n" + body);
                    s->flush();
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    m_buffers.remove(s);
                    s->deleteLater();
                });
            }
        });
    }
    ~FileServer() override
    {
        // Connections still open (an endless answer) go before the members
        // their handlers use.
        for (QTcpSocket *s : m_server.findChildren<QTcpSocket *>()) {
            QObject::disconnect(s, nullptr, nullptr, nullptr);
            delete s;
        }
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    QHash<QString, QByteArray> files;
    QSet<QString> endless; // paths answered with an endless body
    QSet<QString> silent;  // paths whose body never comes
    QStringList requests;

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace kelvara::test
