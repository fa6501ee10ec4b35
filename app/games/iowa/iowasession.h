#pragma once
// The Iowa gambling task's session: the trial-count row, the bank, the
// decks' counts and the feedback of the last draw for the screen to draw.
// It reads no route parameters: a play always begins at the introduction.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "iowaengine.h"
#include <optional>

namespace kelvara {

class IowaSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int trials READ trials NOTIFY progressChanged)
    Q_PROPERTY(int card READ card NOTIFY progressChanged)
    Q_PROPERTY(int bank READ bank NOTIFY progressChanged)
    Q_PROPERTY(int advantageous READ advantageous NOTIFY progressChanged)
    Q_PROPERTY(int disadvantageous READ disadvantageous NOTIFY progressChanged)
    Q_PROPERTY(QVariantList counts READ counts NOTIFY progressChanged)
    // {deck, win, loss, net} while the last draw is shown, else empty.
    Q_PROPERTY(QVariantMap feedback READ feedback NOTIFY progressChanged)
public:
    explicit IowaSession(QObject *parent = nullptr);

    OptionModel *trialOptions() { return &m_trialCounts; }
    int trials() const { return m_trials; }
    int card() const { return m_engine ? m_engine->card() : 1; }
    int bank() const { return m_engine ? m_engine->bank() : iowa::kStartBank; }
    int advantageous() const { return m_engine ? m_engine->advantageous() : 0; }
    int disadvantageous() const { return m_engine ? m_engine->disadvantageous() : 0; }
    QVariantList counts() const;
    QVariantMap feedback() const;
    bool startsOnPreset() const override { return false; }
    const iowa::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // A draw from deck 0 (A) to 3 (D).
    Q_INVOKABLE void draw(int deck);
    bool demoStep() override;

signals:
    void progressChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 700; }

private:
    void ended();
    int m_trials = iowa::kDefaultTrials;
    std::optional<iowa::Engine> m_engine;
    OptionModel m_trialCounts;
};

} // namespace kelvara
