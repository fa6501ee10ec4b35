#pragma once
// Card sorting's session: the trial-count row, the current card and the
// feedback for the screen to draw, and sorts by tap or by the keys 1 to 4.
// It reads no route parameters: a play always begins at the introduction.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "wcstengine.h"
#include <optional>

namespace kelvara {

class WcstSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(QVariantList references READ references CONSTANT)
    Q_PROPERTY(int trials READ trials NOTIFY progressChanged)
    Q_PROPERTY(int trial READ trial NOTIFY progressChanged)
    Q_PROPERTY(int correct READ correct NOTIFY progressChanged)
    Q_PROPERTY(int errors READ errors NOTIFY progressChanged)
    Q_PROPERTY(int perseverative READ perseverative NOTIFY progressChanged)
    // {color, shape, count} of the card to sort.
    Q_PROPERTY(QVariantMap card READ card NOTIFY progressChanged)
    Q_PROPERTY(int feedbackReference READ feedbackReference NOTIFY progressChanged)
    Q_PROPERTY(bool feedbackRight READ feedbackRight NOTIFY progressChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
public:
    explicit WcstSession(QObject *parent = nullptr);

    OptionModel *trialOptions() { return &m_trialCounts; }
    QVariantList references() const;
    int trials() const { return m_trials; }
    int trial() const { return m_engine ? m_engine->trial() : 0; }
    int correct() const { return m_engine ? m_engine->correct() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int perseverative() const { return m_engine ? m_engine->perseverative() : 0; }
    QVariantMap card() const;
    int feedbackReference() const { return m_engine ? m_engine->feedbackReference() : -1; }
    bool feedbackRight() const { return m_engine && m_engine->feedbackRight(); }
    QString elapsedText() const;
    bool startsOnPreset() const override { return false; }
    const wcst::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // Sorts the card onto reference card 0 to 3.
    Q_INVOKABLE void sort(int reference);
    bool demoStep() override;

signals:
    void progressChanged();
    void elapsedChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 650; }

private:
    void ended();
    int m_trials = wcst::kDefaultTrials;
    std::optional<wcst::Engine> m_engine;
    OptionModel m_trialCounts;
};

} // namespace kelvara
