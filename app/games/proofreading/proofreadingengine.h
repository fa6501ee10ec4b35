#pragma once
// Proofreading: a grid of characters drawn from one script, in which the
// player taps every cell holding either of two target characters. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>
#include <QSet>
#include <QStringList>

namespace kelvara::proofreading {

// The row and column buttons, and the grid a play opens with.
inline const QList<int> kRowChoices{10, 12, 15, 18};
inline const QList<int> kColumnChoices{8, 10, 12, 16};
constexpr int kDefaultRows = 14;
constexpr int kDefaultColumns = 12;
// How long a wrongly tapped cell shows red.
constexpr int kFlashMs = 350;
// Draws of a grid without any target before one cell is made a target.
constexpr int kMaxDraws = 64;

// The characters of a script id, or of `digits`; empty for anything else.
QStringList characters(const QString &script);

struct Grid {
    int rows = 0, cols = 1;
    QStringList cells; // row by row
    QString first, second;
    QList<int> targets; // every cell holding either target, ascending
};

// R × C cells drawn uniformly from `chars` (two or more characters), and
// two different targets. A grid in which neither target occurs could never
// be finished: it is drawn again, and after kMaxDraws such grids one random
// cell takes the first target.
Grid draw(const QStringList &chars, int rows, int cols, RandomSource &random);

class Engine {
public:
    enum class Tap { Ignored, Found, Wrong };

    Engine(TimerHost &timers, MonotonicClock &clock) : m_timers(timers), m_play(&timers, clock) {}
    ~Engine() { cancel(); }
    void start(Grid grid, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // A tap on a cell at `atMs`: a found cell (or one off the grid) is
    // ignored, a target cell is found (the last one ends the play), any
    // other cell is an error and flashes.
    Tap tap(int cell, qint64 atMs);

    bool running() const { return m_play.running(); }
    const Grid &grid() const { return m_grid; }
    bool isFound(int cell) const { return m_found.contains(cell); }
    int foundCount() const { return int(m_found.size()); }
    // The cell showing red, or −1.
    int flashing() const { return m_flash; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    TimerHost &m_timers;
    ChoicePlay m_play;
    Grid m_grid;
    QSet<int> m_found;
    int m_flash = -1;
    int m_flashTimer = 0;
    int m_errors = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::proofreading
