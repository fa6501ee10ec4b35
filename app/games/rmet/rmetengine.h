#pragma once
// The eyes test: pictures of the eye region of a face, each with four words
// for mental states in the interface language; the player picks the word
// that fits. QtCore only.
#include "core/choiceplay.h"
#include <QStringList>

namespace kelvara::rmet {

constexpr int kItems = 18;
constexpr int kFaces = 3;
constexpr int kNextMs = 800;

struct Trial {
    int item = 0; // index in the item table
    int face = 0; // which of the item's three pictures
};

// N of the 18 items (shuffled, the first N kept), each with a face drawn
// uniformly from the three.
QList<Trial> draw(int n, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets = nullptr);
    ~Engine();
    void start(QList<Trial> trials, const QString &language, std::function<void()> changed,
               std::function<void()> finished);
    void cancel();
    // Option i of the item shown, answered at `atMs`; false once the item
    // has its answer.
    bool answer(int option, qint64 atMs);

    bool running() const { return m_play.running(); }
    int index() const { return m_index; }
    int count() const { return int(m_trials.size()); }
    const Trial &trial() const { return m_trials[m_index]; }
    const QStringList &options() const { return m_options; }
    // The option chosen (−1 before an answer) and the right one.
    int chosen() const { return m_chosen; }
    int rightOption() const { return m_right; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    // The mean time of the right answers, rounded (0 when none).
    qint64 meanRtMs() const;
    double accuracy() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void show();
    MonotonicClock &m_clock;
    ChoicePlay m_play;
    RandomSource &m_random;
    OnsetMark m_onset;
    QString m_language;
    QList<Trial> m_trials;
    int m_index = 0;
    QStringList m_options;
    int m_right = 0, m_chosen = -1;
    qint64 m_startMs = 0;
    int m_hits = 0, m_errors = 0;
    QList<qint64> m_rightTimes;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::rmet
