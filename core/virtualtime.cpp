/*
 * Keeps simulated time as a millisecond offset that changes only inside advance(), plus one map of
 * pending timers that every host shares. A host's timers carry its group number, which is how
 * cancelling stays within one host. advance() hops from due time to due time, so a callback
 * reading the clock sees the moment its timer was due, not the end of the span.
 */
#include "virtualtime.h"

namespace kelvara {

// Holds a plain pointer to the VirtualTime, which must outlive this host because the destructor
// still reaches into its timer map.
class VirtualTimerHost final : public TimerHost {
public:
    VirtualTimerHost(VirtualTime *time, int group) : m_time(time), m_group(group) {}
    ~VirtualTimerHost() override { cancelAll(); }
    int singleShot(int ms, Callback cb) override { return m_time->add(m_group, ms, false, std::move(cb)); }
    int repeat(int ms, Callback cb) override { return m_time->add(m_group, ms, true, std::move(cb)); }
    void cancel(int id) override
    {
        // Ids come from one counter for all hosts, so the group check stops a host from erasing a
        // timer that another one made.
        const auto it = m_time->m_timers.find(id);
        if (it != m_time->m_timers.end() && it->second.group == m_group)
            m_time->m_timers.erase(it);
    }
    void cancelAll() override { m_time->cancelGroup(m_group); }

private:
    VirtualTime *m_time;
    int m_group;
};

VirtualTime::VirtualTime(QDateTime startUtc) : m_wall(std::move(startUtc)) {}
VirtualTime::~VirtualTime() = default;

std::unique_ptr<TimerHost> VirtualTime::makeTimers() { return std::make_unique<VirtualTimerHost>(this, m_nextGroup++); }

int VirtualTime::add(int group, int ms, bool repeating, Callback cb)
{
    const int id = m_next++;
    // A repeating timer of 0 ms would never let time move on.
    const qint64 interval = repeating ? std::max(1, ms) : std::max(0, ms);
    m_timers[id] = Timer{group, m_now + interval, interval, repeating, std::move(cb)};
    return id;
}

void VirtualTime::cancelGroup(int group)
{
    for (auto it = m_timers.begin(); it != m_timers.end();)
        it = it->second.group == group ? m_timers.erase(it) : std::next(it);
}

void VirtualTime::advance(qint64 ms)
{
    // A negative span counts as 0: time never runs backwards here, but timers already due still
    // fire.
    const qint64 end = m_now + std::max<qint64>(0, ms);
    for (;;) {
        auto next = m_timers.end();
        // The map runs in id order and the comparison is strict, so of two timers due together the
        // one added first fires first.
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        if (next == m_timers.end())
            break;
        m_now = next->second.due;
        // The callback may add or cancel timers, even its own, so it runs from a copy after the
        // map is up to date, and the next pass searches afresh. With repeat(100), advance(250)
        // fires at 100 and 200, leaves 300 pending and ends at 250.
        Timer t = next->second;
        if (t.repeating)
            next->second.due += t.interval;
        else
            m_timers.erase(next);
        t.cb();
    }
    m_now = end;
}

bool VirtualTime::advanceToNextTimer()
{
    if (m_timers.empty())
        return false;
    qint64 due = m_timers.begin()->second.due;
    for (const auto &[id, t] : m_timers)
        due = std::min(due, t.due);
    advance(due - m_now);
    return true;
}

} // namespace kelvara
