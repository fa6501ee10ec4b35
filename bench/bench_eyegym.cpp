// The eye gymnastics dot as drawn, during the circle step of the one-minute
// pursuit programme (real time): the intervals between the window's frame
// swaps and between the dot's placements, at p50 and p99, and how many
// placements left the dot where the one before had it. The platform is the environment's (offscreen when unset),
// so the same run can be made under Xvfb.
//
//   bench_eyegym
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "percentiles.h"
#include "shell/apphost.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

using namespace kelvara;
using bench::percentile;
using bench::report;

namespace {
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *c : root->childItems())
        if (QQuickItem *f = findItem(c, name))
            return f;
    return nullptr;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    AppHost host;
    HostOptions o;
    o.dataDir = dir.path();
    o.route = QStringLiteral("/games/eye-gym");
    o.language = QStringLiteral("en");
    o.windowSize = QSize(1000, 800);
    QString error;
    if (!host.start(o, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QQuickWindow *window = host.window();
    GameSession *session = nullptr;
    QElapsedTimer wait;
    wait.start();
    while (!(session = GameSession::find(window->contentItem())) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!session)
        return 1;
    session->openConfig();
    session->property("durationOptions").value<OptionModel *>()->choose(QStringLiteral("eye1min"));
    session->property("modeOptions").value<OptionModel *>()->choose(QStringLiteral("eyeModePursuit"));
    session->start();
    std::printf("platform %s; waiting for the circle step...\n", qPrintable(QGuiApplication::platformName()));

    // On the interface thread after each frame's animations ran: where the
    // dot will be drawn. On the render thread (direct): the swap itself.
    QElapsedTimer clock;
    clock.start();
    QList<double> ticks, swaps;
    qint64 lastTick = -1;
    double lastX = std::nan("");
    int still = 0;
    std::atomic<bool> inCircle{false};
    std::atomic<qint64> lastSwap{-1};
    QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] {
        inCircle = session->property("stepNumber").toInt() == 4 && session->phase() == GameSession::Playing;
        if (!inCircle) {
            lastTick = -1;
            return;
        }
        const qint64 now = clock.nsecsElapsed();
        QQuickItem *dot = findItem(window->contentItem(), QStringLiteral("eyeDot"));
        const double x = dot ? dot->x() + 1000 * dot->y() : std::nan("");
        if (lastTick >= 0) {
            ticks.append(double(now - lastTick) / 1e6);
            if (x == lastX)
                ++still;
        }
        lastTick = now;
        lastX = x;
    });
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const qint64 now = clock.nsecsElapsed();
            if (!inCircle) {
                lastSwap = -1;
                return;
            }
            if (lastSwap >= 0)
                swaps.append(double(now - lastSwap) / 1e6);
            lastSwap = now;
        },
        Qt::DirectConnection);
    QObject::connect(session, &GameSession::phaseChanged, &app, [&] { app.quit(); });
    QTimer::singleShot(60000, &app, [&] { app.quit(); });
    app.exec();

    report("frame swaps, circle step", swaps);
    report("dot placements, circle step", ticks);
    std::printf("placements with the dot where it was: %d of %lld\n", still, static_cast<long long>(ticks.size()));
    return ticks.isEmpty() || swaps.isEmpty() ? 1 : 0;
}
