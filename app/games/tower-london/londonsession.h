#pragma once
// The Tower of London's session: the difficulty and trial-count rows, the
// goal and the current arrangement for the screen to draw, and taps or
// drags of balls between pegs.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "londonengine.h"
#include <optional>

namespace kelvara {

class LondonSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int trials READ trials NOTIFY boardChanged)
    Q_PROPERTY(int problemNumber READ problemNumber NOTIFY boardChanged)
    Q_PROPERTY(int solved READ solved NOTIFY boardChanged)
    Q_PROPERTY(int moves READ moves NOTIFY boardChanged)
    Q_PROPERTY(int minMoves READ minMoves NOTIFY boardChanged)
    Q_PROPERTY(int errors READ errors NOTIFY boardChanged)
    Q_PROPERTY(bool solvedFeedback READ solvedFeedback NOTIFY boardChanged)
    // Pegs as lists of ball letters, bottom first.
    Q_PROPERTY(QVariantList goal READ goal NOTIFY boardChanged)
    Q_PROPERTY(QVariantList pegs READ pegs NOTIFY boardChanged)
    Q_PROPERTY(int selected READ selected NOTIFY boardChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
public:
    explicit LondonSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    const london::Settings &settings() const { return m_settings; }
    int trials() const { return m_settings.trials; }
    int problemNumber() const { return m_engine ? m_engine->problemNumber() : 0; }
    int solved() const { return m_engine ? m_engine->solved() : 0; }
    int moves() const { return m_engine ? m_engine->moves() : 0; }
    int minMoves() const { return m_engine ? m_engine->problem().minMoves : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    bool solvedFeedback() const { return m_engine && m_engine->feedback(); }
    QVariantList goal() const;
    QVariantList pegs() const;
    int selected() const { return m_engine ? m_engine->selected() : -1; }
    QString elapsedText() const;
    const london::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // A tap on a peg (0 to 2) of the current arrangement.
    Q_INVOKABLE void tap(int peg);
    // A ball dragged from one peg and dropped on another.
    Q_INVOKABLE void drop(int from, int to);
    bool demoStep() override;

signals:
    void boardChanged();
    void elapsedChanged();
    // A move onto a full peg was refused (the screen shakes it).
    void refused(int peg);

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 500; }

private:
    void refresh();
    void handle(pegs::Tap tap, int peg);
    void ended();
    london::Settings m_settings;
    std::optional<london::Engine> m_engine;
    OptionModel m_difficulties, m_trialCounts;
};

} // namespace kelvara
