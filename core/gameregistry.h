#pragma once
// The games built into the program: each game folder registers itself at
// build time, and routes find a game's screen through here and the
// catalogue.
#include <QList>
#include <QString>

namespace kelvara {

struct BuiltGame {
    QString folder;     // app/games/<folder>, the route name
    QString screen;     // the QML type of its screen
    QString screenFile; // that type's file within the QML module
    QString session;    // the class name of its session
    QString route() const { return QStringLiteral("/games/") + folder; }
};

const QList<BuiltGame> &builtGames();
const BuiltGame *builtGameByScreen(const QString &screen);
const BuiltGame *builtGameBySession(const QString &sessionClass);

} // namespace kelvara
