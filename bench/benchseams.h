#pragma once
// A fixed wall clock and a repeatable random source for the benches.
#include "core/seams.h"
#include <QDateTime>

namespace kelvara::bench {

class FixedClock : public WallClock {
public:
    QDateTime nowUtc() const override { return QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC); }
};

// A 64-bit linear congruential source.
class Lcg : public RandomSource {
public:
    explicit Lcg(quint64 seed = 42) : m_state(seed) {}
    double next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }

private:
    quint64 m_state;
};

} // namespace kelvara::bench
