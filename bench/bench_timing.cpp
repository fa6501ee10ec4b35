// Timing of the reaction-time kit, with the other core kept busy:
//  - the lateness of the kit's trial timers (when they fire against when
//    they were due), over 2,000 timers with the intervals of a foreperiod
//    scaled down, at p50 and p99;
//  - the onset stamp against the window's frame swap (offscreen), and how
//    long the stamp takes to reach the game.
//
//   bench_timing [TIMERS]        TIMERS=2000 by default
#include "core/qttimerhost.h"
#include "core/rtkit.h"
#include "percentiles.h"
#include "shell/rttiming.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

using namespace kelvara;
using bench::percentile;
using bench::report;

namespace {
// Keeps one core busy for as long as it lives.
struct Burner {
    std::atomic<bool> stop{false};
    std::thread t{[this] {
        volatile double x = 1;
        while (!stop.load(std::memory_order_relaxed))
            x = x * 1.0000001 + 0.5;
    }};
    ~Burner()
    {
        stop = true;
        t.join();
    }
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    Burner burner;

    // 1. Timers, one after another as a run's trials are.
    QElapsedTimer clock;
    clock.start();
    QtTimerHost timers;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> interval(2, 30);
    QList<double> lateness;
    std::function<void()> next = [&] {
        if (lateness.size() >= count) {
            app.quit();
            return;
        }
        const int ms = interval(rng);
        const qint64 due = clock.nsecsElapsed() + qint64(ms) * 1000000;
        timers.singleShot(ms, [&, due] {
            lateness.append(double(clock.nsecsElapsed() - due) / 1e6);
            next();
        });
    };
    next();
    app.exec();
    report("trial timer lateness", lateness);

    // 2. Onset stamps against the frame swap.
    struct NanoClock final : MonotonicClock {
        QElapsedTimer t;
        NanoClock() { t.start(); }
        qint64 nowMs() const override { return t.elapsed(); }
    } gameClock;
    QQuickWindow window;
    window.resize(400, 300);
    window.show();
    FrameOnsets onsets(&window, &gameClock);
    qint64 swapNs = -1;
    bool armed = false;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (armed && swapNs < 0)
                swapNs = gameClock.t.nsecsElapsed();
        },
        Qt::DirectConnection);
    QList<double> offset, delivery;
    auto *item = new QQuickItem(window.contentItem());
    int stamps = 0;
    std::function<void()> stampOne = [&] {
        if (stamps >= 200) {
            app.quit();
            return;
        }
        swapNs = -1;
        armed = true;
        item->setX(item->x() + 1); // a change for the next frame to carry
        onsets.stampNextFrame([&](qint64 at) {
            const double arrivedMs = double(gameClock.t.nsecsElapsed()) / 1e6;
            armed = false;
            if (swapNs >= 0) {
                offset.append(std::abs(double(at) - double(swapNs) / 1e6));
                delivery.append(arrivedMs - double(swapNs) / 1e6);
            }
            ++stamps;
            QTimer::singleShot(5, &app, stampOne);
        });
    };
    QTimer::singleShot(100, &app, stampOne);
    app.exec();
    report("onset stamp vs frame swap", offset);
    report("stamp delivered after the swap", delivery);
    return 0;
}
