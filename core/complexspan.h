#pragma once
// The complex spans (operation span, reading span): each trial pairs a
// processing task (judge an equation, judge a sentence) with an item to
// keep (a letter, a word); after the set the items are typed back in order.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::cspan {

// The set sizes a run may have, and the default.
constexpr int kMinSet = 3;
constexpr int kMaxSet = 6;
constexpr int kDefaultSet = 4;
// easy up to 3 items, medium up to 5, hard above.
QString difficultyFor(int setSize);

// The recall as pieces: split at runs of blanks and commas (and
// semicolons for words), empty pieces dropped, upper-cased for letters or
// lower-cased for words; composed forms first, so that a letter typed with
// a combining mark matches its precomposed form.
enum class Case { Upper, Lower };
QStringList recallPieces(const QString &text, Case c, bool semicolons);
struct RecallScore {
    int correct = 0;
    int wrong = 0;
};
// Piece p against expected item p; a missing piece is wrong, extra pieces
// are ignored, order matters.
RecallScore scoreRecall(const QStringList &expected, const QStringList &pieces);

// The letter sets: Cyrillic for a Russian interface, Latin for any other
// (a keyboard of that language has Latin letters).
const QStringList &latinLetters();
const QStringList &cyrillicLetters();
const QStringList &lettersFor(const QString &language);

struct Equation {
    int a = 0, b = 0;
    bool plus = true;
    int result = 0; // the true result
    int shown = 0;  // the result shown
    bool correct() const { return shown == result; }
    // "7 - 9 = -2"
    QString text() const;
};
// Operands 1-9 from U each, "+" when a further U < 0.5, the true result
// shown when another U < 0.5, else off by 1-3 (magnitude from U, then the
// sign: down when a last U < 0.5).
Equation drawEquation(RandomSource &random);

// The clock of a run: its start, the elapsed seconds refreshed every
// 100 ms and fixed at the end, and the onset of the stimulus on screen
// (stamped at the frame that shows it).
class RunTimes {
public:
    double elapsedSeconds() const { return m_elapsed; }

protected:
    RunTimes(TimerHost &timers, MonotonicClock &clock, rt::OnsetSource *onsets)
        : m_timers(timers), m_clock(clock), m_onsets(onsets)
    {
    }
    void startTimes(std::function<void()> changed);
    void stopTimes();
    void stampOnset();
    // A row of the per-trial record for an answer given at `atMs`, timed
    // from the onset of what it answers.
    rt::TrialRow row(int trial, const QString &condition, const QString &stimulus, const QString &want,
                     const QString &got, bool correct, qint64 atMs) const;
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    rt::OnsetSource *m_onsets;

private:
    qint64 m_startMs = 0, m_onsetMs = 0;
    double m_elapsed = 0;
    int m_tick = 0;
    int m_stamp = 0;
};

// The operation span's run: an equation until judged, its mark for 350 ms,
// a letter for 1100 ms, N times; then the recall.
class OspanEngine : public RunTimes {
public:
    enum class Stage { Idle, Equation, Letter, Recall, Done };
    OspanEngine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    void start(int setSize, QStringList letters, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // "Correct" (true) or "Incorrect" (false) for the equation shown.
    bool judge(bool saysCorrect, qint64 atMs);
    bool check(const QString &text, qint64 atMs);

    Stage stage() const { return m_stage; }
    int setSize() const { return m_n; }
    int trial() const { return m_trial; }
    const Equation &equation() const { return m_eq; }
    // Whether the last judgment was right, while its mark shows.
    std::optional<bool> mark() const { return m_mark; }
    QString letter() const { return m_presented.value(m_presented.size() - 1); }
    const QStringList &presented() const { return m_presented; }
    const QStringList &letters() const { return m_letters; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    RecallScore recall() const { return m_recall; }
    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void showEquation();
    void changed();
    RandomSource &m_random;
    std::function<void()> m_changed, m_finished;
    Stage m_stage = Stage::Idle;
    int m_n = kDefaultSet;
    int m_trial = 0;
    Equation m_eq;
    std::optional<bool> m_mark;
    QStringList m_letters, m_presented;
    int m_hits = 0, m_errors = 0;
    RecallScore m_recall;
    QList<int> m_pending;
    QList<rt::TrialRow> m_log;
};

// The reading span's run: N sentences, each judged (no feedback, the next
// follows at once), then the recall of their words.
class ReadingSpanEngine : public RunTimes {
public:
    struct Item {
        QString sentence;
        bool ok = false;
        QString word;
    };
    enum class Stage { Idle, Reading, Recall, Done };
    ReadingSpanEngine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    // `pool`: every sentence; a shuffle picks N of them, none twice.
    void start(int setSize, QList<Item> pool, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    bool judge(bool makesSense, qint64 atMs);
    bool check(const QString &text, qint64 atMs);

    Stage stage() const { return m_stage; }
    int setSize() const { return m_n; }
    int trial() const { return m_trial; }
    const Item &current() const { return m_items[std::min<qsizetype>(m_trial, m_items.size() - 1)]; }
    QStringList expectedWords() const;
    int judgments() const { return m_judged; }
    RecallScore recall() const { return m_recall; }
    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void changed();
    RandomSource &m_random;
    std::function<void()> m_changed, m_finished;
    Stage m_stage = Stage::Idle;
    int m_n = kDefaultSet;
    int m_trial = 0;
    QList<Item> m_items;
    int m_judged = 0;
    RecallScore m_recall;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::cspan
