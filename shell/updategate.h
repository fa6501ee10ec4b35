#pragma once
// The update prompt: once per start, after the first screen is shown, asks
// the feed for a newer signed release and, with the user's consent,
// installs it and restarts (or, with an installer, quits and leaves the rest
// to it). Where this copy cannot replace itself (a system package) nothing
// is offered for install: the user is told once per version that a newer
// one exists and where to get it. A failure is logged and changes nothing.
#include "core/i18n.h"
#include "core/update/updater.h"
#include <QObject>
#include <QQmlEngine>

namespace kelvara {

class UpdateGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool asking READ asking NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    // False when the prompt only tells of the new version.
    Q_PROPERTY(bool canInstall READ canInstall NOTIFY changed)
public:
    UpdateGate(update::Updater *updater, update::ProcessService *process, LanguageState *language, QObject *parent);
    static UpdateGate *create(QQmlEngine *engine, QJSEngine *);

    bool asking() const { return m_asking; }
    bool canInstall() const { return m_blocker.isEmpty(); }
    // The question in the interface language.
    QString prompt() const;
    // Runs the check once (later calls do nothing).
    void start();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    // The dialog reports that it is on screen (a test may answer it then).
    Q_INVOKABLE void dialogShown();

signals:
    void changed();
    // The cycle is over: no update, declined, failed or restarting.
    void finished();

private:
    void fail(const QString &error);
    update::Updater *m_updater;
    update::ProcessService *m_process;
    std::optional<update::Offer> m_offer;
    bool m_started = false;
    bool m_asking = false;
    QString m_blocker; // why this copy cannot install the offer
    LanguageState *m_language;
};

// Restarts through the system: starts the program again and quits.
class QtProcessService final : public update::ProcessService {
public:
    void restart(const QString &program, const QStringList &arguments) override;
    void quit() override;
};

} // namespace kelvara
