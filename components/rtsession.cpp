/*
 * Presents the trial engine that the derived class holds, reading it afresh through trialEngine()
 * on each call and keeping no copy of its state. That pointer may be null, so each getter has a
 * neutral value for that case. Answers from the player and from the demonstration both go through
 * respond(), which checks the phase and takes the time before handing over to respondAt().
 */
#include "rtsession.h"
#include "core/progressseams.h"

namespace kelvara {

using rt::TrialEngine;

// At least 1, even while the engine still counts 0.
int RtSession::trial() const { return trialEngine() ? std::max(1, trialEngine()->trial()) : 1; }
int RtSession::trials() const { return trialEngine() ? trialEngine()->trials() : 0; }
int RtSession::hits() const { return trialEngine() ? trialEngine()->hits() : 0; }
int RtSession::errors() const { return trialEngine() ? trialEngine()->errors() : 0; }
int RtSession::meanRt() const { return trialEngine() ? int(roundHalfUp(trialEngine()->stats().meanAll())) : 0; }
bool RtSession::stimulusVisible() const { return trialEngine() && trialEngine()->stimulusVisible(); }

QString RtSession::mark() const
{
    if (!trialEngine())
        return {};
    switch (trialEngine()->mark()) {
    case TrialEngine::Mark::Right:
        return QStringLiteral("right");
    case TrialEngine::Mark::Wrong:
    case TrialEngine::Mark::Miss:
        return QStringLiteral("wrong");
    case TrialEngine::Mark::None:
        break;
    }
    return {};
}

void RtSession::respond(const QString &response)
{
    if (phase() != Playing || !trialEngine())
        return;
    respondAt(response, responseTimeMs());
}

bool RtSession::answerable() const
{
    const TrialEngine *t = trialEngine();
    // A mark already given closes the trial to further answers, even if its state is still Open.
    return phase() == Playing && t && t->state() == TrialEngine::State::Open && t->mark() == TrialEngine::Mark::None;
}

bool RtSession::demoStep()
{
    if (!answerable())
        return false;
    // Not null here, since answerable() has checked it.
    const TrialEngine *t = trialEngine();
    // A trial to withhold is answered by letting its window pass.
    if (t->current().correctResponse.isEmpty())
        return false;
    respond(t->current().correctResponse);
    return true;
}

void RtSession::abandonPlay() { cancelTrials(); }

} // namespace kelvara
