#pragma once
// The training profiles: who the player is training as. Each profile's
// `person` text scopes level unlocks and names remote rows; its game list
// decides what home offers; its look sets the theme; its playlists and
// flags drive the programmes.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kelvara::data {

// One step of a profile's warm-up or evening playlist.
struct PlaylistStep {
    QString gameId;
    QString gameRoute;
    QString difficulty;
    QString mode;         // empty: none
    QVariantMap settings; // preset parameters by name
    int estDurationSec = 0;
};

struct Profile {
    QString id;
    QString person;
    QString displayName;
    QString emoji;
    QString color;
    QString sessionMinutes; // e.g. "10-25 <min>"; empty when none
    QString tier;           // "owner" hides it from the home switcher
    QString group;          // "themed" for every profile
    bool dark = false;      // the theme's mood
    QString accent;         // the theme's primary colour
    int logo = 6;           // index of the word-mark picture
    bool warmupEnabled = false;
    bool financialEnabled = false;
    bool assessmentEnabled = false;
    bool allGames = false;    // every game of the catalogue
    QStringList allowedGames; // otherwise these
    QList<PlaylistStep> morningPlaylist;
    QList<PlaylistStep> eveningPlaylist;
    bool themed() const { return group == QLatin1String("themed"); }
};

const QList<Profile> &profiles();
const Profile *profileById(const QString &id);
// The profile a new user starts with.
const Profile &defaultProfile();
// Ids of an earlier release's profiles: a stored one starts the default.
const QStringList &retiredProfileIds();
// The profiles of a group ("themed": all of them; "personal": none).
QList<const Profile *> profilesInGroup(const QString &group);

// The profile's badge picture (a resource path; empty for an empty or
// unknown id) and its word-mark logo (logo 6 for an unknown id).
QString profileBadge(const QString &id);
QString logoForProfile(const QString &id);

// Whether a profile offers a game: every game for "all", picture pairs
// always, otherwise the games of its list.
bool isGameAllowed(const Profile &profile, const QString &gameId);
// The catalogue's game ids in catalogue order, reduced to the profile's.
QStringList filterAllowedGames(const Profile &profile);

} // namespace kelvara::data
