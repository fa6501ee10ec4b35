#pragma once
// N-back: a 3×3 grid lights one cell a trial; the player reports a match
// when the lit position is the one N trials back. In dual mode a consonant
// is also said (and shown) each trial and a second button reports a letter
// match. Every trial lasts 1800 ms (700 ms lit) and takes answers all along;
// an unanswered trial is judged when it closes. The first N trials are a
// warm-up without answers. Measures d′ per stream.
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include "core/signaldetection.h"
#include <functional>

namespace kelvara::nback {

struct Settings {
    int depth = 1;
    int trials = 20;
    bool dual = false;
};

constexpr int kMinDepth = 1;
constexpr int kMaxDepth = 4;
constexpr int kMinTrials = 5;
constexpr int kMaxTrials = 100;
constexpr int kCells = 9;
constexpr int kLeadInMs = 600;
constexpr int kLitMs = 700;
constexpr int kTrialMs = 1800;
// The share of scorable trials that copy the item N back.
constexpr double kCopyShare = 0.3;

// The ten consonants, in their order.
const QStringList &letters();

enum class Stream { Position = 0, Letter = 1 };

// The item of trial n of a stream with k values: on a scorable trial a copy
// of the item N back with probability 0.3, else a fresh draw that is drawn
// again while it repeats that item and a further U is below 0.5.
int drawItem(const QList<int> &items, int n, int depth, int k, RandomSource &random);

class Engine {
public:
    // `speak` says a letter aloud (dual mode, at each onset).
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets,
           std::function<void(const QString &)> speak);

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // A press for a stream; false when it did not count (warm-up trial,
    // already answered, no trial running).
    bool respond(Stream stream, qint64 atMs);

    const Settings &settings() const { return m_settings; }
    // The trial shown, from 0; -1 before the first.
    int trialIndex() const { return m_index; }
    bool lit() const { return m_lit; }
    int position() const { return m_index >= 0 ? m_positions.value(m_index, -1) : -1; }
    QString letter() const;
    bool scorable() const { return m_index >= m_settings.depth; }
    bool answered(Stream stream) const { return m_answered[int(stream)]; }
    const sdt::Counts &counts(Stream stream) const { return m_counts[int(stream)]; }
    double elapsedSeconds() const { return m_elapsed; }
    bool running() const { return m_running; }
    // Whether the current trial is a target of the stream.
    bool isTarget(Stream stream) const;

    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void beginTrial(int n);
    void closeTrial();
    void end();
    qint64 trialStartMs(int n) const { return m_startMs + kLeadInMs + qint64(kTrialMs) * n; }
    int after(qint64 atMs, TimerHost::Callback cb);
    void changed();

    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::OnsetSource *m_onsets;
    std::function<void(const QString &)> m_speak;
    std::function<void()> m_changed, m_finished;
    Settings m_settings;
    QList<int> m_positions, m_letters;
    int m_index = -1;
    bool m_lit = false;
    bool m_running = false;
    bool m_answered[2] = {false, false};
    std::optional<double> m_rt[2];
    sdt::Counts m_counts[2];
    qint64 m_startMs = 0;
    qint64 m_onsetMs = 0;
    double m_elapsed = 0;
    int m_timer = 0;
    int m_darkTimer = 0;
    int m_stamp = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::nback
