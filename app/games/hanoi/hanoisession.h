#pragma once
// The Tower of Hanoi's session: the disc-count row, the pegs for the screen
// to draw, and taps or drags of discs between pegs.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "hanoiengine.h"
#include <optional>

namespace kelvara {

class HanoiSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *discOptions READ discOptions CONSTANT)
    Q_PROPERTY(int discs READ discs NOTIFY boardChanged)
    Q_PROPERTY(int optimal READ optimal NOTIFY boardChanged)
    Q_PROPERTY(QVariantList pegs READ pegs NOTIFY boardChanged)
    Q_PROPERTY(int selected READ selected NOTIFY boardChanged)
    Q_PROPERTY(int moves READ moves NOTIFY boardChanged)
    Q_PROPERTY(int errors READ errors NOTIFY boardChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(int discHue READ discHue NOTIFY gameChanged)
public:
    explicit HanoiSession(QObject *parent = nullptr);

    OptionModel *discOptions() { return &m_discOptions; }
    int discs() const { return m_discs; }
    int optimal() const { return hanoi::optimalMoves(m_discs); }
    QVariantList pegs() const;
    int selected() const { return m_engine ? m_engine->selected() : -1; }
    int moves() const { return m_engine ? m_engine->moves() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    QString elapsedText() const;
    // The hue of the discs, by the active profile.
    int discHue() const;
    const hanoi::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // A tap on a peg (0 to 2): select a source, then a target.
    Q_INVOKABLE void tap(int peg);
    // A disc dragged from one peg and dropped on another.
    Q_INVOKABLE void drop(int from, int to);
    bool demoStep() override;

signals:
    void boardChanged();
    void elapsedChanged();
    // A move was refused (the screen shakes the peg).
    void refused(int peg);

protected:
    void ready() override;
    void beginPlay() override;
    int demoPaceMs() const override { return 450; }

private:
    void handle(pegs::Tap tap, int peg);
    int m_discs = hanoi::kDefaultDiscs;
    std::optional<hanoi::Engine> m_engine;
    OptionModel m_discOptions;
};

} // namespace kelvara
