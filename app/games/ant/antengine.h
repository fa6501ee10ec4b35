#pragma once
// The attention network test: a cue (none, centre, double or spatial), then
// an arrow above or below the fixation between congruent, incongruent or
// neutral flankers; the answer is the centre arrow's direction. Measures
// the alerting, orienting and executive scores.
#include "core/conflicttask.h"

namespace kelvara::ant {

struct Trial {
    QString cue;  // none, center, double, spatial
    QString pos;  // top, bottom
    QString dir;  // left, right
    QString cong; // congruent, incongruent, neutral
};
// Each drawn uniformly, in that order.
Trial drawTrial(RandomSource &random);

class Engine : public conflict::Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    // The network scores, rounded; a difference against a condition with no
    // correct trial is 0.
    double alerting() const;
    double orienting() const;
    double executive() const;
    GameRecord record() const override;
    double cardScore() const override;

private:
    // The correct times where `part` (cue or congruence) is `value`, and
    // their mean (none without such a trial).
    QList<double> timesWhere(int part, const QString &value) const;
    std::optional<double> meanWhere(int part, const QString &value) const;
    double differenceOf(int part, const QString &a, const QString &b) const;
};

} // namespace kelvara::ant
