// The yardstick of the program's start: a bare Qt Quick window with one
// rectangle, reporting its first frame as the program does and quitting.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>
#include <QUrl>
#include <cstdio>

int main(int argc, char **argv)
{
    // Started before the application object, so that Qt's own setting up counts towards the first
    // frame.
    QElapsedTimer since;
    since.start();
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setColor(Qt::white);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // The scene is held in the URL itself, with %0A as its line break, so no file has to be found
    // or read.
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick%0ARectangle { color: \"white\" }")));
    view.resize(1280, 900);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        // The signal comes with every frame; only the first one is reported.
        static bool reported = false;
        if (reported)
            return;
        reported = true;
        // Stays 0 where the status file cannot be opened. A line such as "VmHWM: 51200 kB" gives
        // 51200, printed as 50.0 MB.
        qint64 peakKb = 0;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    peakKb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        std::fprintf(stderr, "first frame after %lld ms; peak memory %.1f MB\n",
                     static_cast<long long>(since.elapsed()), double(peakKb) / 1024.0);
        // Quits from the event loop, after this handler has returned.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    view.show();
    return app.exec();
}
