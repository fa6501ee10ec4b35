#pragma once
// The continuous performance test's session: the duration row (every
// duration can be chosen), and the run for the screen: the letter or the
// fixation, the mark, the remaining time, the counters; the box is the
// response and STOP ends the run early. It reads no preset.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/cpttask.h"
#include <optional>

namespace kelvara {

class CptSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *durationOptions READ durationOptions CONSTANT)
    Q_PROPERTY(QString letter READ letter NOTIFY runChanged)
    Q_PROPERTY(bool isX READ isX NOTIFY runChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY runChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY runChanged)
    Q_PROPERTY(int hits READ hits NOTIFY runChanged)
    Q_PROPERTY(int omissions READ omissions NOTIFY runChanged)
    Q_PROPERTY(int commissions READ commissions NOTIFY runChanged)
    Q_PROPERTY(int closed READ closed NOTIFY runChanged)
public:
    explicit CptSession(QObject *parent = nullptr);
    bool timesReactions() const override { return true; }
    OptionModel *durationOptions() { return &m_durations; }
    int minutes() const { return m_minutes; }
    QString letter() const { return m_engine ? m_engine->shown() : QString(); }
    bool isX() const { return m_engine && m_engine->isX(); }
    QString mark() const { return m_engine ? m_engine->mark() : QString(); }
    int remaining() const { return m_engine ? m_engine->remainingSeconds() : m_minutes * 60; }
    int hits() const { return m_engine ? m_engine->live().hits : 0; }
    int omissions() const { return m_engine ? m_engine->live().omissions : 0; }
    int commissions() const { return m_engine ? m_engine->live().commissions : 0; }
    int closed() const { return m_engine ? m_engine->closedTrials() : 0; }
    bool startsOnPreset() const override { return false; }
    const cpt::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void press();
    // STOP: the run ends now and what is closed is saved.
    Q_INVOKABLE void stopRun();
    bool demoStep() override;

signals:
    void runChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 300; }

private:
    void refresh();
    void ended();
    int m_minutes = 4;
    std::optional<cpt::Engine> m_engine;
    OptionModel m_durations;
};

} // namespace kelvara
