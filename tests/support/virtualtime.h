#pragma once
// Virtual time for tests: a clock that moves only when told to and timers
// that fire as it moves.
#include "core/seams.h"
#include <QDateTime>
#include <QTimeZone>
#include <map>

namespace kelvara::test {

class VirtualTime final : public MonotonicClock, public WallClock, public TimerHost {
public:
    explicit VirtualTime(QDateTime startUtc = QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC))
        : m_wall(startUtc)
    {
    }
    qint64 nowMs() const override { return m_now; }
    QDateTime nowUtc() const override { return m_wall.addMSecs(m_now); }

    int singleShot(int ms, Callback cb) override { return add(ms, false, std::move(cb)); }
    int repeat(int ms, Callback cb) override { return add(ms, true, std::move(cb)); }
    void cancel(int id) override { m_timers.erase(id); }
    void cancelAll() override { m_timers.clear(); }
    int pending() const { return int(m_timers.size()); }

    // Moves time forward, firing due timers in order of their due time.
    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end())
                break;
            m_now = next->second.due;
            Timer t = next->second;
            if (t.repeating)
                next->second.due += t.interval;
            else
                m_timers.erase(next);
            t.cb();
        }
        m_now = end;
    }

private:
    struct Timer {
        qint64 due;
        qint64 interval;
        bool repeating;
        Callback cb;
    };
    int add(int ms, bool repeating, Callback cb)
    {
        const int id = m_next++;
        m_timers[id] = Timer{m_now + ms, ms, repeating, std::move(cb)};
        return id;
    }
    QDateTime m_wall;
    qint64 m_now = 0;
    int m_next = 1;
    std::map<int, Timer> m_timers;
};

// A random source that returns the scripted values in turn, then `rest`.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {}, double rest = 0.0) : m_values(std::move(values)), m_rest(rest) {}
    double next() override
    {
        ++m_calls;
        return m_pos < m_values.size() ? m_values[m_pos++] : m_rest;
    }
    void push(double v) { m_values.append(v); }
    int used() const { return m_calls; }

private:
    QList<double> m_values;
    qsizetype m_pos = 0;
    double m_rest;
    int m_calls = 0;
};

} // namespace kelvara::test
