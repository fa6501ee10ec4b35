#pragma once
// Story recall: read a story under a countdown, solve arithmetic (30 s),
// write down all that is remembered, solve arithmetic again (90 s), and
// write it down once more. Both recalls are scored against the story's
// keywords.
#include "components/gamesession.h"
#include "core/storyrecall.h"
#include "data/stories.h"

namespace kelvara {

class StoryRecallSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    // "reading", "distractor1", "recall1", "distractor2", "recall2", or
    // empty outside a play.
    Q_PROPERTY(QString stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(QString text READ text NOTIFY stageChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY clockChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(int distractorScore READ distractorScore NOTIFY problemChanged)
public:
    explicit StoryRecallSession(QObject *parent = nullptr) : GameSession(parent) {}

    static constexpr int kFirstDistractor = 30;
    static constexpr int kSecondDistractor = 90;

    QString stage() const;
    // The story while it is read.
    QString text() const;
    int remaining() const;
    QString problemText() const;
    int distractorScore() const { return m_distractorScore; }
    const data::stories::Story &story() const { return m_story; }
    const story::Problem &problem() const { return m_problem; }
    int immediate() const { return m_immediate; }
    bool startsOnPreset() const override { return false; }

    // An answer to the problem shown (right, wrong or empty: a new one).
    Q_INVOKABLE void answer(const QString &typed);
    // Ends the distractor at once (the ready button).
    Q_INVOKABLE void readyToRecall();
    // Ends a recall with what was written.
    Q_INVOKABLE void done(const QString &recall);
    bool demoStep() override;

signals:
    void stageChanged();
    void clockChanged();
    void problemChanged();

protected:
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 1500; }

private:
    enum class Stage { None, Reading, Distractor1, Recall1, Distractor2, Recall2 };
    void enter(Stage s, int seconds);
    void countdownOver();
    void newProblem();
    void ended(int delayed);
    Stage m_stage = Stage::None;
    data::stories::Story m_story;
    qint64 m_phaseStart = 0;
    int m_seconds = 0;
    int m_tick = -1;
    story::Problem m_problem;
    int m_distractorScore = 0;
    int m_immediate = 0;
    QString m_immediateText;
};

} // namespace kelvara
