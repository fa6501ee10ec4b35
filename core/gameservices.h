#pragma once
// The services a game works with, handed to it explicitly: the program's
// run binds them to the real clock, store and language; tests bind them to
// virtual time, a scripted random source and a temporary store.
#include "activeprofile.h"
#include "progressseams.h"
#include "seams.h"
#include <functional>
#include <memory>

namespace kelvara {

class SessionStore;
class LanguageState;
class ProfileService;
class VirtualTime;

struct GameServices {
    MonotonicClock *clock = nullptr;
    RandomSource *random = nullptr;
    // Each game owns the timers it makes; leaving cancels them all.
    std::function<std::unique_ptr<TimerHost>()> makeTimers;
    SessionStore *sessions = nullptr;
    LevelProgression *levels = nullptr;
    const ActiveProfile *profile = nullptr;
    // Watched for switches: level unlocks belong to the profile's person.
    ProfileService *profiles = nullptr;
    LanguageState *language = nullptr;
    // Set when the run's time is virtual: demonstrations move it.
    VirtualTime *virtualTime = nullptr;
};

} // namespace kelvara
