/*
 * Puts a ready step between opening a play and its first display. beginPlay() sets m_waiting, and
 * begin() clears it and starts the engine. While it is set, the getters answer from the chosen
 * settings or with nothing, so values of an earlier run don't show. When the engine finishes,
 * ended() passes on the result and moves the starting level to the one reached.
 */
#include "targetssession.h"

namespace kelvara {

using namespace targets;
using rt::TrialEngine;

// The engine's colour indices point into this table, so it needs kPaletteSize entries.
const char *const TargetsSession::kPalette[kPaletteSize] = {"#FF6B6B", "#4ECDC4", "#45B7D1", "#FFA07A",
                                                            "#98D8C8", "#F7DC6F", "#BB8FCE"};

TargetsSession::TargetsSession(QObject *parent) : RtSession(parent)
{
    connect(&m_rules, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.rule = ruleFromText(id);
        refreshOptions();
    });
    connect(&m_levels, &OptionModel::chosen, this, [this](const QString &id) {
        // An id that is not a number reads as 0 and is raised to level 1.
        m_settings.startLevel = std::clamp(id.toInt(), 1, kLevels);
        refreshOptions();
    });
    refreshOptions();
}

void TargetsSession::ready()
{
    // emplace() destroys an engine already held, so pointers to it or its trials end here.
    m_engine.emplace(timers(), clock(), random(), onsets());
    m_settings.rule = ruleFromText(presetStr(QStringLiteral("mode"), QStringLiteral("field")));
    m_settings.startLevel = presetNumIn(QStringLiteral("level"), 1, kLevels, 1);
    refreshOptions();
}

void TargetsSession::refreshOptions()
{
    m_rules.setOptions({
        {QStringLiteral("field"), QStringLiteral("field"), {}, QStringLiteral("grid-outline"), true, false, !joker()},
        {QStringLiteral("joker"),
         QStringLiteral("joker"),
         {},
         QStringLiteral("sparkles-outline"),
         true,
         false,
         joker()},
    });
    QList<Option> levels;
    for (int n = 1; n <= kLevels; ++n)
        levels.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.startLevel == n});
    m_levels.setOptions(levels);
    emit settingsChanged();
}

int TargetsSession::lives() const
{
    if (m_engine && !m_waiting)
        return m_engine->lives();
    // The same sum as in the engine's start(), so the count doesn't jump when the displays begin;
    // the two must change together.
    return 3 + bonusLives(m_settings.startLevel);
}

QStringList TargetsSession::colors() const
{
    // Empty until the stimulus is visible, though the engine may already hold the next display.
    // The order is circle, then the two squares.
    if (!m_engine || m_waiting || !stimulusVisible())
        return {};
    const Display &d = m_engine->display();
    return {QString::fromLatin1(kPalette[d.circle]), QString::fromLatin1(kPalette[d.square1]),
            QString::fromLatin1(kPalette[d.square2])};
}

QString TargetsSession::previousCircle() const
{
    // -1 means no previous display and must not reach the palette as an index.
    if (!m_engine || m_waiting || m_engine->previousCircle() < 0)
        return {};
    return QString::fromLatin1(kPalette[m_engine->previousCircle()]);
}

QString TargetsSession::feedback() const
{
    const TrialEngine *t = trialEngine();
    if (!t || m_waiting || t->state() != TrialEngine::State::Feedback)
        return {};
    switch (t->mark()) {
    case TrialEngine::Mark::Right:
        // A right answer without a time was a withheld press, which gets no "hit".
        return t->log().isEmpty() || !t->log().last().rtMs ? QString() : QStringLiteral("hit");
    case TrialEngine::Mark::Wrong:
        return QStringLiteral("wrong");
    case TrialEngine::Mark::Miss:
        return QStringLiteral("miss");
    case TrialEngine::Mark::None:
        break;
    }
    return {};
}

void TargetsSession::beginPlay()
{
    // The ready step first; the displays begin with its button.
    m_waiting = true;
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    // Stops a run that may still be going, so that it can't finish during the ready step.
    m_engine->cancel();
    emit trialChanged();
}

void TargetsSession::begin()
{
    // A second press would otherwise restart the run and lose its score.
    if (phase() != Playing || !m_waiting)
        return;
    // Cleared before start(), so that a change reported from within it already shows the engine's
    // values.
    m_waiting = false;
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

// The demo has to pass the ready step itself, since presses are refused while waiting.
bool TargetsSession::demoStep()
{
    if (waiting()) {
        begin();
        return true;
    }
    return RtSession::demoStep();
}

void TargetsSession::ended()
{
    const GameRecord r = m_engine->record();
    // Play again offers the level reached.
    m_settings.startLevel = m_engine->level();
    refreshOptions();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("level"), m_engine->level())},
           m_engine->trials()->log());
}

} // namespace kelvara
