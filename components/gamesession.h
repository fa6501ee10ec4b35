#pragma once
// The base of every game's session: the phases a game screen goes through
// (intro -> config -> playing -> result), the services the game is handed,
// the timers it owns, the preset readers, the level lock with its hint, and
// the one save of a finished play whose result the result card shows.
#include "components/optionmodel.h"
#include "core/gamerecord.h"
#include "core/gameservices.h"
#include "core/rtkit.h"
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QSet>
#include <QVariantList>
#include <memory>

namespace kelvara {

namespace data {
struct Game;
}

// One figure of the result card: a label key and its value as shown, with
// an optional unit key drawn after it.
struct ResultFigure {
    QString labelKey;
    QString value;
    QString unitKey;
    static ResultFigure time(double seconds);
    static ResultFigure number(const QString &labelKey, double value);
    QVariantMap toMap() const;
    // The card's usual figures: the score, the record's time (for a timed
    // game) and the errors.
    static QList<ResultFigure> scoreTimeErrors(const GameRecord &record, bool timed = true);
};

class GameSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("A game's session class derives from it.")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString gameId READ gameId NOTIFY gameChanged)
    Q_PROPERTY(QVariantMap game READ game NOTIFY gameChanged)
    Q_PROPERTY(QString nameKey READ nameKey NOTIFY gameChanged)
    Q_PROPERTY(QStringList gradient READ gradient NOTIFY gameChanged)
    Q_PROPERTY(bool isPreset READ isPreset NOTIFY gameChanged)
    Q_PROPERTY(bool restartable READ restartable CONSTANT)
    // The start button's text as {key, values} for the dictionary; empty
    // for the usual "start".
    Q_PROPERTY(QVariantMap startLabel READ startLabel NOTIFY startLabelChanged)
    Q_PROPERTY(QString nextLevelHint READ nextLevelHint NOTIFY levelsChanged)
    Q_PROPERTY(QVariantList resultFigures READ resultFigures NOTIFY resultChanged)
    Q_PROPERTY(int tokensCredited READ tokensCredited NOTIFY resultChanged)
    // How many trials the last finished play kept beside its session (0:
    // the game keeps none, or they could not be stored).
    Q_PROPERTY(int trialsSaved READ trialsSaved NOTIFY resultChanged)
public:
    enum Phase { Intro, Config, Playing, Result };
    Q_ENUM(Phase)

    explicit GameSession(QObject *parent = nullptr);
    ~GameSession() override;

    // Hands the session its services and route parameters; the program
    // does it when QML creates the session, tests call it themselves.
    void attach(const GameServices &services, const QVariantMap &params);
    const GameServices &services() const { return m_services; }

    Phase phase() const { return m_phase; }
    QString gameId() const { return m_gameId; }
    QVariantMap game() const { return m_game; }
    QString nameKey() const { return m_game.value(QStringLiteral("nameKey")).toString(); }
    // The game's two colours (a neutral pair before the game is known).
    QStringList gradient() const;
    bool isPreset() const { return m_preset; }
    virtual bool restartable() const { return true; }
    virtual QVariantMap startLabel() const { return {}; }
    // The game types its records are stored under: its own id, unless the
    // screen runs several games.
    virtual QStringList recordTypes() const { return {m_gameId}; }
    // Whether a preset route (`wu=1`) starts the play at once; a game that
    // reads no preset opens at its introduction as always.
    virtual bool startsOnPreset() const { return true; }
    // Whether each trial row's response time runs from a stimulus's onset to
    // the answer (a reaction-time game): such plays mark and count their
    // anticipations. Puzzles and recall, whose times run between moves or
    // keys of one answer, do not.
    virtual bool timesReactions() const { return false; }
    QString nextLevelHint() const { return m_hint; }
    QVariantList resultFigures() const { return m_figures; }
    int tokensCredited() const { return m_tokens; }
    // The id of the session the last finished play saved.
    QString savedSessionId() const { return m_savedId; }
    int trialsSaved() const { return m_trialsSaved; }
    // Writes the trials of the last finished play as CSV to a path or file
    // URL, as they were stored. Returns {ok, count, file, error}.
    Q_INVOKABLE QVariantMap exportTrials(const QString &target);

    // intro -> config
    Q_INVOKABLE void openConfig();
    // config (or intro) -> playing, with the current settings
    Q_INVOKABLE void start();
    // result -> config, settings kept
    Q_INVOKABLE void playAgain();
    // Drops the running play (nothing is saved) and returns to config.
    Q_INVOKABLE void restart();
    // Leaves the game: timers stop, nothing of a running play is saved.
    Q_INVOKABLE void leave();
    // Makes one correct move of a running play, for demonstrations and
    // screenshots; false when there is no move to make right now (the game
    // may be waiting for time to pass).
    Q_INVOKABLE virtual bool demoStep() { return false; }
    // Plays the running game to its end by demonstration steps. Under
    // virtual time the clock moves as a player's would: a pause before
    // each move, and on to the next timer while the game waits. True when
    // the play reached its result.
    Q_INVOKABLE bool playToEnd();
    // The route parameters the game has read so far (tests open a game
    // with hostile values for each of them).
    QStringList paramsRead() const { return QStringList(m_paramsRead.begin(), m_paramsRead.end()); }

    void classBegin() override;
    void componentComplete() override;

    // The game session among an object's children and items (a screen's),
    // or null.
    static GameSession *find(QObject *root);

signals:
    void phaseChanged();
    void gameChanged();
    void levelsChanged();
    void resultChanged();
    void startLabelChanged();
    // The screen is being left (the router goes back or home).
    void leaveRequested();

protected:
    // Called once the services are there: read presets and defaults here.
    virtual void ready() {}
    // Called by start(); the game builds its play here.
    virtual void beginPlay() = 0;
    // Called when a running play is dropped (restart or leave).
    virtual void abandonPlay() {}
    // The thinking time before each demonstration move, in milliseconds.
    virtual int demoPaceMs() const { return 400; }
    // Ends the play: stamps the game id, saves the record once and shows
    // the figures with the tokens the save credited.
    void finish(const GameRecord &record, const QList<ResultFigure> &figures);
    // The same with the play's per-trial record, kept beside the session.
    void finish(const GameRecord &record, const QList<ResultFigure> &figures, const QList<rt::TrialRow> &trials);
    // Saves one finished stage of a play that goes on (a level of an
    // endless game) and returns the tokens it credited; the play stays.
    int saveStage(const GameRecord &record, const QList<rt::TrialRow> &trials = {});

    // Where a stimulus's presentation is stamped (none: at once). The
    // stamps pass through the play's timing record.
    rt::OnsetSource *onsets() const { return m_onsetTiming.get(); }
    // Says letters aloud; none in a run without sound.
    sound::Speaker *speaker() const { return m_services.speaker; }
    // The time of the answer being handled: its input event's own time on
    // the clock, or the clock's now when no input event is being handled.
    qint64 responseTimeMs();

    TimerHost &timers();
    MonotonicClock &clock();
    // A running clock on screen: `tick` every 100 ms until stopped (or the
    // screen is left); starting again replaces the earlier one.
    void startClockTicks(std::function<void()> tick);
    void stopClockTicks();
    RandomSource &random();
    QString language() const;

    QString presetStr(const QString &name, const QString &def = {}) const;
    int presetNum(const QString &name, int def) const;
    // A number the game's choices offer: outside [min, max], the default.
    int presetNumIn(const QString &name, int min, int max, int def) const;
    bool presetBool(const QString &name, bool def = false) const;

    // The level lock: whether a level of this game's ladder is locked for
    // the active person (nothing is locked until the unlocked set has been
    // read), and the hint of the next level in the interface language.
    bool isLevelLocked(const QString &levelKey) const;
    // The easy / medium / hard row with the levels the ladder keeps locked
    // dimmed and not choosable.
    QList<Option> gatedDifficultyRow(const QString &current) const;
    // Re-reads the unlocked levels (the screen opened, the person or the
    // language changed).
    void loadLevels();

private:
    void setPhase(Phase p);
    int store(const GameRecord &record, const QList<rt::TrialRow> &trials);
    // The play's timing summary and the trials' own times and devices,
    // from what was recorded since the play began or the last save.
    void addTiming(QJsonObject &session, QList<rt::TrialRow> &trials);
    void resetTiming();
    void cancelTimers();
    GameServices m_services;
    std::unique_ptr<rt::DueTimers> m_timers;
    std::unique_ptr<rt::OnsetTiming> m_onsetTiming;
    // Since the play began or was last saved: the clock at its start, the
    // frame counts then, and the answers given by input events (their
    // times and devices).
    qint64 m_timingStartMs = 0;
    QList<quint32> m_framesBefore;
    QList<qint64> m_answerMs;
    QHash<qint64, QString> m_answerDevices;
    int m_clockTicks = -1;
    bool m_attached = false;
    Phase m_phase = Intro;
    QString m_gameId;
    QVariantMap m_game;
    QVariantMap m_params;
    mutable QSet<QString> m_paramsRead;
    bool m_preset = false;
    bool m_saved = false;
    bool m_started = false;
    QStringList m_unlocked;
    QString m_hint;
    QVariantList m_figures;
    int m_tokens = 0;
    QString m_savedId;
    QJsonObject m_savedRecord;
    int m_trialsSaved = 0;
};

} // namespace kelvara
