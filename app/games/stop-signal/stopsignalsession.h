#pragma once
// The stop signal's session: difficulty, trial-count and stop-delay rows.
// A preset route never starts it; its `ssd` parameter (fixed or tracking)
// only chooses the stop delay's row. Its card shows the score from the
// mean hit time in whole ms and that mean as the time.
#include "components/inhibitionsession.h"

namespace kelvara {

class StopSignalSession : public kelvara::InhibitionSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *ssdOptions READ ssdOptions CONSTANT)
public:
    explicit StopSignalSession(QObject *parent = nullptr);
    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    OptionModel *ssdOptions() { return &m_ssdModes; }
    bool startsOnPreset() const override { return false; }

protected:
    void ready() override;
    const inhibition::Settings &inhibitionSettings() const override { return m_settings; }
    QList<ResultFigure> figures(const GameRecord &record) const override;

private:
    void refresh();
    inhibition::Settings m_settings{inhibition::Screen::StopSignal, inhibition::Mode::StopSignal,
                                    QStringLiteral("medium"), 20};
    OptionModel m_difficulties, m_trialCounts, m_ssdModes;
};

} // namespace kelvara
