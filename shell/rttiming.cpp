#include "rttiming.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputEvent>
#include <QQuickWindow>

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
