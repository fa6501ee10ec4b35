#pragma once
// The inhibition screen's session: the paradigm (go/no-go, stop signal or
// both in turn), the difficulty (shown for the stop signal and the mix) and
// the trial count. A route naming a paradigm (`mode`) opens its
// configuration with it chosen. Its records are stored as go_no_go,
// stop_signal or inhibition_mixed.
#include "components/inhibitionsession.h"

namespace kelvara {

class InhibitionScreenSession : public kelvara::InhibitionSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(QString modeName READ modeName NOTIFY trialChanged)
public:
    explicit InhibitionScreenSession(QObject *parent = nullptr);
    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    QString modeName() const { return inhibition::modeText(m_settings.mode); }
    const inhibition::Settings &settings() const { return m_settings; }
    bool startsOnPreset() const override { return false; }
    QStringList recordTypes() const override;

protected:
    const inhibition::Settings &inhibitionSettings() const override { return m_settings; }
    void ready() override;

private:
    void refresh();
    inhibition::Settings m_settings{inhibition::Screen::Inhibition, inhibition::Mode::GoNoGo, QStringLiteral("medium"),
                                    30};
    OptionModel m_modes, m_difficulties, m_trialCounts;
};

} // namespace kelvara
