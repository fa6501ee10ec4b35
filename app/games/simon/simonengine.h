#pragma once
// The Simon task: a blue or red square left or right of the centre; blue is
// answered with the left button and red with the right, wherever the square
// is. Trials where the square's side is the answer's side are congruent.
// Measures the Simon effect, incongruent minus congruent mean correct time.
#include "core/conflicttask.h"

namespace kelvara::simon {

using conflict::Settings;

struct Trial {
    QString color;    // "blue" or "red"
    QString position; // "left" or "right"
    QString kind;     // "congruent" or "incongruent"
    QString answer;   // the colour's side
};
// The colour from one U, then incongruent when a fresh U is below the
// difficulty's share (easy 0.4, medium 0.55, hard 0.7).
Trial drawTrial(const QString &difficulty, RandomSource &random);

class Engine : public conflict::Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    // The stored record: its score also takes 0.3 ms per ms of a positive
    // Simon effect (the result card's score leaves that term out).
    GameRecord record() const override;
};

} // namespace kelvara::simon
