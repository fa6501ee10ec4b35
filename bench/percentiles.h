#pragma once
// Percentiles of measured intervals and the line the timing benches print
// for each series.
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvara::bench {

// Linear interpolation between the closest ranks.
inline double percentile(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const double rank = p / 100.0 * double(v.size() - 1);
    const auto lo = qsizetype(std::floor(rank));
    const auto hi = qsizetype(std::ceil(rank));
    return v[lo] + (v[hi] - v[lo]) * (rank - double(lo));
}

inline void report(const char *what, const QList<double> &v)
{
    std::printf("%-38s n=%-5lld p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", what, static_cast<long long>(v.size()),
                percentile(v, 50), percentile(v, 99), v.isEmpty() ? 0.0 : *std::max_element(v.begin(), v.end()));
}

} // namespace kelvara::bench
