/*
 * Keeps the played sessions in a key-value store, either as one JSON list text or, where the store
 * offers a SessionTable, as rows. A save runs through saveSession, which completes the record and
 * lets appendToList write it together with its trials and token balances before the listener,
 * remote copy, levels and achievements are told. Reads branch on the table's state in readList,
 * forEachSession and statSource, and records pass through applyLegacyRewrite on the way out. The
 * statistics methods first gather light rows from statSource and then fetch full records just for
 * the sequence numbers they picked.
 */
#include "sessionstore.h"
#include "../data/catalogue.h"
#include "../data/detailsschema.h"
#include "achievements.h"
#include "kelvara_version.h"
#include "log.h"
#include "remotetable.h"
#include "sessionrecord.h"
#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace kelvara {

namespace {
const QString kReadFailed = QStringLiteral("Failed to read sessions from storage:");
const QString kPersistFailed = QStringLiteral("Failed to persist sessions to storage:");

bool hasText(const QJsonValue &v) { return v.isString() && !v.toString().isEmpty(); }

// Follows JavaScript's typeof, so null and arrays both come out as "object".
QString jsType(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("boolean");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::String:
        return QStringLiteral("string");
    case QJsonValue::Undefined:
        return QStringLiteral("undefined");
    default:
        return QStringLiteral("object");
    }
}

QString serialise(const QList<QJsonObject> &list)
{
    QJsonArray arr;
    for (const auto &o : list)
        arr.append(o);
    return QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Compact));
}

// Parses a stored list text: the objects of a JSON array. `isList` tells
// whether the text was a JSON array; `isJson` whether it parsed at all.
QList<QJsonObject> parseList(const QString &text, bool *isJson, bool *isList)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    // QJsonDocument accepts only objects and arrays; a bare scalar is still
    // JSON, just not a list.
    *isJson = err.error == QJsonParseError::NoError || !QJsonDocument::fromJson(("[" + text + "]").toUtf8()).isNull();
    *isList = doc.isArray();
    // Elements that are not objects are skipped: [1, {"id": "a"}] yields one record. Text that is
    // not an array yields an empty list, which the caller tells from a real empty list by
    // `isList`.
    QList<QJsonObject> out;
    for (const auto &v : doc.array())
        if (v.isObject())
            out.append(v.toObject());
    return out;
}
} // namespace

QJsonObject GameStats::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("game_type"), gameType);
    o.insert(QStringLiteral("total_sessions"), totalSessions);
    o.insert(QStringLiteral("total_time"), totalTime);
    o.insert(QStringLiteral("average_time"), averageTime);
    QJsonArray best;
    for (const auto &b : bestResults)
        best.append(b);
    o.insert(QStringLiteral("best_results"), best);
    o.insert(QStringLiteral("total_score"), totalScore);
    o.insert(QStringLiteral("average_score"), averageScore);
    return o;
}

SessionStore::SessionStore(Deps deps) : m_d(deps) {}

void SessionStore::setSessionListener(Listener listener) { m_listener = std::move(listener); }

QString SessionStore::trialsKey(const QString &sessionId) { return QStringLiteral("kelvara_trials_") + sessionId; }

bool SessionStore::saveTrials(const QString &sessionId, const QJsonArray &rows)
{
    // Without an id the key would be the bare prefix shared by all trial records, and
    // forEachTrials would later take it for a record with an empty id.
    if (sessionId.isEmpty() || rows.isEmpty())
        return false;
    const KvStatus st =
        m_d.store->set(trialsKey(sessionId), QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    if (!st.ok)
        log::warn(QStringLiteral("Error saving trials:"), st.error);
    return st.ok;
}

// A failed read, a missing record and text that is no JSON array all give an empty array; only the
// failed read is logged.
QJsonArray SessionStore::trialsOf(const QString &sessionId)
{
    const KvValue v = m_d.store->get(trialsKey(sessionId));
    if (!v.ok)
        log::warn(QStringLiteral("Error loading trials:"), v.error);
    if (!v.ok || !v.value)
        return {};
    return QJsonDocument::fromJson(v.value->toUtf8()).array();
}

// All or nothing: when the walk fails midway, the trials gathered so far are dropped.
QList<rt::SessionTrials> SessionStore::allTrials()
{
    QList<rt::SessionTrials> out;
    if (!forEachTrials([&](const rt::SessionTrials &t) {
            out.append(t);
            return true;
        }))
        return {};
    return out;
}

// Lists the keys first, so that a session without a trial record costs no read of its own. Trials
// whose session is not in the history are never passed to `f`.
bool SessionStore::forEachTrials(const std::function<bool(const rt::SessionTrials &)> &f)
{
    const KvKeys keys = m_d.store->allKeys();
    if (!keys.ok) {
        log::warn(QStringLiteral("Error loading trials:"), keys.error);
        return false;
    }
    // An empty id leaves just the key prefix; what follows it in a stored key is the session id.
    const QString prefix = trialsKey(QString());
    QSet<QString> ids;
    for (const QString &k : keys.keys)
        if (k.startsWith(prefix))
            ids.insert(k.mid(prefix.size()));
    if (ids.isEmpty())
        return true;
    // Each record is read when its session comes, in the sessions' order.
    bool failed = false;
    const bool read = forEachSession([&](const QJsonObject &s) {
        const QString id = s.value(QStringLiteral("id")).toString();
        if (id.isEmpty() || !ids.contains(id))
            return true;
        const KvValue v = m_d.store->get(trialsKey(id));
        if (!v.ok) {
            log::warn(QStringLiteral("Error loading trials:"), v.error);
            // Returning false only stops the walk, and in the list form forEachSession still
            // reports true after a stop, so the failure needs its own flag.
            failed = true;
            return false;
        }
        if (!v.value)
            return true;
        const QList<rt::TrialRow> rows = rt::trialsFromJson(QJsonDocument::fromJson(v.value->toUtf8()).array());
        if (rows.isEmpty())
            return true;
        return f(rt::SessionTrials::of(s, rows));
    });
    return read && !failed;
}

// Builds a version 4 UUID from 32 hex digits and four hyphens in groups of 8-4-4-4-12. Every digit
// except the fixed version digit takes one draw from `random`, so a scripted source gives a
// repeatable id.
QString SessionStore::newUuid(RandomSource &random)
{
    static const char hex[] = "0123456789abcdef";
    QString out;
    out.reserve(36);
    // Draws below 1 already land in 0 to 15; the clamp keeps the index inside the table even for a
    // source that returns exactly 1.
    auto digit = [&]() { return hex[std::clamp(int(random.next() * 16), 0, 15)]; };
    for (int i = 0; i < 8; ++i)
        out += QLatin1Char(digit());
    out += QLatin1Char('-');
    for (int i = 0; i < 4; ++i)
        out += QLatin1Char(digit());
    out += QStringLiteral("-4");
    for (int i = 0; i < 3; ++i)
        out += QLatin1Char(digit());
    out += QLatin1Char('-');
    // The variant digit must be 8, 9, a or b, so only the low two bits of the draw count: 0.7
    // gives 11, 11 & 3 is 3, and hex[11] is 'b'.
    out += QLatin1Char(hex[8 + (std::clamp(int(random.next() * 16), 0, 15) & 3)]);
    for (int i = 0; i < 3; ++i)
        out += QLatin1Char(digit());
    out += QLatin1Char('-');
    for (int i = 0; i < 12; ++i)
        out += QLatin1Char(digit());
    return out;
}

// Compares the record's details with the schema of its game type and returns the mismatches as
// text; it changes nothing and rejects nothing. A type without a schema gives no warnings.
QStringList SessionStore::checkDetails(const QJsonObject &record)
{
    QStringList warnings;
    const QJsonValue typeValue = record.value(QStringLiteral("game_type"));
    if (!hasText(typeValue)) {
        warnings << QStringLiteral("saveSession: missing game_type");
        return warnings;
    }
    const QString type = typeValue.toString();
    const auto *schema = data::detailsSchema(type);
    if (!schema)
        return warnings;
    const QJsonValue details = record.value(QStringLiteral("details"));
    if (!details.isObject()) {
        warnings << QStringLiteral("saveSession[%1]: schema requires details but none provided").arg(type);
        return warnings;
    }
    const QJsonObject d = details.toObject();
    for (const auto &k : *schema) {
        const QJsonValue v = d.value(k.key);
        // Only an absent key is undefined. An optional number stored as null goes on to the type
        // test and is reported as "expected" a number, "got object".
        if (v.isUndefined()) {
            if (k.type != data::DetailType::OptionalNumber)
                warnings << QStringLiteral("saveSession[%1]: missing details.%2 (expected %3)")
                                .arg(type, k.key, data::detailTypeName(k.type));
            continue;
        }
        bool fits = false;
        switch (k.type) {
        case data::DetailType::Number:
        case data::DetailType::OptionalNumber:
            fits = v.isDouble();
            break;
        case data::DetailType::String:
            fits = v.isString();
            break;
        case data::DetailType::Array:
            fits = v.isArray();
            break;
        }
        if (!fits)
            warnings << QStringLiteral("saveSession[%1]: details.%2 expected %3, got %4")
                            .arg(type, k.key, data::detailTypeName(k.type), jsType(v));
    }
    return warnings;
}

// The result has three cases: `ok` false when storage failed, `unreadable` with the text in `raw`
// when something other than a JSON array is stored, and otherwise the list. Callers that write
// must tell them apart, since an empty `list` alone does not mean an empty history.
SessionStore::ListRead SessionStore::readList()
{
    ListRead r;
    auto parseRaw = [&](const QString &text) {
        bool isJson = false, isList = false;
        r.list = parseList(text, &isJson, &isList);
        if (!isJson)
            log::warn(kReadFailed, QStringLiteral("the stored text is not JSON"));
        if (!isList) {
            r.unreadable = true;
            r.raw = text;
        }
    };
    if (SessionTable *t = m_d.store->sessionTable()) {
        QString e;
        const auto st = t->state(&e);
        if (!e.isEmpty()) {
            log::warn(kReadFailed, e);
            r.ok = false;
            return r;
        }
        if (st == SessionTable::State::Table) {
            auto recs = t->records(&e);
            if (!recs) {
                log::warn(kReadFailed, e);
                r.ok = false;
                return r;
            }
            r.list = std::move(*recs);
        } else if (st == SessionTable::State::Raw) {
            const KvValue v = m_d.store->get(kSessionsKey);
            if (!v.ok) {
                log::warn(kReadFailed, v.error);
                r.ok = false;
                return r;
            }
            parseRaw(v.value.value_or(QString()));
        }
    } else {
        const KvValue v = m_d.store->get(kSessionsKey);
        if (!v.ok) {
            log::warn(kReadFailed, v.error);
            r.ok = false;
            return r;
        }
        if (v.value)
            parseRaw(*v.value);
    }
    // Legacy types are converted in memory only; the stored text changes when appendToList next
    // writes the list.
    for (auto &s : r.list)
        applyLegacyRewrite(s);
    return r;
}

// Throws when the copy cannot be made, so that appendToList gives up before the unreadable text is
// replaced.
void SessionStore::keepAside(const QString &raw)
{
    const KvStatus st = keepUnreadableAside(*m_d.store, kSessionsKey, raw, m_d.clock->nowUtc());
    if (!st.ok)
        throw std::runtime_error(st.error.toStdString());
}

// Adds one record and writes `alsoWrite` in the same store call, so the pairs are not stored apart
// from it. `*queued` turns true only when the table took the remote row along; the list paths
// leave it false even if a row was given. Errors are thrown inside and end as a logged false.
bool SessionStore::appendToList(const QJsonObject &record, const QJsonObject *remoteRow, const QList<KvPair> &alsoWrite,
                                bool *queued)
{
    *queued = false;
    QString error;
    try {
        if (SessionTable *t = m_d.store->sessionTable()) {
            const auto st = t->state(&error);
            if (!error.isEmpty())
                throw std::runtime_error(error.toStdString());
            if (st == SessionTable::State::Raw) {
                // While the table still reports raw text, a readable list is extended and written
                // back as text. An unreadable one is first kept aside, and the record then goes
                // through the table's own append below.
                ListRead r = readList();
                if (!r.ok)
                    throw std::runtime_error("the stored list could not be read");
                if (!r.unreadable) {
                    r.list.append(record);
                    const KvStatus s =
                        m_d.store->multiSet(QList<KvPair>{{kSessionsKey, serialise(r.list)}} + alsoWrite);
                    if (!s.ok)
                        throw std::runtime_error(s.error.toStdString());
                    return true;
                }
                keepAside(r.raw);
            } else if (st == SessionTable::State::Table) {
                // A failed rewrite of old rows is only logged, because the new record can still be
                // appended and reads convert legacy types anyway.
                const KvStatus s = t->rewriteLegacy();
                if (!s.ok)
                    log::warn(kPersistFailed, s.error);
            }
            const KvStatus s = t->append(record, remoteRow, alsoWrite);
            if (!s.ok)
                throw std::runtime_error(s.error.toStdString());
            *queued = remoteRow != nullptr;
            return true;
        }
        ListRead r = readList();
        if (!r.ok)
            throw std::runtime_error("the stored list could not be read");
        if (r.unreadable) {
            // The original text is set aside before the list is cleared, since the write below
            // replaces everything under the sessions key.
            keepAside(r.raw);
            r.list.clear();
        }
        r.list.append(record);
        const KvStatus s = m_d.store->multiSet(QList<KvPair>{{kSessionsKey, serialise(r.list)}} + alsoWrite);
        if (!s.ok)
            throw std::runtime_error(s.error.toStdString());
        return true;
    } catch (const std::exception &ex) {
        log::warn(kPersistFailed, QString::fromStdString(ex.what()));
        return false;
    }
}

// Returns the completed copy whether or not it was stored; the steps after the write run in both
// cases. `trialsStored` is true only when the write succeeded and there were trials to write.
QJsonObject SessionStore::saveSession(const QJsonObject &record, int *tokensCredited, const QJsonArray &trials,
                                      bool *trialsStored)
{
    if (tokensCredited)
        *tokensCredited = 0;
    if (trialsStored)
        *trialsStored = false;
    // 1. complete the copy
    QJsonObject copy = record;
    // The id has to exist before the trials key and the remote row are built, as both are derived
    // from this copy. An id or timestamp the caller already set is kept.
    if (!hasText(copy.value(QStringLiteral("id"))))
        copy.insert(QStringLiteral("id"), newUuid(*m_d.random));
    if (!hasText(copy.value(QStringLiteral("timestamp"))))
        copy.insert(QStringLiteral("timestamp"), m_d.clock->nowUtc().toString(Qt::ISODateWithMs));
    // Who played and with which program, for the exports: the active
    // profile's id and person, and this build's version.
    if (m_d.profile) {
        // The profile id is added only when the key is absent, while person is also filled in when
        // it is present but empty or not a string.
        if (m_d.profile->profileId && !m_d.profile->profileId->isEmpty()
            && !copy.contains(QStringLiteral("profile_id")))
            copy.insert(QStringLiteral("profile_id"), *m_d.profile->profileId);
        if (m_d.profile->person && !m_d.profile->person->isEmpty() && !hasText(copy.value(QStringLiteral("person"))))
            copy.insert(QStringLiteral("person"), *m_d.profile->person);
    }
    if (!hasText(copy.value(QStringLiteral("app_version"))))
        copy.insert(QStringLiteral("app_version"), QStringLiteral(KELVARA_VERSION));
    // 2. details check (warnings only)
    for (const QString &w : checkDetails(copy))
        log::warn(w);
    // 3. and 4. read, append, write, with the token credit and the trials
    // in the same transaction: a kill keeps all of them or none. The remote
    // row is queued in the same write too, so that no stored session is
    // ever left unqueued.
    std::optional<QJsonObject> remoteRow;
    if (m_d.remote && m_d.remote->enabled())
        remoteRow = m_d.remote->rowFor(copy);
    QList<KvPair> alsoWrite;
    if (!trials.isEmpty())
        alsoWrite.append({trialsKey(copy.value(QStringLiteral("id")).toString()),
                          QString::fromUtf8(QJsonDocument(trials).toJson(QJsonDocument::Compact))});
    bool queued = false;
    bool stored = false;
    // Passed to the token code, which supplies the new balances, so that they go into the same
    // write as the session. `stored` and `queued` carry the outcome back out to the steps below.
    const PairWriter write = [&](const QList<KvPair> &balances) {
        stored = appendToList(copy, remoteRow ? &*remoteRow : nullptr, alsoWrite + balances, &queued);
        return stored;
    };
    if (m_d.tokens && m_d.profile && m_d.profile->profileId && !m_d.profile->profileId->isEmpty()) {
        // A missing or non-numeric score or error count is taken as 0.
        const double score = copy.value(QStringLiteral("score")).toDouble(0);
        const double errors = copy.value(QStringLiteral("errors")).toDouble(0);
        const QString &id = *m_d.profile->profileId;
        const double delta = tokenDelta(score, errors);
        Credit credit = m_d.tokens->addTokensWith(id, delta, write);
        // A write that failed (not one cut short) does not cost the play
        // its tokens: the credit is stored on its own.
        if (!credit.written)
            credit.credited = m_d.tokens->addTokens(id, delta);
        if (tokensCredited)
            *tokensCredited = credit.credited;
    } else {
        // Without a token service or an active profile id there are no balances to add, and the
        // session is written by itself.
        write({});
    }
    if (trialsStored)
        *trialsStored = stored && !trials.isEmpty();
    // 5. the after-save listener
    if (m_listener) {
        // A listener can report failure by returning a text or by throwing a standard exception;
        // both are logged and the save goes on.
        try {
            if (auto err = m_listener(copy))
                log::warn(QStringLiteral("Session listener failed:"), *err);
        } catch (const std::exception &ex) {
            log::warn(QStringLiteral("Session listener failed:"), QString::fromStdString(ex.what()));
        }
    }
    // 6. remote copy
    if (m_d.remote)
        m_d.remote->sessionSaved(copy, queued ? remoteRow : std::nullopt);
    // 7. level check
    if (m_d.levels && m_d.profile && m_d.profile->person && !m_d.profile->person->isEmpty()
        && m_d.profile->themed.value_or(false)) {
        const LevelCheckOutcome out = m_d.levels->checkAndMaybeUnlock(*m_d.profile->person, true, copy);
        if (!out.ok)
            log::warn(QStringLiteral("level-unlock check failed:"), out.error);
    }
    // 8. achievements, after every save
    if (m_d.achievements)
        m_d.achievements->sessionSaved(copy);
    return copy;
}

// A failed or unreadable store gives an empty list here; readList has logged the reason.
QList<QJsonObject> SessionStore::getSessions() { return readList().list; }

// Walks the sessions in stored order until `f` returns false. The row form hands over one parsed
// body at a time instead of holding the whole history; otherwise the list is read in full. In the
// list form a stop by `f` still returns true, so a caller that stops because of an error must
// remember it itself.
bool SessionStore::forEachSession(const std::function<bool(const QJsonObject &)> &f)
{
    if (SessionTable *t = m_d.store->sessionTable()) {
        QString e;
        const auto st = t->state(&e);
        if (!e.isEmpty()) {
            log::warn(kReadFailed, e);
            return false;
        }
        if (st == SessionTable::State::Table) {
            const bool read = t->eachBody(
                [&](const QByteArray &body) {
                    QJsonObject s = QJsonDocument::fromJson(body).object();
                    applyLegacyRewrite(s);
                    return f(s);
                },
                &e);
            if (!read)
                log::warn(kReadFailed, e);
            return read;
        }
    }
    const ListRead r = readList();
    if (!r.ok)
        return false;
    for (const QJsonObject &s : r.list)
        if (!f(s))
            break;
    return true;
}

QList<QJsonObject> SessionStore::getSessionsOf(const QString &gameType)
{
    // statSource takes a null type to mean every type, so a null argument is replaced by an empty,
    // non-null string.
    const StatSource src = statSource(gameType.isNull() ? QStringLiteral("") : gameType);
    QList<qint64> seqs;
    seqs.reserve(src.rows.size());
    for (const auto &r : src.rows)
        seqs.append(r.seq);
    return seqs.isEmpty() ? QList<QJsonObject>{} : src.records(seqs);
}

namespace {
// The figures of one game type gathered row by row: counts and sums, and
// the five fastest valid times (the earlier session first on equal times).
struct StatAccumulator {
    GameStats stats;
    int valid = 0;
    QList<std::pair<double, qint64>> best; // (time, seq), fastest first

    // Every session counts towards the number and the score, but only a valid time reaches the
    // time figures. Rows must come in session order for the tie rule to hold.
    void add(const SessionStatRow &r)
    {
        ++stats.totalSessions;
        stats.totalScore += r.score.value_or(0);
        if (!isValidTime(r.time))
            return;
        ++valid;
        stats.totalTime += *r.time;
        // With five kept and the slowest at 30, another 30 is dropped, which leaves the earlier
        // session in place.
        if (best.size() == 5 && *r.time >= best.last().first)
            return;
        // upper_bound finds the place after equal times: adding 20 to 10, 20, 40 gives 10, 20, 20,
        // 40 with the new one third.
        auto at = std::upper_bound(best.begin(), best.end(), *r.time,
                                   [](double t, const std::pair<double, qint64> &b) { return t < b.first; });
        best.insert(at, {*r.time, r.seq});
        if (best.size() > 5)
            best.removeLast();
    }
    // The two averages have different divisors. Scores 10 and 20 with one valid time of 30 give an
    // average score of 15 over two sessions and an average time of 30 over one. With nothing to
    // divide by, the average is 0.
    GameStats finish(QList<qint64> *bestSeqs)
    {
        stats.averageTime = valid ? stats.totalTime / valid : 0;
        stats.averageScore = stats.totalSessions ? stats.totalScore / stats.totalSessions : 0;
        for (const auto &b : std::as_const(best))
            bestSeqs->append(b.second);
        return stats;
    }
};
} // namespace

// Does not filter: `gameType` is just the label of the result, and the caller passes the rows of
// that type.
GameStats SessionStore::statsFromRows(const QString &gameType, const QList<SessionStatRow> &rows,
                                      QList<qint64> *bestSeqs)
{
    StatAccumulator acc;
    acc.stats.gameType = gameType;
    for (const auto &r : rows)
        acc.add(r);
    return acc.finish(bestSeqs);
}

namespace {
QList<SessionStatRow> rowsFromList(const QList<QJsonObject> &list)
{
    QList<SessionStatRow> rows;
    rows.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto &o = list[i];
        // The list index serves as the sequence number, which is how the list form's `records`
        // finds the session again.
        rows.append({i, effectiveGameType(o), numberField(o, QStringLiteral("score")),
                     numberField(o, QStringLiteral("time_seconds"))});
    }
    return rows;
}
} // namespace

// Gives the rows of one type, or of all types for a null `gameType`, plus a `records` function
// that fetches full sessions by sequence number. Those numbers are meaningful only to the source
// they came from: in the list form they are positions in the list.
SessionStore::StatSource SessionStore::statSource(const QString &gameType)
{
    // In the row form only the columns are read, and records only for the
    // rows asked for.
    if (SessionTable *t = m_d.store->sessionTable()) {
        QString e;
        const auto st = t->state(&e);
        // A failed state query or raw text falls through to the whole list.
        if (e.isEmpty() && st != SessionTable::State::Raw) {
            StatSource src;
            if (st == SessionTable::State::Table) {
                auto rows = t->statRows(gameType, &e);
                if (rows)
                    src.rows = std::move(*rows);
                else
                    log::warn(kReadFailed, e);
            }
            // Holds the table by plain pointer, so the source must not outlive the store.
            src.records = [t](const QList<qint64> &seqs) {
                QString err;
                QList<QJsonObject> recs = t->recordsBySeq(seqs, &err).value_or(QList<QJsonObject>{});
                for (auto &r : recs)
                    applyLegacyRewrite(r);
                return recs;
            };
            return src;
        }
    }
    // The whole list, parsed (a failed read is logged there and counts as
    // empty).
    auto list = std::make_shared<QList<QJsonObject>>(getSessions());
    StatSource src;
    for (const auto &r : rowsFromList(*list))
        if (gameType.isNull() || r.gameType == gameType)
            src.rows.append(r);
    // The shared pointer keeps the parsed list alive after this method returns, for as long as the
    // function exists.
    src.records = [list](const QList<qint64> &seqs) {
        QList<QJsonObject> recs;
        for (qint64 seq : seqs)
            recs.append(list->at(seq));
        return recs;
    };
    return src;
}

GameStats SessionStore::getStats(const QString &gameType)
{
    const StatSource src = statSource(gameType.isNull() ? QStringLiteral("") : gameType);
    QList<qint64> best;
    GameStats s = statsFromRows(gameType, src.rows, &best);
    if (!best.isEmpty())
        s.bestResults = src.records(best);
    return s;
}

QList<GameStats> SessionStore::getAllStats(QHash<QString, QList<double>> *scores)
{
    // One pass over the rows, each added to its type's figures; types in
    // catalogue order, then the others in order of first occurrence.
    const StatSource src = statSource(QString());
    // Maps a type to its position in `accs`; positions stay valid while the list grows, unlike
    // pointers to its elements.
    QHash<QString, qsizetype> index;
    QList<StatAccumulator> accs;
    // Catalogue types are entered up front, so they appear in the result with zero figures even
    // when never played.
    for (const QString &type : data::gameIds()) {
        index.insert(type, accs.size());
        accs.append(StatAccumulator{});
        accs.last().stats.gameType = type;
    }
    QString lastType;
    qsizetype last = -1;
    QList<double> *lastScores = nullptr;
    for (const auto &r : src.rows) {
        if (r.gameType.isEmpty())
            continue;
        // Rows of one type often follow each other: the shared text of the
        // previous row is compared first.
        if (last < 0 || (!r.gameType.isSharedWith(lastType) && r.gameType != lastType)) {
            auto it = index.constFind(r.gameType);
            if (it == index.constEnd()) {
                it = index.insert(r.gameType, accs.size());
                accs.append(StatAccumulator{});
                accs.last().stats.gameType = r.gameType;
            }
            last = *it;
            lastType = r.gameType;
            // Inserting into the hash may move its values, so this pointer is taken afresh at each
            // change of type, the only moment an entry can be added.
            lastScores = scores ? &(*scores)[lastType] : nullptr;
        }
        accs[last].add(r);
        // A missing or non-finite score is recorded as 0, which keeps one entry per session of the
        // type.
        if (lastScores)
            lastScores->append(r.score && std::isfinite(*r.score) ? *r.score : 0.0);
    }
    QList<GameStats> out;
    QList<QList<qint64>> bests;
    QList<qint64> wanted;
    for (qsizetype i = 0; i < accs.size(); ++i) {
        QList<qint64> best;
        out.append(accs[i].finish(&best));
        bests.append(best);
        wanted += best;
    }
    // The best sessions of all types are fetched in one call. Bests of 4, 1 for one type and 7 for
    // the next make `wanted` 4, 1, 7, and the results are matched back by position, which relies
    // on the records coming in the order asked for.
    const QList<QJsonObject> recs = wanted.isEmpty() ? QList<QJsonObject>{} : src.records(wanted);
    QHash<qint64, QJsonObject> records;
    for (qsizetype i = 0; i < recs.size() && i < wanted.size(); ++i)
        records.insert(wanted[i], recs[i]);
    for (qsizetype i = 0; i < out.size(); ++i)
        for (qint64 seq : bests[i])
            out[i].bestResults.append(records.value(seq));
    return out;
}

std::optional<QJsonObject> SessionStore::getBestResults(const QString &gameType)
{
    // The smallest time of all the type's sessions; the earlier one on ties.
    const StatSource src = statSource(gameType.isNull() ? QStringLiteral("") : gameType);
    const SessionStatRow *best = nullptr;
    for (const auto &r : src.rows)
        if (r.time && (!best || *r.time < *best->time))
            best = &r;
    if (!best)
        return std::nullopt;
    const QList<QJsonObject> recs = src.records({best->seq});
    return recs.isEmpty() ? std::nullopt : std::optional<QJsonObject>(recs.first());
}

// Run at start to bring the remote copy up to date. Once the flag reads "done", only sessions not
// yet queued are added; until then the whole history is handed over. Each path with a remote ends
// in a flush, after any queueing.
void SessionStore::startMigration()
{
    if (!m_d.remote)
        return;
    const KvValue flag = m_d.store->get(kMigratedKey);
    // A flag that cannot be read counts as not done, so the history is offered again.
    if (flag.ok && flag.value && *flag.value == QLatin1String("done")) {
        m_d.remote->queueUnqueued();
        m_d.remote->flush();
        return;
    }
    // With no remote table there is nowhere to copy to: the history is not
    // read (a long one takes a while); the copy waits for a configured start.
    if (!m_d.remote->enabled()) {
        m_d.remote->flush();
        return;
    }
    m_d.remote->migrateLegacy(getSessions());
    m_d.remote->flush();
}

} // namespace kelvara
