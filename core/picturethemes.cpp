/*
 * Maps a profile to a picture theme, and a theme to its sprite files. The profile table holds
 * positions in the list of themes(), and pictureUrls() uses a theme's id as its folder name, so
 * both the order and the ids of that list matter.
 */
#include "picturethemes.h"
#include <QDir>
#include <QHash>

namespace kelvara::pictures {

const QList<Theme> &themes()
{
    static const QList<Theme> t = {
        {QStringLiteral("animals"), QStringLiteral("#34d399"), QStringLiteral("paw")},
        {QStringLiteral("chess"), QStringLiteral("#7c5e3c"), QStringLiteral("trophy")},
        {QStringLiteral("bio"), QStringLiteral("#06b6d4"), QStringLiteral("pulse")},
        {QStringLiteral("biz"), QStringLiteral("#3b82f6"), QStringLiteral("briefcase")},
        {QStringLiteral("car"), QStringLiteral("#ef4444"), QStringLiteral("car-sport")},
        {QStringLiteral("edu"), QStringLiteral("#14b8a6"), QStringLiteral("school")},
        {QStringLiteral("geo"), QStringLiteral("#2563eb"), QStringLiteral("earth")},
        {QStringLiteral("coz"), QStringLiteral("#ec4899"), QStringLiteral("flower")},
    };
    return t;
}

const Theme &themeForProfile(const QString &profileId)
{
    // The values index themes(): "seniors" gives 7, the "coz" entry. Reordering that list changes
    // the themes of profiles, and shortening it can leave an index past its end.
    static const QHash<QString, int> byProfile = {
        {QStringLiteral("kids"), 0},     {QStringLiteral("free"), 0},     {QStringLiteral("chess"), 1},
        {QStringLiteral("nzt48"), 2},    {QStringLiteral("tavrel"), 2},   {QStringLiteral("execs"), 3},
        {QStringLiteral("drivers"), 4},  {QStringLiteral("students"), 5}, {QStringLiteral("velnora"), 5},
        {QStringLiteral("polyglot"), 6}, {QStringLiteral("women"), 7},    {QStringLiteral("seniors"), 7},
    };
    return themes()[byProfile.value(profileId, 0)];
}

QStringList pictureUrls(const QString &themeId)
{
    const QDir dir(QStringLiteral(":/images/sprites/") + themeId);
    QStringList out;
    // Sorting by name fixes the order. A resource path ":/…" becomes a "qrc:/…" URL by the prefix
    // alone, and a folder that does not exist gives an empty list.
    for (const QString &f : dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        out.append(QStringLiteral("qrc") + dir.filePath(f));
    return out;
}

} // namespace kelvara::pictures
