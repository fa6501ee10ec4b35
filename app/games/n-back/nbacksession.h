#pragma once
// N-back's session: the depth (behind the level gate), modality and
// trial-count rows, and the running trial for the screen to draw: the lit
// cell, the letter, the warm-up, which streams are answered. Answers come
// from the buttons and the keys alike.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "nbackengine.h"
#include <optional>

namespace kelvara {

class NBackSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *depthOptions READ depthOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *modalityOptions READ modalityOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int depth READ depth NOTIFY trialChanged)
    Q_PROPERTY(bool dual READ dual NOTIFY trialChanged)
    Q_PROPERTY(int trial READ trial NOTIFY trialChanged)
    Q_PROPERTY(int trials READ trials NOTIFY trialChanged)
    // Position hits, and position misses plus false alarms.
    Q_PROPERTY(int hits READ hits NOTIFY trialChanged)
    Q_PROPERTY(int errors READ errors NOTIFY trialChanged)
    // The lit cell (0-8, row by row) or -1, and the letter while it shows.
    Q_PROPERTY(int litCell READ litCell NOTIFY trialChanged)
    Q_PROPERTY(QString letter READ letter NOTIFY trialChanged)
    // A warm-up trial: no answers yet.
    Q_PROPERTY(bool warmup READ warmup NOTIFY trialChanged)
    Q_PROPERTY(bool positionAnswered READ positionAnswered NOTIFY trialChanged)
    Q_PROPERTY(bool letterAnswered READ letterAnswered NOTIFY trialChanged)
public:
    explicit NBackSession(QObject *parent = nullptr);
    bool timesReactions() const override { return true; }

    OptionModel *depthOptions() { return &m_depths; }
    OptionModel *modalityOptions() { return &m_modalities; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    const nback::Settings &settings() const { return m_settings; }
    int depth() const { return m_settings.depth; }
    bool dual() const { return m_settings.dual; }
    int trial() const;
    int trials() const { return m_settings.trials; }
    int hits() const;
    int errors() const;
    int litCell() const;
    QString letter() const;
    bool warmup() const;
    bool positionAnswered() const;
    bool letterAnswered() const;

    // The two answers, by button or key.
    Q_INVOKABLE void respondPosition();
    Q_INVOKABLE void respondLetter();
    bool demoStep() override;

signals:
    void trialChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 450; }

private:
    void refreshOptions();
    void respond(nback::Stream stream);
    void ended();
    nback::Engine &engine();
    nback::Settings m_settings;
    std::optional<nback::Engine> m_engine;
    OptionModel m_depths, m_modalities, m_trialCounts;
};

} // namespace kelvara
