#pragma once
// A small HTTP server on 127.0.0.1 that serves fixed files by path and
// records what was asked for.
#include <QHash>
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
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    QHash<QString, QByteArray> files;
    QStringList requests;

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace kelvara::test
