/*
 * Copies saved sessions to a remote table over HTTP, normally by way of a local outbox that holds
 * them until the server has answered. A session becomes a row and enters the outbox; flush then
 * sends the waiting rows in batches, and each success leads to the next batch through sendNext. A
 * success drops the rows, a refusal splits the batch until the refused row stands alone, and other
 * failures leave the rows waiting. m_inFlight keeps two batches from overlapping. The one-time
 * copy of older sessions has its own flag and posts directly, using the outbox for refused
 * batches.
 */
#include "remotetable.h"
#include "log.h"
#include <QDir>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QUrl>

#ifndef KELVARA_REMOTE_URL
#define KELVARA_REMOTE_URL ""
#endif
#ifndef KELVARA_REMOTE_KEY
#define KELVARA_REMOTE_KEY ""
#endif

namespace kelvara {

RemoteConfig loadRemoteConfig(const QString &dataDir)
{
    // Later sources win: the built-in values, then settings.ini for the keys it holds, then the
    // environment. A variable that is set but empty still overrides, and an empty address leaves
    // the table unusable.
    RemoteConfig c{QString::fromUtf8(KELVARA_REMOTE_URL), QString::fromUtf8(KELVARA_REMOTE_KEY)};
    const QString ini = QDir(dataDir).filePath(QStringLiteral("settings.ini"));
    if (QFile::exists(ini)) {
        QSettings s(ini, QSettings::IniFormat);
        c.address = s.value(QStringLiteral("remote/address"), c.address).toString();
        c.key = s.value(QStringLiteral("remote/key"), c.key).toString();
    }
    if (qEnvironmentVariableIsSet("KELVARA_REMOTE_URL"))
        c.address = qEnvironmentVariable("KELVARA_REMOTE_URL");
    if (qEnvironmentVariableIsSet("KELVARA_REMOTE_KEY"))
        c.key = qEnvironmentVariable("KELVARA_REMOTE_KEY");
    c.address = c.address.trimmed();
    c.key = c.key.trimmed();
    return c;
}

namespace {
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // setAddress parses literal IP addresses and looks no name up, so a host name other than
    // localhost counts as remote even if it resolves to this machine.
    QHostAddress a;
    return a.setAddress(host) && a.isLoopback();
}

// Folds a missing value, null and an empty string into null, so the table has one form for "not
// given". Other values, 0 and false included, pass unchanged.
QJsonValue orNull(const QJsonValue &v)
{
    if (v.isUndefined() || v.isNull() || (v.isString() && v.toString().isEmpty()))
        return QJsonValue::Null;
    return v;
}
} // namespace

// Judges the address once. Unless it is usable, m_problem holds the reason, which upsert hands
// back as its error and RemoteSync logs.
HttpRemoteTable::HttpRemoteTable(QNetworkAccessManager *nam, RemoteConfig config)
    : m_nam(nam), m_config(std::move(config))
{
    if (m_config.address.isEmpty()) {
        m_problem = QStringLiteral("no address configured");
        return;
    }
    const QUrl url(m_config.address);
    if (!url.isValid() || url.host().isEmpty()) {
        m_problem = QStringLiteral("the configured address is not a valid URL");
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()))) {
        m_usable = true;
        return;
    }
    m_problem = scheme == QLatin1String("http") ? QStringLiteral("plain HTTP is refused except to loopback addresses")
                                                : QStringLiteral("the configured address must use HTTPS");
}

// Calls done before returning when the table is unusable, otherwise later from the reply's
// finished signal. Callers must have their state ready before the call.
void HttpRemoteTable::upsert(const QJsonArray &rows, Done done)
{
    if (!m_usable) {
        done({RemoteResult::Thrown, m_problem});
        return;
    }
    QString base = m_config.address;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Conflicts are judged by id and, with the Prefer header below, duplicates are ignored.
    // Sending a row again after a lost answer therefore adds no second copy and still counts as
    // success.
    QNetworkRequest req(QUrl(base + QStringLiteral("/rest/v1/") + kSupabaseTable + QStringLiteral("?on_conflict=id")));
    req.setRawHeader("apikey", m_config.key.toUtf8());
    req.setRawHeader("Authorization", "Bearer " + m_config.key.toUtf8());
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    req.setRawHeader("Prefer", "resolution=ignore-duplicates,return=minimal");
    // A stalled transfer is aborted after 20 seconds and still ends in finished. Without that,
    // done might not come and RemoteSync would keep m_inFlight set, holding back later batches.
    req.setTransferTimeout(20000);
    // Redirects are not followed, so the key and the rows go to the configured address alone; a
    // 3xx answer ends up as Reported.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_nam->post(req, QJsonDocument(rows).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)]() {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A status means that the server answered, so the result is Ok or Reported with its code.
        // No status means that the exchange itself failed, which becomes Thrown.
        if (status.isValid()) {
            const int code = status.toInt();
            if (code >= 200 && code < 300) {
                done({RemoteResult::Ok, {}});
                return;
            }
            const QByteArray body = reply->readAll();
            QString message = QJsonDocument::fromJson(body).object().value(QStringLiteral("message")).toString();
            if (message.isEmpty())
                message = QStringLiteral("HTTP %1 %2")
                              .arg(code)
                              .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
            done({RemoteResult::Reported, message.trimmed(), code});
            return;
        }
        done({RemoteResult::Thrown, reply->errorString()});
    });
}

// Writes null or a default for optional columns instead of leaving them out: inserting an
// undefined value into a QJsonObject would drop the key.
QJsonObject buildRemoteRow(const QJsonObject &s, const ActiveProfile &profile)
{
    QJsonObject row;
    row.insert(QStringLiteral("id"), s.value(QStringLiteral("id")));
    // The session's own person comes first, so an older session keeps its owner while another
    // profile is active.
    QString person = s.value(QStringLiteral("person")).toString();
    if (person.isEmpty())
        person = profile.person.value_or(QString());
    if (person.isEmpty())
        person = kDefaultPerson;
    row.insert(QStringLiteral("person"), person);
    row.insert(QStringLiteral("game_type"), orNull(s.value(QStringLiteral("game_type"))));
    row.insert(QStringLiteral("score"),
               s.contains(QStringLiteral("score")) ? s.value(QStringLiteral("score")) : QJsonValue(QJsonValue::Null));
    row.insert(QStringLiteral("time_seconds"), s.contains(QStringLiteral("time_seconds"))
                                                   ? s.value(QStringLiteral("time_seconds"))
                                                   : QJsonValue(QJsonValue::Null));
    row.insert(QStringLiteral("difficulty"), orNull(s.value(QStringLiteral("difficulty"))));
    row.insert(QStringLiteral("mode"), orNull(s.value(QStringLiteral("mode"))));
    const QJsonValue errors = s.value(QStringLiteral("errors"));
    row.insert(QStringLiteral("errors"), errors.isUndefined() || errors.isNull() ? QJsonValue(0) : errors);
    const QJsonValue details = s.value(QStringLiteral("details"));
    row.insert(QStringLiteral("details"), details.isObject() ? details : QJsonValue(QJsonObject()));
    const QString tag = s.value(QStringLiteral("session_tag")).toString();
    row.insert(QStringLiteral("session_tag"), tag.isEmpty() ? QStringLiteral("manual") : tag);
    for (const char *k : {"weekday", "duration_preset", "warmup_id", "stack_active"}) {
        const QString key = QString::fromLatin1(k);
        const QJsonValue v = s.value(key);
        row.insert(key, v.isUndefined() ? QJsonValue(QJsonValue::Null) : v);
    }
    row.insert(QStringLiteral("client_timestamp"), s.value(QStringLiteral("timestamp")));
    return row;
}

RemoteSync::RemoteSync(RemoteTable *table, KeyValueStore *store, const ActiveProfile *profile)
    : m_table(table), m_store(store), m_profile(profile)
{
}

bool RemoteSync::ensureConfigured()
{
    if (m_table && m_table->configured())
        return true;
    // Logged once per object, since this check runs on every save and flush.
    if (!m_loggedOff) {
        m_loggedOff = true;
        auto *http = dynamic_cast<HttpRemoteTable *>(m_table);
        log::info(QStringLiteral("[F2] Remote session copy is off: %1")
                      .arg(http ? http->problem() : QStringLiteral("no address configured")));
    }
    return false;
}

// Tells whether sending fewer rows could help. A Thrown result does not count, so being offline
// cannot cause rows to be set aside.
bool refusesRows(const RemoteResult &r)
{
    // 400 (a malformed or invalid row), 409 (a conflict the upsert does not
    // resolve), 413 (too large a batch) and 422 (a row the table's rules
    // reject) depend on the rows. 401, 403 and 404 are the key or the
    // table, the same for every row, and 5xx the service: those rows wait.
    return r.kind == RemoteResult::Reported
           && (r.status == 400 || r.status == 409 || r.status == 413 || r.status == 422);
}

// With queuedRow the session's row is already in the outbox, so it is replaced if it changed and
// then sent. This path needs a store with an outbox. Without queuedRow, sendSession does the
// queueing.
void RemoteSync::sessionSaved(const QJsonObject &session, const std::optional<QJsonObject> &queuedRow)
{
    if (!queuedRow) {
        sendSession(session);
        return;
    }
    if (!ensureConfigured())
        return;
    // The listener may have completed the session (its tag): the waiting
    // row follows.
    const QJsonObject row = rowFor(session);
    if (row != *queuedRow) {
        const KvStatus st = m_store->outbox()->replace(row);
        if (!st.ok)
            log::warn(QStringLiteral("[F2] Supabase sync error:"), st.error);
    }
    flush();
}

void RemoteSync::sendSession(const QJsonObject &session)
{
    if (!ensureConfigured())
        return;
    const QJsonObject row = rowFor(session);
    Outbox *box = m_store ? m_store->outbox() : nullptr;
    if (box) {
        // Queued before sending, so the row outlasts a failed request. If queueing fails, control
        // falls through to the single direct attempt below.
        const KvStatus st = box->enqueue({row});
        if (st.ok) {
            flush();
            return;
        }
        log::warn(QStringLiteral("[F2] Supabase sync error:"), st.error);
    }
    // Without a durable outbox the row is sent once.
    m_table->upsert(QJsonArray{row}, [](const RemoteResult &r) {
        if (r.kind == RemoteResult::Reported)
            log::warn(QStringLiteral("[F2] Supabase insert failed:"), r.message);
        else if (r.kind == RemoteResult::Thrown)
            log::warn(QStringLiteral("[F2] Supabase sync error:"), r.message);
    });
}

// Fills the outbox with stored sessions not yet queued but sends nothing itself; a flush has to
// follow. An empty result means failure, 0 that there was nothing to queue.
void RemoteSync::queueUnqueued()
{
    SessionTable *t = m_store ? m_store->sessionTable() : nullptr;
    if (!t || !m_store->outbox() || !ensureConfigured())
        return;
    QString e;
    const auto n = t->queueUnqueued([this](const QJsonObject &s) { return rowFor(s); }, &e);
    if (!n)
        log::warn(QStringLiteral("[F2] Supabase sync error:"), e);
    else if (*n > 0)
        log::info(QStringLiteral("[F2] Queued %1 stored sessions that had never been queued").arg(*n));
}

void RemoteSync::flush()
{
    Outbox *box = m_store ? m_store->outbox() : nullptr;
    if (!box || !ensureConfigured())
        return;
    // A batch is still unanswered and its rows are still pending, so loading now would send them
    // twice. m_again makes sendNext flush once more afterwards.
    if (m_inFlight) {
        m_again = true;
        return;
    }
    QString e;
    auto rows = box->pending(100, &e);
    if (!rows) {
        log::warn(QStringLiteral("[F2] Supabase sync error:"), e);
        return;
    }
    if (rows->isEmpty())
        return;
    m_again = false;
    // A full page suggests that more rows wait. With 250 pending, the pages hold 100, 100 and 50
    // rows, and the last one clears m_more.
    m_more = rows->size() == 100;
    m_parts.clear();
    sendBatch(*rows);
}

void RemoteSync::sendNext()
{
    // Halves of a split batch go before a new page, because flush clears m_parts and would load
    // the refused rows again as one batch.
    if (!m_parts.isEmpty()) {
        sendBatch(m_parts.takeFirst());
        return;
    }
    if (m_more || m_again)
        flush();
}

void RemoteSync::sendBatch(const QList<QJsonObject> &batch)
{
    // Set before upsert, since the answer may arrive inside that call and must find the flag up to
    // clear it.
    m_inFlight = true;
    QJsonArray arr;
    QStringList ids;
    for (const auto &r : batch) {
        arr.append(r);
        ids << r.value(QStringLiteral("id")).toString();
    }
    m_table->upsert(arr, [this, ids, batch](const RemoteResult &r) {
        m_inFlight = false;
        Outbox *box = m_store->outbox();
        if (r.kind == RemoteResult::Ok) {
            const KvStatus st = box->drop(ids);
            // The sent rows may still be pending. Going on would load and send the same rows
            // again, possibly without end, so the chain stops here.
            if (!st.ok) {
                log::warn(QStringLiteral("[F2] Supabase sync error:"), st.error);
                m_parts.clear();
                return;
            }
            sendNext();
            return;
        }
        if (refusesRows(r)) {
            if (batch.size() == 1) {
                // This row is the one refused: kept aside, the rest go on.
                const KvStatus st = box->setAside(ids.first(), r.message);
                log::warn(QStringLiteral("[F2] Supabase refused session %1 (kept, not sent again):").arg(ids.first()),
                          r.message);
                if (!st.ok) {
                    log::warn(QStringLiteral("[F2] Supabase sync error:"), st.error);
                    m_parts.clear();
                    return;
                }
            } else {
                // Halving isolates a refused row: 100 rows become 50 and 50, then 25 and 25, down
                // to one. The second half is prepended first so that the first half ends up in
                // front and the order holds.
                const qsizetype half = batch.size() / 2;
                m_parts.prepend(batch.mid(half));
                m_parts.prepend(batch.mid(0, half));
            }
            sendNext();
            return;
        }
        // sendNext is not called here: the cause lies outside the rows, and an immediate retry
        // would probably meet it again.
        if (r.kind == RemoteResult::Reported)
            log::warn(QStringLiteral("[F2] Supabase insert failed:"), r.message);
        else
            log::warn(QStringLiteral("[F2] Supabase sync error:"), r.message);
        // The rows stay in the outbox for the next start or save.
        m_parts.clear();
        m_more = false;
    });
}

// Starts the one-time copy unless it is running or marked done. An unreadable flag stops it, as it
// cannot tell whether the copy was made. An empty list is marked done even with no remote table
// configured.
void RemoteSync::migrateLegacy(const QList<QJsonObject> &sessions)
{
    if (m_migrating)
        return;
    const KvValue flag = m_store->get(kMigratedKey);
    if (!flag.ok) {
        log::warn(QStringLiteral("[F2] Migration error:"), flag.error);
        return;
    }
    if (flag.value && *flag.value == QLatin1String("done"))
        return;
    if (sessions.isEmpty()) {
        const KvStatus st = m_store->set(kMigratedKey, QStringLiteral("done"));
        if (!st.ok)
            log::warn(QStringLiteral("[F2] Migration error:"), st.error);
        return;
    }
    if (!ensureConfigured())
        return;
    QJsonArray rows;
    for (const auto &s : sessions)
        rows.append(buildRemoteRow(s, *m_profile));
    // Stays set until the last batch or a failure. After a failure the stored flag is still
    // missing, so the next call begins at batch 0 and rows already copied are ignored as
    // duplicates.
    m_migrating = true;
    migrateBatch(rows, 0);
}

// Sends one slice of 100 and calls itself from the answer. For 250 rows, batches 0 to 2 start at
// 0, 100 and 200; batch 3 would start at 300, past the end, and finishes the copy.
void RemoteSync::migrateBatch(QJsonArray rows, int batch)
{
    const int from = batch * 100;
    if (from >= rows.size()) {
        m_migrating = false;
        const KvStatus st = m_store->set(kMigratedKey, QStringLiteral("done"));
        if (!st.ok) {
            log::warn(QStringLiteral("[F2] Migration error:"), st.error);
            return;
        }
        log::info(QStringLiteral("[F2] Migrated %1 legacy sessions to Supabase").arg(rows.size()));
        // Every stored session has reached the table or the outbox now.
        if (SessionTable *t = m_store->sessionTable()) {
            const KvStatus marked = t->markAllQueued();
            if (!marked.ok)
                log::warn(QStringLiteral("[F2] Migration error:"), marked.error);
        }
        // Sends what refused batches left in the outbox; the copy itself does not flush between
        // batches.
        flush();
        return;
    }
    QJsonArray part;
    for (int i = from; i < std::min<qsizetype>(rows.size(), from + 100); ++i)
        part.append(rows.at(i));
    m_table->upsert(part, [this, rows, batch, part](const RemoteResult &r) {
        if (r.kind == RemoteResult::Ok) {
            migrateBatch(rows, batch + 1);
            return;
        }
        // A batch refused for some of its rows would stop the copy at every
        // start: its rows go through the outbox, which finds and sets aside
        // the refused ones, and the copy goes on.
        Outbox *box = m_store->outbox();
        if (refusesRows(r) && box) {
            QList<QJsonObject> queued;
            for (const auto &v : part)
                queued.append(v.toObject());
            const KvStatus st = box->enqueue(queued);
            if (st.ok) {
                log::warn(QStringLiteral("[F2] Migration batch %1 refused, sent through the outbox:").arg(batch),
                          r.message);
                migrateBatch(rows, batch + 1);
                return;
            }
            log::warn(QStringLiteral("[F2] Migration error:"), st.error);
        }
        // Frees the guard without storing the flag, so a later call can try the copy again.
        m_migrating = false;
        if (r.kind == RemoteResult::Reported)
            log::warn(QStringLiteral("[F2] Migration batch %1 failed:").arg(batch), r.message);
        else
            log::warn(QStringLiteral("[F2] Migration error:"), r.message);
    });
}

} // namespace kelvara
