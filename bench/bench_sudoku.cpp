// Sudoku boards with one solution: for each level's and free play's
// setup, how many generated boards reach the wanted blanks, the fewest
// blanks seen, and the time per board (against filling a board alone, in
// the same run).
//
//   bench_sudoku [--boards 200]
#include "app/games/sudoku/sudokuengine.h"
#include "percentiles.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

using namespace kelvara;
using namespace kelvara::sudoku;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--boards"));
    // At least one board, so that the percentiles have a value to work on; text that is no number
    // also gives 1.
    const int boards = at >= 0 && at + 1 < args.size() ? std::max(1, args[at + 1].toInt()) : 200;
    SystemRandom random;
    struct Case {
        QString name;
        BoardSetup setup;
    };
    QList<Case> cases;
    for (int l : {1, 2, 3, 4, 5, 8, 9, 12, 13})
        cases.append({QStringLiteral("level %1").arg(l), levelSetup(l)});
    for (const char *d : {"easy", "medium", "hard"}) {
        cases.append({QStringLiteral("free 6x6 %1").arg(QLatin1String(d)), freeSetup(6, QLatin1String(d))});
        cases.append({QStringLiteral("free 9x9 %1").arg(QLatin1String(d)), freeSetup(9, QLatin1String(d))});
    }
    std::printf("%-18s %6s %9s %9s %12s %12s %12s\n", "setup", "blanks", "reached", "fewest", "p50 ms", "p99 ms",
                "fill p50 ms");
    for (const Case &c : std::as_const(cases)) {
        QList<double> times, fills;
        // The fewest starts at the wanted number, so it can only go down: it equals the blanks
        // column when no board fell short.
        int reached = 0, fewest = c.setup.blanks;
        for (int i = 0; i < boards; ++i) {
            QElapsedTimer t;
            t.start();
            // The filled board is thrown away; only its time counts. It has the same size and
            // diagonal rule as the puzzle made next, and the two alternate, so a change in the
            // machine's load touches both.
            fill(geometry(c.setup.size), c.setup.diagonal, random);
            fills.append(t.nsecsElapsed() / 1e6);
            t.restart();
            const Puzzle p = makePuzzle(c.setup, random);
            times.append(t.nsecsElapsed() / 1e6);
            // A zero among the given digits is a blank cell.
            const int blanks = int(p.given.count(0));
            // Adds 1 only on an exact match. With 50 wanted, boards of 50, 48 and 50 blanks give 2
            // reached and a fewest of 48.
            reached += blanks == c.setup.blanks;
            fewest = std::min(fewest, blanks);
        }
        std::printf("%-18s %6d %5d/%-3d %9d %12.3f %12.3f %12.3f\n", qPrintable(c.name), c.setup.blanks, reached,
                    boards, fewest, bench::percentile(times, 50), bench::percentile(times, 99),
                    bench::percentile(fills, 50));
    }
    return 0;
}
