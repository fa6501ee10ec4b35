#pragma once
// What the statistics screen shows: the totals, the active profile's
// tokens, level and streak, one card per game played (in the profile's
// scope or over all games), a game's sessions over time, and the export of
// every session.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

namespace kelvara {

struct AppContext;

class StatsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Every game, or only those the active profile offers (the default).
    Q_PROPERTY(bool scopeAll READ scopeAll WRITE setScopeAll NOTIFY changed)
    Q_PROPERTY(int totalPlayed READ totalPlayed NOTIFY changed)
    Q_PROPERTY(QString playTime READ playTime NOTIFY changed)
    Q_PROPERTY(int tokens READ tokens NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(QString levelTitleKey READ levelTitleKey NOTIFY changed)
    Q_PROPERTY(int levelPercent READ levelPercent NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    // {gameId, nameKey, icon, gradient, total, best, average, trend} where
    // trend is null or {scored, best, mean, bars: [{height, opacity}]}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    // Whether any game type has a session at all.
    Q_PROPERTY(bool anySessions READ anySessions NOTIFY changed)
public:
    explicit StatsModel(QObject *parent = nullptr);
    void attach(AppContext *ctx);
    void classBegin() override;
    void componentComplete() override {}

    bool loading() const { return m_loading; }
    bool scopeAll() const { return m_scopeAll; }
    void setScopeAll(bool all);
    int totalPlayed() const { return m_totalPlayed; }
    QString playTime() const { return m_playTime; }
    int tokens() const { return m_tokens; }
    int level() const { return m_level; }
    QString levelTitleKey() const { return m_titleKey; }
    int levelPercent() const { return m_percent; }
    int streak() const { return m_streak; }
    QVariantList cards() const { return m_shown; }
    bool anySessions() const { return m_any; }

    // Reads everything again.
    Q_INVOKABLE void reload();
    // One game's sessions over time for its chart: {measure: "score" or
    // "time", points: [{t: ms since the epoch, v}], min, max}. The score is
    // drawn when any session scored above 0, else the time.
    Q_INVOKABLE QVariantMap detail(const QString &gameId) const;
    // Writes every session to a file (a path or a file URL): CSV for a
    // ".csv" name, else JSON. Returns {ok, count, file, error}.
    Q_INVOKABLE QVariantMap exportSessions(const QString &target) const;
    // Writes the per-trial record of every session as CSV. Returns {ok,
    // count (trials), sessions, file, error}.
    Q_INVOKABLE QVariantMap exportTrials(const QString &target) const;

signals:
    void changed();

private:
    void applyScope();
    QString text(const char *key) const;
    AppContext *m_ctx = nullptr;
    bool m_loading = true;
    bool m_scopeAll = false;
    int m_totalPlayed = 0;
    QString m_playTime;
    int m_tokens = 0;
    int m_level = 0;
    QString m_titleKey;
    int m_percent = -1;
    int m_streak = 0;
    bool m_any = false;
    QVariantList m_cards; // every game played and in the catalogue
    QVariantList m_shown;
};

} // namespace kelvara
