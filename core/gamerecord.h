#pragma once
// What a game's engine hands back at the end of a play: the measured fields
// of one session record. The game base adds the game id and saves it.
#include <QJsonObject>
#include <QString>

namespace kelvara {

struct GameRecord {
    double score = 0;
    double timeSeconds = 0;
    QString difficulty;
    QString mode;
    int errors = 0;
    QJsonObject details;
    // The type the record is stored under, when it is not the game's own
    // id (a screen that runs several games).
    QString gameType;
    // The count of trials the run was set to, for a game whose mode does
    // not name it ("20t" does); 0: none.
    int runTrials = 0;

    // The stored form of the record under a game id (or its own type).
    QJsonObject toJson(const QString &gameId) const
    {
        QJsonObject o{{QStringLiteral("game_type"), gameType.isEmpty() ? gameId : gameType},
                      {QStringLiteral("score"), score},
                      {QStringLiteral("time_seconds"), timeSeconds},
                      {QStringLiteral("difficulty"), difficulty},
                      {QStringLiteral("mode"), mode},
                      {QStringLiteral("errors"), errors},
                      {QStringLiteral("details"), details}};
        if (runTrials > 0)
            o.insert(QStringLiteral("run_trials"), runTrials);
        return o;
    }
};

} // namespace kelvara
