#pragma once
// The base of the response-inhibition screens' sessions (go/no-go, stop
// signal, and the screen that runs either or both): the run for the screen
// (the trial's paradigm, what the pad or box shows, the mark, the tallies)
// and the press. A screen supplies its settings and rows.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/inhibitiontask.h"
#include <optional>

namespace kelvara {

class InhibitionSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A response-inhibition screen's session class derives from it.")
    Q_PROPERTY(int trial READ trial NOTIFY trialChanged)
    Q_PROPERTY(int trials READ trials NOTIFY trialChanged)
    // "gng" or "ss": the current trial's paradigm.
    Q_PROPERTY(QString paradigm READ paradigm NOTIFY trialChanged)
    // Go/no-go: "go", "nogo" or "". Stop signal: "idle", "go", "stop" or
    // "feedback".
    Q_PROPERTY(QString view READ view NOTIFY trialChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY trialChanged)
    Q_PROPERTY(int hits READ hits NOTIFY trialChanged)
    Q_PROPERTY(int misses READ misses NOTIFY trialChanged)
    Q_PROPERTY(int falseAlarms READ falseAlarms NOTIFY trialChanged)
    Q_PROPERTY(int correctRejections READ correctRejections NOTIFY trialChanged)
    Q_PROPERTY(int meanRt READ meanRt NOTIFY trialChanged)
public:
    explicit InhibitionSession(QObject *parent = nullptr) : GameSession(parent) {}
    bool timesReactions() const override { return true; }

    int trial() const;
    int trials() const { return inhibitionSettings().trials; }
    QString paradigm() const;
    QString view() const { return m_engine ? m_engine->view() : QString(); }
    QString mark() const { return m_engine ? m_engine->mark() : QString(); }
    int hits() const { return m_engine ? m_engine->tallies().hits : 0; }
    int misses() const { return m_engine ? m_engine->tallies().misses : 0; }
    int falseAlarms() const { return m_engine ? m_engine->tallies().falseAlarms : 0; }
    int correctRejections() const { return m_engine ? m_engine->tallies().correctRejections : 0; }
    int meanRt() const;
    const inhibition::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // A press on the pad or the GO button (or its key).
    Q_INVOKABLE void press();
    bool demoStep() override;

signals:
    void trialChanged();

protected:
    virtual const inhibition::Settings &inhibitionSettings() const = 0;
    // The result card's figures for the record.
    virtual QList<ResultFigure> figures(const GameRecord &record) const;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 350; }
    // Rows shared by the screens.
    void fillTrialOptions(OptionModel &model, QList<int> counts) const;
    void fillDifficultyOptions(OptionModel &model) const;

private:
    void ended();
    std::optional<inhibition::Engine> m_engine;
};

} // namespace kelvara
