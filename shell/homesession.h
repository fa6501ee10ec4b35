#pragma once
// What home shows of the player's progress and when it celebrates: the
// daily check-in with its streak award, the token balance with a sound
// when it grew, and the level-up when the balance crossed a threshold.
// One per home screen: a new home starts with nothing shown before.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <optional>

namespace kelvara {

struct AppContext;

class HomeSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int tokens READ tokens NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(QString levelTitleKey READ levelTitleKey NOTIFY changed)
    // round(100 x progress) towards the next level; -1 at the top level.
    Q_PROPERTY(int levelPercent READ levelPercent NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    // The programme cards: {warmupSteps, warmupMinutes, warmupTrack,
    // warmupStreak, eveningSteps, eveningMinutes, financialReady,
    // financialDaysLeft}.
    Q_PROPERTY(QVariantMap programmes READ programmes NOTIFY changed)
public:
    explicit HomeSession(QObject *parent = nullptr);
    // Tests hand the services over; the screen's engine does otherwise.
    void attach(AppContext *ctx);
    void classBegin() override;
    void componentComplete() override {}

    int tokens() const { return m_tokens.value_or(0); }
    int level() const { return m_level.value_or(0); }
    QString levelTitleKey() const { return m_titleKey; }
    int levelPercent() const { return m_percent; }
    int streak() const { return m_streak; }
    QVariantMap programmes() const { return m_programmes; }

    // Whether home gives way to the onboarding: the flag is not "true"
    // (a failed read counts as onboarded).
    Q_INVOKABLE bool needsOnboarding() const;
    // Home came into view: the check-in, then the balance and level.
    Q_INVOKABLE void visit();
    // Home's melody plays while home is in view.
    Q_INVOKABLE void setInView(bool inView);

signals:
    void changed();
    // A new day's check-in paid `awarded` tokens.
    void streakAwarded(int streak, int awarded);
    // The balance reached a higher level than the one shown before.
    void levelUp(int level, const QString &titleKey);

private:
    AppContext *m_ctx = nullptr;
    std::optional<int> m_tokens;
    std::optional<int> m_level;
    QString m_titleKey;
    int m_percent = -1;
    int m_streak = 0;
    QVariantMap m_programmes;
    void readProgrammes();
};

} // namespace kelvara
