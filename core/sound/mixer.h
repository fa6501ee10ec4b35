#pragma once
// Mixes scheduled sample buffers into one mono stream. The audio output
// pulls from it on its own thread; calls from the interface thread add
// voices. Thread-safe.
#include <QList>
#include <QMutex>
#include <QVector>
#include <functional>

namespace kelvara::sound {

class Mixer {
public:
    enum Group { Effects = 0, Music = 1, Speech = 2 };
    static constexpr int kGroups = 3;
    explicit Mixer(int sampleRate) : m_rate(sampleRate) {}

    int sampleRate() const { return m_rate; }
    // Plays `samples` starting `delayFrames` after the current position.
    void add(QVector<float> samples, qint64 delayFrames = 0, int group = Effects);
    // The group's gain goes linearly from its current value to `to` over
    // `frames`; its voices are dropped `dropAfterFrames` from now (< 0: kept).
    void fadeGroup(int group, double to, qint64 frames, qint64 dropAfterFrames = -1);
    void setGroupGain(int group, double gain);
    // Drops what the group is playing or waiting to play and plays
    // `samples` in its place at once: a new utterance cuts the last one.
    void replaceGroup(int group, QVector<float> samples);
    // The next `frames` samples of the sum, clipped to [-1, 1]. True when a
    // voice was playing or waiting to start at the beginning of the block.
    bool mix(float *out, qint64 frames);
    qint64 position() const;
    int activeVoices() const;

    // The output stops pulling while nothing plays: it puts the mixer to
    // sleep, which succeeds only when no voice is left, and the next add()
    // calls `wake` (on the adding thread, outside the lock) once.
    void setWakeHandler(std::function<void()> wake);
    bool sleepIfSilent();
    bool asleep() const;

private:
    struct Voice {
        QVector<float> samples;
        qint64 start; // absolute frame
        int group;
    };
    struct Ramp {
        double from = 1, to = 1;
        qint64 start = 0, frames = 0;
        qint64 dropAt = -1;
        double gainAt(qint64 pos) const;
    };
    int m_rate;
    mutable QMutex m_mutex;
    QList<Voice> m_voices;
    qint64 m_pos = 0;
    Ramp m_ramps[kGroups];
    bool m_asleep = false;
    std::function<void()> m_wake;
};

} // namespace kelvara::sound
