#pragma once
// The colour-word Stroop game's session: the answer-mode row, the running
// trial (word, ink, counters, elapsed time) and the four colour buttons for
// the screen to draw. Answers come from the buttons and the keyboard alike
// through respond().
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "stroopengine.h"
#include <optional>

namespace kelvara {

class StroopSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(bool byWord READ byWord NOTIFY trialChanged)
    Q_PROPERTY(int trial READ trial NOTIFY trialChanged)
    Q_PROPERTY(int trials READ trials CONSTANT)
    Q_PROPERTY(int hits READ hits NOTIFY trialChanged)
    // Whether an answer counts now (the word is on screen, unanswered).
    Q_PROPERTY(bool answerable READ answerable NOTIFY trialChanged)
    Q_PROPERTY(int errors READ errors NOTIFY trialChanged)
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
    int trial() const;
    int trials() const { return stroop::kTrials; }
    int hits() const;
    bool answerable() const;
    int errors() const;
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    QString word() const;
    QString inkHex() const;
    QVariantList colours() const;
    bool startsOnPreset() const override { return false; }

    // An answer by a button or a key: a colour name.
    Q_INVOKABLE void respond(const QString &colour);
    bool demoStep() override;

signals:
    void trialChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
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
