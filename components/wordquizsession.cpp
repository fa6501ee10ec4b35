/*
 * Keeps the chosen target language and round count, and runs the quiz engine with them. Each
 * choice in a row is checked, stored and followed by refresh(), which refills the rows and
 * notifies the screen. beginPlay() hands the built rounds to the engine, whose callbacks emit
 * roundChanged or call ended() to make the record.
 */
#include "wordquizsession.h"
#include "core/i18n.h"
#include "core/progressseams.h"
#include "data/vocabulary.h"

namespace kelvara {

WordQuizSession::WordQuizSession(QObject *parent) : GameSession(parent)
{
    connect(&m_targets, &OptionModel::chosen, this, [this](const QString &id) {
        m_target = data::vocabulary::targetFor(language(), id);
        refresh();
    });
    connect(&m_roundCounts, &OptionModel::chosen, this, [this](const QString &id) {
        // A count that is not offered leaves m_rounds alone, and the refresh shows the old choice
        // again.
        if (roundChoices().contains(id.toInt()))
            m_rounds = id.toInt();
        refresh();
    });
}

void WordQuizSession::ready()
{
    m_engine.emplace(timers(), clock());
    m_target = data::vocabulary::targetFor(language(), presetStr(QStringLiteral("targetLang")));
    // The counts the configuration offers; anything else is the default.
    const int n = presetNum(countKey(), defaultRounds());
    m_rounds = roundChoices().contains(n) ? n : defaultRounds();
    refresh();
}

void WordQuizSession::refresh()
{
    m_targets.setOptions(targetLanguageRow(language(), m_target));
    m_roundCounts.setOptions(countRow(roundChoices(), m_rounds));
    refreshOwnRows();
    emit roundChanged();
}

int WordQuizSession::rightOption() const
{
    // Also −1 if the answer is not among the options.
    return playing() ? int(m_engine->current().options.indexOf(m_engine->current().answer)) : -1;
}

void WordQuizSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock());
    // Resolved again from the current language, as in ended(), instead of relying on the value
    // stored earlier.
    const QString target = data::vocabulary::targetFor(language(), m_target);
    m_engine->start(
        buildRounds(target, m_rounds), pauses(), [this] { emit roundChanged(); }, [this] { ended(); });
    emit roundChanged();
}

void WordQuizSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void WordQuizSession::choose(int option)
{
    // Relies on beginPlay() having made the engine. The signal goes out only if the engine accepts
    // the choice.
    if (phase() == Playing && m_engine->choose(option, responseTimeMs()))
        emit roundChanged();
}

bool WordQuizSession::demoStep()
{
    // A chosen index of 0 or more means that this round already has its answer.
    if (phase() != Playing || !playing() || m_engine->chosen() >= 0)
        return false;
    choose(rightOption());
    return true;
}

void WordQuizSession::ended()
{
    emit roundChanged();
    const QString target = data::vocabulary::targetFor(language(), m_target);
    // Counts the rounds really played, which may differ from m_rounds if buildRounds() returned
    // another number.
    const int n = int(m_engine->rounds().size());
    GameRecord r;
    r.score = m_engine->correct();
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = difficulty(target, n);
    r.errors = m_engine->wrong();
    r.details = QJsonObject{{QStringLiteral("target_lang"), target},
                            {countKey(), n},
                            {QStringLiteral("accuracy"), m_engine->accuracy()},
                            {QStringLiteral("mean_rt_ms"), m_engine->meanRtMs()}};
    // Comes after the shared fields, so a quiz can add to them or replace them.
    addDetails(r.details);
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
