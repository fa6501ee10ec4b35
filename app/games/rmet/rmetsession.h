#pragma once
// The eyes test's session: the trial-count row and the trial shown (its
// picture and its four words) for the screen. It reads no preset.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "rmetengine.h"
#include <optional>

namespace kelvara {

class RmetSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(int expression READ expression NOTIFY stateChanged)
    Q_PROPERTY(int face READ face NOTIFY stateChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY stateChanged)
    Q_PROPERTY(int chosen READ chosen NOTIFY stateChanged)
    Q_PROPERTY(int rightOption READ rightOption NOTIFY stateChanged)
public:
    explicit RmetSession(QObject *parent = nullptr);
    bool timesReactions() const override { return true; }

    OptionModel *trialOptions() { return &m_trialChoices; }
    int trials() const { return m_trials; }
    int number() const { return m_engine && m_engine->count() ? m_engine->index() + 1 : 0; }
    int count() const { return m_engine ? m_engine->count() : m_trials; }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int expression() const { return m_engine && m_engine->count() ? m_engine->trial().item : 0; }
    int face() const { return m_engine && m_engine->count() ? m_engine->trial().face : 0; }
    QStringList options() const { return m_engine ? m_engine->options() : QStringList(); }
    int chosen() const { return m_engine ? m_engine->chosen() : -1; }
    int rightOption() const { return m_engine ? m_engine->rightOption() : -1; }
    bool startsOnPreset() const override { return false; }
    const rmet::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void answer(int option);
    bool demoStep() override;

signals:
    void stateChanged();

protected:
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 1200; }

private:
    void refreshOptions();
    void ended();
    int m_trials = 18;
    std::optional<rmet::Engine> m_engine;
    OptionModel m_trialChoices;
};

} // namespace kelvara
