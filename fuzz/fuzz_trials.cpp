// The per-trial record of a session (`kelvara_trials_<id>`) as stored text:
// the reader keeps every row that is an object with a trial number and
// drops the rest; what it keeps writes back and reads again the same, and
// the session store hands the same rows to the trials export.
#include "core/rtkit.h"
#include "core/sessionstore.h"
#include "core/storedlimits.h"
#include "fuzzstore.h"
#include <QJsonDocument>
#include <cmath>
#include <cstdint>

using kelvara::fuzz::require;
using kelvara::rt::TrialRow;

namespace {

bool sameRow(const TrialRow &a, const TrialRow &b)
{
    return a.trial == b.trial && a.condition == b.condition && a.stimulus == b.stimulus
           && a.correctResponse == b.correctResponse && a.response == b.response && a.correct == b.correct
           && a.onsetMs == b.onsetMs && a.rtMs == b.rtMs && a.outcome == b.outcome && a.anticipation == b.anticipation;
}

bool sameRows(const QList<TrialRow> &a, const QList<TrialRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameRow(a[i], b[i]))
            return false;
    return true;
}

class NoRandom final : public kelvara::RandomSource {
public:
    double next() override { return 0.5; }
};

const QString kSessionId = QStringLiteral("0b6f1c2e-7d3a-4c5b-9e8f-a1b2c3d4e5f6");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kelvara::fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QJsonArray stored = QJsonDocument::fromJson(text.toUtf8()).array();
    const QList<TrialRow> rows = kelvara::rt::trialsFromJson(stored);
    require(rows.size() <= stored.size(), "no more rows than stored");
    qsizetype numbered = 0;
    for (const QJsonValue &v : stored)
        numbered += v.isObject() && v.toObject().value(QStringLiteral("trial")).isDouble();
    // A row whose numbers no play writes is left unread.
    require(rows.size() <= numbered, "only numbered rows are kept");
    for (const TrialRow &r : rows) {
        require(!r.rtMs || std::isfinite(*r.rtMs), "a reaction time is a finite number");
        require(r.trial >= 0 && r.onsetMs >= 0 && r.onsetMs <= kelvara::limits::kMaxTrialMs,
                "a kept row's numbers are in range");
    }

    const QJsonArray again = kelvara::rt::trialsToJson(rows);
    const QList<TrialRow> reread = kelvara::rt::trialsFromJson(
        QJsonDocument::fromJson(QJsonDocument(again).toJson(QJsonDocument::Compact)).array());
    require(sameRows(rows, reread), "the rows read back as written");

    const QString csv = kelvara::rt::trialsCsv({{kSessionId, QStringLiteral("flanker"), QString(), rows}});
    require(csv.endsWith(QStringLiteral("\r\n")), "the export ends its last line");

    // The same text under the session's key, through the session store.
    auto store = kelvara::fuzz::freshStore();
    kelvara::fuzz::FixedClock clock;
    NoRandom random;
    kelvara::ActiveProfile profile;
    kelvara::SessionStore sessions({store.get(), &clock, &random, &profile});
    const QString record = QStringLiteral("[{\"id\":\"%1\",\"game_type\":\"flanker\",\"score\":1,\"time_seconds\":1,"
                                          "\"difficulty\":\"medium\",\"errors\":0,\"details\":{},"
                                          "\"timestamp\":\"2025-03-14T09:26:53.000Z\"}]")
                               .arg(kSessionId);
    require(store->set(kelvara::kSessionsKey, record).ok, "the session list is written");
    require(store->set(kelvara::SessionStore::trialsKey(kSessionId), text).ok, "the trials are written");
    require(sessions.trialsOf(kSessionId) == stored, "the store reads the stored rows");
    const QList<kelvara::rt::SessionTrials> all = sessions.allTrials();
    require(all.size() == (rows.isEmpty() ? 0 : 1), "a session with rows is exported");
    if (!all.isEmpty())
        require(all.first().sessionId == kSessionId && sameRows(all.first().rows, rows),
                "the export holds the rows the reader keeps");
    return 0;
}
