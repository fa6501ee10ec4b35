#include "gameregistry.h"

namespace kelvara {

// Generated from the game folders' registrations.
const QList<BuiltGame> &builtGamesTable();

const QList<BuiltGame> &builtGames() { return builtGamesTable(); }

const BuiltGame *builtGameByScreen(const QString &screen)
{
    for (const BuiltGame &g : builtGames())
        if (g.screen == screen)
            return &g;
    return nullptr;
}

const BuiltGame *builtGameBySession(const QString &sessionClass)
{
    for (const BuiltGame &g : builtGames())
        if (g.session == sessionClass)
            return &g;
    return nullptr;
}

} // namespace kelvara
