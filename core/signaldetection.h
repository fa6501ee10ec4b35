#pragma once
// Signal detection measures of a yes/no task: the corrected hit and
// false-alarm rates and d′ = z(hit rate) − z(false-alarm rate).
#include <QtGlobal>

namespace kelvara::sdt {

// The inverse of the standard normal distribution function by Acklam's
// rational approximation: break points 0.02425 and 0.97575, no refinement
// step. p outside (0, 1) gives ±infinity.
double inverseNormal(double p);

struct Counts {
    int hits = 0, misses = 0, falseAlarms = 0, correctRejections = 0;
};

// (h + 0.5) / (h + m + 1) when there was a target, else 0.5; the same for
// false alarms over non-targets. The correction keeps both rates off 0 and 1.
double hitRate(const Counts &c);
double falseAlarmRate(const Counts &c);
// d′ rounded to 2 decimals (halves up).
double dPrime(const Counts &c);
// Per cent of right decisions, rounded; 0 without a judged trial.
int accuracyPercent(const Counts &c);

} // namespace kelvara::sdt
