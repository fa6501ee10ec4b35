#pragma once
// The programme being run: its playlist, the step being played and the
// results so far. It tags each session the current step's game saves,
// moves on 2 s later (3.5 s in the evening), leads to the bridge between
// games and to the completion, and writes the run to the warm-up history
// when it is finished or stopped. Kept in memory: closing the program ends
// a run without an entry.
#include "core/programmes.h"
#include "core/seams.h"
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <memory>

namespace kelvara {

struct AppContext;

class WarmupRun : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Warmup)
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QString track READ track NOTIFY changed)
    Q_PROPERTY(QString slot READ slot NOTIFY changed)
    Q_PROPERTY(int stepsTotal READ stepsTotal NOTIFY changed)
    Q_PROPERTY(int stepsDone READ stepsDone NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    // The step being played {gameId, route}, or empty past the end.
    Q_PROPERTY(QVariantMap currentStep READ currentStep NOTIFY changed)
    // The last result {gameId, score, time, errors}, or empty.
    Q_PROPERTY(QVariantMap lastResult READ lastResult NOTIFY changed)
public:
    explicit WarmupRun(AppContext *ctx, QObject *parent = nullptr);
    ~WarmupRun() override;
    static WarmupRun *create(QQmlEngine *engine, QJSEngine *);

    bool active() const { return m_active; }
    QString track() const { return m_playlist.track; }
    QString slot() const { return m_playlist.slot; }
    int stepsTotal() const { return int(m_playlist.steps.size()); }
    int stepsDone() const { return int(m_results.size()); }
    int currentIndex() const { return m_index; }
    QVariantMap currentStep() const;
    QVariantMap lastResult() const;
    const Playlist &playlist() const { return m_playlist; }
    QString warmupId() const { return m_id; }

    // The morning warm-up (the profile's own list when it has one, else the
    // generated one for the budget and today), the evening list, the
    // financial battery.
    Q_INVOKABLE void startWarmup(int minutes);
    Q_INVOKABLE void startEvening();
    Q_INVOKABLE void startFinancialBattery();
    // The twelve-game assessment; its first game opens with its parameters.
    Q_INVOKABLE void startAssessment();
    // Starts a playlist made elsewhere (the assessment, tests).
    void start(Playlist playlist);
    // Opens the current step's game with its parameters.
    Q_INVOKABLE void openCurrent();
    // Leaves the current step out and opens the next game (or the
    // completion) at once.
    Q_INVOKABLE void skipCurrent();
    // Writes the history entry of the run (when there is one) and ends it.
    Q_INVOKABLE void stop(bool completed);
    // What the completion screen shows, read once as it opens: the run is
    // written to the history and ended. {found, completed, total, elapsed,
    // weekday, trackLabelKey, durationMin, results [{gameId, score, time,
    // errors}], skipped, best, personalBest, streak, verdict {kind, pct}}.
    Q_INVOKABLE QVariantMap finish();
    // What the assessment's result screen shows, read once as it opens: the
    // played games scored, the result stored (nothing when no game was
    // played) and the run ended. {found, completed, date, scores [{domain,
    // labelKey, measured, z, percentile, level}], recommended [game ids]}.
    Q_INVOKABLE QVariantMap finishAssessment();
    // Keeps the last assessment as the user profile; false when there is
    // none or it could not be written.
    Q_INVOKABLE bool saveAssessmentProfile();

signals:
    void changed();

private:
    std::optional<QString> tag(QJsonObject &record);
    void advance();
    void navigate(const QString &route);
    QString stepRoute(const ProgrammeStep &step) const;
    QString completionRoute() const;
    void feedback(const char *motif);
    // Today on the wall clock, local, and its weekday (0 = Sunday).
    QDate today() const;
    int weekday() const;
    AppContext *m_ctx;
    std::unique_ptr<TimerHost> m_timers;
    bool m_active = false;
    Playlist m_playlist;
    int m_index = 0;
    qint64 m_startMs = 0;
    QList<QJsonObject> m_results;
    QString m_id;
    QString m_tag;
    int m_advanceTimer = -1;
    QJsonObject m_lastAssessment;
    QStringList m_lastRecommended;
};

} // namespace kelvara
