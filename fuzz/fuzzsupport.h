#pragma once
// Shared set-up of the fuzz targets: Qt's messages stay quiet (the core logs
// every refused document), and a broken invariant stops the run as a crash.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace kelvara::fuzz {

inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// libFuzzer records the input of an abort as a crash.
inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace kelvara::fuzz
