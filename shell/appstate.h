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
public:
    AppStateObject(AppContext *ctx, QObject *parent) : QObject(parent), m_ctx(ctx) {}
    static AppStateObject *create(QQmlEngine *engine, QJSEngine *);
    QString version() const;
    // The onboarding was completed or skipped: home stops redirecting (a
    // failed write is ignored; home then shows it again next time).
    Q_INVOKABLE void finishOnboarding();
    // Home shows the onboarding again at its next display.
    Q_INVOKABLE void replayOnboarding();

private:
    AppContext *m_ctx;
};

} // namespace kelvara
