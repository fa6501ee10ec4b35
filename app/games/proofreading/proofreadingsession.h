#pragma once
// Proofreading's session: the script, row and column choices, the grid as
// a board model and the play, for the screen to draw.
#include "components/boardmodel.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "proofreadingengine.h"
#include <optional>

namespace kelvara {

class ProofreadingSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *scriptOptions READ scriptOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *rowOptions READ rowOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *columnOptions READ columnOptions CONSTANT)
    Q_PROPERTY(kelvara::BoardModel *board READ board CONSTANT)
    Q_PROPERTY(int rows READ rows NOTIFY gridChanged)
    Q_PROPERTY(int columns READ columns NOTIFY gridChanged)
    Q_PROPERTY(QString firstTarget READ firstTarget NOTIFY gridChanged)
    Q_PROPERTY(QString secondTarget READ secondTarget NOTIFY gridChanged)
    Q_PROPERTY(int targetCount READ targetCount NOTIFY gridChanged)
    Q_PROPERTY(int found READ found NOTIFY progressChanged)
    Q_PROPERTY(int errors READ errors NOTIFY progressChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedChanged)
public:
    explicit ProofreadingSession(QObject *parent = nullptr);

    OptionModel *scriptOptions() { return &m_scripts; }
    OptionModel *rowOptions() { return &m_rowOptions; }
    OptionModel *columnOptions() { return &m_columnOptions; }
    BoardModel *board() { return &m_board; }
    // The grid in play, or the one the next play draws.
    int rows() const { return m_engine ? m_engine->grid().rows : m_rows; }
    int columns() const { return m_engine ? m_engine->grid().cols : m_cols; }
    QString script() const { return m_script; }
    QString firstTarget() const { return m_engine ? m_engine->grid().first : QString(); }
    QString secondTarget() const { return m_engine ? m_engine->grid().second : QString(); }
    int targetCount() const { return m_engine ? int(m_engine->grid().targets.size()) : 0; }
    int found() const { return m_engine ? m_engine->foundCount() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int elapsedSeconds() const { return m_engine ? int(m_engine->elapsedSeconds()) : 0; }
    const proofreading::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void tap(int cell);
    bool demoStep() override;

signals:
    void gridChanged();
    void progressChanged();
    void elapsedChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 350; }

private:
    void refreshOptions();
    void syncBoard();
    void ended();
    QString m_script = QStringLiteral("latin");
    int m_rows = proofreading::kDefaultRows;
    int m_cols = proofreading::kDefaultColumns;
    // The cell shown red on the board, or −1.
    int m_shownFlash = -1;
    std::optional<proofreading::Engine> m_engine;
    OptionModel m_scripts, m_rowOptions, m_columnOptions;
    BoardModel m_board;
};

} // namespace kelvara
