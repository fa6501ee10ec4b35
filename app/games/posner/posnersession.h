#pragma once
// Spatial cueing's session: difficulty and trial-count rows, and the trial
// for the screen: the cue while it flashes, the dot's side, the running
// validity effect. It reads the trial count a programme's step names
// and opens at its introduction all the same.
#include "components/conflictsession.h"
#include "posnerengine.h"

namespace kelvara {

class PosnerSession : public kelvara::ConflictSession {
    Q_OBJECT
    QML_ELEMENT
    // "left", "right" or "none" (the neutral "+").
    Q_PROPERTY(QString cue READ cue NOTIFY trialChanged)
    Q_PROPERTY(bool cueVisible READ cueVisible NOTIFY trialChanged)
    Q_PROPERTY(QString side READ side NOTIFY trialChanged)
    Q_PROPERTY(int validityEffect READ validityEffect NOTIFY trialChanged)
public:
    explicit PosnerSession(QObject *parent = nullptr) : ConflictSession(parent) {}
    QString cue() const { return stimulus().section(QLatin1Char('@'), 0, 0); }
    QString side() const { return stimulus().section(QLatin1Char('@'), 1, 1); }
    bool cueVisible() const { return m_engine && m_engine->cueVisible(); }
    int validityEffect() const { return m_engine ? int(m_engine->validityEffect()) : 0; }
    bool startsOnPreset() const override { return false; }

protected:
    // A programme's step names its trial count (the assessment's 15): the
    // configuration opens with it chosen, offered beside the usual counts.
    void ready() override
    {
        const int n = presetNumIn(QStringLiteral("trials"), 10, 30, 0);
        if (n > 0) {
            m_stepTrials = n;
            setTrials(n);
        }
        ConflictSession::ready();
    }
    QList<int> trialChoices() const override
    {
        QList<int> choices{10, 20, 30};
        if (m_stepTrials > 0 && !choices.contains(m_stepTrials)) {
            choices.append(m_stepTrials);
            std::sort(choices.begin(), choices.end());
        }
        return choices;
    }
    std::unique_ptr<conflict::Engine> makeEngine() override
    {
        auto e = std::make_unique<posner::Engine>(timers(), clock(), random(), onsets());
        m_engine = e.get();
        return e;
    }

private:
    posner::Engine *m_engine = nullptr;
    int m_stepTrials = 0;
};

} // namespace kelvara
