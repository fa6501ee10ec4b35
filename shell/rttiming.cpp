#include "rttiming.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputEvent>
#include <QQuickWindow>

namespace kelvara {

FrameOnsets::FrameOnsets(QQuickWindow *window, const MonotonicClock *clock, QObject *parent)
    : QObject(parent), m_window(window), m_clock(clock)
{
    if (!window)
        return;
    connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            int armed = 1;
            m_stage.compare_exchange_strong(armed, 2);
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            int synced = 2;
            if (!m_stage.compare_exchange_strong(synced, 0))
                return;
            const qint64 at = m_clock->nowMs();
            const quint64 request = m_request.load();
            QMetaObject::invokeMethod(
                this, [this, request, at] { deliver(request, at); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void FrameOnsets::stampNextFrame(std::function<void(qint64)> stamped)
{
    m_stamped = std::move(stamped);
    ++m_request;
    m_stage = 1;
    if (m_window)
        m_window->update();
    else
        deliver(m_request, m_clock->nowMs());
}

void FrameOnsets::cancelStamp()
{
    ++m_request;
    m_stage = 0;
    m_stamped = nullptr;
}

void FrameOnsets::deliver(quint64 request, qint64 at)
{
    // A stamp asked for and dropped since is not delivered.
    if (request != m_request.load() || !m_stamped)
        return;
    auto stamped = std::move(m_stamped);
    m_stamped = nullptr;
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
        // (window, then items); the first sighting is its receipt.
        const auto *input = static_cast<QInputEvent *>(event);
        const qint64 now = m_clock->nowMs();
        if (input->timestamp() != m_lastStamp || m_receivedMs < 0 || now - m_receivedMs > 50) {
            m_lastStamp = input->timestamp();
            m_receivedMs = now;
            m_eventMs = m_mapper.map(input->timestamp(), now);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

std::optional<qint64> InputStamps::currentEventMs()
{
    // Handlers run while their event is delivered, within milliseconds of
    // its receipt; anything later is not answering that event.
    if (m_receivedMs < 0 || m_clock->nowMs() - m_receivedMs > 50)
        return std::nullopt;
    return m_eventMs;
}

} // namespace kelvara
