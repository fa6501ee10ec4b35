#pragma once
// Spatial cueing: an arrow cue (or a neutral "+") flashes for 100 ms, and
// 200 ms after its onset a dot appears left or right; the answer is the
// dot's side. Most cues point to it, some the other way. Measures the
// validity effect, invalid minus valid mean correct time.
#include "core/conflicttask.h"

namespace kelvara::posner {

struct Trial {
    QString cue;      // "left", "right" or "none"
    QString side;     // "left" or "right"
    QString validity; // "valid", "invalid" or "neutral"
};
// Validity by the difficulty's valid share (neutral 0.15 after it), then
// the side from a fresh U.
Trial drawTrial(const QString &difficulty, RandomSource &random);

class Engine : public conflict::Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    // round(mean invalid − mean valid); 0 when either has no correct trial.
    double validityEffect() const;
    GameRecord record() const override;
};

} // namespace kelvara::posner
