#pragma once
// The base of the two self-paced memorisation games (word pairs and
// mnemonics): the study stage on a clock refreshed every 100 ms, the check
// button that stops it, and the reconstruction stage in which each wrong
// choice costs 15 seconds. A game supplies its material, its board and
// its record.
#include "core/memorise.h"
#include "gamesession.h"
#include "optionmodel.h"

namespace kelvara {

class StudySession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A memorisation game's session derives from it.")
    Q_PROPERTY(QString stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(double studySeconds READ studySeconds NOTIFY clockChanged)
    Q_PROPERTY(int errors READ errors NOTIFY boardChanged)
    Q_PROPERTY(int penaltySeconds READ penaltySeconds CONSTANT)
    Q_PROPERTY(int done READ done NOTIFY boardChanged)
    Q_PROPERTY(int total READ total NOTIFY boardChanged)
public:
    explicit StudySession(QObject *parent = nullptr) : GameSession(parent) {}

    // "memorize", "check", or empty outside a play.
    QString stage() const;
    double studySeconds() const;
    int penaltySeconds() const { return memorise::kPenaltySeconds; }
    virtual int errors() const = 0;
    virtual int done() const = 0;
    virtual int total() const = 0;

    // Ends the study: the clock stops and the reconstruction begins.
    Q_INVOKABLE void check();
    bool demoStep() override;

signals:
    void stageChanged();
    void clockChanged();
    void boardChanged();

protected:
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 700; }

    // Builds the material to study.
    virtual void buildMaterial() = 0;
    // Shuffles the material for its reconstruction.
    virtual void beginReconstruction() = 0;
    // One right choice of the reconstruction, for demonstrations.
    virtual void demoChoice() = 0;
    // The record of a finished play, given its study and total seconds.
    virtual void saveResult(double studySeconds, double totalSeconds) = 0;
    // A choice of the reconstruction was judged: ends the play once every
    // item is in place.
    void boardMoved();

private:
    enum class Stage { None, Memorize, Check };
    Stage m_stage = Stage::None;
    qint64 m_startMs = 0;
    qint64 m_stopMs = -1;
};

} // namespace kelvara
