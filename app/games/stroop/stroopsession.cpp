#include "stroopsession.h"
#include "core/i18n.h"
#include "data/stroopwords.h"

namespace kelvara {

using rt::TrialEngine;

namespace {
QStringList colourNames()
{
    QStringList names;
    for (const auto &c : data::stroop::colours())
        names << c.name;
    return names;
}
} // namespace

StroopSession::StroopSession(QObject *parent) : GameSession(parent)
{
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

stroop::Engine &StroopSession::engine()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets(), colourNames());
    return *m_engine;
}

void StroopSession::refreshOptions()
{
    m_modes.setOptions({
        {QStringLiteral("ink"), QStringLiteral("stroopByInk"), {}, {}, true, false, !byWord()},
        {QStringLiteral("word"), QStringLiteral("stroopByWord"), {}, {}, true, false, byWord()},
    });
}

int StroopSession::trial() const
{
    return m_engine && m_engine->trials() ? std::max(1, m_engine->trials()->trial()) : 1;
}
int StroopSession::hits() const { return m_engine && m_engine->trials() ? m_engine->trials()->hits() : 0; }
int StroopSession::errors() const { return m_engine && m_engine->trials() ? m_engine->trials()->errors() : 0; }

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
    emit trialChanged();
}

void StroopSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void StroopSession::respond(const QString &colour)
{
    if (phase() != Playing || !m_engine)
        return;
    m_engine->respond(colour, responseTimeMs());
}

bool StroopSession::answerable() const
{
    const TrialEngine *t = m_engine ? m_engine->trials() : nullptr;
    return phase() == Playing && t && t->state() == TrialEngine::State::Open && t->mark() == TrialEngine::Mark::None;
}

bool StroopSession::demoStep()
{
    if (!answerable())
        return false;
    respond(m_engine->trials()->current().correctResponse);
    return true;
}

void StroopSession::ended()
{
    const GameRecord r = m_engine->record();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
