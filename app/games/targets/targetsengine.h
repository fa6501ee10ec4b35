#pragma once
// Targets: a speeded detection game with levels and lives. Each display is
// one circle and two squares in colours drawn from a palette of seven; the
// player presses when the display is a target and withholds otherwise.
// `field`: at least two of the three colours are equal. `joker`: a square
// has the previous display's circle colour. Ten displays a level, ten
// levels of shrinking time limits; points reward fast hits at high levels.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::targets {

enum class Rule { Field, Joker };
Rule ruleFromText(const QString &text);
QString ruleText(Rule rule);

constexpr int kPaletteSize = 7;
constexpr int kLevels = 10;
constexpr int kTrialsPerLevel = 10;
int timeLimitMs(int level);
int bonusLives(int level);

struct Settings {
    Rule rule = Rule::Field;
    int startLevel = 1;
};

// One display: palette indices of the circle and the two squares.
struct Display {
    int circle = 0;
    int square1 = 0;
    int square2 = 0;
};
bool isTarget(Rule rule, const Display &d, int previousCircle);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
        : m_random(random), m_run(timers, clock, onsets)
    {
    }
    // Starts the displays: the first comes 500 ms later.
    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_run.cancel(); }
    // A press on the target button.
    bool press(qint64 atMs) { return m_run.respond(QStringLiteral("target"), atMs); }

    const rt::TrialEngine *trials() const { return m_run.engine(); }
    const Settings &settings() const { return m_settings; }
    int level() const { return m_level; }
    int score() const { return m_score; }
    int lives() const { return m_lives; }
    int doneInLevel() const { return m_doneInLevel; }
    const Display &display() const { return m_display; }
    // The circle colour of the display before this one (-1: none).
    int previousCircle() const { return m_shownPrevious; }
    bool currentIsTarget() const { return m_target; }
    bool gameOver() const { return m_gameOver; }
    GameRecord record() const;

private:
    rt::DrawnTrial draw();
    void closed(int mark, std::optional<double> rt);
    RandomSource &m_random;
    rt::TrialRun m_run;
    Settings m_settings;
    Display m_display;
    int m_level = 1;
    int m_score = 0;
    int m_lives = 0;
    int m_doneInLevel = 0;
    int m_previousCircle = -1;
    int m_shownPrevious = -1;
    bool m_target = false;
    bool m_gameOver = false;
    int m_feedbackMs = 0;
    bool m_first = true;
};

} // namespace kelvara::targets
