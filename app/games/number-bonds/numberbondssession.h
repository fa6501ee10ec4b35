/*
 * Presents one play to QML as properties that read through to the engine, with zero or empty
 * values until the first play has created it. Invokable methods carry the player's actions back.
 * Changes to the puzzle, marks and options share one signal, while the running time has its own,
 * so a clock tick does not make bindings read the chips again.
 */
#pragma once
// Number bonds: pick two or more chips that add up to the target, for a
// chosen number of rounds.
#include "bondsengine.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include <optional>

namespace kelvara {

class NumberBondsSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *roundOptions READ roundOptions CONSTANT)
    Q_PROPERTY(int target READ target NOTIFY stateChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY stateChanged)
    Q_PROPERTY(int selectedSum READ selectedSum NOTIFY stateChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY stateChanged)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    Q_PROPERTY(int rounds READ rounds NOTIFY stateChanged)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
public:
    explicit NumberBondsSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *roundOptions() { return &m_roundCounts; }
    int target() const { return m_engine ? m_engine->puzzle().target : 0; }
    // {value, selected} per chip.
    QVariantList chips() const;
    int selectedSum() const { return m_engine ? m_engine->selectedSum() : 0; }
    QString mark() const { return m_engine ? m_engine->mark() : QString(); }
    int round() const { return m_engine ? m_engine->round() : 0; }
    int rounds() const { return m_rounds; }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    // Null before the first play. The pointer does not outlast the next beginPlay, which replaces
    // the engine.
    const bonds::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void toggle(int chip);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void check();
    // Makes at most one move a call and returns false when there is none to make, as while a mark
    // shows.
    bool demoStep() override;

signals:
    void stateChanged();
    void elapsedChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 500; }

private:
    void refresh();
    void ended();
    QString m_difficulty = QStringLiteral("medium");
    int m_rounds = 8;
    // Empty until beginPlay, because the engine is built from the session's timers, clock and
    // random source. It stays after the end, so the last figures remain readable.
    std::optional<bonds::Engine> m_engine;
    OptionModel m_difficulties, m_roundCounts;
};

} // namespace kelvara
