#pragma once
// Go/no-go's session: the trial-count row. A route may ask for a count.
#include "components/inhibitionsession.h"

namespace kelvara {

class GoNoGoSession : public kelvara::InhibitionSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
public:
    explicit GoNoGoSession(QObject *parent = nullptr) : InhibitionSession(parent)
    {
        connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
            m_settings.trials = std::clamp(id.toInt(), 5, 100);
            fillTrialOptions(m_trialCounts, {20, 30, 50});
        });
        fillTrialOptions(m_trialCounts, {20, 30, 50});
    }
    OptionModel *trialOptions() { return &m_trialCounts; }
    const inhibition::Settings &settings() const { return m_settings; }

protected:
    const inhibition::Settings &inhibitionSettings() const override { return m_settings; }
    void ready() override
    {
        // A programme's count is played as given; one that makes no run
        // gives the default.
        m_settings.trials = presetNumIn(QStringLiteral("trials"), 5, 100, 30);
        fillTrialOptions(m_trialCounts, {20, 30, 50});
    }

private:
    inhibition::Settings m_settings{inhibition::Screen::GoNoGo, inhibition::Mode::GoNoGo, QStringLiteral("medium"), 30};
    OptionModel m_trialCounts;
};

} // namespace kelvara
