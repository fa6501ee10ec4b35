#pragma once
// Feeds the mixer's sound to a PCM sink from a thread of its own, so that
// the interface thread, which stamps reaction times, never wakes for it.
//
// While something plays, a 3 ms precise timer on the output thread tops the
// sink's short buffer up. Once the mixer has no voice left and a whole
// buffer of silence has been written after the last one (so the sound has
// played out), the timer stops and the sink is suspended: an idle output
// does not wake at all. Mixer::add() wakes it again at once with a queued
// call to the output thread.
#include "mixer.h"
#include <QMutex>
#include <QSemaphore>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QThread;
class QTimer;

namespace kelvara::sound {

// Where the driver writes: mono 16-bit PCM. Made, used and destroyed on the
// output thread only.
class PcmSink {
public:
    virtual ~PcmSink() = default;
    virtual int sampleRate() const = 0;
    // The sink's whole buffer, which is also the delay from a write to the
    // device.
    virtual qint64 bufferBytes() const = 0;
    virtual qint64 bytesFree() const = 0;
    virtual qint64 write(const char *data, qint64 bytes) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

class OutputDriver {
public:
    // Runs on the output thread; null when there is no output.
    using SinkFactory = std::function<std::unique_ptr<PcmSink>()>;
    static constexpr int kTickMs = 3;

    explicit OutputDriver(SinkFactory factory);
    // Stops feeding and joins the thread; the sink is gone when it returns.
    ~OutputDriver();
    OutputDriver(const OutputDriver &) = delete;
    OutputDriver &operator=(const OutputDriver &) = delete;

    // Starts the output thread and waits until it has made its sink and
    // begun feeding; false (and no thread left) when there is no sink.
    bool start();
    // Null until a successful start().
    Mixer *mixer() const { return m_mixer.get(); }
    int sampleRate() const { return m_rate; }
    qint64 bufferBytes() const { return m_bufferBytes; }
    // Feeding ticks run so far, and whether the output is idle now.
    qint64 ticks() const { return m_ticks.load(); }
    bool idle() const { return m_idle.load(); }

private:
    void run();
    // On the output thread.
    void tick();
    void wakeUp();
    void goIdle();
    // From any thread: runs `fn` on the output thread while it runs.
    void post(std::function<void()> fn);

    SinkFactory m_factory;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<Mixer> m_mixer;
    QSemaphore m_started;
    int m_rate = 0;
    qint64 m_bufferBytes = 0;
    std::atomic<qint64> m_ticks{0};
    std::atomic<bool> m_idle{false};

    // Output-thread state, valid while run() runs.
    PcmSink *m_sink = nullptr;
    QTimer *m_timer = nullptr;
    qint64 m_silentBytes = 0;
    std::vector<float> m_mix;
    std::vector<qint16> m_pcm;

    // The receiver of posted calls; null once the driver is being destroyed.
    QMutex m_postMutex;
    QObject *m_context = nullptr;
};

} // namespace kelvara::sound
