#pragma once
// The base of a reaction-time game's session: the running trial of the
// kit's trial engine as properties (trial of N, hits, errors, running mean,
// stimulus shown, feedback mark), answers by pointer or key through
// respond(), and the demonstration step that answers right.
#include "components/gamesession.h"
#include "core/rtkit.h"

namespace kelvara {

class RtSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A reaction-time game's session class derives from it.")
    Q_PROPERTY(int trial READ trial NOTIFY trialChanged)
    Q_PROPERTY(int trials READ trials NOTIFY trialChanged)
    Q_PROPERTY(int hits READ hits NOTIFY trialChanged)
    Q_PROPERTY(int errors READ errors NOTIFY trialChanged)
    Q_PROPERTY(int meanRt READ meanRt NOTIFY trialChanged)
    Q_PROPERTY(bool stimulusVisible READ stimulusVisible NOTIFY trialChanged)
    // Whether an answer counts now: the stimulus is open and unanswered.
    Q_PROPERTY(bool answerable READ answerable NOTIFY trialChanged)
    // "", "right" or "wrong" (a miss shows as wrong)
    Q_PROPERTY(QString mark READ mark NOTIFY trialChanged)
public:
    explicit RtSession(QObject *parent = nullptr) : GameSession(parent) {}
    bool timesReactions() const override { return true; }

    int trial() const;
    virtual int trials() const;
    int hits() const;
    int errors() const;
    // The running mean of correct times, whole ms.
    int meanRt() const;
    bool stimulusVisible() const;
    bool answerable() const;
    QString mark() const;

    // An answer by a button (on press) or a key; its time is the input
    // event's own.
    Q_INVOKABLE void respond(const QString &response);
    bool demoStep() override;

signals:
    void trialChanged();

protected:
    // The play's trial engine; none before the first play.
    virtual const rt::TrialEngine *trialEngine() const = 0;
    virtual bool respondAt(const QString &response, qint64 atMs) = 0;
    void abandonPlay() override;
    virtual void cancelTrials() = 0;
};

} // namespace kelvara
