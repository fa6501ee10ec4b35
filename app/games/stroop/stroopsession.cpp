/*
 * Connects the Stroop engine to the screen: it passes the chosen mode in at the start of a play,
 * turns the engine's colour names into translated words and hex fills, and hands the finished
 * record and trial log to finish(). Changes reach the screen through the one trialChanged signal.
 */
#include "stroopsession.h"
#include "core/i18n.h"
#include "data/stroopwords.h"

namespace kelvara {

namespace {
// The engine draws from these names and matches answers against them, so they stay untranslated.
QStringList colourNames()
{
    QStringList names;
    for (const auto &c : data::stroop::colours())
        names << c.name;
    return names;
}
} // namespace

StroopSession::StroopSession(QObject *parent) : RtSession(parent)
{
    // A choice only sets m_mode here; the engine takes it at the next beginPlay().
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        m_mode = stroop::modeFromText(id);
        refreshOptions();
        emit trialChanged();
    });
    refreshOptions();
}

void StroopSession::ready()
{
    // The words follow the interface language, also in the middle of a run.
    if (services().language)
        connect(services().language, &LanguageState::changed, this, &StroopSession::trialChanged);
}

// Built on first use and kept for later plays, which is why the const getters test m_engine and
// fall back to empty values.
stroop::Engine &StroopSession::engine()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets(), colourNames());
    return *m_engine;
}

// Exactly one of the two closing flags is true, following m_mode, so this has to run again after
// each mode change.
void StroopSession::refreshOptions()
{
    m_modes.setOptions({
        {QStringLiteral("ink"), QStringLiteral("stroopByInk"), {}, {}, true, false, !byWord()},
        {QStringLiteral("word"), QStringLiteral("stroopByWord"), {}, {}, true, false, byWord()},
    });
}

// Translated at each read, so a language change needs only the signal, not a new trial.
QString StroopSession::word() const
{
    return m_engine ? data::stroop::colourWord(m_engine->word(), language()) : QString();
}

QString StroopSession::inkHex() const { return m_engine ? data::stroop::hexOf(m_engine->ink()) : QString(); }

QVariantList StroopSession::colours() const
{
    QVariantList out;
    for (const auto &c : data::stroop::colours())
        out.append(QVariantMap{{QStringLiteral("name"), c.name},
                               {QStringLiteral("hex"), c.hex},
                               {QStringLiteral("label"), data::stroop::colourWord(c.name, language())}});
    return out;
}

void StroopSession::beginPlay()
{
    engine().start(
        m_mode, [this] { emit trialChanged(); }, [this] { ended(); });
    // Makes the screen read the mode and the reset elapsed time without waiting for the first
    // tick.
    emit trialChanged();
}

// Runs from the engine's finished callback; the figures come from the same record that is passed
// on, so the two agree.
void StroopSession::ended()
{
    const GameRecord r = m_engine->record();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
