#pragma once
// Program-wide actions of the screens that belong to no game: the
// onboarding flag and the program's version.
#include <QObject>
#include <QQmlEngine>

namespace kelvara {

struct AppContext;

inline const QString kOnboardedKey = QStringLiteral("kelvara_onboarded");

class AppStateObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppState)
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT)
    // The first frame is on screen: what no first screen shows (overlays,
    // rows below the fold) is made from then on.
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
public:
    AppStateObject(AppContext *ctx, QObject *parent);
    static AppStateObject *create(QQmlEngine *engine, QJSEngine *);
    QString version() const;
    bool started() const;
    // The onboarding was completed or skipped: home stops redirecting (a
    // failed write is ignored; home then shows it again next time).
    Q_INVOKABLE void finishOnboarding();
    // Home shows the onboarding again at its next display.
    Q_INVOKABLE void replayOnboarding();

signals:
    void startedChanged();

private:
    AppContext *m_ctx;
};

} // namespace kelvara
