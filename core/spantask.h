#pragma once
// The span tasks (digit span, Corsi blocks, spatial span): a sequence of
// the current length L is shown item by item, then recalled; a correct
// recall raises L by one, a failure repeats L with a new sequence. The run
// ends after two failures (counted per game) or when the longest sequence
// has been recalled. The measure is the span: the longest L recalled.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::span {

enum class Kind { Digits, Corsi, Spatial };
enum class Stage { Idle, Showing, Recall, Done };
enum class Feedback { None, Right, Wrong };

struct Settings {
    Kind kind = Kind::Digits;
    bool backward = false;
    int startLength = 4;
    int grid = 4; // spatial: n × n cells
};

// The longest sequence a game has: 12 digits, 9 blocks, n² cells.
int maxLength(const Settings &s);
// How many items a sequence draws from: 10 digits, 9 blocks, n² cells.
int itemCount(const Settings &s);

struct Timing {
    int firstMs; // when the first item lights
    int stepMs;  // from one item to the next
    int litMs;   // how long an item stays lit
    int openMs;  // after the tick that follows the last item, the recall opens
};
Timing timingOf(Kind kind);
// When the recall of a sequence of length L opens, from its start.
int recallOpensAtMs(Kind kind, int length);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // Digits: the typed text keeps its digits only, at most L of them; the
    // full answer is checked 250 ms later. Returns the text kept.
    QString type(const QString &text, qint64 atMs);
    // Blocks and cells: a tap is compared at once with the item expected
    // at its place; false when it is not taken now.
    bool tap(int item, qint64 atMs);

    const Settings &settings() const { return m_settings; }
    Stage stage() const { return m_stage; }
    Feedback feedback() const { return m_feedback; }
    // The current length; for digits it is also the next run's start.
    int length() const { return m_length; }
    // The item lit now, or -1.
    int lit() const { return m_lit; }
    const QList<int> &sequence() const { return m_sequence; }
    // The recall in order of answer: typed digits or tapped items.
    QString typed() const { return m_typed; }
    const QList<int> &taps() const { return m_taps; }
    // The expected answer: the sequence, reversed when backward.
    QList<int> expected() const;
    int bestSpan() const { return m_best; }
    int errors() const { return m_errors; }
    int round() const { return m_round; }
    int correctRounds() const { return m_correct; }
    double elapsedSeconds() const { return m_elapsed; }

    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void present();
    void judge(bool correct, qint64 atMs);
    void end();
    void changed();
    int after(int ms, TimerHost::Callback cb);

    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::OnsetSource *m_onsets;
    std::function<void()> m_changed, m_finished;
    Settings m_settings;
    Stage m_stage = Stage::Idle;
    Feedback m_feedback = Feedback::None;
    QList<int> m_sequence;
    QString m_typed;
    QList<int> m_taps;
    int m_length = 0;
    int m_lit = -1;
    int m_best = 0;
    int m_errors = 0;
    int m_consecutive = 0;
    int m_round = 1;
    int m_correct = 0;
    bool m_checking = false;
    bool m_ending = false;
    qint64 m_startMs = 0;
    qint64 m_openMs = 0;
    double m_elapsed = 0;
    QList<int> m_pending;
    int m_tick = 0;
    int m_stamp = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::span
