// The achievements check with a long history, in the same run: the first
// check (the facts read from the stored counts and the few games whose
// results count), the check after one more save (the facts followed), and
// as the baseline a read of every stored session.
//
//   bench_achievements [--sessions 100000] [--saves 200]
#include "benchseams.h"
#include "core/achievements.h"
#include "core/sessionstore.h"
#include "core/sqlitestore.h"
#include "percentiles.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>

using namespace kelvara;
using kelvara::bench::FixedClock;
using kelvara::bench::Lcg;

namespace {

// The number after the named argument, at least 1. A missing name or value gives the default, but
// text that is no number reads as 0 and so becomes 1.
int arg(const QStringList &args, const char *name, int def)
{
    const qsizetype at = args.indexOf(QLatin1String(name));
    return at >= 0 && at + 1 < args.size() ? std::max(1, args[at + 1].toInt()) : def;
}

// Of every ten records one is Corsi, one Schulte and eight sudoku. The id follows from i, so
// different indices never share one.
QJsonObject record(int i)
{
    // Mostly sudoku, some Corsi (whose results count) and Schulte.
    const char *type = i % 10 == 0 ? "corsi" : i % 10 == 1 ? "schulte_table" : "sudoku";
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("s%1").arg(i)},
                       {QStringLiteral("game_type"), QLatin1String(type)},
                       {QStringLiteral("score"), i % 2000},
                       {QStringLiteral("time_seconds"), 60},
                       {QStringLiteral("difficulty"), QStringLiteral("6x6")},
                       {QStringLiteral("details"), QJsonObject{{QStringLiteral("span"), 5}}},
                       {QStringLiteral("timestamp"), QStringLiteral("2026-12-16T09:00:00.000Z")}};
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = arg(app.arguments(), "--sessions", 100000);
    const int saves = arg(app.arguments(), "--saves", 200);
    QTemporaryDir dir;
    QString error;
    auto store = SqliteStore::open(dir.filePath(QStringLiteral("kelvara.db")), {}, &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QJsonArray all;
    for (int i = 0; i < n; ++i)
        all.append(record(i));
    // The whole history goes in as one list, before any clock runs, instead of as n separate
    // saves.
    store->set(kSessionsKey, QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)));
    FixedClock clock;
    Lcg random;
    SessionStore::Deps sd;
    // The stores hold plain pointers to these objects, and the lambda below refers to the session
    // store, so all of them must outlive the service.
    sd.store = store.get();
    sd.clock = &clock;
    sd.random = &random;
    SessionStore sessions(sd);
    AchievementService::Deps d;
    d.store = store.get();
    d.clock = &clock;
    d.sessionFacts = [&] { return readSessionFacts(sessions); };
    AchievementService service(d);

    QElapsedTimer t;
    t.start();
    // The count is printed at the end, which shows whether the history really was read in full.
    const int read = int(sessions.getSessions().size());
    const double baseline = t.nsecsElapsed() / 1e6;
    t.restart();
    // Must come before the loop: it is the service's first check, and the saves timed afterwards
    // build on it.
    service.check();
    const double first = t.nsecsElapsed() / 1e6;
    QList<double> after;
    for (int i = 0; i < saves; ++i) {
        // Indices from n on give ids that the history lacks. The record is built before the clock
        // restarts, so its making is not timed.
        const QJsonObject r = record(n + i);
        t.restart();
        // The record goes to the service alone and is not written to the session store, so the
        // time is that of following the facts, without the cost of a save.
        service.sessionSaved(r);
        after.append(t.nsecsElapsed() / 1e6);
    }
    std::printf("sessions %d\n", read);
    std::printf("%-38s %9.3f ms\n", "baseline: every session read", baseline);
    std::printf("%-38s %9.3f ms  (%.2f of the baseline)\n", "first check", first, first / baseline);
    bench::report("check after one save", after);
    // Both figures are from this run, so the ratio compares like with like: 0.2 ms against 400 ms
    // gives 0.00050.
    std::printf("after-save p99 / baseline: %.5f\n", bench::percentile(after, 99) / baseline);
    return 0;
}
