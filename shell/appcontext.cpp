#include "appcontext.h"
#include <QQmlEngine>

namespace kelvara {

namespace {
constexpr char kProperty[] = "_kelvara_context";
}

GameServices AppContext::gameServices() const
{
    GameServices s;
    s.clock = clock;
    s.random = random;
    s.makeTimers = makeTimers;
    s.sessions = sessions;
    s.store = store;
    s.wall = wall;
    s.levels = levels;
    s.profile = profile;
    s.profiles = profiles;
    s.language = language;
    s.virtualTime = virtualTime;
    s.speaker = speaker;
    s.devices = input;
    if (!virtualTime) {
        s.onsets = onsets;
        s.input = input;
    }
    return s;
}

void AppContext::attach(QQmlEngine *engine, AppContext *ctx)
{
    if (engine)
        engine->setProperty(kProperty, QVariant::fromValue(static_cast<void *>(ctx)));
}

AppContext *AppContext::of(const QQmlEngine *engine)
{
    return engine ? static_cast<AppContext *>(engine->property(kProperty).value<void *>()) : nullptr;
}

} // namespace kelvara
