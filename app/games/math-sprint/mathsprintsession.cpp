/*
 * Runs a timed arithmetic game: option picks and route presets settle a difficulty and a duration,
 * and each play builds a new engine from the two. The engine calls back when its state changes,
 * and the session passes that on as one signal that makes the screen read its properties again. At
 * the end the counts become the saved record. The engine outlives its play, so the final figures
 * stay readable until the next play replaces it.
 */
#include "mathsprintsession.h"
#include "core/i18n.h"

namespace kelvara {

namespace {
const QList<int> kDurations{30, 60, 120};
} // namespace

MathSprintSession::MathSprintSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficultyId(id) && !isLevelLocked(id))
            m_difficulty = id;
        // Runs for a refused id too, so the row is rebuilt around the difficulty still in force.
        refresh();
    });
    connect(&m_durations, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is no number converts to 0, which is not in the list, so it is refused as
        // well.
        if (kDurations.contains(id.toInt()))
            m_duration = id.toInt();
        refresh();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        // A difficulty chosen before the unlocks changed falls back to easy;
        // a preset keeps its own.
        if (!isPreset() && isLevelLocked(m_difficulty))
            m_difficulty = QStringLiteral("easy");
        refresh();
    });
}

void MathSprintSession::ready()
{
    // A difficulty or a duration off the rows plays the default.
    const QString d = presetStr(QStringLiteral("diff"), QStringLiteral("easy"));
    m_difficulty = isDifficultyId(d) ? d : QStringLiteral("easy");
    const int n = presetNum(QStringLiteral("duration"), 60);
    m_duration = kDurations.contains(n) ? n : 60;
    // The difficulty is set before the levels load, so the levelsChanged handler judges the new
    // one and not the last.
    loadLevels();
    refresh();
}

void MathSprintSession::refresh()
{
    m_difficulties.setOptions(gatedDifficultyRow(m_difficulty));
    const QString unit = services().language ? services().language->text(QStringLiteral("secShort")) : QString();
    m_durations.setOptions(countRow(kDurations, m_duration, unit));
    emit stateChanged();
}

QString MathSprintSession::problemText() const
{
    if (!m_engine || !m_engine->running())
        return {};
    const sprint::Problem &p = m_engine->problem();
    // Shown with the typographic signs.
    const QString op = p.op == u'*' ? QStringLiteral("×") : p.op == u'-' ? QStringLiteral("−") : QString(p.op);
    return QStringLiteral("%1 %2 %3 = ?").arg(p.a).arg(op).arg(p.b);
}

void MathSprintSession::beginPlay()
{
    // Replacing the engine also drops the counts and the log of the play before.
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(m_difficulty, m_duration,
                    {[this] { emit stateChanged(); }, [this](int) { emit sound(QStringLiteral("sndTimerTick")); },
                     [this] { ended(); }});
    emit stateChanged();
}

void MathSprintSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void MathSprintSession::submit(const QString &typed)
{
    // Only an answer the engine takes is signalled; a refused one leaves the screen as it was.
    if (phase() == Playing && m_engine && m_engine->submit(typed, responseTimeMs()))
        emit stateChanged();
}

bool MathSprintSession::demoStep()
{
    // accepting() is true only with a running engine, so the line below can read the problem
    // without its own check.
    if (phase() != Playing || !accepting())
        return false;
    submit(QString::number(m_engine->problem().answer));
    return true;
}

void MathSprintSession::ended()
{
    emit sound(QStringLiteral("sndTimerEnd"));
    emit stateChanged();
    GameRecord r;
    r.score = m_engine->score();
    // The chosen length is recorded, not a measured time, and it matches the mode: 60 gives "60s".
    r.timeSeconds = m_duration;
    r.difficulty = m_difficulty;
    r.mode = QStringLiteral("%1s").arg(m_duration);
    r.errors = m_engine->errors();
    // The ladder reads the right answers as hits.
    r.details = QJsonObject{{QStringLiteral("correct"), m_engine->correct()},
                            {QStringLiteral("hits"), m_engine->correct()},
                            {QStringLiteral("bestStreak"), m_engine->bestStreak()}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
