#pragma once
// A test binary can run as a helper child of one of its own tests: the
// test starts the binary again with `--child NAME ARGS...` and main() runs
// the registered entry instead of the tests.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelvara::test {

using ChildEntry = std::function<int(const QStringList &args)>;

inline QHash<QString, ChildEntry> &childEntries()
{
    static QHash<QString, ChildEntry> entries;
    return entries;
}

struct RegisterChild {
    RegisterChild(const QString &name, ChildEntry entry) { childEntries().insert(name, std::move(entry)); }
};

// Runs the child named on the command line, if any; -1 when there is none.
inline int runChildIfAsked(int argc, char **argv)
{
    if (argc < 3 || QString::fromLocal8Bit(argv[1]) != QLatin1String("--child"))
        return -1;
    const auto entry = childEntries().value(QString::fromLocal8Bit(argv[2]));
    if (!entry)
        return 3;
    QStringList args;
    for (int i = 3; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return entry(args);
}

} // namespace kelvara::test
