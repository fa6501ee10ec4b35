#include "gamesession.h"
#include "core/exportfile.h"
#include "core/format.h"
#include "core/gameregistry.h"
#include "core/i18n.h"
#include "core/log.h"
#include "core/preset.h"
#include "core/profileservice.h"
#include "core/qttimerhost.h"
#include "core/sessionexport.h"
#include "core/sessionstore.h"
#include "core/virtualtime.h"
#include "data/catalogue.h"
#include "shell/appcontext.h"
#include "shell/qmltypes.h"
#include "shell/router.h"
#include <QQuickItem>
#include <QRegularExpression>
#include <cmath>

namespace kelvara {

ResultFigure ResultFigure::time(double seconds)
{
    // Under a minute the card reads "7.4 sec"; from a minute on "1:05.3".
    return {QStringLiteral("yourTime"), formatTime(seconds), seconds >= 60 ? QString() : QStringLiteral("seconds")};
}

ResultFigure ResultFigure::number(const QString &labelKey, double value)
{
    return {labelKey, QString::number(value, 'g', 12), {}};
}

QList<ResultFigure> ResultFigure::scoreTimeErrors(const GameRecord &record, bool timed)
{
    QList<ResultFigure> out{number(QStringLiteral("yourScore"), record.score)};
    if (timed)
        out.append(time(record.timeSeconds));
    out.append(number(QStringLiteral("errors"), record.errors));
    return out;
}

QVariantMap ResultFigure::toMap() const
{
    return {
        {QStringLiteral("labelKey"), labelKey}, {QStringLiteral("value"), value}, {QStringLiteral("unitKey"), unitKey}};
}

GameSession::GameSession(QObject *parent) : QObject(parent) {}

GameSession::~GameSession() { cancelTimers(); }

void GameSession::attach(const GameServices &services, const QVariantMap &params)
{
    if (m_attached)
        return;
    m_attached = true;
    m_services = services;
    m_params = params;
    if (m_services.onsets)
        m_onsetTiming = std::make_unique<rt::OnsetTiming>(*m_services.onsets, clock(), nullptr);
    m_preset = preset::isPreset(params);
    // The game is the catalogue entry of the folder this session was
    // built from.
    QString className = QString::fromLatin1(metaObject()->className());
    className = className.section(QStringLiteral("::"), -1);
    if (const BuiltGame *built = builtGameBySession(className))
        if (const data::Game *g = data::Catalogue::builtIn().byRoute(built->route())) {
            m_gameId = g->id;
            m_game = catalogueEntryMap(*g);
        }
    if (m_gameId.isEmpty())
        log::warn(QStringLiteral("A game session without a catalogue entry:"), className);
    // The level lock follows the language of its texts and the person
    // whose unlocks it shows.
    if (m_services.language)
        connect(m_services.language, &LanguageState::changed, this, &GameSession::loadLevels);
    if (m_services.profiles)
        connect(m_services.profiles, &ProfileService::changed, this, &GameSession::loadLevels);
    emit gameChanged();
    ready();
}

QStringList GameSession::gradient() const
{
    const QStringList g = m_game.value(QStringLiteral("gradient")).toStringList();
    return g.size() == 2 ? g : QStringList{QStringLiteral("#667eea"), QStringLiteral("#764ba2")};
}

GameSession *GameSession::find(QObject *root)
{
    if (!root)
        return nullptr;
    if (auto *g = qobject_cast<GameSession *>(root))
        return g;
    for (QObject *c : root->children())
        if (GameSession *g = find(c))
            return g;
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *c : item->childItems())
            if (GameSession *g = find(c))
                return g;
    return nullptr;
}

void GameSession::classBegin()
{
    AppContext *ctx = AppContext::of(qmlEngine(this));
    if (!ctx) {
        log::warn(QStringLiteral("A game session was created outside the program's interface"));
        return;
    }
    attach(ctx->gameServices(), ctx->router ? ctx->router->currentParams() : QVariantMap());
}

void GameSession::componentComplete()
{
    // A preset opening skips intro and config and starts at once, once.
    if (m_preset && !m_started && startsOnPreset())
        start();
}

QString GameSession::presetStr(const QString &name, const QString &def) const
{
    m_paramsRead.insert(name);
    return preset::str(m_params, name, def);
}
int GameSession::presetNum(const QString &name, int def) const
{
    m_paramsRead.insert(name);
    return preset::num(m_params, name, def);
}
int GameSession::presetNumIn(const QString &name, int min, int max, int def) const
{
    m_paramsRead.insert(name);
    return preset::numIn(m_params, name, min, max, def);
}
bool GameSession::presetBool(const QString &name, bool def) const
{
    m_paramsRead.insert(name);
    return preset::flag(m_params, name, def);
}

QString GameSession::language() const
{
    return m_services.language ? m_services.language->code() : QStringLiteral("en");
}

void GameSession::setPhase(Phase p)
{
    if (p == m_phase)
        return;
    m_phase = p;
    emit phaseChanged();
}

void GameSession::startClockTicks(std::function<void()> tick)
{
    stopClockTicks();
    m_clockTicks = timers().repeat(100, std::move(tick));
}

void GameSession::stopClockTicks()
{
    if (m_clockTicks >= 0)
        timers().cancel(m_clockTicks);
    m_clockTicks = -1;
}

TimerHost &GameSession::timers()
{
    if (!m_timers) {
        m_timers = std::make_unique<rt::DueTimers>(
            m_services.makeTimers ? m_services.makeTimers() : std::make_unique<QtTimerHost>(), clock());
        if (m_onsetTiming)
            m_onsetTiming->setTimers(m_timers.get());
    }
    return *m_timers;
}

void GameSession::cancelTimers()
{
    if (m_timers)
        m_timers->cancelAll();
}

MonotonicClock &GameSession::clock()
{
    static SystemClock fallback;
    return m_services.clock ? *m_services.clock : fallback;
}

RandomSource &GameSession::random()
{
    static SystemRandom fallback;
    return m_services.random ? *m_services.random : fallback;
}

void GameSession::openConfig()
{
    if (m_phase == Intro)
        setPhase(Config);
}

void GameSession::start()
{
    m_started = true;
    cancelTimers();
    m_saved = false;
    m_figures.clear();
    m_tokens = 0;
    emit resultChanged();
    resetTiming();
    beginPlay();
    setPhase(Playing);
}

void GameSession::playAgain()
{
    cancelTimers();
    setPhase(Config);
}

void GameSession::restart()
{
    if (m_phase == Playing)
        abandonPlay();
    cancelTimers();
    setPhase(Config);
}

void GameSession::leave()
{
    if (m_phase == Playing)
        abandonPlay();
    cancelTimers();
    emit leaveRequested();
}

bool GameSession::playToEnd()
{
    VirtualTime *virt = m_services.virtualTime;
    // A bound on the moves keeps a game that never ends from hanging.
    for (int steps = 0; m_phase == Playing && steps < 100000; ++steps) {
        if (virt)
            virt->advance(demoPaceMs());
        if (m_phase != Playing)
            break;
        if (demoStep())
            continue;
        if (!virt || !virt->advanceToNextTimer())
            break;
    }
    return m_phase == Result;
}

void GameSession::finish(const GameRecord &record, const QList<ResultFigure> &figures) { finish(record, figures, {}); }

void GameSession::finish(const GameRecord &record, const QList<ResultFigure> &figures,
                         const QList<rt::TrialRow> &trials)
{
    if (m_phase != Playing || m_saved)
        return;
    cancelTimers();
    m_saved = true;
    m_figures.clear();
    for (const ResultFigure &f : figures)
        m_figures.append(f.toMap());
    m_tokens = store(record, trials);
    // The play may have opened a level: the next configuration offers it.
    loadLevels();
    emit resultChanged();
    setPhase(Result);
}

int GameSession::store(const GameRecord &record, const QList<rt::TrialRow> &trials)
{
    int tokens = 0;
    m_savedId.clear();
    m_savedRecord = {};
    m_trialsSaved = 0;
    try {
        if (m_services.sessions) {
            // The tokens shown are those the save credited for the record
            // as it was stored; the trials go into the same transaction.
            bool trialsStored = false;
            // A reaction-time play marks the answers too fast to be
            // responses to what was shown and counts them in its details,
            // whichever part of the game made the rows.
            QJsonObject session = record.toJson(m_gameId);
            QList<rt::TrialRow> rows = trials;
            if (timesReactions() && rt::hasResponseTimes(rows)) {
                rt::markAnticipations(rows);
                QJsonObject details = record.details;
                details.insert(QStringLiteral("anticipations"), rt::anticipations(rows));
                session.insert(QStringLiteral("details"), details);
            }
            addTiming(session, rows);
            const QJsonObject saved = m_services.sessions->saveSession(
                session, &tokens, rows.isEmpty() ? QJsonArray{} : rt::trialsToJson(rows), &trialsStored);
            m_savedId = saved.value(QStringLiteral("id")).toString();
            m_savedRecord = saved;
            if (trialsStored)
                m_trialsSaved = int(trials.size());
        }
    } catch (const std::exception &e) {
        log::warn(QStringLiteral("Error saving session:"), QString::fromStdString(e.what()));
    }
    return tokens;
}

int GameSession::saveStage(const GameRecord &record, const QList<rt::TrialRow> &trials)
{
    if (m_phase != Playing)
        return 0;
    const int tokens = store(record, trials);
    loadLevels();
    return tokens;
}

QVariantMap GameSession::exportTrials(const QString &target)
{
    if (!m_services.sessions || m_savedId.isEmpty() || m_trialsSaved == 0)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("no trials")}};
    const rt::SessionTrials one =
        rt::SessionTrials::of(m_savedRecord, rt::trialsFromJson(m_services.sessions->trialsOf(m_savedId)));
    ExportOutcome written = writeExportFile(target, rt::trialsCsv({one}).toUtf8());
    if (written.ok) {
        const ExportOutcome book = writeCodebookBeside(target);
        if (!book.ok)
            written = {false, written.file,
                       QStringLiteral("the codebook %1 could not be written: %2").arg(book.file, book.error)};
    }
    QVariantMap result = written.toMap();
    result.insert(QStringLiteral("count"), one.rows.size());
    return result;
}

qint64 GameSession::responseTimeMs()
{
    std::optional<qint64> t;
    if (m_services.input)
        t = m_services.input->currentEventMs();
    const qint64 at = t ? *t : clock().nowMs();
    // Kept for the trials' devices; a play answers a few thousand times at
    // most, and the list is bounded all the same.
    if (m_services.devices && !m_answerDevices.contains(at) && m_answerMs.size() < 100000) {
        const QString device = m_services.devices->currentEventDevice();
        if (!device.isEmpty()) {
            m_answerMs.append(at);
            m_answerDevices.insert(at, device);
        }
    }
    return at;
}

void GameSession::resetTiming()
{
    m_timingStartMs = clock().nowMs();
    if (m_onsetTiming) {
        m_onsetTiming->take();
        m_framesBefore = m_onsetTiming->frameIntervalCounts();
    }
    m_answerMs.clear();
    m_answerDevices.clear();
}

void GameSession::addTiming(QJsonObject &session, QList<rt::TrialRow> &trials)
{
    const auto put = [&session](const char *field, const QJsonValue &v) {
        if (!session.contains(QLatin1String(field)))
            session.insert(QLatin1String(field), v);
    };
    // The count of trials the run was set to, as the mode words it: "20t",
    // "20t-4dir", "mix\u00b720t".
    static const QRegularExpression trialsMode(QStringLiteral("(?:^|[^0-9A-Za-z])(\\d+)t(?:$|[^0-9A-Za-z])"));
    if (const auto m = trialsMode.match(session.value(QStringLiteral("mode")).toString()); m.hasMatch())
        put("run_trials", m.captured(1).toInt());
    put("onset_source", m_onsetTiming ? QStringLiteral("frame") : QStringLiteral("immediate"));
    QList<qint64> stamped;
    if (m_onsetTiming) {
        QList<double> lateness;
        for (const rt::OnsetTiming::Onset &o : m_onsetTiming->take()) {
            lateness.append(double(o.stampedMs - o.scheduledMs));
            stamped.append(o.stampedMs);
        }
        if (const auto p50 = rt::percentile(lateness, 50))
            put("onset_lateness_p50_ms", *p50);
        if (const auto p99 = rt::percentile(lateness, 99))
            put("onset_lateness_p99_ms", *p99);
        const QList<quint32> frames = m_onsetTiming->frameIntervalCounts();
        if (const auto median = rt::medianFrameInterval(m_framesBefore, frames))
            put("frame_interval_ms", *median);
        m_framesBefore = frames;
    }
    if (!trials.isEmpty()) {
        // Each onset on the wall clock, from its place on the games' clock.
        const qint64 origin = rt::trialsOrigin(trials, stamped, m_answerMs, m_timingStartMs);
        const QDateTime wallNow = m_services.wall ? m_services.wall->nowUtc() : QDateTime::currentDateTimeUtc();
        const qint64 clockNow = clock().nowMs();
        for (rt::TrialRow &r : trials) {
            const qint64 onset = origin + r.onsetMs;
            if (r.wallTime.isEmpty())
                r.wallTime = wallNow.addMSecs(onset - clockNow).toUTC().toString(Qt::ISODateWithMs);
            if (r.responseDevice.isEmpty() && r.rtMs)
                r.responseDevice = m_answerDevices.value(onset + qint64(std::llround(*r.rtMs)));
        }
    }
    m_answerMs.clear();
    m_answerDevices.clear();
}

QList<Option> GameSession::gatedDifficultyRow(const QString &current) const
{
    QList<Option> levels = difficultyRow(current);
    for (Option &o : levels) {
        o.locked = isLevelLocked(o.id);
        o.enabled = !o.locked;
    }
    return levels;
}

bool GameSession::isLevelLocked(const QString &levelKey) const
{
    return !m_unlocked.isEmpty() && !m_unlocked.contains(levelKey);
}

void GameSession::loadLevels()
{
    m_unlocked.clear();
    m_hint.clear();
    const ActiveProfile *profile = m_services.profile;
    if (m_services.levels && profile && profile->person && !m_gameId.isEmpty()) {
        const QString person = *profile->person;
        const bool themed = profile->themed.value_or(false);
        m_unlocked = m_services.levels->getUnlockedLevels(person, themed, m_gameId);
        if (const auto next = m_services.levels->getNextLockedLevel(person, themed, m_gameId)) {
            const Dictionaries &d = Dictionaries::builtIn();
            const QString lang = language();
            QVariantMap values{{QStringLiteral("label"), d.text(lang, next->labelKey)},
                               {QStringLiteral("hint"), d.text(lang, next->hintKey)}};
            if (next->consecutiveDone > 0) {
                values.insert(QStringLiteral("done"), next->consecutiveDone);
                values.insert(QStringLiteral("needed"), std::max(1, next->consecutive));
                m_hint = d.format(lang, QStringLiteral("levelNextHintProgress"), values);
            } else {
                m_hint = d.format(lang, QStringLiteral("levelNextHint"), values);
            }
        }
    }
    emit levelsChanged();
}

} // namespace kelvara
