/*
 * Sums timed voices into one mono stream along a single running position. A voice has an absolute
 * start frame and a group; mix() scales it by the group's ramp, advances the position and discards
 * what has ended. One mutex guards the voices, ramps, position and sleep flag. The first add()
 * after a successful sleepIfSilent() clears that flag and calls the wake handler.
 */
#include "mixer.h"
#include <algorithm>

namespace kelvara::sound {

double Mixer::Ramp::gainAt(qint64 pos) const
{
    // A ramp of zero frames counts as finished, so the division below is never by zero. From 1 to
    // 0 over 200 frames starting at 100, position 150 gives 0.75.
    if (frames <= 0 || pos >= start + frames)
        return to;
    if (pos <= start)
        return from;
    return from + (to - from) * double(pos - start) / double(frames);
}

void Mixer::add(QVector<float> samples, qint64 delayFrames, int group)
{
    std::function<void()> wake;
    {
        QMutexLocker l(&m_mutex);
        m_voices.append(
            {std::move(samples), m_pos + std::max<qint64>(0, delayFrames), std::clamp(group, 0, kGroups - 1)});
        if (m_asleep) {
            m_asleep = false;
            wake = m_wake;
        }
    }
    // Called with the mutex released: it is not recursive, so a handler that used the mixer would
    // deadlock.
    if (wake)
        wake();
}

void Mixer::replaceGroup(int group, QVector<float> samples)
{
    group = std::clamp(group, 0, kGroups - 1);
    {
        QMutexLocker l(&m_mutex);
        m_voices.erase(
            std::remove_if(m_voices.begin(), m_voices.end(), [&](const Voice &v) { return v.group == group; }),
            m_voices.end());
    }
    add(std::move(samples), 0, group);
}

void Mixer::setWakeHandler(std::function<void()> wake)
{
    QMutexLocker l(&m_mutex);
    m_wake = std::move(wake);
}

bool Mixer::sleepIfSilent()
{
    QMutexLocker l(&m_mutex);
    m_asleep = m_voices.isEmpty();
    return m_asleep;
}

bool Mixer::asleep() const
{
    QMutexLocker l(&m_mutex);
    return m_asleep;
}

void Mixer::fadeGroup(int group, double to, qint64 frames, qint64 dropAfterFrames)
{
    QMutexLocker l(&m_mutex);
    Ramp &r = m_ramps[std::clamp(group, 0, kGroups - 1)];
    // Read before the fields below are overwritten: a fade that interrupts another at gain 0.5
    // goes on from 0.5 without a jump.
    r.from = r.gainAt(m_pos);
    r.to = to;
    r.start = m_pos;
    r.frames = frames;
    r.dropAt = dropAfterFrames < 0 ? -1 : m_pos + dropAfterFrames;
}

void Mixer::setGroupGain(int group, double gain)
{
    QMutexLocker l(&m_mutex);
    m_ramps[std::clamp(group, 0, kGroups - 1)] = Ramp{gain, gain, m_pos, 0, -1};
}

bool Mixer::mix(float *out, qint64 frames)
{
    QMutexLocker l(&m_mutex);
    const bool sounding = !m_voices.isEmpty();
    std::fill(out, out + frames, 0.0f);
    const qint64 end = m_pos + frames;
    for (const Voice &v : std::as_const(m_voices)) {
        const qint64 from = std::max(v.start, m_pos);
        const qint64 to = std::min(v.start + v.samples.size(), end);
        const Ramp &ramp = m_ramps[v.group];
        for (qint64 p = from; p < to; ++p) {
            if (ramp.dropAt >= 0 && p >= ramp.dropAt)
                break;
            // With the position at 1000, a voice starting at 1200 first lands in out[200].
            out[p - m_pos] += float(v.samples[p - v.start] * ramp.gainAt(p));
        }
    }
    for (qint64 i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    m_pos = end;
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [&](const Voice &v) {
                                      const Ramp &r = m_ramps[v.group];
                                      return v.start + v.samples.size() <= m_pos
                                             || (r.dropAt >= 0 && m_pos >= r.dropAt);
                                  }),
                   m_voices.end());
    // Cleared after the voices are gone, so that ones added later are not dropped too. The ramp
    // keeps its end gain until it is set again.
    for (Ramp &r : m_ramps)
        if (r.dropAt >= 0 && m_pos >= r.dropAt) {
            r.dropAt = -1;
        }
    return sounding;
}

qint64 Mixer::position() const
{
    QMutexLocker l(&m_mutex);
    return m_pos;
}

int Mixer::activeVoices() const
{
    QMutexLocker l(&m_mutex);
    return int(m_voices.size());
}

} // namespace kelvara::sound
