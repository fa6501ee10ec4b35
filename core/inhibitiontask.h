#pragma once
// Response inhibition: go/no-go (a green pad to press, a red one to hold)
// and the stop signal (press GO at once, unless a stop signal follows after
// a fixed delay). One run on the kit's trial engine plays either paradigm
// or both in turn; the three screens that use it differ in their timings
// and records.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::inhibition {

enum class Paradigm { GoNoGo, StopSignal };
enum class Mode { GoNoGo, StopSignal, Mixed };
// Which screen runs the trials: its timings and record.
enum class Screen { GoNoGo, StopSignal, Inhibition };

struct StopTable {
    double stopProb;
    int ssdMs;
    int goWindowMs;
};
// easy, medium, hard; any other text is medium.
StopTable stopTable(const QString &difficulty);
bool isDifficulty(const QString &text);
QString modeText(Mode mode); // go_no_go, stop_signal, mixed

// How the stop-signal delay is set: the difficulty's fixed delay on every
// stop trial, or a staircase that starts there and follows the player.
enum class SsdMode { Fixed, Tracking };
QString ssdModeText(SsdMode mode); // fixed, tracking
// The staircase: a successful stop lengthens the next delay by one step, a
// failed stop shortens it by one, within [kSsdMinMs, kSsdMaxMs].
inline constexpr int kSsdStepMs = 50;
inline constexpr int kSsdMinMs = 50;
inline constexpr int kSsdMaxMs = 900;
int nextTrackingSsd(int ssdMs, bool stopped);

struct Settings {
    Screen screen = Screen::GoNoGo;
    Mode mode = Mode::GoNoGo;
    QString difficulty = QStringLiteral("medium");
    int trials = 30;
    SsdMode ssdMode = SsdMode::Fixed;
};

// The paradigm of trial n (1-based): mixed runs alternate, go/no-go first.
Paradigm paradigmOf(Mode mode, int trial);

struct Tallies {
    int hits = 0, misses = 0, falseAlarms = 0, correctRejections = 0;
    int accuracyPercent() const;
};

// The stop-signal reaction time by the integration method with go
// omissions replaced by the slowest go time: the go times sorted, the one
// at rank ceil(p × n) (p the share of stop trials answered, n the go
// trials) less the stop-signal delay. None without at least 5 stop trials,
// 10 go trials with an answer, and some but not all stops answered.
std::optional<double> integrationSsrt(const QList<std::optional<double>> &goTimes, int stopTrials, int failedStops,
                                      double ssdMs);

// The integration method as Verbruggen et al. (2019) recommend it: go
// omissions take the slowest go time; the go times sorted, the nth where
// n = ceil(p × number of go trials), p the share of stop trials answered
// (p(respond|signal)), less the mean stop-signal delay. None without a go
// answer, or when p is 0 or 1 (no such rank tells the stopping time).
std::optional<double> integrationSsrtMeanSsd(const QList<std::optional<double>> &goTimes, int stopTrials,
                                             int failedStops, double meanSsdMs);

// The stop trials of a run as the stop-signal measures read them.
struct StopMeasures {
    int stopTrials = 0;
    int failedStops = 0;
    double meanSsdMs = 0;      // 0 without a stop trial
    double pRespondSignal = 0; // failed / stop trials, 0 without one
    std::optional<double> ssrt;
};

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // A press on the pad or the GO button.
    bool press(qint64 atMs) { return m_run.respond(QStringLiteral("press"), atMs); }

    const Settings &settings() const { return m_settings; }
    const rt::TrialEngine *trials() const { return m_run.engine(); }
    Paradigm paradigm() const { return paradigmOf(m_settings.mode, std::max(1, trials() ? trials()->trial() : 1)); }
    // Go/no-go: "go", "nogo" or "" (blank). Stop signal: "idle", "go",
    // "stop" or "feedback".
    QString view() const;
    // The last outcome while its feedback shows: "right", "wrong" or "".
    QString mark() const;
    const Tallies &tallies() const { return m_tallies; }
    double meanHitMs() const;
    double elapsedSeconds() const { return m_run.elapsedSeconds(); }
    std::optional<double> ssrt() const;
    StopMeasures stopMeasures() const;
    // The delay the next stop trial will use.
    int nextSsdMs() const { return m_ssd; }
    GameRecord record() const;

private:
    void opened();
    void closed(const rt::TrialRow &row, int mark);
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::TrialRun m_run;
    Settings m_settings;
    Tallies m_tallies;
    bool m_stopShown = false;
    bool m_blank = false;
    int m_openTrial = 0;
    int m_window = 0;
    int m_ssdTimer = 0;
    int m_blankTimer = 0;
    // The delay of the next stop trial, and the one each stop trial used
    // (by trial number).
    int m_ssd = 0;
    QMap<int, int> m_usedSsd;
    std::function<void()> m_changed;
};

} // namespace kelvara::inhibition
