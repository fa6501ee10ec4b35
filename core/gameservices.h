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
class KeyValueStore;
class LanguageState;
class ProfileService;
class VirtualTime;
namespace sound {
class Speaker;
} // namespace sound
namespace rt {
class OnsetSource;
class InputClock;
} // namespace rt

struct GameServices {
    MonotonicClock *clock = nullptr;
    RandomSource *random = nullptr;
    // Each game owns the timers it makes; leaving cancels them all.
    std::function<std::unique_ptr<TimerHost>()> makeTimers;
    SessionStore *sessions = nullptr;
    // A game's own stored progress (a deck's card states), and the wall
    // clock its dates are kept on.
    KeyValueStore *store = nullptr;
    const WallClock *wall = nullptr;
    LevelProgression *levels = nullptr;
    const ActiveProfile *profile = nullptr;
    // Watched for switches: level unlocks belong to the profile's person.
    ProfileService *profiles = nullptr;
    LanguageState *language = nullptr;
    // Set when the run's time is virtual: demonstrations move it.
    VirtualTime *virtualTime = nullptr;
    // When a stimulus is first on screen, and when the input event being
    // handled happened; without them a change counts as seen at once and an
    // answer as given when its handler runs (virtual time, no window).
    rt::OnsetSource *onsets = nullptr;
    rt::InputClock *input = nullptr;
    // The device of the input event being handled (a key, the mouse, a
    // touch), for the trials; given under virtual time too, where the
    // events' own times are not the clock's.
    rt::InputClock *devices = nullptr;
    // Says single letters aloud (none: silent).
    sound::Speaker *speaker = nullptr;
};

} // namespace kelvara
