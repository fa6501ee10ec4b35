#include "apphost.h"
#include "audioout.h"
#include "core/achievements.h"
#include "core/assessment.h"
#include "core/i18n.h"
#include "core/levels.h"
#include "core/log.h"
#include "core/profileservice.h"
#include "core/programmes.h"
#include "core/qttimerhost.h"
#include "core/remotetable.h"
#include "core/sessionstore.h"
#include "core/sound/soundservice.h"
#include "core/sound/speech.h"
#include "core/sqlitestore.h"
#include "core/tokens.h"
#include "core/update/updater.h"
#include "core/virtualtime.h"
#include "data/profiles.h"
#include "iconprovider.h"
#include "kelvara_version.h"
#include "keyplaces.h"
#include "levelnews.h"
#include "router.h"
#include "rttiming.h"
#include "updategate.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace kelvara {

QString defaultDataDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral(KELVARA_APP_ID));
}

DataHost::DataHost() = default;
DataHost::~DataHost() = default;

QString DataHost::startLanguageFor(const QString &requested) const
{
    if (isLanguage(requested))
        return requested;
    const KvValue stored = m_store->get(QStringLiteral("language"));
    if (!stored.ok)
        log::warn(QStringLiteral("Error loading language:"), stored.error);
    return startLanguage(stored.value.value_or(QString()), QLocale::system().name());
}

void DataHost::seedRandom(quint32 seed) { m_random->seed(seed); }

void DataHost::useVirtualTime()
{
    m_virtualTime = std::make_unique<VirtualTime>();
    VirtualTime *vt = m_virtualTime.get();
    m_ctx.virtualTime = vt;
    m_ctx.clock = vt;
    m_ctx.makeTimers = [vt] { return vt->makeTimers(); };
}

void DataHost::setWallTime(const QDateTime &utc)
{
    if (m_clock)
        m_clock->setWallTime(utc);
}

bool DataHost::open(const QString &dataDir, QString *error)
{
    m_dataDir = dataDir.isEmpty() ? defaultDataDir() : dataDir;
    if (!QDir().mkpath(m_dataDir)) {
        *error = QStringLiteral("Cannot create the data folder %1").arg(m_dataDir);
        return false;
    }
    QString e;
    m_store = SqliteStore::open(QDir(m_dataDir).filePath(QStringLiteral("kelvara.db")), &e);
    if (!m_store) {
        *error = QStringLiteral("Cannot open the data store in %1: %2").arg(m_dataDir, e);
        return false;
    }
    m_clock = std::make_unique<SystemClock>();
    m_random = std::make_unique<SystemRandom>();
    // The active profile, read once; it publishes itself to m_profile.
    m_profiles = std::make_unique<ProfileService>(m_store.get(), &m_profile);
    m_profiles->load();
    auto levels = std::make_unique<LevelService>(m_store.get(), m_clock.get());
    m_levelNews = std::make_unique<LevelNews>(nullptr);
    levels->setUnlockListener(
        [news = m_levelNews.get()](const LevelUnlocked &u) { news->announce(u.gameId, u.levelKey, u.labelKey); });
    m_levels = std::move(levels);
    m_tokens = std::make_unique<TokenService>(m_store.get(), m_clock.get());
    m_nam = std::make_unique<QNetworkAccessManager>();
    m_table = std::make_unique<HttpRemoteTable>(m_nam.get(), loadRemoteConfig(m_dataDir));
    m_remote = std::make_unique<RemoteSync>(m_table.get(), m_store.get(), &m_profile);
    SessionStore::Deps deps;
    deps.store = m_store.get();
    deps.clock = m_clock.get();
    deps.random = m_random.get();
    deps.profile = &m_profile;
    deps.tokens = m_tokens.get();
    deps.levels = m_levels.get();
    deps.remote = m_remote.get();
    AchievementService::Deps ach;
    ach.store = m_store.get();
    ach.clock = m_clock.get();
    ach.tokens = m_tokens.get();
    ach.profile = &m_profile;
    ach.sessionFacts = [this] { return readSessionFacts(*m_sessions); };
    ach.programmes = [this] {
        ProgrammeFacts f;
        f.warmupHistory = programmes::loadHistory(*m_store);
        f.streak = programmes::computeStreak(f.warmupHistory, m_clock->nowLocal().date());
        f.assessments = int(assessment::loadHistory(*m_store).size());
        return f;
    };
    m_achievements = std::make_unique<AchievementService>(ach);
    m_achievements->setUnlockListener([news = m_levelNews.get()](const QList<AchievementDef> &fresh) {
        for (const AchievementDef &a : fresh)
            news->achieved(a.emoji, a.nameKey());
    });
    deps.achievements = m_achievements.get();
    m_sessions = std::make_unique<SessionStore>(deps);
    m_audio = std::make_unique<QtAudioOut>();
    m_soundTimers = std::make_unique<QtTimerHost>();
    m_sound = std::make_unique<sound::SoundService>(m_store.get(), m_audio.get(), m_soundTimers.get());
    m_speaker = std::make_unique<sound::MixerSpeaker>(m_audio.get());

    m_ctx.store = m_store.get();
    m_ctx.sessions = m_sessions.get();
    m_ctx.clock = m_clock.get();
    m_ctx.wall = m_clock.get();
    m_ctx.random = m_random.get();
    m_ctx.levels = m_levels.get();
    m_ctx.levelNews = m_levelNews.get();
    m_ctx.profile = &m_profile;
    m_ctx.sound = m_sound.get();
    m_ctx.speaker = m_speaker.get();
    m_ctx.profiles = m_profiles.get();
    m_ctx.tokens = m_tokens.get();
    m_ctx.achievements = m_achievements.get();
    m_ctx.events = &m_events;
    m_ctx.dataDir = m_dataDir;
    m_ctx.reloadStored = [this] { reloadStored(); };
    m_ctx.makeTimers = [] { return std::make_unique<QtTimerHost>(); };
    m_language = std::make_unique<LanguageState>();
    m_ctx.language = m_language.get();
    return true;
}

void DataHost::reloadStored()
{
    m_tokens->reload();
    m_achievements->reload();
    m_sound->reload();
    m_profiles->load();
    emit m_events.reloaded();
}

namespace {
// Registers one bundled font straight from the program's image: the
// resource is stored uncompressed, so no copy is made. Each is added once.
void addBundledFont(const QString &path)
{
    static QSet<QString> added;
    if (added.contains(path))
        return;
    added.insert(path);
    const QResource resource(path);
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()))
            : resource.uncompressedData();
    if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
        log::warn(QStringLiteral("Font could not be loaded:"), path);
}

void setDefaultFont()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFont f;
    f.setFamilies({QStringLiteral("Kelvara Sans"), QStringLiteral("Kelvara Devanagari"), QStringLiteral("Kelvara SC"),
                   QStringLiteral("Kelvara Emoji")});
    f.setPixelSize(15);
    QGuiApplication::setFont(f);
}

QStringList bundledFonts()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")});
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}
} // namespace

void installFonts()
{
    for (const QString &path : bundledFonts())
        addBundledFont(path);
    setDefaultFont();
}

static void setProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/kelvara-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

void installFontsFor(const QString &language)
{
    // The Devanagari and the large Chinese fonts wait unless the language's
    // own name is written in their script.
    struct ScriptFont {
        QLatin1String prefix;
        char16_t first, last;
    };
    static const ScriptFont scriptFonts[] = {{QLatin1String("KelvaraDevanagari"), 0x0900, 0x097F},
                                             {QLatin1String("KelvaraSC"), 0x2E80, 0x9FFF}};
    const QString name = Dictionaries::builtIn().text(language, QStringLiteral("languageName"));
    for (const QString &path : bundledFonts()) {
        const QString file = path.section(QLatin1Char('/'), -1);
        bool needed = true;
        for (const ScriptFont &f : scriptFonts)
            if (file.startsWith(f.prefix))
                needed = std::any_of(name.cbegin(), name.cend(),
                                     [&f](QChar c) { return c.unicode() >= f.first && c.unicode() <= f.last; });
        if (needed)
            addBundledFont(path);
    }
    setDefaultFont();
}

namespace {
// QML also reports some faults (attached properties on the wrong type,
// bad assignments found late) through the message log rather than the
// engine's warnings; the host collects those too.
AppHost *g_listening = nullptr;
QtMessageHandler g_previous = nullptr;

void qmlMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    const bool fromQml = category == "qml" || category == "js" || category.startsWith("qt.qml")
                         || message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String("_QMLTYPE_"));
    // QtInfoMsg sorts after the warnings in the enum: console.info is no
    // warning.
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (g_listening && warning && fromQml)
        g_listening->noteWarning(message);
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

AppHost::AppHost(QObject *parent) : QObject(parent)
{
    static const bool installed = [] {
        g_previous = qInstallMessageHandler(qmlMessages);
        return true;
    }();
    Q_UNUSED(installed);
    g_listening = this;
}

void AppHost::noteWarning(const QString &message)
{
    // Messages may come from the image loader's thread.
    QMutexLocker lock(&m_warningsMutex);
    if (!m_warnings.contains(message))
        m_warnings << message;
}

QStringList AppHost::warnings() const
{
    QMutexLocker lock(&m_warningsMutex);
    return m_warnings;
}

AppHost::~AppHost()
{
    m_engine.reset();
    if (g_listening == this)
        g_listening = nullptr;
}

bool AppHost::start(const HostOptions &o, QString *error)
{
    if (!m_data.open(o.dataDir, error))
        return false;
    if (o.wallTime.isValid())
        m_data.setWallTime(o.wallTime);
    AppContext &ctx = m_data.context();
    if (!o.profile.isEmpty()) {
        // As a user's switch would: stored, before the first screen.
        if (!m_data.profiles()->switchProfile(o.profile)) {
            *error = QStringLiteral("Unknown profile: %1").arg(o.profile);
            return false;
        }
    }
    ctx.language->setCode(m_data.startLanguageFor(o.language));
    ctx.darkOverride = o.dark;
    if (o.virtualTime)
        m_data.useVirtualTime();
    if (o.randomSeed)
        m_data.seedRandom(*o.randomSeed);

    installFonts();
    // The style can be set only before the first QML that imports the
    // controls is loaded; a second host in the process keeps it.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styled);
    m_router = new Router(this);
    ctx.router = m_router;
    // The update prompt asks the feed once per start, after the first
    // screen has been shown.
    m_updater = new update::Updater(m_data.network(), update::loadUpdateConfig(m_data.dataDir()),
                                    QStringLiteral(KELVARA_VERSION), QCoreApplication::applicationFilePath(), this);
    m_process = std::make_unique<QtProcessService>();
    m_gate = new UpdateGate(m_updater, m_process.get(), ctx.language, this);
    ctx.updateGate = m_gate;
    if (qEnvironmentVariable("KELVARA_TEST_QUIT_AFTER_UPDATE") == QLatin1String("1"))
        connect(m_gate, &UpdateGate::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_router->reset(o.route);

    // Reaction times: stimulus onsets from the window's presented frames,
    // answers from the input events' own times. Both are there before the
    // interface loads, so that a game opened as the first screen holds the
    // same services as one opened from home.
    m_onsets = new FrameOnsets(ctx.clock, this);
    m_input = new InputStamps(ctx.clock, this);
    qApp->installEventFilter(m_input);
    ctx.onsets = m_onsets;
    ctx.input = m_input;

    m_engine = std::make_unique<QQmlApplicationEngine>();
    AppContext::attach(m_engine.get(), &ctx);
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->setOutputWarningsToStandardError(false);
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
        for (const auto &w : list) {
            noteWarning(w.toString());
            qWarning().noquote() << w.toString();
        }
    });
    m_engine->addImageProvider(QStringLiteral("icon"), new IconProvider);
    QVariantMap initial;
    if (o.windowSize.isValid())
        initial.insert(QStringLiteral("fixedSize"), o.windowSize);
    initial.insert(QStringLiteral("showWindow"), o.showWindow);
    m_engine->setInitialProperties(initial);
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Kelvara/app/Main.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        *error = QStringLiteral("The interface could not be loaded:\n") + warnings().join(QLatin1Char('\n'));
        return false;
    }
    m_onsets->setWindow(window());
    if (QQuickWindow *w = window()) {
        w->installEventFilter(new KeyPlaces(w));
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(w, &QQuickWindow::frameSwapped, this, [this, once] {
            disconnect(*once);
            if (qEnvironmentVariableIsSet("KELVARA_STARTUP_REPORT"))
                reportStartup();
            QTimer::singleShot(0, m_gate, &UpdateGate::start);
            // The rest of the fonts and the window icon (its pictures are
            // read as it is set) once the first frame is shown.
            QTimer::singleShot(0, qApp, [] {
                installFonts();
                setProgramIcon();
            });
            markStarted();
            // Sessions saved offline and the one-time copy of older ones go
            // out once the first screen is shown.
            QTimer::singleShot(0, this, [this] { m_data.sessions()->startMigration(); });
        });
    } else {
        installFonts();
        setProgramIcon();
        markStarted();
        QTimer::singleShot(0, this, [this] { m_data.sessions()->startMigration(); });
    }
    return true;
}

void AppHost::markStarted()
{
    AppContext &ctx = m_data.context();
    if (ctx.started)
        return;
    ctx.started = true;
    emit ctx.events->started();
}

qint64 startupMilliseconds()
{
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

void AppHost::reportStartup()
{
    // Time since the process started and its peak resident memory.
    qint64 peakKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peakKb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    const QByteArray text = QStringLiteral("first frame after %1 ms; peak memory %2 MB\n")
                                .arg(startupMilliseconds())
                                .arg(double(peakKb) / 1024.0, 0, 'f', 1)
                                .toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    if (qEnvironmentVariable("KELVARA_STARTUP_REPORT") == QLatin1String("quit"))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

QQuickWindow *AppHost::window() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
}

} // namespace kelvara
