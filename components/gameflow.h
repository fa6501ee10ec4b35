#pragma once
// The phases every game screen goes through (intro -> config -> playing ->
// result), the preset readers, the one save of a finished play and the
// timers a game owns. A game derives from it and supplies its play.
#include "core/seams.h"
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <memory>

namespace kelvara {

struct AppContext;

class GameFlow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool isPreset READ isPreset CONSTANT)
    Q_PROPERTY(QVariantMap params READ params CONSTANT)
    Q_PROPERTY(bool saved READ saved NOTIFY phaseChanged)
    Q_PROPERTY(QVariantMap lastRecord READ lastRecord NOTIFY phaseChanged)
public:
    explicit GameFlow(QObject *parent = nullptr);
    ~GameFlow() override;

    QString phase() const { return m_phase; }
    bool isPreset() const { return m_preset; }
    QVariantMap params() const { return m_params; }
    bool saved() const { return m_saved; }
    QVariantMap lastRecord() const { return m_lastRecord.toVariantMap(); }

    Q_INVOKABLE QString presetStr(const QString &name, const QString &def = {}) const;
    Q_INVOKABLE int presetNum(const QString &name, int def) const;
    Q_INVOKABLE bool presetBool(const QString &name, bool def = false) const;

    // intro -> config
    Q_INVOKABLE void openConfig();
    // config -> playing (the game's own start runs first)
    Q_INVOKABLE void start();
    // result -> config, settings kept
    Q_INVOKABLE void playAgain();
    // Drops the running play (nothing is saved) and returns to config.
    Q_INVOKABLE void restart();
    // Leaves the game: timers stop, nothing of a running play is saved.
    Q_INVOKABLE void leave();
    // Makes one correct move of a running play, for demonstrations and
    // screenshots of a finished play; false when the game has none to make.
    Q_INVOKABLE virtual bool demoStep() { return false; }

    void classBegin() override;
    void componentComplete() override;

    // For tests: a flow with explicit services and route parameters.
    void attach(AppContext *ctx, const QVariantMap &params);

signals:
    void phaseChanged();
    void leaveRequested();

protected:
    // Called by start(); the game builds its play here.
    virtual void beginPlay() {}
    // Called when a play is dropped (restart or leave).
    virtual void abandonPlay() {}
    // Ends the play: enters result, then saves the record once.
    void finish(const QJsonObject &record);
    void setPhase(const QString &p);
    TimerHost &timers();
    MonotonicClock &clock();
    RandomSource &random();
    AppContext *context() const { return m_ctx; }

private:
    AppContext *m_ctx = nullptr;
    std::unique_ptr<TimerHost> m_timers;
    QString m_phase = QStringLiteral("intro");
    QVariantMap m_params;
    bool m_preset = false;
    bool m_saved = false;
    bool m_started = false;
    QJsonObject m_lastRecord;
};

} // namespace kelvara
