#pragma once
// The emotional Stroop game's session: the trial-count row, and the running
// trial (fixation or word, feedback mark, counters, running mean and threat
// effect) for the screen to draw. Answers come from the colour buttons and
// the keyboard alike through respond().
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "stroopemotionalengine.h"
#include <optional>

namespace kelvara {

class StroopEmotionalSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int trial READ trial NOTIFY trialChanged)
    Q_PROPERTY(int trials READ trials NOTIFY trialChanged)
    Q_PROPERTY(int hits READ hits NOTIFY trialChanged)
    // Whether an answer counts now (the word is on screen, unanswered).
    Q_PROPERTY(bool answerable READ answerable NOTIFY trialChanged)
    Q_PROPERTY(int errors READ errors NOTIFY trialChanged)
    Q_PROPERTY(int meanRt READ meanRt NOTIFY trialChanged)
    Q_PROPERTY(int threatEffect READ threatEffect NOTIFY trialChanged)
    Q_PROPERTY(bool wordVisible READ wordVisible NOTIFY trialChanged)
    Q_PROPERTY(QString word READ word NOTIFY trialChanged)
    Q_PROPERTY(QString colourHex READ colourHex NOTIFY trialChanged)
    // "", "right" or "wrong"
    Q_PROPERTY(QString mark READ mark NOTIFY trialChanged)
    // The answer buttons in their order: [{name, hex, labelKey}].
    Q_PROPERTY(QVariantList colours READ colours CONSTANT)
public:
    explicit StroopEmotionalSession(QObject *parent = nullptr);

    OptionModel *trialOptions() { return &m_trialCounts; }
    int trial() const;
    int trials() const { return m_trials; }
    int hits() const;
    bool answerable() const;
    int errors() const;
    int meanRt() const;
    int threatEffect() const { return m_engine ? m_engine->runningThreatEffect() : 0; }
    bool wordVisible() const;
    QString word() const { return m_engine ? m_engine->word() : QString(); }
    QString colourHex() const;
    QString mark() const;
    QVariantList colours() const;
    bool startsOnPreset() const override { return false; }

    // An answer by a button or a key: a colour name.
    Q_INVOKABLE void respond(const QString &colour);
    bool demoStep() override;

signals:
    void trialChanged();

protected:
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 600; }

private:
    void refreshOptions();
    void ended();
    int m_trials = stroopemotional::kDefaultTrials;
    std::optional<stroopemotional::Engine> m_engine;
    OptionModel m_trialCounts;
};

} // namespace kelvara
