/*
 * Gives the screen one object to bind to for both the setup and the play. Before the first play
 * the getters answer with defaults or the chosen size; afterwards they read the engine, and one
 * change signal covers them all.
 */
#pragma once
// Memory matrix's session: the size row (gated by the level ladder) and
// the mode row, and the play's cells, stage and counts for the screen.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "matrixengine.h"
#include <optional>

namespace kelvara {

class MatrixSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *sizeOptions READ sizeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(int size READ size NOTIFY stateChanged)
    // "showing", "input", "feedback" (or "" before a play).
    Q_PROPERTY(QString stage READ stage NOTIFY stateChanged)
    Q_PROPERTY(bool missed READ missed NOTIFY stateChanged)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    Q_PROPERTY(int rounds READ rounds CONSTANT)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    // Per cell: 0 blank, 1 lit, 2 right, 3 wrong, 4 missed.
    Q_PROPERTY(QList<int> looks READ looks NOTIFY stateChanged)
public:
    explicit MatrixSession(QObject *parent = nullptr);

    OptionModel *sizeOptions() { return &m_sizes; }
    OptionModel *modeOptions() { return &m_modes; }
    // Once an engine exists its grid size wins over the chosen one, so the board and the list of
    // looks agree on the number of cells.
    int size() const { return m_engine ? m_engine->size() : m_size; }
    // The mode last chosen, even when the engine was started with another.
    matrix::Mode mode() const { return m_mode; }
    QString stage() const;
    bool missed() const { return m_engine && m_engine->missed(); }
    int round() const { return m_engine ? m_engine->round() : 0; }
    int rounds() const { return matrix::kRounds; }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int score() const { return m_engine ? m_engine->score() : 0; }
    QList<int> looks() const;
    // Null before the first play. The next play destroys this engine and builds another, so
    // references into its lists must not be kept across plays.
    const matrix::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void tap(int cell);
    bool demoStep() override;

signals:
    // Also sent when only the option rows are rebuilt, so it does not prove that the play moved
    // on.
    void stateChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 450; }

private:
    void refreshOptions();
    void ended();
    int m_size = matrix::kMinSize;
    matrix::Mode m_mode = matrix::Mode::Static;
    // Empty until the first play, and kept after the end so the last board and counts can still be
    // shown.
    std::optional<matrix::Engine> m_engine;
    OptionModel m_sizes, m_modes;
};

} // namespace kelvara
