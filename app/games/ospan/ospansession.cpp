/*
 * Runs the operation span for the screen by translating the engine's stages and marks into the
 * strings QML reads and passing judgments and recall text back with their response times. A play
 * goes through equations and letters to one recall, after which the engine's end callback hands
 * over the record and log.
 */
#include "ospansession.h"

namespace kelvara {

using cspan::OspanEngine;

QString OspanSession::stage() const
{
    if (!m_engine)
        return {};
    switch (m_engine->stage()) {
    case OspanEngine::Stage::Equation:
        return QStringLiteral("eq");
    case OspanEngine::Stage::Letter:
        return QStringLiteral("letter");
    case OspanEngine::Stage::Recall:
        return QStringLiteral("recall");
    case OspanEngine::Stage::Idle:
    case OspanEngine::Stage::Done:
        break;
    }
    return {};
}

QString OspanSession::mark() const
{
    // An absent mark means no judgment is showing; a present one holds whether it was right.
    if (!m_engine || !m_engine->mark())
        return {};
    return *m_engine->mark() ? QStringLiteral("right") : QStringLiteral("wrong");
}

QString OspanSession::placeholder() const { return cspan::lettersFor(language()).mid(0, setSize()).join(u' '); }

void OspanSession::beginPlay()
{
    // The engine is built once and reused, so a later play only calls start again.
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    // The letters of the interface language's keyboard, as the run starts.
    m_engine->start(
        setSize(), cspan::lettersFor(language()), [this] { emit runChanged(); }, [this] { ended(); });
}

void OspanSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void OspanSession::judge(bool yes)
{
    if (phase() == Playing && m_engine)
        m_engine->judge(yes, responseTimeMs());
}

void OspanSession::check(const QString &text)
{
    if (phase() == Playing && m_engine)
        m_engine->check(text, responseTimeMs());
}

bool OspanSession::demoStep()
{
    // The demonstration judges right and recalls every letter.
    if (phase() != Playing || !m_engine)
        return false;
    // An equation already marked is left alone, so the demonstration does not judge it twice; it
    // also waits while a letter shows.
    if (m_engine->stage() == OspanEngine::Stage::Equation && !m_engine->mark()) {
        judge(m_engine->equation().correct());
        return true;
    }
    if (m_engine->stage() == OspanEngine::Stage::Recall) {
        check(m_engine->presented().join(u' '));
        return true;
    }
    return false;
}

void OspanSession::ended()
{
    const GameRecord r = m_engine->record();
    // The errors shown add wrong recalls to wrong judgments.
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), m_engine->recall().wrong + m_engine->errors())},
           m_engine->log());
}

} // namespace kelvara
