/*
 * Connects the option rows, the engine and the board of one Schulte session. A choice arrives as a
 * chosen signal, is written into a copy of m_settings and goes through change(), which refits the
 * size and rebuilds the rows with refreshOptions(). beginPlay() starts the engine and copies its
 * cells to the board; from then on tap() keeps the two in step. m_engine is optional and stays
 * empty until ready() or beginPlay() fills it, so code that can run earlier has to test it.
 */
#include "schultesession.h"
#include "core/format.h"

namespace kelvara {

using namespace schulte;

// The engine stores a palette index in each coloured cell. Raising kPaletteSize without adding an
// entry here would leave a null pointer at the end, which turns into an empty colour.
const char *const SchulteSession::kPalette[kPaletteSize] = {"#FF6B6B", "#4ECDC4", "#45B7D1", "#FFA07A", "#98D8C8",
                                                            "#F7DC6F", "#BB8FCE", "#85C1E9", "#F8B500", "#2ECC71"};

namespace {
// The direction buttons: "1 → 25" and "25 → 1" for numbers; the first and
// last character of the whole script for letters, whatever the size.
QPair<QString, QString> directionLabels(const Settings &s)
{
    if (s.type == Type::Letters)
        if (const data::Script *sc = data::scriptById(s.script); sc && !sc->chars.isEmpty()) {
            const QString a = sc->chars.first(), z = sc->chars.last();
            return {a + QStringLiteral(" → ") + z, z + QStringLiteral(" → ") + a};
        }
    // Mixed settings get the number labels too, but refreshOptions() hides their direction row.
    return {QStringLiteral("1 → 25"), QStringLiteral("25 → 1")};
}
} // namespace

SchulteSession::SchulteSession(QObject *parent) : GameSession(parent)
{
    connect(&m_type, &OptionModel::chosen, this, [this](const QString &id) {
        Settings s = m_settings;
        // The current type is the fallback, so an unknown id changes nothing.
        s.type = typeFromId(id, s.type);
        change(s);
    });
    connect(&m_script, &OptionModel::chosen, this, [this](const QString &id) {
        Settings s = m_settings;
        s.script = id;
        change(s);
    });
    connect(&m_direction, &OptionModel::chosen, this, [this](const QString &id) {
        Settings s = m_settings;
        s.direction = id == QLatin1String("backward") ? Direction::Backward : Direction::Forward;
        change(s);
    });
    connect(&m_size, &OptionModel::chosen, this, [this](const QString &id) {
        Settings s = m_settings;
        s.size = id.toInt();
        change(s);
    });
    connect(&m_mode, &OptionModel::chosen, this, [this](const QString &id) {
        Settings s = m_settings;
        s.color = id == QLatin1String("color");
        change(s);
    });
    // With 8 chosen and both 8x8 and 7x7 locked, the loop stops at 6 if that is open. It ends at
    // kMinSize without asking about that level. The script needs no new check, since characters
    // that fill a grid also fill a smaller one.
    connect(this, &GameSession::levelsChanged, this, [this] {
        // A size chosen before the unlocks changed (another profile's person)
        // moves down to the largest one still open; a preset keeps its size.
        if (!isPreset())
            while (m_settings.size > kMinSize && isLevelLocked(QStringLiteral("%1x%1").arg(m_settings.size)))
                --m_settings.size;
        refreshOptions();
    });
    // Fills the rows at once, so they hold options before ready() has set the script and size.
    refreshOptions();
}

void SchulteSession::ready()
{
    // The engine works on the clock and random source the session was handed.
    m_engine.emplace(clock(), random());
    // Script and size are set before the levels load, because the levelsChanged handler reads
    // m_settings when it lowers the size and rebuilds the rows.
    m_settings.script = data::defaultScriptFor(language());
    m_settings.size = presetNumIn(QStringLiteral("size"), kMinSize, kMaxSize, 5);
    loadLevels();
}

void SchulteSession::change(Settings s)
{
    // Only choices that the screen offers reach here; a change of type or
    // script moves a size that no longer fits.
    m_settings = adjustSizeAfterChange(s);
    refreshOptions();
}

void SchulteSession::refreshOptions()
{
    const Settings &s = m_settings;
    // Each entry gives an id, a label key or a literal text, and an icon, then three flags:
    // enabled, locked and selected. The selected flag comes from m_settings, so the rows follow
    // the settings and not the last click.
    m_type.setOptions({
        {QStringLiteral("numbers"),
         QStringLiteral("label_digits_numbers"),
         {},
         QStringLiteral("calculator-outline"),
         true,
         false,
         s.type == Type::Numbers},
        {QStringLiteral("letters"),
         QStringLiteral("label_letters"),
         {},
         QStringLiteral("text-outline"),
         true,
         false,
         s.type == Type::Letters},
        {QStringLiteral("mixed"),
         QStringLiteral("label_mixed_1a2b"),
         {},
         QStringLiteral("shuffle-outline"),
         true,
         false,
         s.type == Type::Mixed},
    });
    QList<Option> scripts;
    // The ids come from the script table itself, so the lookup finds each one and its result is
    // used without a test.
    for (const QString &id : offeredScripts(s.type))
        scripts.append({id, data::scriptById(id)->labelKey, {}, {}, true, false, s.script == id});
    m_script.setOptions(scripts);
    m_script.setShown(s.type != Type::Numbers);

    const auto labels = directionLabels(s);
    m_direction.setOptions({
        {QStringLiteral("forward"), {}, labels.first, {}, true, false, s.direction == Direction::Forward},
        {QStringLiteral("backward"), {}, labels.second, {}, true, false, s.direction == Direction::Backward},
    });
    // A mixed grid runs forward, so the row is hidden. The chosen direction stays in m_settings
    // and counts again once another type is picked.
    m_direction.setShown(s.type != Type::Mixed);

    QList<Option> sizes;
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        const QString key = QStringLiteral("%1x%1").arg(n);
        const bool locked = isLevelLocked(key);
        // A level lock and a script that is too short both disable a size, but only the lock sets
        // the locked flag.
        sizes.append({QString::number(n), {}, key, {}, sizeAllowed(s, n) && !locked, locked, s.size == n});
    }
    m_size.setOptions(sizes);

    m_mode.setOptions({
        {QStringLiteral("bw"), QStringLiteral("bwMode"), {}, QStringLiteral("contrast-outline"), true, false, !s.color},
        {QStringLiteral("color"),
         QStringLiteral("colorMode"),
         {},
         QStringLiteral("color-palette-outline"),
         true,
         false,
         s.color},
    });
}

// Before an engine exists the text is empty, not a zero time.
QString SchulteSession::elapsedText() const { return m_engine ? formatTime(m_engine->elapsedSeconds()) : QString(); }

void SchulteSession::beginPlay()
{
    // A preset opening starts before any choice was made: numbers, forward,
    // black and white at the preset size, whatever the level lock says.
    if (!m_engine) // a session never handed its services plays on the system's
        m_engine.emplace(clock(), random());
    m_engine->start(m_settings);
    QList<BoardModel::Cell> cells;
    // Without colour mode a cell's index is -1, which must not reach the palette lookup; its
    // colour is then an empty string.
    for (const auto &c : m_engine->cells())
        cells.append({c.symbol, c.color >= 0 ? QString::fromLatin1(kPalette[c.color]) : QString(), BoardModel::Idle});
    m_board.reset(cells);
    emit gridChanged();
    emit progressChanged();
    emit elapsedChanged();
    // Between taps nothing else announces the passing time, so this tick keeps elapsedText
    // current.
    timers().repeat(100, [this]() { emit elapsedChanged(); });
}

bool SchulteSession::demoStep()
{
    if (phase() != Playing)
        return false;
    const auto &cells = m_engine->cells();
    // Found cells are skipped, and the match is played through tap(), so the board, the signals
    // and the finish happen as in a real play.
    for (int i = 0; i < cells.size(); ++i)
        if (!cells[i].found && cells[i].symbol == m_engine->currentTarget()) {
            tap(i);
            return true;
        }
    return false;
}

void SchulteSession::tap(int index)
{
    if (phase() != Playing)
        return;
    switch (m_engine->tap(index)) {
    case Engine::Tap::Ignored:
        return;
    case Engine::Tap::Miss:
        // A miss changes the error count but not the cell's state, so the board flashes the cell
        // and leaves it open.
        emit progressChanged();
        m_board.flash(index);
        return;
    case Engine::Tap::Hit:
        m_board.setState(index, BoardModel::Done);
        emit progressChanged();
        return;
    case Engine::Tap::Finished: {
        // The last cell is marked before finish() is called, so the board is already complete when
        // the session ends.
        m_board.setState(index, BoardModel::Done);
        emit progressChanged();
        emit elapsedChanged();
        // The engine has stopped its time by now, so the record and the figures built from it
        // agree however long the rest takes.
        const GameRecord r = m_engine->record();
        finish(r, {ResultFigure::time(r.timeSeconds), ResultFigure::number(QStringLiteral("yourScore"), r.score),
                   ResultFigure::number(QStringLiteral("errors"), r.errors)});
        return;
    }
    }
}

} // namespace kelvara
