/*
 * Turns the four outcome counts of a yes/no task into rates, d′ and a percentage. dPrime takes
 * both corrected rates, passes them through inverseNormal and rounds the difference. The functions
 * keep no state, and empty counts give fixed results: rates of 0.5, hence a d′ of 0.
 */
#include "signaldetection.h"
#include "progressseams.h"
#include <cmath>
#include <limits>

namespace kelvara::sdt {

double inverseNormal(double p)
{
    static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                               1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                               6.680131188771972e+01, -1.328068155288572e+01};
    static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                               -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                               3.754408661907416e+00};
    constexpr double low = 0.02425, high = 1 - low;
    // Written as a negation so that NaN, which fails every comparison, also ends here.
    if (!(p > 0))
        return -std::numeric_limits<double>::infinity();
    if (!(p < 1))
        return std::numeric_limits<double>::infinity();
    if (p < low) {
        const double q = std::sqrt(-2 * std::log(p));
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5])
               / ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    if (p <= high) {
        const double q = p - 0.5;
        const double r = q * q;
        return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q
               / (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    }
    // The upper tail mirrors the lower one: p = 0.99 gives the negated result of 0.01.
    const double q = std::sqrt(-2 * std::log(1 - p));
    return -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5])
           / ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
}

double hitRate(const Counts &c)
{
    const int targets = c.hits + c.misses;
    // Ten hits of ten give 10.5 / 11, about 0.955, so inverseNormal stays finite.
    return targets > 0 ? (c.hits + 0.5) / (targets + 1) : 0.5;
}

double falseAlarmRate(const Counts &c)
{
    const int others = c.falseAlarms + c.correctRejections;
    return others > 0 ? (c.falseAlarms + 0.5) / (others + 1) : 0.5;
}

double dPrime(const Counts &c)
{
    // Scaled by 100 to round at two decimals: 1.234 becomes 123.4, then 123, then 1.23.
    return roundHalfUp((inverseNormal(hitRate(c)) - inverseNormal(falseAlarmRate(c))) * 100) / 100;
}

int accuracyPercent(const Counts &c)
{
    const int all = c.hits + c.misses + c.falseAlarms + c.correctRejections;
    // The cast prevents integer division: 15 right of 20 gives 0.75, then 75.
    return all > 0 ? int(roundHalfUp(double(c.hits + c.correctRejections) / all * 100)) : 0;
}

} // namespace kelvara::sdt
