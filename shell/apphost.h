#pragma once
#include <optional>
// One run of the program: the data folder and its store, the services, the
// QML engine and the window.
#include "appcontext.h"
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;
class QNetworkAccessManager;

namespace kelvara {

class SqliteStore;
class FrameOnsets;
class InputStamps;
class LanguageState;
class VirtualTime;
class SessionStore;
class ProfileService;
class TokenService;
class AchievementService;
class LevelNews;
class RemoteSync;
class RemoteTable;
class Router;
class SystemClock;
class SystemRandom;
class QtAudioOut;
class QtTimerHost;
class UpdateGate;
class QtProcessService;
namespace update {
class Updater;
}
namespace sound {
class SoundService;
class MixerSpeaker;
} // namespace sound

struct HostOptions {
    QString dataDir; // empty: the per-user data folder
    QString route = QStringLiteral("/");
    QString language; // empty: stored choice or system language
    bool dark = false;
    QString profile;  // a profile id to switch to first; empty: the stored one
    QSize windowSize; // empty: 1280 x 900, maximised
    bool showWindow = true;
    // The games' clock and timers run virtually: demonstrations play a
    // whole run at once with the times a real play would have.
    bool virtualTime = false;
    // When valid, the wall clock (dates, days, streaks) starts at this
    // instant instead of the system's time.
    QDateTime wallTime;
    // Draws a repeatable sequence from this seed (tests comparing plays).
    std::optional<quint32> randomSeed;
};

// The per-user data folder, named after the application identifier.
QString defaultDataDir();

// The data services without any interface: the store, the session store
// and the remote copy.
class DataHost {
public:
    DataHost();
    ~DataHost();
    // Opens the store in `dataDir`; false with a message on failure.
    bool open(const QString &dataDir, QString *error);
    SqliteStore *store() const { return m_store.get(); }
    SessionStore *sessions() const { return m_sessions.get(); }
    ProfileService *profiles() const { return m_profiles.get(); }
    RemoteSync *remote() const { return m_remote.get(); }
    TokenService *tokens() const { return m_tokens.get(); }
    sound::SoundService *sound() const { return m_sound.get(); }
    QtAudioOut *audio() const { return m_audio.get(); }
    QNetworkAccessManager *network() const { return m_nam.get(); }
    AppContext &context() { return m_ctx; }
    LanguageState *language() { return m_language.get(); }
    // The interface language of a run: the one asked for when it is one of
    // the seven, else the stored choice, else the system's.
    QString startLanguageFor(const QString &requested) const;
    // Switches the games to virtual time (before the interface loads).
    void useVirtualTime();
    // The wall clock reads `utc` now and runs on from there.
    void setWallTime(const QDateTime &utc);
    // The program's random source draws a repeatable sequence.
    void seedRandom(quint32 seed);
    QString dataDir() const { return m_dataDir; }
    // After a restore: tokens, sound settings and the active profile are
    // read again, and the interface is told.
    void reloadStored();

private:
    QString m_dataDir;
    std::unique_ptr<SystemClock> m_clock;
    std::unique_ptr<SystemRandom> m_random;
    std::unique_ptr<SqliteStore> m_store;
    std::unique_ptr<QNetworkAccessManager> m_nam;
    std::unique_ptr<RemoteTable> m_table;
    std::unique_ptr<RemoteSync> m_remote;
    std::unique_ptr<SessionStore> m_sessions;
    std::unique_ptr<LevelProgression> m_levels;
    std::unique_ptr<TokenService> m_tokens;
    std::unique_ptr<AchievementService> m_achievements;
    std::unique_ptr<QtAudioOut> m_audio;
    std::unique_ptr<QtTimerHost> m_soundTimers;
    std::unique_ptr<sound::SoundService> m_sound;
    std::unique_ptr<sound::MixerSpeaker> m_speaker;
    std::unique_ptr<LanguageState> m_language;
    std::unique_ptr<VirtualTime> m_virtualTime;
    ActiveProfile m_profile;
    std::unique_ptr<ProfileService> m_profiles;
    std::unique_ptr<LevelNews> m_levelNews;
    DataEvents m_events;
    AppContext m_ctx;
};

class AppHost : public QObject {
    Q_OBJECT
public:
    explicit AppHost(QObject *parent = nullptr);
    ~AppHost() override;
    // Builds the services and loads the interface at the first route.
    bool start(const HostOptions &options, QString *error);
    QQuickWindow *window() const;
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    Router *router() const { return m_router; }
    UpdateGate *updateGate() const { return m_gate; }
    DataHost &data() { return m_data; }
    // QML warnings and errors seen since the start.
    QStringList warnings() const;
    void noteWarning(const QString &message);

private:
    void reportStartup();
    void markStarted();
    DataHost m_data;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    Router *m_router = nullptr;
    update::Updater *m_updater = nullptr;
    std::unique_ptr<QtProcessService> m_process;
    UpdateGate *m_gate = nullptr;
    FrameOnsets *m_onsets = nullptr;
    InputStamps *m_input = nullptr;
    mutable QMutex m_warningsMutex;
    QStringList m_warnings;
};

// Milliseconds since the program started (the first call starts the clock;
// main calls it first).
qint64 startupMilliseconds();

// Loads the fonts compiled into the program and makes them the default.
void installFonts();
// The same for the fonts that a first screen in the language needs; a
// later installFonts() adds the others.
void installFontsFor(const QString &language);

} // namespace kelvara
