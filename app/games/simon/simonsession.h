#pragma once
// The Simon task's session: difficulty and trial-count rows, and the square
// of the running trial. Answers by the blue (left) and red (right) buttons
// or by the arrow keys and F / J. It reads no preset: a programme's route
// opens its introduction.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "simonengine.h"
#include <optional>

namespace kelvara {

class SimonSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(QString color READ color NOTIFY trialChanged)
    Q_PROPERTY(QString position READ position NOTIFY trialChanged)
public:
    explicit SimonSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    int trials() const override { return m_settings.trials; }
    QString color() const { return stimulus().section(QLatin1Char('@'), 0, 0); }
    QString position() const { return stimulus().section(QLatin1Char('@'), 1, 1); }
    bool startsOnPreset() const override { return false; }
    const simon::Settings &settings() const { return m_settings; }

protected:
    void ready() override;
    QString stimulus() const
    {
        return m_engine && m_engine->trials() ? m_engine->trials()->current().stimulus : QString();
    }
    void beginPlay() override;
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &response, qint64 atMs) override { return m_engine->respond(response, atMs); }
    void cancelTrials() override
    {
        if (m_engine)
            m_engine->cancel();
    }

private:
    void refreshOptions();
    void ended();
    simon::Settings m_settings;
    std::optional<simon::Engine> m_engine;
    OptionModel m_difficulties, m_trialCounts;
};

} // namespace kelvara
