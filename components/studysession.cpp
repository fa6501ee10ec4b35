/*
 * Takes a play from Memorize to Check and back to None, through beginPlay(), check() and
 * boardMoved() in turn. The study time is the span from m_startMs to m_stopMs, where a negative
 * m_stopMs means that the clock still runs.
 */
#include "studysession.h"

namespace kelvara {

QString StudySession::stage() const
{
    switch (m_stage) {
    case Stage::Memorize:
        return QStringLiteral("memorize");
    case Stage::Check:
        return QStringLiteral("check");
    case Stage::None:
        break;
    }
    return {};
}

double StudySession::studySeconds() const
{
    // Zero only if no study was stopped; after a finished play the last time stays readable. A
    // start at 1000 and a stop at 43500 give 42.5.
    if (m_stage == Stage::None && m_stopMs < 0)
        return 0;
    const qint64 end = m_stopMs >= 0 ? m_stopMs : services().clock->nowMs();
    return double(end - m_startMs) / 1000.0;
}

void StudySession::beginPlay()
{
    buildMaterial();
    m_stage = Stage::Memorize;
    m_startMs = clock().nowMs();
    m_stopMs = -1;
    startClockTicks([this] { emit clockChanged(); });
    emit stageChanged();
    emit clockChanged();
    emit boardChanged();
}

void StudySession::abandonPlay()
{
    stopClockTicks();
    m_stage = Stage::None;
    emit stageChanged();
}

void StudySession::check()
{
    if (phase() != Playing || m_stage != Stage::Memorize)
        return;
    m_stopMs = responseTimeMs();
    stopClockTicks();
    beginReconstruction();
    m_stage = Stage::Check;
    emit stageChanged();
    emit clockChanged();
    emit boardChanged();
}

void StudySession::boardMoved()
{
    emit boardChanged();
    // Without the test for 0, an empty board would count as complete.
    if (m_stage != Stage::Check || total() == 0 || done() < total())
        return;
    const double study = studySeconds();
    // Left before saving, so a further boardMoved() cannot save the play twice.
    m_stage = Stage::None;
    emit stageChanged();
    saveResult(study, memorise::totalSeconds(study, errors()));
}

bool StudySession::demoStep()
{
    if (phase() != Playing)
        return false;
    // The first step ends the study; each later one makes a single choice.
    if (m_stage == Stage::Memorize)
        check();
    else if (m_stage == Stage::Check)
        demoChoice();
    else
        return false;
    return true;
}

} // namespace kelvara
