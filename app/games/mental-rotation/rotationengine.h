#pragma once
// Mental rotation with block figures: a reference figure of unit cubes and
// three or four options, one of them the same figure turned by quarter
// turns, the others its mirror image or other figures; and the measures of
// a play (hits, errors, the angle–response slope). QtCore only.
#include "core/choiceplay.h"
#include <QList>
#include <QString>

namespace kelvara::mrot {

struct Cube {
    int x = 0, y = 0, z = 0;
    bool operator==(const Cube &) const = default;
};
using Figure = QList<Cube>;

// The twelve figures, numbered 1–12 in the docs (index 0–11 here).
const QList<Figure> &library();

Figure normalised(const Figure &f);
// The cubes of the normalised figure as "x,y,z", sorted as text, joined
// with "|".
QString key(const Figure &f);
enum class Axis { X, Y, Z };
// A quarter turn: about x (x, −z, y); about y (z, y, −x); about z (−y, x, z).
Figure turned(const Figure &f, Axis axis, int quarterTurns = 1);
Figure mirrored(const Figure &f);
// Whether some i turns about x, then j about y, then k about z make the
// keys equal.
bool sameUpToRotation(const Figure &a, const Figure &b);
// Whether the figure cannot be turned into its mirror image.
bool chiral(const Figure &f);

struct Difficulty {
    QString id;
    int minCubes, maxCubes;
    QList<Axis> axes;
    int options;
    double composite; // chance of a further turn
};
// easy, medium, hard; an unknown id reads as easy.
const Difficulty &difficulty(const QString &id);
bool isDifficulty(const QString &id);

struct Option {
    Figure shape;
    bool match = false;
    bool mirror = false; // a mirror distractor
    int angleSum = 0;
};
struct Problem {
    Figure base;
    QList<Option> options;
    int correct = 0;
};
constexpr int kMaxDistractorAttempts = 50;
Problem generate(const Difficulty &d, RandomSource &random);

// The least-squares slope of time on angle (ms per degree), to two
// decimals; 0 with fewer than two pairs or one angle only.
struct Answer {
    int angle = 0;
    double rtMs = 0;
};
double slope(const QList<Answer> &right);

constexpr int kFeedbackMs = 700;

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets = nullptr)
        : m_play(&timers, clock), m_random(random), m_onset(clock, onsets)
    {
    }
    void start(const QString &difficulty, int trials, std::function<void()> changed, std::function<void()> finished);
    void cancel()
    {
        m_onset.cancel();
        m_play.cancel();
    }
    // Option i at `atMs`, timed from the frame that showed the problem;
    // false during the feedback.
    bool answer(int option, qint64 atMs);

    bool running() const { return m_play.running(); }
    int trial() const { return m_trial; }
    int trials() const { return m_trials; }
    const Problem &problem() const { return m_problem; }
    // The option answered in the feedback (−1: none) and whether it was right.
    int feedbackOption() const { return m_feedback; }
    bool feedbackRight() const { return m_feedbackRight; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    const QList<Answer> &rightAnswers() const { return m_right; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void next();
    ChoicePlay m_play;
    RandomSource &m_random;
    OnsetMark m_onset;
    const Difficulty *m_difficulty = nullptr;
    int m_trials = 10, m_trial = 0;
    Problem m_problem;
    int m_feedback = -1;
    bool m_feedbackRight = false;
    int m_hits = 0, m_errors = 0;
    QList<Answer> m_right;
    QList<rt::TrialRow> m_log;
};

// max(0, 100 hits − 30 errors − ⌊elapsed⌋).
int score(int hits, int errors, double elapsedSeconds);

} // namespace kelvara::mrot
