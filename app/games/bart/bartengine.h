#pragma once
// The balloon analogue risk task: each pump of a balloon adds a cent to a
// pending amount that a burst loses; cashing banks it and ends the balloon.
// Each balloon bursts at a hidden pump count drawn uniformly up to the
// difficulty's largest. The measure of risk taking is the mean number of
// pumps on the balloons that did not burst.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include "core/seams.h"
#include <functional>

namespace kelvara::bart {

inline constexpr int kPopMs = 1200;
inline constexpr int kCashMs = 800;
inline constexpr int kDefaultBalloons = 15;

// The largest burst point: 64, 32 or 16.
int maxPumps(const QString &difficulty);
// The chance that the next pump bursts a balloon that survived `pumps`.
double burstRisk(int maxPumps, int pumps);

struct Settings {
    QString difficulty = QStringLiteral("medium");
    int balloons = kDefaultBalloons;
};

struct Balloon {
    int pumps = 0;
    bool popped = false;
};

class Engine {
public:
    enum class Feedback { None, Pop, Cash };
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random);

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // False when ignored (burst, feedback shown, or nothing to cash).
    bool pump(qint64 atMs);
    bool cash(qint64 atMs);

    const Settings &settings() const { return m_settings; }
    int balloon() const { return m_balloon; }
    int bank() const { return m_bank; }
    int pumps() const { return m_pumps; }
    int pending() const { return m_pending; }
    bool popped() const { return m_popped; }
    Feedback feedback() const { return m_feedback; }
    // The burst risk of the next pump of the current balloon.
    double risk() const { return burstRisk(maxPumps(m_settings.difficulty), m_pumps); }
    const QList<Balloon> &history() const { return m_history; }
    int poppedCount() const;
    // The mean pumps of the balloons that did not burst, to one decimal
    // (0 when every one burst).
    double adjustedAveragePumps() const;
    bool running() const { return m_play.running(); }
    GameRecord record() const;
    // One row per balloon: its burst point, the pumps made, burst or cashed,
    // and how long it took.
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void newBalloon();
    void end(bool popped, qint64 atMs);
    void next();
    ChoicePlay m_play;
    RandomSource &m_random;
    Settings m_settings;
    int m_balloon = 1;
    int m_bank = 0;
    int m_burstAt = 1;
    int m_pumps = 0;
    int m_pending = 0;
    bool m_popped = false;
    Feedback m_feedback = Feedback::None;
    QList<Balloon> m_history;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::bart
