#pragma once
// The arrow flanker task: a centre arrow between four flankers that point
// the same way (congruent), the other way (incongruent) or are dashes
// (neutral); the answer is the centre's direction. Measures the flanker
// effect, incongruent minus congruent mean correct time.
#include "core/conflicttask.h"

namespace kelvara::flanker {

using conflict::isDifficulty;
using conflict::kMaxTrials;
using conflict::kMinTrials;
using conflict::Settings;

// One trial: the centre ("left"/"right"), its kind, and the row as shown
// ('<', '>' or '-' for each of the five places).
struct Trial {
    QString center;
    QString kind;
    QString row;
};
// Draws a trial: the centre from one U, the kind from a fresh U by the
// difficulty's cumulative shares.
Trial drawTrial(const QString &difficulty, RandomSource &random);

class Engine : public conflict::Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    // Score by hits, errors and the mean time; the flanker effect beside it.
    GameRecord record() const override;
};

} // namespace kelvara::flanker
