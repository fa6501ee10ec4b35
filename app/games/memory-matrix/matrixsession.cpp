/*
 * Connects the memory game's engine to the option rows, the level locks and the saved record.
 * Picks and presets set a size and a mode, which are handed to a new engine when play begins. From
 * then on taps go in with their response time, and the engine's callbacks announce changes and the
 * end. The screen gets the board as a stage name and a list of numbers, one per cell.
 */
#include "matrixsession.h"

namespace kelvara {

using namespace matrix;

namespace {
// One argument fills both places, so 4 gives "4x4", the key used for the locks and for the
// recorded difficulty.
QString levelKey(int n) { return QStringLiteral("%1x%1").arg(n); }
} // namespace

MatrixSession::MatrixSession(QObject *parent) : GameSession(parent)
{
    connect(&m_sizes, &OptionModel::chosen, this, [this](const QString &id) {
        const int n = id.toInt();
        if (n >= kMinSize && n <= kMaxSize && !isLevelLocked(levelKey(n)))
            m_size = n;
        // A refused size still rebuilds the row, which puts the mark back on the size in force.
        refreshOptions();
    });
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        m_mode = id == QLatin1String("sequential") ? Mode::Sequential : Mode::Static;
        refreshOptions();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        // A size another person opened moves down to the largest one still
        // open; a preset keeps its size.
        if (!isPreset())
            while (m_size > kMinSize && isLevelLocked(levelKey(m_size)))
                --m_size;
        refreshOptions();
    });
    // Fills both rows at once, so they are not empty before ready() has read the presets.
    refreshOptions();
}

void MatrixSession::ready()
{
    // A size outside 3 to 6 becomes 3. No lock is asked about here.
    m_size = presetNumIn(QStringLiteral("size"), kMinSize, kMaxSize, kMinSize);
    // Only "sequential" plays in order; any other mode shows the pattern.
    m_mode = presetStr(QStringLiteral("mode")) == QLatin1String("sequential") ? Mode::Sequential : Mode::Static;
    loadLevels();
    refreshOptions();
}

void MatrixSession::refreshOptions()
{
    QList<Option> sizes;
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        const bool locked = isLevelLocked(levelKey(n));
        sizes.append({QString::number(n), {}, QStringLiteral("%1×%1").arg(n), {}, !locked, locked, n == m_size});
    }
    m_sizes.setOptions(sizes);
    m_modes.setOptions({
        {QStringLiteral("static"), QStringLiteral("label_mode_static"), {}, {}, true, false, m_mode == Mode::Static},
        {QStringLiteral("sequential"),
         QStringLiteral("label_mode_sequential"),
         {},
         {},
         true,
         false,
         m_mode == Mode::Sequential},
    });
    emit stateChanged();
}

QString MatrixSession::stage() const
{
    if (!m_engine)
        return {};
    switch (m_engine->stage()) {
    case Stage::Showing:
        return QStringLiteral("showing");
    case Stage::Input:
        return QStringLiteral("input");
    // The end shares the name of the feedback, so the last round's board keeps its look.
    case Stage::Feedback:
    case Stage::Done:
        return QStringLiteral("feedback");
    case Stage::Idle:
        break;
    }
    return {};
}

QList<int> MatrixSession::looks() const
{
    QList<int> out;
    if (!m_engine)
        return out;
    // The position in the list is the cell number, and the value is the order of the look in its
    // enum, so reordering that enum changes what the screen reads.
    for (int i = 0; i < m_engine->size() * m_engine->size(); ++i)
        out.append(int(m_engine->look(i)));
    return out;
}

void MatrixSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_size, m_mode, [this] { emit stateChanged(); }, [this] { ended(); });
}

void MatrixSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void MatrixSession::tap(int cell)
{
    // The result of the tap is not needed: the engine reports a taken tap through its change
    // callback, and a refused one changes nothing.
    if (phase() == Playing && m_engine)
        m_engine->tap(cell, responseTimeMs());
}

bool MatrixSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_engine->stage() != Stage::Input)
        return false;
    // The next target in its order.
    for (int cell : m_engine->targets())
        if (!m_engine->tapped().contains(cell)) {
            // Earlier targets are all tapped by now, so the first one left is also the one due in
            // a sequence.
            tap(cell);
            return true;
        }
    return false;
}

void MatrixSession::ended()
{
    emit stateChanged();
    GameRecord r;
    r.score = m_engine->score();
    r.timeSeconds = m_engine->elapsedSeconds();
    // Taken from the engine, because m_size can follow a later pick while the record must name the
    // grid that was played.
    r.difficulty = levelKey(m_engine->size());
    r.mode = QStringLiteral("10r");
    r.errors = m_engine->errors();
    // A miss ends its round but not the play, so a play that reaches this point has gone through
    // all the rounds.
    r.details = QJsonObject{{QStringLiteral("hits"), m_engine->hits()}, {QStringLiteral("finalRound"), kRounds}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
