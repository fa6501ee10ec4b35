#pragma once
// The services one run of the program works with. The host builds them and
// the QML types reach them through here.
#include "core/activeprofile.h"
#include "core/kvstore.h"
#include "core/progressseams.h"
#include "core/seams.h"
#include <functional>
#include <memory>

namespace kelvara {

class SessionStore;
class Router;
class UpdateGate;
namespace sound {
class SoundService;
}

struct AppContext {
    KeyValueStore *store = nullptr;
    SessionStore *sessions = nullptr;
    MonotonicClock *clock = nullptr;
    WallClock *wall = nullptr;
    RandomSource *random = nullptr;
    LevelProgression *levels = nullptr;
    ActiveProfile *profile = nullptr;
    Router *router = nullptr;
    sound::SoundService *sound = nullptr;
    UpdateGate *updateGate = nullptr;
    std::function<std::unique_ptr<TimerHost>()> makeTimers;
    QString language = QStringLiteral("en");
    QString profileId = QStringLiteral("free");
    bool darkOverride = false;

    static AppContext *current();
    static void setCurrent(AppContext *ctx);
};

} // namespace kelvara
