#pragma once
// The window side of exact reaction times: a stimulus's onset is the time
// the frame that shows it was presented, and an answer's time is its input
// event's own timestamp, both on the games' clock.
#include "core/rtkit.h"
#include <QObject>
#include <QPointer>
#include <atomic>

class QQuickWindow;

namespace kelvara {

// Stamps the first frame presented after a change: armed when the change
// is made, it waits for the next scene synchronisation (which carries the
// change into the scene graph), then takes the clock at that frame's swap.
// The swap may come on the render thread; the stamp is handed back on the
// thread that asked.
class FrameOnsets final : public QObject, public rt::OnsetSource {
    Q_OBJECT
public:
    FrameOnsets(QQuickWindow *window, const MonotonicClock *clock, QObject *parent = nullptr);
    void stampNextFrame(std::function<void(qint64)> stamped) override;
    void cancelStamp() override;

private:
    void deliver(quint64 request, qint64 at);
    QPointer<QQuickWindow> m_window;
    const MonotonicClock *m_clock;
    std::function<void(qint64)> m_stamped;
    // 0: idle; 1: armed, waiting for a synchronisation; 2: synchronised,
    // waiting for the swap.
    std::atomic<int> m_stage{0};
    std::atomic<quint64> m_request{0};
};

// Watches every press and key press the program receives and keeps the time
// of the one being handled, mapped onto the games' clock.
class InputStamps final : public QObject, public rt::InputClock {
    Q_OBJECT
public:
    explicit InputStamps(const MonotonicClock *clock, QObject *parent = nullptr);
    std::optional<qint64> currentEventMs() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const MonotonicClock *m_clock;
    rt::EventTimeMapper m_mapper;
    qint64 m_eventMs = 0;
    qint64 m_receivedMs = -1;
    quint64 m_lastStamp = 0;
};

} // namespace kelvara
