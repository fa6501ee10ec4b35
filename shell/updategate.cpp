/*
 * Drives one update cycle per program start, from the check through the question to the
 * installation. The check answers through a callback that either ends the cycle or stores the
 * offer and raises the asking flag for the dialog. Accepting or declining lowers that flag, and a
 * second answer is ignored because both look at it first. The process service at the end performs
 * the actual quit or restart.
 */
#include "updategate.h"
#include "appcontext.h"
#include "core/log.h"
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <cstdio>

namespace kelvara {

namespace {
void skipped(const QString &error) { log::debug(QStringLiteral("[UpdateGate] update check skipped:"), error); }

void say(const QString &text)
{
    const QByteArray b = text.toUtf8();
    // The length is in UTF-8 bytes, not characters. The flush puts the line out at once, before a
    // quit that may follow.
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

UpdateGate::UpdateGate(update::Updater *updater, update::ProcessService *process, LanguageState *language,
                       QObject *parent)
    : QObject(parent), m_updater(updater), m_process(process), m_language(language)
{
    // The prompt is composed at each read, so a language change only has to signal for an open
    // dialog to show the new text.
    if (m_language)
        connect(m_language, &LanguageState::changed, this, &UpdateGate::changed);
}

UpdateGate *UpdateGate::create(QQmlEngine *engine, QJSEngine *)
{
    AppContext *ctx = AppContext::of(engine);
    // Without a gate in the context, QML gets an idle one: with no updater, start() finishes at
    // once. C++ ownership keeps the engine from deleting a gate the context still points to.
    UpdateGate *g = ctx && ctx->updateGate ? ctx->updateGate : new UpdateGate(nullptr, nullptr, nullptr, nullptr);
    QJSEngine::setObjectOwnership(g, QJSEngine::CppOwnership);
    return g;
}

void UpdateGate::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_updater || !m_updater->enabled()) {
        emit finished();
        return;
    }
    m_updater->check([this](std::optional<update::Offer> offer, const QString &error) {
        if (!error.isEmpty()) {
            fail(error);
            return;
        }
        if (!offer) {
            emit finished();
            return;
        }
        // An empty blocker means this copy can install the offer; canInstall() and the choice of
        // prompt text both rest on it.
        m_blocker = m_updater->installBlocker();
        if (!m_blocker.isEmpty()) {
            // Asked again at every start it could never succeed: the
            // news is given once per version instead.
            if (m_updater->announced(offer->version)) {
                emit finished();
                return;
            }
            log::info(QStringLiteral("[UpdateGate] Kelvara %1 is available; %2").arg(offer->version, m_blocker));
        }
        m_offer = offer;
        m_asking = true;
        emit changed();
    });
}

void UpdateGate::dialogShown()
{
    const QString answer = qEnvironmentVariable("KELVARA_TEST_UPDATE_ANSWER");
    if (answer.isEmpty())
        return;
    say(QStringLiteral("[UpdateGate] dialog:\n") + prompt());
    // Any answer other than "ok" declines. With this as the timer's context, the shot is dropped
    // if the gate is destroyed first.
    QTimer::singleShot(100, this, [this, answer] {
        if (answer == QLatin1String("ok"))
            accept();
        else
            decline();
    });
}

QString UpdateGate::prompt() const
{
    if (!m_offer)
        return {};
    const QString language = m_language ? m_language->code() : QStringLiteral("en");
    return canInstall() ? update::promptText(*m_offer, language) : update::noticeText(*m_offer, language);
}

void UpdateGate::decline()
{
    if (!m_asking)
        return;
    // A declined install is asked again at the next start; news of a
    // version this copy cannot install is given once.
    if (!canInstall() && m_offer)
        m_updater->setAnnounced(m_offer->version);
    m_asking = false;
    emit changed();
    emit finished();
}

void UpdateGate::accept()
{
    if (!m_asking || !m_offer)
        return;
    // With nothing to install, accepting just closes the notice; decline() also records the
    // version as announced.
    if (!canInstall()) {
        decline();
        return;
    }
    // Lowered before the download starts, so the dialog closes and another accept() cannot begin a
    // second download.
    m_asking = false;
    emit changed();
    m_updater->downloadAndInstall(*m_offer, [this](const QString &error, update::Updater::Installed how) {
        if (!error.isEmpty()) {
            fail(error);
            return;
        }
        // mid(1) drops the program name, which is passed separately: "kelvara --x" restarts with
        // just "--x". Both calls return here, so finished() is emitted even when the restart
        // failed and the program runs on.
        if (m_process) {
            // The installer replaces the files and starts the new version;
            // starting the old executable now would race it.
            if (how == update::Updater::Installed::InstallerStarted)
                m_process->quit();
            else
                m_process->restart(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        }
        emit finished();
    });
}

void UpdateGate::fail(const QString &error)
{
    skipped(error);
    m_asking = false;
    emit changed();
    emit finished();
}

void QtProcessService::quit()
{
    say(QStringLiteral("[UpdateGate] quit for the installer"));
    QCoreApplication::quit();
}

void QtProcessService::restart(const QString &program, const QStringList &arguments)
{
    if (qEnvironmentVariable("KELVARA_TEST_NO_RESTART") == QLatin1String("1")) {
        say(QStringLiteral("[UpdateGate] restart: ") + program);
        QCoreApplication::quit();
        return;
    }
    // Started detached so that it outlives this process. Quitting comes only after a successful
    // start, otherwise the user would be left with no running program.
    if (!QProcess::startDetached(program, arguments)) {
        skipped(QStringLiteral("the new version could not be started"));
        return;
    }
    QCoreApplication::quit();
}

} // namespace kelvara
