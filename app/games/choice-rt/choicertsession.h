#pragma once
// Choice reaction time's session: the mode and trial-count rows, and the
// running trial (arrow, feedback, counters) for the screen to draw. Answers
// come from the pad and the keyboard alike through respond().
#include "choicertengine.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include <optional>

namespace kelvara {

class ChoiceRtSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(bool fourDirections READ fourDirections NOTIFY trialChanged)
    Q_PROPERTY(int trial READ trial NOTIFY trialChanged)
    Q_PROPERTY(int trials READ trials NOTIFY trialChanged)
    Q_PROPERTY(int hits READ hits NOTIFY trialChanged)
    Q_PROPERTY(int errors READ errors NOTIFY trialChanged)
    Q_PROPERTY(int meanRt READ meanRt NOTIFY trialChanged)
    Q_PROPERTY(bool arrowVisible READ arrowVisible NOTIFY trialChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY trialChanged)
    // "", "right" or "wrong"
    Q_PROPERTY(QString mark READ mark NOTIFY trialChanged)
public:
    explicit ChoiceRtSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    bool fourDirections() const { return m_settings.mode == choicert::Mode::FourDirections; }
    int trial() const;
    int trials() const { return m_settings.trials; }
    int hits() const;
    int errors() const;
    int meanRt() const;
    bool arrowVisible() const;
    QString direction() const;
    QString mark() const;
    const choicert::Settings &settings() const { return m_settings; }

    // An answer by the pad or a key: "left", "right", "up" or "down".
    Q_INVOKABLE void respond(const QString &direction);
    bool demoStep() override;

signals:
    void trialChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 420; }

private:
    void refreshOptions();
    void ended();
    choicert::Settings m_settings;
    std::optional<choicert::Engine> m_engine;
    OptionModel m_modes, m_trialCounts;
};

} // namespace kelvara
