/*
 * Gathers the chosen trial count, words and colours into settings, runs the engine on them, and
 * passes the record, card figures and trial log to finish(). The engine is created at the first
 * play and reused by later ones, so what the screen reads before then falls back to empty or 0.
 */
#include "stroopemotionalsession.h"
#include "core/progressseams.h"
#include "data/stroopwords.h"

namespace kelvara {

using namespace stroopemotional;

StroopEmotionalSession::StroopEmotionalSession(QObject *parent) : RtSession(parent)
{
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_trials = id.toInt();
        refreshOptions();
        emit trialChanged();
    });
    refreshOptions();
}

void StroopEmotionalSession::refreshOptions()
{
    QList<Option> counts;
    for (int n : kTrialChoices)
        counts.append({QString::number(n), {}, QString::number(n), {}, true, false, m_trials == n});
    // The whole row is set again so that the chosen mark moves with m_trials.
    m_trialCounts.setOptions(counts);
}

QString StroopEmotionalSession::colourHex() const
{
    // Before the first play there is no engine, and the colour is an empty string.
    return m_engine ? data::stroop::hexOf(m_engine->colour()) : QString();
}

QVariantList StroopEmotionalSession::colours() const
{
    QVariantList out;
    for (const QString &name : data::stroop::emotionalColours())
        out.append(QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("hex"), data::stroop::hexOf(name)},
                               {QStringLiteral("labelKey"), QStringLiteral("color_") + name}});
    return out;
}

void StroopEmotionalSession::beginPlay()
{
    // The engine keeps references to these services, so they must outlive it.
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    // The words of the interface language's list, as the run starts.
    Settings s;
    // The engine gets its own copy of the settings, so a count chosen later reaches it only at the
    // next start.
    s.trials = m_trials;
    s.valences = data::stroop::valences();
    for (const QString &v : s.valences)
        s.words.insert(v, data::stroop::emotionalWords(v, language()));
    s.colours = data::stroop::emotionalColours();
    m_engine->start(
        s, [this] { emit trialChanged(); }, [this] { ended(); });
    // The word, colour and threat effect share this signal, so the screen reads them afresh for
    // the new run.
    emit trialChanged();
}

void StroopEmotionalSession::ended()
{
    const GameRecord r = m_engine->record();
    // The record keeps its own score, while the card uses the mean in whole ms: 712.6 ms becomes
    // 713 and is shown as 0.713 s.
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()),
            ResultFigure::time(roundHalfUp(m_engine->meanRt()) / 1000.0),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
