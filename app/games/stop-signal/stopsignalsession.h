#pragma once
// The stop signal's session: difficulty and trial-count rows. It reads no
// preset; its card shows the score from the mean hit time in whole ms and
// that mean as the time.
#include "components/inhibitionsession.h"

namespace kelvara {

class StopSignalSession : public kelvara::InhibitionSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
public:
    explicit StopSignalSession(QObject *parent = nullptr);
    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    bool startsOnPreset() const override { return false; }

protected:
    const inhibition::Settings &inhibitionSettings() const override { return m_settings; }
    QList<ResultFigure> figures(const GameRecord &record) const override;

private:
    void refresh();
    inhibition::Settings m_settings{inhibition::Screen::StopSignal, inhibition::Mode::StopSignal,
                                    QStringLiteral("medium"), 20};
    OptionModel m_difficulties, m_trialCounts;
};

} // namespace kelvara
