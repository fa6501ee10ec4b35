#pragma once
#include "seams.h"
#include <QHash>
#include <QObject>

class QTimer;

namespace kelvara {

// Timers on the Qt event loop. Destroying the host cancels every timer.
class QtTimerHost final : public QObject, public TimerHost {
public:
    explicit QtTimerHost(QObject *parent = nullptr);
    ~QtTimerHost() override;
    int singleShot(int ms, Callback cb) override;
    int repeat(int ms, Callback cb) override;
    void cancel(int id) override;
    void cancelAll() override;

private:
    int add(int ms, bool repeating, Callback cb);
    QHash<int, QTimer *> m_timers;
    int m_next = 1;
};

} // namespace kelvara
