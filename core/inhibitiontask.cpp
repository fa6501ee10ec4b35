#include "inhibitiontask.h"
#include "core/progressseams.h"
#include <algorithm>
#include <cmath>

namespace kelvara::inhibition {

namespace {
const QString kPress = QStringLiteral("press");
constexpr double kGoShare = 0.7;
// The ssrt estimate's minimum counts.
constexpr int kMinStopTrials = 5;
constexpr int kMinGoAnswers = 10;

bool isGo(const QString &condition) { return condition.endsWith(QLatin1String("-go")); }
bool isStopParadigm(const QString &condition) { return condition.startsWith(QLatin1String("ss-")); }
} // namespace

StopTable stopTable(const QString &difficulty)
{
    if (difficulty == QLatin1String("easy"))
        return {0.2, 380, 1300};
    if (difficulty == QLatin1String("hard"))
        return {0.35, 160, 1000};
    return {0.3, 250, 1100};
}

bool isDifficulty(const QString &text)
{
    return text == QLatin1String("easy") || text == QLatin1String("medium") || text == QLatin1String("hard");
}

QString modeText(Mode mode)
{
    switch (mode) {
    case Mode::GoNoGo:
        return QStringLiteral("go_no_go");
    case Mode::StopSignal:
        return QStringLiteral("stop_signal");
    case Mode::Mixed:
        return QStringLiteral("mixed");
    }
    return {};
}

QString ssdModeText(SsdMode mode)
{
    return mode == SsdMode::Tracking ? QStringLiteral("tracking") : QStringLiteral("fixed");
}

int nextTrackingSsd(int ssdMs, bool stopped)
{
    return std::clamp(ssdMs + (stopped ? kSsdStepMs : -kSsdStepMs), kSsdMinMs, kSsdMaxMs);
}

Paradigm paradigmOf(Mode mode, int trial)
{
    if (mode == Mode::Mixed)
        return (trial - 1) % 2 == 0 ? Paradigm::GoNoGo : Paradigm::StopSignal;
    return mode == Mode::StopSignal ? Paradigm::StopSignal : Paradigm::GoNoGo;
}

int Tallies::accuracyPercent() const
{
    const int all = hits + misses + falseAlarms + correctRejections;
    return all > 0 ? int(roundHalfUp(double(hits + correctRejections) / all * 100)) : 0;
}

namespace {
// The go time at the integration method's rank: omissions count as the
// slowest go time, and the rank is ceil(failed / stops × go trials) in
// whole numbers, so that no rounding of p moves it. None without a go
// answer, or when every stop or none failed.
std::optional<double> goTimeAtStopRank(const QList<std::optional<double>> &goTimes, int stopTrials, int failedStops)
{
    QList<double> answered;
    for (const auto &t : goTimes)
        if (t)
            answered << *t;
    if (stopTrials <= 0 || answered.isEmpty() || failedStops <= 0 || failedStops >= stopTrials)
        return std::nullopt;
    const double slowest = *std::max_element(answered.begin(), answered.end());
    QList<double> all;
    for (const auto &t : goTimes)
        all << t.value_or(slowest);
    std::sort(all.begin(), all.end());
    const qsizetype goTrials = all.size();
    const qsizetype n = std::clamp<qsizetype>((failedStops * goTrials + stopTrials - 1) / stopTrials, 1, goTrials);
    return all[n - 1];
}
} // namespace

std::optional<double> integrationSsrt(const QList<std::optional<double>> &goTimes, int stopTrials, int failedStops,
                                      double ssdMs)
{
    const auto answered = std::count_if(goTimes.begin(), goTimes.end(), [](const auto &t) { return t.has_value(); });
    if (stopTrials < kMinStopTrials || answered < kMinGoAnswers)
        return std::nullopt;
    const std::optional<double> at = goTimeAtStopRank(goTimes, stopTrials, failedStops);
    return at ? std::optional<double>(*at - ssdMs) : std::nullopt;
}

std::optional<double> integrationSsrtMeanSsd(const QList<std::optional<double>> &goTimes, int stopTrials,
                                             int failedStops, double meanSsdMs)
{
    const std::optional<double> at = goTimeAtStopRank(goTimes, stopTrials, failedStops);
    return at ? std::optional<double>(*at - meanSsdMs) : std::nullopt;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : m_timers(timers), m_clock(clock), m_random(random), m_run(timers, clock, onsets)
{
}

void Engine::cancel()
{
    m_run.cancel();
    for (int *t : {&m_ssdTimer, &m_blankTimer})
        if (*t) {
            m_timers.cancel(*t);
            *t = 0;
        }
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_settings = settings;
    m_tallies = {};
    m_openTrial = 0;
    m_ssd = stopTable(settings.difficulty).ssdMs;
    m_usedSsd.clear();
    m_changed = std::move(changed);
    const bool inhibitionScreen = settings.screen == Screen::Inhibition;
    const StopTable table = stopTable(settings.difficulty);
    auto fore = std::make_shared<int>(0);

    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    c.foreperiodMs = [fore] { return *fore; };
    c.responseWindowMsFor = [this, table, inhibitionScreen] {
        if (paradigm() == Paradigm::StopSignal)
            m_window = table.goWindowMs;
        else if (!inhibitionScreen)
            m_window = 1100;
        else
            m_window = m_settings.difficulty == QLatin1String("easy")   ? 1200
                       : m_settings.difficulty == QLatin1String("hard") ? 800
                                                                        : 1000;
        return m_window;
    };
    c.feedbackMsFor = [this, inhibitionScreen](int) {
        if (paradigm() == Paradigm::StopSignal)
            return inhibitionScreen ? 500 : 600;
        // Go/no-go: the stimulus stays to the window's end, then the pad is
        // blank for the interval before the next trial.
        const int rest = int(std::max<qint64>(0, trials()->onsetMs() + m_window - m_clock.nowMs()));
        const int interval = inhibitionScreen ? int(500 + 300 * m_random.next()) : int(600 + 400 * m_random.next());
        if (m_blankTimer)
            m_timers.cancel(m_blankTimer);
        m_blank = rest == 0;
        m_blankTimer = rest > 0 ? m_timers.singleShot(rest,
                                                      [this] {
                                                          m_blankTimer = 0;
                                                          m_blank = true;
                                                          if (m_changed)
                                                              m_changed();
                                                      })
                                : 0;
        return rest + interval;
    };
    rt::TrialEngine::Hooks h;
    h.draw = [this, fore, table, inhibitionScreen](int n) {
        m_stopShown = m_blank = false;
        const Paradigm p = paradigmOf(m_settings.mode, n);
        int wait = inhibitionScreen ? (n == 1 ? 800 : 0) : (p == Paradigm::GoNoGo && n == 1 ? 800 : 0);
        rt::DrawnTrial drawn;
        if (p == Paradigm::GoNoGo) {
            const bool go = m_random.next() < kGoShare;
            drawn = go ? rt::DrawnTrial{QStringLiteral("gng-go"), QStringLiteral("go"), kPress}
                       : rt::DrawnTrial{QStringLiteral("gng-nogo"), QStringLiteral("nogo"), QString()};
        } else {
            const bool stop = m_random.next() < table.stopProb;
            drawn = stop ? rt::DrawnTrial{QStringLiteral("ss-stop"), QStringLiteral("stop"), QString()}
                         : rt::DrawnTrial{QStringLiteral("ss-go"), QStringLiteral("go"), kPress};
            wait += inhibitionScreen ? int(600 + 400 * m_random.next()) : int(700 + 700 * m_random.next());
        }
        *fore = wait;
        return drawn;
    };
    h.changed = [this] {
        opened();
        if (m_changed)
            m_changed();
    };
    h.closed = [this](const rt::TrialRow &row, int mark) { closed(row, mark); };
    h.finished = std::move(finished);
    m_run.start(c, h);
}

void Engine::opened()
{
    const rt::TrialEngine *t = trials();
    if (!t || t->state() != rt::TrialEngine::State::Open || m_openTrial == t->trial())
        return;
    m_openTrial = t->trial();
    // A stop trial shows its stop signal a delay after the GO signal: the
    // difficulty's, or the staircase's.
    if (t->current().condition == QLatin1String("ss-stop")) {
        const int ssd = m_settings.ssdMode == SsdMode::Tracking ? m_ssd : stopTable(m_settings.difficulty).ssdMs;
        m_usedSsd.insert(t->trial(), ssd);
        m_ssdTimer = m_timers.singleShot(int(std::max<qint64>(0, t->onsetMs() + ssd - m_clock.nowMs())), [this] {
            m_ssdTimer = 0;
            m_stopShown = true;
            if (m_changed)
                m_changed();
        });
    }
}

void Engine::closed(const rt::TrialRow &row, int)
{
    // One outcome a trial: the pending stop signal goes with it.
    if (m_ssdTimer)
        m_timers.cancel(m_ssdTimer);
    m_ssdTimer = 0;
    const bool pressed = !row.response.isEmpty();
    if (row.condition == QLatin1String("ss-stop") && m_settings.ssdMode == SsdMode::Tracking)
        m_ssd = nextTrackingSsd(m_ssd, !pressed);
    if (isGo(row.condition))
        ++(pressed ? m_tallies.hits : m_tallies.misses);
    else
        ++(pressed ? m_tallies.falseAlarms : m_tallies.correctRejections);
}

QString Engine::view() const
{
    const rt::TrialEngine *t = trials();
    if (!t)
        return {};
    using S = rt::TrialEngine::State;
    if (paradigm() == Paradigm::StopSignal) {
        switch (t->state()) {
        case S::Open:
            return m_stopShown ? QStringLiteral("stop") : QStringLiteral("go");
        case S::Feedback:
            return QStringLiteral("feedback");
        default:
            return QStringLiteral("idle");
        }
    }
    if (t->state() == S::Open || (t->state() == S::Feedback && !m_blank))
        return t->current().stimulus;
    return {};
}

QString Engine::mark() const
{
    const rt::TrialEngine *t = trials();
    if (!t || t->state() != rt::TrialEngine::State::Feedback || paradigm() != Paradigm::StopSignal)
        return {};
    return t->mark() == rt::TrialEngine::Mark::Right ? QStringLiteral("right") : QStringLiteral("wrong");
}

double Engine::meanHitMs() const
{
    QList<double> hits;
    if (trials())
        for (const rt::TrialRow &r : trials()->log())
            if (isGo(r.condition) && r.rtMs)
                hits << *r.rtMs;
    return rt::mean(hits);
}

std::optional<double> Engine::ssrt() const
{
    if (!trials())
        return std::nullopt;
    QList<std::optional<double>> go;
    int stops = 0, failed = 0;
    for (const rt::TrialRow &r : trials()->log()) {
        if (!isStopParadigm(r.condition))
            continue;
        if (isGo(r.condition)) {
            go << r.rtMs;
        } else {
            ++stops;
            failed += r.response.isEmpty() ? 0 : 1;
        }
    }
    return integrationSsrt(go, stops, failed, stopTable(m_settings.difficulty).ssdMs);
}

StopMeasures Engine::stopMeasures() const
{
    StopMeasures m;
    if (!trials())
        return m;
    QList<std::optional<double>> go;
    double ssdSum = 0;
    for (const rt::TrialRow &r : trials()->log()) {
        if (!isStopParadigm(r.condition))
            continue;
        if (isGo(r.condition)) {
            go << r.rtMs;
            continue;
        }
        ++m.stopTrials;
        m.failedStops += r.response.isEmpty() ? 0 : 1;
        ssdSum += m_usedSsd.value(r.trial, stopTable(m_settings.difficulty).ssdMs);
    }
    if (m.stopTrials > 0) {
        m.meanSsdMs = ssdSum / m.stopTrials;
        m.pRespondSignal = double(m.failedStops) / m.stopTrials;
    }
    m.ssrt = integrationSsrtMeanSsd(go, m.stopTrials, m.failedStops, m.meanSsdMs);
    return m;
}

GameRecord Engine::record() const
{
    const Tallies &t = m_tallies;
    const double mean = meanHitMs();
    const int avg = int(roundHalfUp(mean));
    GameRecord r;
    r.timeSeconds = elapsedSeconds();
    r.errors = t.misses + t.falseAlarms;
    const auto addSsrt = [this](QJsonObject &d) {
        if (const auto s = ssrt())
            d.insert(QStringLiteral("ssrt_integration_ms"), roundHalfUp(*s));
        const StopMeasures m = stopMeasures();
        d.insert(QStringLiteral("ssd_mode"), ssdModeText(m_settings.ssdMode));
        d.insert(QStringLiteral("mean_ssd"), std::round(m.meanSsdMs * 10) / 10);
        d.insert(QStringLiteral("p_respond_signal"), std::round(m.pRespondSignal * 1000) / 1000);
        if (m.ssrt)
            d.insert(QStringLiteral("ssrt_integration"), roundHalfUp(*m.ssrt));
    };
    switch (m_settings.screen) {
    case Screen::GoNoGo:
        r.score = 10.0 * t.hits - 10.0 * t.falseAlarms;
        r.difficulty = QStringLiteral("%1 trials").arg(m_settings.trials);
        r.mode = QStringLiteral("classic");
        r.runTrials = m_settings.trials;
        r.details = QJsonObject{{QStringLiteral("hits"), t.hits},
                                {QStringLiteral("misses"), t.misses},
                                {QStringLiteral("falseAlarms"), t.falseAlarms},
                                {QStringLiteral("correctRej"), t.correctRejections},
                                {QStringLiteral("accuracy"), t.accuracyPercent()},
                                {QStringLiteral("avgRT"), avg}};
        break;
    case Screen::StopSignal: {
        r.score =
            std::max(0.0, roundHalfUp(50.0 * t.hits + 100.0 * t.correctRejections - 60.0 * r.errors - 0.1 * mean));
        r.difficulty = m_settings.difficulty;
        r.mode = QStringLiteral("%1t").arg(m_settings.trials);
        QJsonObject d{{QStringLiteral("mean_rt"), avg},
                      {QStringLiteral("hits"), t.hits},
                      {QStringLiteral("correct_stops"), t.correctRejections}};
        addSsrt(d);
        r.details = d;
        break;
    }
    case Screen::Inhibition: {
        // Stored under the paradigm played, never under the screen's id.
        r.gameType = m_settings.mode == Mode::Mixed ? QStringLiteral("inhibition_mixed") : modeText(m_settings.mode);
        r.score = 10.0 * t.hits + 5.0 * t.correctRejections - 12.0 * t.falseAlarms - 5.0 * t.misses;
        r.difficulty = m_settings.difficulty;
        r.mode = QStringLiteral("%1t").arg(m_settings.trials)
                 + (m_settings.mode == Mode::Mixed ? QStringLiteral("-mixed") : QString());
        QJsonObject d{{QStringLiteral("hits"), t.hits},
                      {QStringLiteral("misses"), t.misses},
                      {QStringLiteral("falseAlarms"), t.falseAlarms},
                      {QStringLiteral("correctRej"), t.correctRejections},
                      {QStringLiteral("accuracy"), t.accuracyPercent()},
                      {QStringLiteral("avgRT"), avg},
                      {QStringLiteral("mean_rt"), avg},
                      {QStringLiteral("submode"), modeText(m_settings.mode)}};
        if (m_settings.mode != Mode::GoNoGo)
            addSsrt(d);
        r.details = d;
        break;
    }
    }
    return r;
}

} // namespace kelvara::inhibition
