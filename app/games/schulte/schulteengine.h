#pragma once
// The Schulte table: a square grid of shuffled symbols tapped in a fixed
// order as fast as possible.
#include "core/gamerecord.h"
#include "core/seams.h"
#include "data/scripts.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::schulte {

enum class Type { Numbers, Letters, Mixed };
enum class Direction { Forward, Backward };

QString typeId(Type t);
Type typeFromId(const QString &id, Type fallback = Type::Numbers);

inline constexpr int kMinSize = 5;
inline constexpr int kMaxSize = 10;
// Colour mode draws each cell's colour from a palette of this many.
inline constexpr int kPaletteSize = 10;

struct Settings {
    Type type = Type::Numbers;
    QString script = QStringLiteral("latin");
    Direction direction = Direction::Forward;
    int size = 5;
    bool color = false;
};

// The largest size a `letters` grid can have with this script.
int largestLettersSize(const QString &script);
// Whether the size button N is allowed by the type and script (the level
// lock comes on top of this).
bool sizeAllowed(const Settings &s, int n);
// The scripts the script row offers for a type.
QStringList offeredScripts(Type t);
// The settings after the type or the script changed: a size that the new
// choice does not allow moves to the largest allowed one.
Settings adjustSizeAfterChange(Settings s);

struct Cell {
    QString symbol;
    int color = -1; // palette index in colour mode
    bool found = false;
};

class Engine {
public:
    enum class Tap { Ignored, Hit, Miss, Finished };
    Engine(MonotonicClock &clock, RandomSource &random) : m_clock(&clock), m_random(&random) {}

    // Builds a new grid and notes the start time.
    void start(const Settings &settings);
    Tap tap(int index);

    const Settings &settings() const { return m_settings; }
    const QList<Cell> &cells() const { return m_cells; }
    const QStringList &targets() const { return m_targets; }
    int size() const { return m_size; }
    int nextIndex() const { return m_next; }
    QString currentTarget() const { return m_next < m_targets.size() ? m_targets.at(m_next) : QString(); }
    int errors() const { return m_errors; }
    bool running() const { return m_running; }
    bool finished() const { return m_finished; }
    // Seconds since the start; the final time once finished.
    double elapsedSeconds() const;
    // The record of a finished grid.
    GameRecord record() const;

private:
    MonotonicClock *m_clock;
    RandomSource *m_random;
    Settings m_settings;
    int m_size = 5;
    QList<Cell> m_cells;
    QStringList m_targets;
    int m_next = 0;
    int m_errors = 0;
    qint64 m_startMs = 0;
    qint64 m_endMs = 0;
    bool m_running = false;
    bool m_finished = false;
};

} // namespace kelvara::schulte
