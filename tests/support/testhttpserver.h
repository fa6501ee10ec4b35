/*
 * Collects the bytes of each connection until a whole request is there, records it, and answers it
 * from the test's settings. A request can be failed by its number, refused for an id it holds, or
 * have its rows stored; the connection is closed after the answer. All of this runs from the event
 * loop, so a test has to keep that loop turning, which the wait helper does while it checks a
 * condition.
 */
#pragma once
// A small HTTP server on 127.0.0.1 that plays the remote session table: it
// keeps rows by `id`, ignores duplicates, and can be told to fail requests.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace kelvara::test {

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()> &cond, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of zero.
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct HttpRequest {
    QByteArray method;
    QByteArray target;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

class TestTableServer : public QObject {
public:
    TestTableServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                // One buffer per connection, since a request may arrive in several pieces. It is
                // freed when the socket disconnects.
                auto *buffer = new QByteArray;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    tryAnswer(s, buffer);
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, [s, buffer] {
                    delete buffer;
                    s->deleteLater();
                });
            }
        });
    }
    // Port 0 lets the system pick a free one, which port() then reports.
    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    // Stops listening only; the recorded requests and rows stay.
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    QList<HttpRequest> requests;
    QMap<QString, QJsonObject> rows;
    // Request numbers (1-based) answered with a server error.
    QSet<int> failRequests;
    // Ids the table refuses: a request holding one is answered with
    // `refuseStatus` and stores nothing, as the table's service does.
    QSet<QString> refuseIds;
    int refuseStatus = 400;

private:
    void tryAnswer(QTcpSocket *s, QByteArray *buf)
    {
        const qsizetype end = buf->indexOf("\r\n\r\n");
        // The head is not complete yet; the next arrival of data tries again.
        if (end < 0)
            return;
        HttpRequest req;
        const QList<QByteArray> lines = buf->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype c = line.indexOf(':');
            if (c > 0)
                req.headers.insert(line.left(c).trimmed().toLower(), line.mid(c + 1).trimmed());
        }
        // A missing or unreadable length gives 0, and the request then counts as having no body.
        const int length = req.headers.value("content-length").toInt();
        // The 4 is the blank line's bytes. With the head ending at 120 and a length of 30, nothing
        // is answered before 154 bytes are there.
        if (buf->size() < end + 4 + length)
            return;
        req.body = buf->mid(end + 4, length);
        buf->remove(0, end + 4 + length);
        requests.append(req);
        // Counted after the append, so the first request is 1, and failed or refused requests use
        // up numbers too.
        const int number = int(requests.size());
        QByteArray status = "201 Created";
        QByteArray body;
        QString refused;
        // The whole body is checked before any row is stored, so one refused id keeps out its
        // neighbours as well. With several, the last one is named in the answer.
        for (const auto &v : QJsonDocument::fromJson(req.body).array())
            if (refuseIds.contains(v.toObject().value("id").toString()))
                refused = v.toObject().value("id").toString();
        // A failure by number wins over a refused id.
        if (failRequests.contains(number)) {
            status = "500 Internal Server Error";
            body = R"({"message":"table is read-only"})";
        } else if (!refused.isEmpty()) {
            status = QByteArray::number(refuseStatus) + " Refused";
            body = QJsonDocument(QJsonObject{{"message", "invalid row " + refused}}).toJson(QJsonDocument::Compact);
        } else {
            // A body that is not a JSON array gives no rows here and is still answered with 201.
            for (const auto &v : QJsonDocument::fromJson(req.body).array()) {
                const QJsonObject row = v.toObject();
                const QString id = row.value("id").toString();
                // The first row with an id stays, also against a repeat within the same request.
                if (!rows.contains(id)) // ignore duplicates
                    rows.insert(id, row);
            }
        }
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->flush();
        // Closes once the pending bytes are written; the disconnect handler then frees the buffer
        // and the socket.
        s->disconnectFromHost();
    }
    QTcpServer m_server;
};

} // namespace kelvara::test
