#include "rttiming.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputEvent>
#include <QKeySequence>
#include <QPointingDevice>
#include <QQuickWindow>
#include <algorithm>

namespace kelvara {

FrameOnsets::FrameOnsets(const MonotonicClock *clock, QObject *parent) : QObject(parent), m_clock(clock) {}

FrameOnsets::FrameOnsets(QQuickWindow *window, const MonotonicClock *clock, QObject *parent)
    : FrameOnsets(clock, parent)
{
    setWindow(window);
}

void FrameOnsets::setWindow(QQuickWindow *window)
{
    if (m_windowKnown)
        return;
    m_windowKnown = true;
    m_window = window;
    if (!window) {
        QList<int> waiting;
        {
            QMutexLocker lock(&m_mutex);
            waiting.swap(m_armed);
        }
        deliver(waiting, m_clock->nowMs());
        return;
    }
    // The GUI thread waits while the scene is synchronised: what was asked
    // for before then is in this frame.
    connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            QMutexLocker lock(&m_mutex);
            m_synced += m_armed;
            m_armed.clear();
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const qint64 at = m_clock->nowMs();
            QList<int> tokens;
            {
                QMutexLocker lock(&m_mutex);
                tokens.swap(m_synced);
                countFrame(at);
            }
            if (!tokens.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, tokens, at] { deliver(tokens, at); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // Stamps asked for while the interface loaded are in its first frame.
    window->update();
}

int FrameOnsets::stampNextFrame(std::function<void(qint64)> stamped)
{
    const int token = m_next++;
    m_stamped.insert(token, std::move(stamped));
    if (m_windowKnown && !m_window) {
        deliver({token}, m_clock->nowMs());
        return token;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_armed.append(token);
    }
    if (m_window)
        m_window->update();
    return token;
}

void FrameOnsets::countFrame(qint64 at)
{
    if (m_lastSwapMs >= 0) {
        if (m_intervals.isEmpty())
            m_intervals.resize(kIntervalBins, 0);
        const qint64 interval = std::clamp<qint64>(at - m_lastSwapMs, 0, kIntervalBins - 1);
        ++m_intervals[qsizetype(interval)];
    }
    m_lastSwapMs = at;
}

QList<quint32> FrameOnsets::frameIntervalCounts() const
{
    QMutexLocker lock(&m_mutex);
    return m_intervals;
}

void FrameOnsets::cancelStamp(int token)
{
    // A stamp asked for and dropped since is not delivered.
    m_stamped.remove(token);
}

void FrameOnsets::deliver(const QList<int> &tokens, qint64 at)
{
    for (int token : tokens)
        if (auto stamped = m_stamped.take(token))
            stamped(at);
}

InputStamps::InputStamps(const MonotonicClock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    // Window systems on Linux stamp input on the monotonic clock in ms (X11
    // and Wayland alike), which is the base of QElapsedTimer here; a clock
    // started now is at that base's "now".
    QElapsedTimer reference;
    reference.start();
    if (QElapsedTimer::clockType() == QElapsedTimer::MonotonicClock)
        m_mapper.setKnownOffset(m_clock->nowMs() - reference.msecsSinceReference());
}

bool InputStamps::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::KeyPress: {
        // The same event reaches the filter once per receiver on its way
        // (window, then items); the first sighting is its receipt. Another
        // key or button with the same stamp is another event.
        const auto *input = static_cast<QInputEvent *>(event);
        const qint64 now = m_clock->nowMs();
        const QString device = deviceOf(event);
        if (input->timestamp() != m_lastStamp || device != m_device || m_receivedMs < 0 || now - m_receivedMs > 50) {
            m_lastStamp = input->timestamp();
            m_receivedMs = now;
            m_eventMs = m_mapper.map(input->timestamp(), now);
            m_device = device;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString InputStamps::deviceOf(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        QString name = QKeySequence(key->key()).toString(QKeySequence::PortableText);
        if (name.isEmpty())
            name = key->text();
        return QStringLiteral("key:") + name;
    }
    case QEvent::TouchBegin:
        return QStringLiteral("touch");
    case QEvent::TabletPress:
        return QStringLiteral("pen");
    default: {
        // A press the platform made from a touch is the touch.
        const auto *pointer = static_cast<const QPointerEvent *>(event);
        const QInputDevice *device = pointer->device();
        if (device && device->type() == QInputDevice::DeviceType::TouchScreen)
            return QStringLiteral("touch");
        return QStringLiteral("mouse");
    }
    }
}

QString InputStamps::currentEventDevice() { return currentEventMs() ? m_device : QString(); }

std::optional<qint64> InputStamps::currentEventMs()
{
    // Handlers run while their event is delivered, within milliseconds of
    // its receipt; anything later is not answering that event.
    if (m_receivedMs < 0 || m_clock->nowMs() - m_receivedMs > 50)
        return std::nullopt;
    return m_eventMs;
}

} // namespace kelvara
