/*
 * Builds a shuffled square grid of numbers, letters or both and judges taps against the symbols in
 * their fixed order. start() first adapts the settings until the script can fill the grid, then
 * lays out the ordered symbols, keeps them as targets and shuffles a copy into the cells. tap()
 * moves along the targets one at a time, and the last hit freezes the time. record() then reads
 * the counters and that time. The free functions before the engine apply the size limits to
 * settings while no grid exists yet.
 */
#include "schulteengine.h"
#include <cmath>

namespace kelvara::schulte {

using data::Script;
using data::scriptById;

QString typeId(Type t)
{
    switch (t) {
    case Type::Numbers:
        return QStringLiteral("numbers");
    case Type::Letters:
        return QStringLiteral("letters");
    case Type::Mixed:
        return QStringLiteral("mixed");
    }
    return {};
}

Type typeFromId(const QString &id, Type fallback)
{
    if (id == QLatin1String("numbers"))
        return Type::Numbers;
    if (id == QLatin1String("letters"))
        return Type::Letters;
    if (id == QLatin1String("mixed"))
        return Type::Mixed;
    return fallback;
}

static int scriptLength(const QString &id)
{
    const Script *s = scriptById(id);
    return s ? int(s->chars.size()) : 0;
}

// The grid has n * n cells, so n is the square root rounded down: 26 characters give 5, 36 give 6,
// and an unknown script gives 0.
int largestLettersSize(const QString &script) { return int(std::floor(std::sqrt(double(scriptLength(script))))); }

bool sizeAllowed(const Settings &s, int n)
{
    switch (s.type) {
    case Type::Numbers:
        return true;
    case Type::Letters:
        return n <= largestLettersSize(s.script);
    case Type::Mixed:
        // Letters take the smaller half of a mixed grid: 5x5 needs 25 / 2 = 12 of them beside 13
        // numbers.
        return scriptLength(s.script) >= (n * n) / 2;
    }
    return true;
}

QStringList offeredScripts(Type t)
{
    QStringList out;
    // 25 characters fill a 5x5 letters grid, the smallest one offered. A mixed grid needs fewer,
    // so there the whole list is returned.
    for (const auto &s : data::scripts())
        if (t == Type::Mixed || s.chars.size() >= 25)
            out << s.id;
    return out;
}

Settings adjustSizeAfterChange(Settings s)
{
    if (s.type == Type::Letters) {
        const int largest = largestLettersSize(s.script);
        if (s.size > largest)
            s.size = largest;
    } else if (s.type == Type::Mixed && !sizeAllowed(s, s.size)) {
        // Searches from the top, so the first fit is the largest; when none fits, the size stays
        // as it was.
        for (int n = kMaxSize; n >= kMinSize; --n)
            if (sizeAllowed(s, n)) {
                s.size = n;
                break;
            }
    }
    return s;
}

void Engine::start(const Settings &settings)
{
    m_settings = settings;
    // A mixed grid has one order, so a Backward left over from another type is dropped here, which
    // also keeps it out of the record's mode.
    if (m_settings.type == Type::Mixed)
        m_settings.direction = Direction::Forward;
    if (!scriptById(m_settings.script))
        m_settings.script = QStringLiteral("latin");
    const Script *script = scriptById(m_settings.script);
    int size = std::clamp(m_settings.size, 1, kMaxSize);
    // A grid never asks for more characters than its script has.
    if (m_settings.type == Type::Letters)
        size = std::min(size, largestLettersSize(m_settings.script));
    else if (m_settings.type == Type::Mixed)
        while (size > 1 && script->chars.size() < (size * size) / 2)
            --size;
    m_size = size;
    m_settings.size = size;
    const int n = size * size;

    QStringList symbols;
    switch (m_settings.type) {
    case Type::Numbers:
        for (int i = 1; i <= n; ++i)
            symbols << QString::number(i);
        break;
    case Type::Letters:
        symbols = script->chars.mid(0, n);
        break;
    case Type::Mixed: {
        // Numbers get the odd cell: n = 25 gives k = 13 and 12 letters, laid out as 1, first
        // letter, 2, second letter, and ending in 13.
        const int k = (n + 1) / 2;
        const QStringList letters = script->chars.mid(0, n - k);
        for (int i = 0; i < k; ++i) {
            symbols << QString::number(i + 1);
            if (i < letters.size())
                symbols << letters.at(i);
        }
        symbols = symbols.mid(0, n);
        break;
    }
    }
    m_targets = symbols;
    if (m_settings.direction == Direction::Backward)
        std::reverse(m_targets.begin(), m_targets.end());

    QStringList cells = symbols;
    m_random->shuffle(cells);
    m_cells.clear();
    for (const QString &c : cells) {
        Cell cell;
        cell.symbol = c;
        if (m_settings.color)
            cell.color = m_random->index(kPaletteSize);
        m_cells.append(cell);
    }
    m_next = 0;
    m_errors = 0;
    m_startMs = m_clock->nowMs();
    m_endMs = m_startMs;
    m_running = true;
    m_finished = false;
}

Engine::Tap Engine::tap(int index)
{
    if (!m_running || index < 0 || index >= m_cells.size())
        return Tap::Ignored;
    Cell &cell = m_cells[index];
    if (cell.found)
        return Tap::Ignored;
    // Symbols are compared, not positions. A miss leaves both the target and the cell unchanged,
    // so the same symbol is still wanted.
    if (cell.symbol != m_targets.at(m_next)) {
        ++m_errors;
        return Tap::Miss;
    }
    cell.found = true;
    // m_next stays on the last target instead of moving past it, so currentTarget() keeps
    // returning that symbol after the end.
    if (m_next == m_targets.size() - 1) {
        m_endMs = m_clock->nowMs();
        m_running = false;
        m_finished = true;
        return Tap::Finished;
    }
    ++m_next;
    return Tap::Hit;
}

double Engine::elapsedSeconds() const
{
    const qint64 end = m_running ? m_clock->nowMs() : m_endMs;
    return double(end - m_startMs) / 1000.0;
}

GameRecord Engine::record() const
{
    const int n = m_size * m_size;
    GameRecord r;
    r.timeSeconds = elapsedSeconds();
    // A miss costs one point: 25 cells with 3 errors score 22. A time of 50 seconds would give a
    // mean of 2 per cell below.
    r.score = n - m_errors;
    r.errors = m_errors;
    r.difficulty = QStringLiteral("%1x%1").arg(m_size);
    r.mode = typeId(m_settings.type) + QLatin1Char('_')
             + (m_settings.direction == Direction::Backward ? QStringLiteral("backward") : QStringLiteral("forward"))
             + QLatin1Char('_') + (m_settings.color ? QStringLiteral("color") : QStringLiteral("bw"));
    r.details = QJsonObject{{QStringLiteral("hits"), n - m_errors},
                            {QStringLiteral("errors"), m_errors},
                            {QStringLiteral("total_cells"), n},
                            {QStringLiteral("mean_rt_per_cell"), r.timeSeconds / n}};
    if (m_settings.type != Type::Numbers)
        r.details.insert(QStringLiteral("script"), m_settings.script);
    return r;
}

} // namespace kelvara::schulte
