#pragma once
// The flanker task's session: difficulty and trial-count rows, and the
// arrow row of the running trial. Answers by the two buttons or by the
// arrow keys and F / J.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "flankerengine.h"
#include <optional>

namespace kelvara {

class FlankerSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    // The row as shown: '<', '>' or '-' for each of the five places.
    Q_PROPERTY(QString row READ row NOTIFY trialChanged)
public:
    explicit FlankerSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    int trials() const override { return m_settings.trials; }
    QString row() const;
    const flanker::Settings &settings() const { return m_settings; }

protected:
    void ready() override;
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
    flanker::Settings m_settings;
    std::optional<flanker::Engine> m_engine;
    OptionModel m_difficulties, m_trialCounts;
};

} // namespace kelvara
