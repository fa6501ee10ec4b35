#pragma once
// Sudoku's session: the level ladder of the person (its stored next level)
// or free play with a size and difficulty, plain or drawn digits in a
// style, and the board for the screen with its lives, hints and
// backtracks.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "sudokuengine.h"
#include <optional>

namespace kelvara {

class SudokuSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *sizeOptions READ sizeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *digitModeOptions READ digitModeOptions CONSTANT)
    // One choice per style; its glyph is the url of the style's 5.
    Q_PROPERTY(kelvara::OptionModel *styleOptions READ styleOptions CONSTANT)
    Q_PROPERTY(bool levelMode READ levelMode NOTIFY settingsChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY settingsChanged)
    Q_PROPERTY(QStringList digits READ digits NOTIFY settingsChanged)
    // The level the ladder plays next, and its board.
    Q_PROPERTY(int level READ level NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap levelBoard READ levelBoard NOTIFY settingsChanged)
    // The board being played.
    Q_PROPERTY(int size READ size NOTIFY boardChanged)
    Q_PROPERTY(int blockRows READ blockRows NOTIFY boardChanged)
    Q_PROPERTY(int blockCols READ blockCols NOTIFY boardChanged)
    Q_PROPERTY(bool diagonal READ diagonal NOTIFY boardChanged)
    Q_PROPERTY(int playLevel READ playLevel NOTIFY boardChanged)
    // Per cell: {v, given, wrong}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY stateChanged)
    Q_PROPERTY(int selected READ selected NOTIFY stateChanged)
    Q_PROPERTY(int mistakes READ mistakes NOTIFY stateChanged)
    Q_PROPERTY(int hintsUsed READ hintsUsed NOTIFY stateChanged)
    Q_PROPERTY(int hintsAllowed READ hintsAllowed NOTIFY boardChanged)
    Q_PROPERTY(int backtracks READ backtracks NOTIFY stateChanged)
    Q_PROPERTY(bool gameOver READ gameOver NOTIFY stateChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY clockChanged)
    // The level a solved board of the ladder cleared (0 in free play).
    Q_PROPERTY(int clearedLevel READ clearedLevel NOTIFY resultChanged)
    Q_PROPERTY(double resultSeconds READ resultSeconds NOTIFY resultChanged)
    Q_PROPERTY(int resultMistakes READ resultMistakes NOTIFY resultChanged)
public:
    explicit SudokuSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *sizeOptions() { return &m_sizes; }
    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *digitModeOptions() { return &m_digitModes; }
    OptionModel *styleOptions() { return &m_styles; }
    bool levelMode() const { return m_levelMode; }
    bool drawn() const { return m_drawn; }
    QString digitStyle() const { return m_style; }
    QStringList digits() const { return sudoku::digitsForStyle(m_style); }
    int level() const { return m_level; }
    QVariantMap levelBoard() const;
    int freeSize() const { return m_size; }
    QString freeDifficulty() const { return m_difficulty; }

    int size() const { return m_engine ? m_engine->geometry().n : 0; }
    int blockRows() const { return m_engine ? m_engine->geometry().blockRows : 0; }
    int blockCols() const { return m_engine ? m_engine->geometry().blockCols : 0; }
    bool diagonal() const { return m_engine && m_engine->setup().diagonal; }
    int playLevel() const { return m_playLevel; }
    QVariantList cells() const;
    int selected() const { return m_engine ? m_engine->selected() : -1; }
    int mistakes() const { return m_engine ? m_engine->mistakes() : 0; }
    int hintsUsed() const { return m_engine ? m_engine->hintsUsed() : 0; }
    int hintsAllowed() const { return m_engine ? m_engine->setup().hints : 0; }
    int backtracks() const { return m_engine ? m_engine->backtracks() : 0; }
    bool gameOver() const { return m_engine && m_engine->over(); }
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    int clearedLevel() const { return m_clearedLevel; }
    double resultSeconds() const { return m_resultSeconds; }
    int resultMistakes() const { return m_resultMistakes; }
    const sudoku::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    QVariantMap startLabel() const override;

    Q_INVOKABLE void select(int cell);
    // Moves the selection by rows and columns to the next cell that can be
    // selected that way (from the first such cell when none is selected).
    Q_INVOKABLE void moveSelection(int rows, int cols);
    // A digit (0 erases) into the selected cell.
    Q_INVOKABLE void enter(int digit);
    Q_INVOKABLE void hint();
    bool demoStep() override;

signals:
    void settingsChanged();
    void boardChanged();
    void stateChanged();
    void clockChanged();
    // An entry was judged: the digit was the solution's or not.
    void placed();
    void wrong();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 900; }

private:
    void refreshOptions();
    void solved();
    void lost();
    QString levelKey() const;
    bool m_levelMode = true;
    int m_level = 1;
    int m_size = 6;
    QString m_difficulty = QStringLiteral("medium");
    bool m_drawn = false;
    QString m_style = QStringLiteral("candy");
    int m_playLevel = 0;
    int m_clearedLevel = 0;
    double m_resultSeconds = 0;
    int m_resultMistakes = 0;
    std::optional<sudoku::Engine> m_engine;
    OptionModel m_modes, m_sizes, m_difficulties, m_digitModes, m_styles;
};

} // namespace kelvara
