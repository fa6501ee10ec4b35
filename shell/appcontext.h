#pragma once
// The services one run of the program works with. The host builds them and
// hands them to its QML engine; the QML types reach them through their
// engine, never through a process-wide value.
#include "core/activeprofile.h"
#include "core/gameservices.h"
#include "core/kvstore.h"
#include "core/progressseams.h"
#include "core/seams.h"
#include <QObject>
#include <functional>
#include <memory>

class QQmlEngine;

namespace kelvara {

class SessionStore;
class ProfileService;
class TokenService;
class AchievementService;
class Router;
class UpdateGate;
class LevelNews;
class LanguageState;
class VirtualTime;
namespace sound {
class SoundService;
class Speaker;
} // namespace sound

// News of the stored data as a whole.
class DataEvents : public QObject {
    Q_OBJECT
signals:
    // A restore wrote other data: whatever was read from the store is
    // read again.
    void reloaded();
    // The first frame of the window is on screen.
    void started();
};

struct AppContext {
    KeyValueStore *store = nullptr;
    SessionStore *sessions = nullptr;
    MonotonicClock *clock = nullptr;
    WallClock *wall = nullptr;
    RandomSource *random = nullptr;
    LevelProgression *levels = nullptr;
    ActiveProfile *profile = nullptr;
    ProfileService *profiles = nullptr;
    TokenService *tokens = nullptr;
    AchievementService *achievements = nullptr;
    DataEvents *events = nullptr;
    // Set once the window's first frame is on screen (see DataEvents::started).
    bool started = false;
    QString dataDir; // where restores keep the data as it was
    // Reads again what the services hold from the store (after a restore).
    std::function<void()> reloadStored;
    Router *router = nullptr;
    sound::SoundService *sound = nullptr;
    sound::Speaker *speaker = nullptr; // single letters said aloud
    UpdateGate *updateGate = nullptr;
    LevelNews *levelNews = nullptr;
    LanguageState *language = nullptr;
    VirtualTime *virtualTime = nullptr; // set when the run's time is virtual
    // The window's presentation stamps and the input events' times; the
    // games use them only on the real clock.
    rt::OnsetSource *onsets = nullptr;
    rt::InputClock *input = nullptr;
    std::function<std::unique_ptr<TimerHost>()> makeTimers;
    bool darkOverride = false; // dark at start whatever the profile's mood

    // What a game is handed.
    GameServices gameServices() const;

    // The context of a QML engine (null when it has none).
    static void attach(QQmlEngine *engine, AppContext *ctx);
    static AppContext *of(const QQmlEngine *engine);
};

} // namespace kelvara
