#pragma once
// The emotional Stroop game's session: the trial-count row, and the running
// trial (fixation or word, feedback mark, counters, running mean and threat
// effect) for the screen to draw. Answers come from the colour buttons and
// the keyboard alike through respond(), a colour name.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "stroopemotionalengine.h"
#include <optional>

namespace kelvara {

class StroopEmotionalSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int threatEffect READ threatEffect NOTIFY trialChanged)
    Q_PROPERTY(QString word READ word NOTIFY trialChanged)
    Q_PROPERTY(QString colourHex READ colourHex NOTIFY trialChanged)
    // The answer buttons in their order: [{name, hex, labelKey}].
    Q_PROPERTY(QVariantList colours READ colours CONSTANT)
public:
    explicit StroopEmotionalSession(QObject *parent = nullptr);

    OptionModel *trialOptions() { return &m_trialCounts; }
    int trials() const override { return m_trials; }
    int threatEffect() const { return m_engine ? m_engine->runningThreatEffect() : 0; }
    QString word() const { return m_engine ? m_engine->word() : QString(); }
    QString colourHex() const;
    QVariantList colours() const;
    bool startsOnPreset() const override { return false; }

protected:
    void beginPlay() override;
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &colour, qint64 atMs) override { return m_engine->respond(colour, atMs); }
    void cancelTrials() override
    {
        if (m_engine)
            m_engine->cancel();
    }
    int demoPaceMs() const override { return 600; }

private:
    void refreshOptions();
    void ended();
    int m_trials = stroopemotional::kDefaultTrials;
    std::optional<stroopemotional::Engine> m_engine;
    OptionModel m_trialCounts;
};

} // namespace kelvara
