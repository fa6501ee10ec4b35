#pragma once
// The attention network test's session: the trial-count row, and the trial
// for the screen (cue, row, direction, flankers) with the running network
// scores. It reads no preset.
#include "antengine.h"
#include "components/conflictsession.h"

namespace kelvara {

class AntSession : public kelvara::ConflictSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cue READ cue NOTIFY trialChanged)
    Q_PROPERTY(bool cueVisible READ cueVisible NOTIFY trialChanged)
    Q_PROPERTY(QString row READ row NOTIFY trialChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY trialChanged)
    Q_PROPERTY(QString congruence READ congruence NOTIFY trialChanged)
    Q_PROPERTY(int alerting READ alerting NOTIFY trialChanged)
    Q_PROPERTY(int orienting READ orienting NOTIFY trialChanged)
    Q_PROPERTY(int executive READ executive NOTIFY trialChanged)
public:
    explicit AntSession(QObject *parent = nullptr) : ConflictSession(parent)
    {
        setTrials(24);
        refreshOptions();
    }
    QString cue() const { return part(0); }
    QString row() const { return part(1); }
    QString direction() const { return part(2); }
    QString congruence() const { return part(3); }
    bool cueVisible() const { return m_engine && m_engine->cueVisible(); }
    int alerting() const { return m_engine ? int(m_engine->alerting()) : 0; }
    int orienting() const { return m_engine ? int(m_engine->orienting()) : 0; }
    int executive() const { return m_engine ? int(m_engine->executive()) : 0; }
    bool startsOnPreset() const override { return false; }

protected:
    std::unique_ptr<conflict::Engine> makeEngine() override
    {
        auto e = std::make_unique<ant::Engine>(timers(), clock(), random(), onsets());
        m_engine = e.get();
        return e;
    }
    QList<int> trialChoices() const override { return {12, 24, 36}; }
    bool hasDifficulty() const override { return false; }

private:
    QString part(int i) const { return stimulus().section(QLatin1Char('@'), i, i); }
    ant::Engine *m_engine = nullptr;
};

} // namespace kelvara
