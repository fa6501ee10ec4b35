#pragma once
// The remote copy of saved sessions: rows upserted into the hosted table
// `cognitive_sessions` with `id` as the conflict target, duplicates ignored.
#include "activeprofile.h"
#include "kvstore.h"
#include <QJsonArray>
#include <QObject>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace kelvara {

inline const QString kSupabaseTable = QStringLiteral("cognitive_sessions");
inline const QString kMigratedKey = QStringLiteral("kelvara_supabase_migrated");

struct RemoteConfig {
    QString address; // project address, e.g. https://xyz.supabase.co
    QString key;     // publishable client key; never logged
};

// Build-time defaults, then `settings.ini` of the data folder ([remote]
// address= and key=), then the environment (KELVARA_REMOTE_URL,
// KELVARA_REMOTE_KEY).
RemoteConfig loadRemoteConfig(const QString &dataDir);

struct RemoteResult {
    enum Kind { Ok, Reported, Thrown };
    Kind kind = Ok;
    QString message;
    int status = 0; // the HTTP status of a reported failure
};

// Whether a reported failure is the table refusing some row of the batch
// (the rest may be accepted on their own), rather than the service or the
// configuration failing: retried later as they are.
bool refusesRows(const RemoteResult &result);

// The transport: one upsert of a batch of rows.
class RemoteTable {
public:
    using Done = std::function<void(const RemoteResult &)>;
    virtual ~RemoteTable() = default;
    // False when no usable address is configured; nothing is sent then.
    virtual bool configured() const = 0;
    virtual void upsert(const QJsonArray &rows, Done done) = 0;
};

// Upserts over HTTPS through the table's REST interface. Plain HTTP is
// refused except to loopback addresses.
class HttpRemoteTable final : public RemoteTable {
public:
    HttpRemoteTable(QNetworkAccessManager *nam, RemoteConfig config);
    bool configured() const override { return m_usable; }
    void upsert(const QJsonArray &rows, Done done) override;
    // Why the configuration cannot be used (empty when it can).
    QString problem() const { return m_problem; }

private:
    QNetworkAccessManager *m_nam;
    RemoteConfig m_config;
    bool m_usable = false;
    QString m_problem;
};

// The row the remote table receives for one session.
QJsonObject buildRemoteRow(const QJsonObject &session, const ActiveProfile &profile);

// Sends saved sessions and keeps the ones not yet accepted in a durable
// outbox, so that a session saved offline is sent at the next start or save.
// Network failures and server errors leave the rows waiting; a batch that
// the table refuses is split until the refused rows are found, and those are
// set aside (kept with the table's message, never resent) while the rest go
// out.
class RemoteSync {
public:
    RemoteSync(RemoteTable *table, KeyValueStore *store, const ActiveProfile *profile);
    // Whether rows can be sent (an address is configured); logs nothing.
    bool enabled() const { return m_table && m_table->configured(); }
    QJsonObject rowFor(const QJsonObject &session) const { return buildRemoteRow(session, *m_profile); }
    // A session was saved; `queuedRow` is the row its save queued with it
    // (none when the store could not), made before the after-save listener
    // completed the session.
    void sessionSaved(const QJsonObject &session, const std::optional<QJsonObject> &queuedRow);
    // Queues and sends one session's row.
    void sendSession(const QJsonObject &session);
    // Queues every stored session that was never queued (a save cut short
    // between its two writes by an older version, or sessions saved while
    // no address was configured).
    void queueUnqueued();
    // Sends whatever the outbox still holds.
    void flush();
    // The one-time copy of sessions stored before the remote table existed.
    void migrateLegacy(const QList<QJsonObject> &sessions);
    bool busy() const { return m_inFlight || m_migrating; }

private:
    bool ensureConfigured();
    void sendBatch(const QList<QJsonObject> &batch);
    void sendNext();
    void migrateBatch(QJsonArray rows, int batch);

    RemoteTable *m_table;
    KeyValueStore *m_store;
    const ActiveProfile *m_profile;
    bool m_inFlight = false;
    bool m_again = false;
    bool m_more = false;               // the outbox held a full batch: read it again
    QList<QList<QJsonObject>> m_parts; // halves of a refused batch still to send
    bool m_migrating = false;
    bool m_loggedOff = false;
};

} // namespace kelvara
