#pragma once
// Eye gymnastics: a programme of timed steps in which a dot leads the eyes
// over a stage (directions, smooth pursuit, circle, figure eight,
// convergence), with a far-focus and a palming pause. Positions are pure
// functions of the time within the step, so the stage can be drawn at every
// frame. QtCore only.
#include <QList>
#include <QString>

namespace kelvara::eyegym {

enum class Pattern { Directions, Horizontal, Vertical, Circle, Figure8, Focus, Converge, Palming };

struct Step {
    QString key;
    Pattern pattern;
    int baseSeconds;
    QString instructionKey;
};

// The eight steps in programme order.
const QList<Step> &steps();

enum class Mode { Full, Pursuit, Focus, Relax };

struct Settings {
    double scale = 1.0; // 0.4, 1 or 1.7
    double speed = 1.0; // 0.7, 1 or 1.4
    Mode mode = Mode::Full;
};

struct PlannedStep {
    Step step;
    int seconds = 0;
};

// The mode's steps in order, each lasting max(8, round(base × scale × m))
// seconds (m: 4 for palming alone, 2.5 for the focus pair, else 1).
QList<PlannedStep> programme(const Settings &settings);
int totalSeconds(const QList<PlannedStep> &programme);

// Where the programme is at `elapsed` seconds: the step, the seconds since
// its start and the share of it done (the last step at 1 from the end on).
struct Position {
    int step = 0;
    double secondsIn = 0;
    double progress = 0;
};
Position locate(const QList<PlannedStep> &programme, double elapsed);

// The dot on a stage of the given size: its centre, its diameter, and
// whether the step shows one at all.
struct Dot {
    double x = 0, y = 0, size = 0;
    bool shown = false;
};
Dot dotAt(Pattern pattern, double progress, double secondsIn, double speed, double width, double height);

} // namespace kelvara::eyegym
