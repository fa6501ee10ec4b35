#include "patternsession.h"

namespace kelvara {

namespace {
const QList<int> kTrialChoices{5, 10, 15};
} // namespace

PatternSession::PatternSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (pattern::isDifficulty(id) && !isLevelLocked(id))
            m_difficulty = id;
        refreshOptions();
    });
    connect(&m_trialChoices, &OptionModel::chosen, this, [this](const QString &id) {
        if (kTrialChoices.contains(id.toInt()))
            m_trials = id.toInt();
        refreshOptions();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        if (!isPreset() && isLevelLocked(m_difficulty))
            m_difficulty = QStringLiteral("easy");
        refreshOptions();
    });
    refreshOptions();
}

void PatternSession::ready()
{
    // An unknown difficulty (no rule pool) or a trial count off the row
    // (0 would leave an accuracy of 100 · h / 0) plays the default.
    const QString d = presetStr(QStringLiteral("diff"), QStringLiteral("easy"));
    m_difficulty = pattern::isDifficulty(d) ? d : QStringLiteral("easy");
    const int n = presetNum(QStringLiteral("trials"), 10);
    m_trials = kTrialChoices.contains(n) ? n : 10;
    loadLevels();
    refreshOptions();
}

void PatternSession::refreshOptions()
{
    m_difficulties.setOptions(gatedDifficultyRow(m_difficulty));
    m_trialChoices.setOptions(countRow(kTrialChoices, m_trials));
    emit stateChanged();
}

void PatternSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_difficulty, m_trials, [this] { emit stateChanged(); }, [this] { ended(); });
}

void PatternSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void PatternSession::choose(int option)
{
    if (phase() == Playing && m_engine)
        m_engine->answer(option, responseTimeMs());
}

bool PatternSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_engine->feedbackOption() >= 0)
        return false;
    choose(int(m_engine->problem().options.indexOf(m_engine->problem().answer)));
    return true;
}

void PatternSession::ended()
{
    emit stateChanged();
    const pattern::Engine &e = *m_engine;
    GameRecord r;
    // Not clamped: the card shows the figure stored.
    r.score = 100 * e.hits() - 25 * e.errors();
    r.timeSeconds = e.elapsedSeconds();
    r.difficulty = m_difficulty;
    r.mode = QStringLiteral("%1t").arg(e.trials());
    r.errors = e.errors();
    r.details = QJsonObject{{QStringLiteral("hits"), e.hits()},
                            {QStringLiteral("errors"), e.errors()},
                            {QStringLiteral("trials"), e.trials()},
                            {QStringLiteral("accuracy"), 100.0 * e.hits() / e.trials()}};
    finish(r, ResultFigure::scoreTimeErrors(r), e.log());
}

} // namespace kelvara
