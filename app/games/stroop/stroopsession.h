#pragma once
// The colour-word Stroop game's session: the answer-mode row, the running
// trial (word, ink, counters, elapsed time) and the four colour buttons for
// the screen to draw. Answers come from the buttons and the keyboard alike
// through respond(), a colour name.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "stroopengine.h"
#include <optional>

namespace kelvara {

class StroopSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(bool byWord READ byWord NOTIFY trialChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY trialChanged)
    // The word as the interface language shows it, and its ink's fill.
    Q_PROPERTY(QString word READ word NOTIFY trialChanged)
    Q_PROPERTY(QString inkHex READ inkHex NOTIFY trialChanged)
    // The answer buttons in their order: [{name, hex, label}].
    Q_PROPERTY(QVariantList colours READ colours NOTIFY trialChanged)
public:
    explicit StroopSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    bool byWord() const { return m_mode == stroop::Mode::Word; }
    stroop::Mode mode() const { return m_mode; }
    int trials() const override { return stroop::kTrials; }
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    QString word() const;
    QString inkHex() const;
    QVariantList colours() const;
    bool startsOnPreset() const override { return false; }

protected:
    void ready() override;
    void beginPlay() override;
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &colour, qint64 atMs) override { return m_engine->respond(colour, atMs); }
    void cancelTrials() override
    {
        if (m_engine)
            m_engine->cancel();
    }
    int demoPaceMs() const override { return 650; }

private:
    void refreshOptions();
    void ended();
    stroop::Engine &engine();
    stroop::Mode m_mode = stroop::Mode::Ink;
    std::optional<stroop::Engine> m_engine;
    OptionModel m_modes;
};

} // namespace kelvara
