#pragma once
// Targets' session: the rule and starting-level rows, the ready step, and
// the running display (shapes, level, score, lives, feedback) for the
// screen to draw. The one answer, "target!", comes from the big button or
// from Space / Enter.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "targetsengine.h"
#include <optional>

namespace kelvara {

class TargetsSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *ruleOptions READ ruleOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *levelOptions READ levelOptions CONSTANT)
    Q_PROPERTY(bool joker READ joker NOTIFY settingsChanged)
    // Playing, before the first display: the ready step.
    Q_PROPERTY(bool waiting READ waiting NOTIFY trialChanged)
    Q_PROPERTY(int level READ level NOTIFY trialChanged)
    Q_PROPERTY(int score READ score NOTIFY trialChanged)
    Q_PROPERTY(int lives READ lives NOTIFY trialChanged)
    Q_PROPERTY(QStringList colors READ colors NOTIFY trialChanged)
    Q_PROPERTY(QString previousCircle READ previousCircle NOTIFY trialChanged)
    // "", "hit", "wrong" or "miss"
    Q_PROPERTY(QString feedback READ feedback NOTIFY trialChanged)
public:
    explicit TargetsSession(QObject *parent = nullptr);

    OptionModel *ruleOptions() { return &m_rules; }
    OptionModel *levelOptions() { return &m_levels; }
    bool joker() const { return m_settings.rule == targets::Rule::Joker; }
    bool waiting() const { return phase() == Playing && m_waiting; }
    int level() const { return m_engine && !m_waiting ? m_engine->level() : m_settings.startLevel; }
    int score() const { return m_engine && !m_waiting ? m_engine->score() : 0; }
    int lives() const;
    QStringList colors() const;
    QString previousCircle() const;
    QString feedback() const;
    int trials() const override { return 0; }
    const targets::Settings &settings() const { return m_settings; }

    // The ready step's button: the displays begin.
    Q_INVOKABLE void begin();
    bool demoStep() override;

    static const char *const kPalette[targets::kPaletteSize];

signals:
    void settingsChanged();

protected:
    void ready() override;
    void beginPlay() override;
    int demoPaceMs() const override { return 380; }
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &, qint64 atMs) override { return !m_waiting && m_engine->press(atMs); }
    void cancelTrials() override
    {
        if (m_engine)
            m_engine->cancel();
    }

private:
    void refreshOptions();
    void ended();
    targets::Settings m_settings;
    std::optional<targets::Engine> m_engine;
    OptionModel m_rules, m_levels;
    bool m_waiting = true;
};

} // namespace kelvara
