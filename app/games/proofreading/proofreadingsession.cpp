#include "proofreadingsession.h"
#include "data/scripts.h"

namespace kelvara {

using namespace proofreading;

namespace {
// The scripts offered, in the order of the buttons.
QStringList scriptIds()
{
    QStringList ids;
    for (const data::Script &s : data::scripts())
        ids << s.id;
    ids << QStringLiteral("digits");
    return ids;
}
} // namespace

ProofreadingSession::ProofreadingSession(QObject *parent) : GameSession(parent)
{
    connect(&m_scripts, &OptionModel::chosen, this, [this](const QString &id) {
        if (scriptIds().contains(id))
            m_script = id;
        refreshOptions();
    });
    connect(&m_rowOptions, &OptionModel::chosen, this, [this](const QString &id) {
        if (kRowChoices.contains(id.toInt()))
            m_rows = id.toInt();
        refreshOptions();
    });
    connect(&m_columnOptions, &OptionModel::chosen, this, [this](const QString &id) {
        if (kColumnChoices.contains(id.toInt()))
            m_cols = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void ProofreadingSession::ready()
{
    m_script = data::defaultScriptFor(language());
    // A preset grid is played as given when the screen could offer it (the
    // default of 14 rows included); anything else plays the default.
    const QString script = presetStr(QStringLiteral("mode"));
    if (scriptIds().contains(script))
        m_script = script;
    const int rows = presetNum(QStringLiteral("rows"), kDefaultRows);
    m_rows = kRowChoices.contains(rows) ? rows : kDefaultRows;
    const int cols = presetNum(QStringLiteral("cols"), kDefaultColumns);
    m_cols = kColumnChoices.contains(cols) ? cols : kDefaultColumns;
    refreshOptions();
}

void ProofreadingSession::refreshOptions()
{
    QList<Option> scripts;
    for (const QString &id : scriptIds()) {
        const data::Script *s = data::scriptById(id);
        scripts.append({id, s ? s->labelKey : QStringLiteral("scriptDigits"), {}, {}, true, false, id == m_script});
    }
    m_scripts.setOptions(scripts);
    // The default of 14 rows has no button of its own: none is lit then.
    m_rowOptions.setOptions(countRow(kRowChoices, m_rows));
    m_columnOptions.setOptions(countRow(kColumnChoices, m_cols));
    emit gridChanged();
}

void ProofreadingSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock());
    Grid grid = draw(characters(m_script), m_rows, m_cols, random());
    QList<BoardModel::Cell> cells;
    for (const QString &c : std::as_const(grid.cells))
        cells.append({c, {}, BoardModel::Idle});
    m_board.reset(cells);
    m_shownFlash = -1;
    m_engine->start(
        std::move(grid), [this] { syncBoard(); }, [this] { ended(); });
    startClockTicks([this] { emit elapsedChanged(); });
    emit gridChanged();
    emit progressChanged();
    emit elapsedChanged();
}

void ProofreadingSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void ProofreadingSession::syncBoard()
{
    // The red cell moves or clears; found cells stay found.
    const int flash = m_engine->flashing();
    if (m_shownFlash >= 0 && m_shownFlash != flash)
        m_board.setState(m_shownFlash, m_engine->isFound(m_shownFlash) ? BoardModel::Done : BoardModel::Idle);
    if (flash >= 0)
        m_board.setState(flash, BoardModel::Wrong);
    m_shownFlash = flash;
    emit progressChanged();
}

void ProofreadingSession::tap(int cell)
{
    if (phase() != Playing || !m_engine)
        return;
    const qint64 at = responseTimeMs();
    if (m_engine->tap(cell, at) == Engine::Tap::Found)
        m_board.setState(cell, BoardModel::Done);
}

bool ProofreadingSession::demoStep()
{
    if (phase() != Playing || !m_engine || !m_engine->running())
        return false;
    for (int cell : m_engine->grid().targets)
        if (!m_engine->isFound(cell)) {
            tap(cell);
            return true;
        }
    return false;
}

void ProofreadingSession::ended()
{
    stopClockTicks();
    const Grid &g = m_engine->grid();
    for (int cell : g.targets)
        m_board.setState(cell, BoardModel::Done);
    emit progressChanged();
    emit elapsedChanged();
    GameRecord r;
    r.score = int(g.targets.size());
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = QStringLiteral("%1x%2").arg(g.rows).arg(g.cols);
    r.errors = m_engine->errors();
    r.details = QJsonObject{{QStringLiteral("hits"), r.score},
                            {QStringLiteral("errors"), r.errors},
                            {QStringLiteral("rows"), g.rows},
                            {QStringLiteral("cols"), g.cols}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
