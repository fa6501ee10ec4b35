#pragma once
// The shared harness of game tests: virtual time, a scripted random source,
// a real store in a temporary folder with the real session store and token
// service, the interface language, and level progression that a test can
// script. A session opened here runs as in the program, with its presets.
#include "components/gamesession.h"
#include "core/i18n.h"
#include "core/sessionstore.h"
#include "core/tokens.h"
#include "support/tempstore.h"
#include "support/virtualtime.h"
#include <memory>

namespace kelvara::test {

// Levels as a test wants them: the unlocked set and the next locked level.
struct ScriptedLevels : NoLevelProgression {
    QStringList unlocked;
    std::optional<NextLockedLevel> next;
    QStringList getUnlockedLevels(const QString &, bool, const QString &) override { return unlocked; }
    std::optional<NextLockedLevel> getNextLockedLevel(const QString &, bool, const QString &) override { return next; }
};

class GameHarness {
public:
    explicit GameHarness(const QString &language = QStringLiteral("en"), QList<double> randoms = {}, double rest = 0.5)
        : random(std::move(randoms), rest)
    {
        profile.person = QStringLiteral("Tester");
        profile.profileId = QStringLiteral("free");
        profile.themed = true;
        this->language.setCode(language);
        tokens = std::make_unique<TokenService>(temp.store.get(), &time);
        SessionStore::Deps deps;
        deps.store = temp.store.get();
        deps.clock = &time;
        deps.random = &random;
        deps.profile = &profile;
        deps.tokens = tokens.get();
        deps.levels = &levels;
        sessions = std::make_unique<SessionStore>(deps);
    }

    GameServices services()
    {
        GameServices s;
        s.clock = &time;
        s.random = &random;
        s.makeTimers = [this] { return time.makeTimers(); };
        s.sessions = sessions.get();
        s.store = temp.store.get();
        s.wall = &time;
        s.levels = &levels;
        s.profile = &profile;
        s.language = &language;
        s.virtualTime = &time;
        s.speaker = speaker;
        return s;
    }

    // A session as the screen opens it with these route parameters (a
    // preset opening starts its play at once).
    template <class Session> std::unique_ptr<Session> open(const QVariantMap &params = {})
    {
        auto s = std::make_unique<Session>();
        s->attach(services(), params);
        s->componentComplete();
        return s;
    }

    QList<QJsonObject> saved() { return sessions->getSessions(); }

    TempStore temp;
    VirtualTime time;
    ScriptedRandom random;
    ActiveProfile profile;
    LanguageState language;
    ScriptedLevels levels;
    std::unique_ptr<TokenService> tokens;
    std::unique_ptr<SessionStore> sessions;
    sound::Speaker *speaker = nullptr; // letters said aloud, when a test listens
};

} // namespace kelvara::test
