/*
 * Runs callbacks from one QTimer per id. Cancelling goes by the map from id to timer, so an id
 * that is unknown or already spent does nothing.
 */
#include "qttimerhost.h"
#include <QTimer>

namespace kelvara {

QtTimerHost::QtTimerHost(QObject *parent) : QObject(parent) {}
QtTimerHost::~QtTimerHost() { cancelAll(); }

int QtTimerHost::add(int ms, bool repeating, Callback cb)
{
    const int id = m_next++;
    auto *t = new QTimer(this);
    t->setTimerType(Qt::PreciseTimer);
    t->setSingleShot(!repeating);
    t->setInterval(ms);
    connect(t, &QTimer::timeout, this, [this, id, repeating, cb = std::move(cb)]() {
        // A one-shot leaves the map before its callback runs, so the callback may itself cancel or
        // add timers; deleteLater keeps the timer alive meanwhile.
        if (!repeating)
            cancel(id);
        cb();
    });
    m_timers.insert(id, t);
    t->start();
    return id;
}

int QtTimerHost::singleShot(int ms, Callback cb) { return add(ms, false, std::move(cb)); }
int QtTimerHost::repeat(int ms, Callback cb) { return add(ms, true, std::move(cb)); }

void QtTimerHost::cancel(int id)
{
    if (QTimer *t = m_timers.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

void QtTimerHost::cancelAll()
{
    const auto ids = m_timers.keys();
    for (int id : ids)
        cancel(id);
}

} // namespace kelvara
