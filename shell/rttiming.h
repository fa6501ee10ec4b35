#pragma once
// The window side of exact reaction times: a stimulus's onset is the time
// the frame that shows it was presented, and an answer's time is its input
// event's own timestamp, both on the games' clock.
#include "core/rtkit.h"
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

class QQuickWindow;

namespace kelvara {

// Stamps the first frame presented after a change: armed when the change
// is made, it waits for the next scene synchronisation (which carries the
// change into the scene graph), then takes the clock at that frame's swap.
// The swap may come on the render thread; the stamp is handed back on the
// thread that asked.
//
// It exists before the window does: the screens built while the interface
// loads (a game opened as the first screen starts its play then) hold it
// from the start, and what they ask for waits for the window's first frame.
class FrameOnsets final : public QObject, public rt::OnsetSource {
    Q_OBJECT
public:
    explicit FrameOnsets(const MonotonicClock *clock, QObject *parent = nullptr);
    FrameOnsets(QQuickWindow *window, const MonotonicClock *clock, QObject *parent = nullptr);
    // The window whose frames are stamped; null when there is none (no
    // frames will come: every change then counts as seen at once, those
    // waiting included). Set once.
    void setWindow(QQuickWindow *window);
    int stampNextFrame(std::function<void(qint64)> stamped) override;
    void cancelStamp(int token) override;
    QList<quint32> frameIntervalCounts() const override;

private:
    void deliver(const QList<int> &tokens, qint64 at);
    // Counts the interval since the frame before (under the mutex).
    void countFrame(qint64 at);
    static constexpr int kIntervalBins = 1001;
    QPointer<QQuickWindow> m_window;
    bool m_windowKnown = false;
    const MonotonicClock *m_clock;
    // On the asking thread: the callbacks by token.
    QHash<int, std::function<void(qint64)>> m_stamped;
    int m_next = 1;
    // Shared with the render thread: tokens asked for and not yet carried
    // by a synchronisation, and those a synchronisation carried, waiting
    // for their frame's swap.
    mutable QMutex m_mutex;
    QList<int> m_armed;
    QList<int> m_synced;
    // Presented frames by their interval from the one before, in ms.
    QList<quint32> m_intervals;
    qint64 m_lastSwapMs = -1;
};

// Watches every press and key press the program receives and keeps the time
// of the one being handled, mapped onto the games' clock.
class InputStamps final : public QObject, public rt::InputClock {
    Q_OBJECT
public:
    explicit InputStamps(const MonotonicClock *clock, QObject *parent = nullptr);
    std::optional<qint64> currentEventMs() override;
    QString currentEventDevice() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // "key:F", "key:Space", "mouse", "touch" or "pen" for a press or key.
    static QString deviceOf(const QEvent *event);

private:
    const MonotonicClock *m_clock;
    rt::EventTimeMapper m_mapper;
    qint64 m_eventMs = 0;
    qint64 m_receivedMs = -1;
    quint64 m_lastStamp = 0;
    QString m_device;
};

} // namespace kelvara
