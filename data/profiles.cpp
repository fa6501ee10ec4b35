/*
 * Parses the profiles, the default one and the retired ids from a single JSON resource on first
 * use, then answers lookups and game filters from that table. The table is static and unchanged
 * after loading, so the references and pointers given out stay valid and belong to it. Game
 * filtering combines a profile's own list with the catalogue, which supplies the order.
 */
#include "profiles.h"
#include "../core/log.h"
#include "catalogue.h"
#include "datafile.h"
#include <QJsonArray>

namespace kelvara::data {

namespace {
// The fallback is a copy rather than a pointer into the list, so defaultProfile() has something to
// refer to even when no profile was loaded.
struct Table {
    QList<Profile> profiles;
    Profile fallback;
    QStringList retired;
};

// Steps keep their order in the file. A value that is missing or not an array gives an empty
// playlist.
QList<PlaylistStep> playlist(const QJsonValue &v)
{
    QList<PlaylistStep> out;
    for (const auto &s : v.toArray()) {
        const QJsonObject o = s.toObject();
        out.append({o.value(QStringLiteral("game_id")).toString(), o.value(QStringLiteral("game_route")).toString(),
                    o.value(QStringLiteral("difficulty")).toString(), o.value(QStringLiteral("mode")).toString(),
                    o.value(QStringLiteral("settings")).toObject().toVariantMap(),
                    o.value(QStringLiteral("est_duration_sec")).toInt()});
    }
    return out;
}

Profile profileFrom(const QJsonObject &o)
{
    Profile p;
    auto text = [&](const char *k) { return o.value(QLatin1String(k)).toString(); };
    p.id = text("id");
    p.person = text("person");
    p.displayName = text("display_name");
    p.emoji = text("emoji");
    p.color = text("color");
    p.sessionMinutes = text("session_minutes");
    p.tier = text("tier");
    p.group = text("group");
    p.dark = o.value(QStringLiteral("dark")).toBool();
    p.accent = text("accent");
    // Six is also the member's initial value and the number logoForProfile() uses for an unknown
    // id; the three belong together.
    p.logo = o.value(QStringLiteral("logo")).toInt(6);
    p.warmupEnabled = o.value(QStringLiteral("warmup_enabled")).toBool();
    p.financialEnabled = o.value(QStringLiteral("financial_brain_day_enabled")).toBool();
    p.assessmentEnabled = o.value(QStringLiteral("assessment_enabled")).toBool();
    const QJsonValue games = o.value(QStringLiteral("allowed_games"));
    // The field is either the text "all" or an array of ids. Each conversion yields an empty
    // result for the other form, so an array leaves allGames false and "all" leaves allowedGames
    // empty.
    p.allGames = games.toString() == QLatin1String("all");
    for (const auto &g : games.toArray())
        p.allowedGames << g.toString();
    p.morningPlaylist = playlist(o.value(QStringLiteral("morning_playlist")));
    p.eveningPlaylist = playlist(o.value(QStringLiteral("evening_playlist")));
    return p;
}

const Table &table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/profiles.json"));
        for (const auto &v : root.value(QStringLiteral("profiles")).toArray())
            out.profiles.append(profileFrom(v.toObject()));
        for (const auto &v : root.value(QStringLiteral("retiredProfileIds")).toArray())
            out.retired << v.toString();
        const QString def = root.value(QStringLiteral("defaultProfile")).toString();
        for (const Profile &p : std::as_const(out.profiles))
            if (p.id == def)
                out.fallback = p;
        // An empty id shows that no default was found, because the file was unreadable or
        // defaultProfile names no listed profile. The program goes on with a blank profile.
        if (out.fallback.id.isEmpty())
            log::warn(QStringLiteral("The profile table could not be read"));
        return out;
    }();
    return t;
}
} // namespace

const QList<Profile> &profiles() { return table().profiles; }

const Profile *profileById(const QString &id)
{
    for (const Profile &p : table().profiles)
        if (p.id == id)
            return &p;
    return nullptr;
}

const Profile &defaultProfile() { return table().fallback; }

const QStringList &retiredProfileIds() { return table().retired; }

QList<const Profile *> profilesInGroup(const QString &group)
{
    QList<const Profile *> out;
    for (const Profile &p : table().profiles)
        if (p.group == group)
            out << &p;
    return out;
}

// The id goes into the path only after it has been found, so an unknown one never yields a path to
// a picture that isn't there.
QString profileBadge(const QString &id)
{
    return profileById(id) ? QStringLiteral(":/images/profile_badges/%1.svg").arg(id) : QString();
}

QString logoForProfile(const QString &id)
{
    const Profile *p = profileById(id);
    return QStringLiteral(":/images/logos/logo_%1.svg").arg(p ? p->logo : 6);
}

// The fixed exception for picture_pairs means that even a profile with an empty list offers one
// game.
bool isGameAllowed(const Profile &profile, const QString &gameId)
{
    return profile.allGames || gameId == QLatin1String("picture_pairs") || profile.allowedGames.contains(gameId);
}

// Walks the catalogue instead of the profile's list: a profile listing "stroop" and then "n_back"
// gets picture_pairs between them in neither order, but n_back, picture_pairs, stroop.
QStringList filterAllowedGames(const Profile &profile)
{
    QStringList out;
    for (const QString &id : gameIds())
        if (isGameAllowed(profile, id))
            out << id;
    return out;
}

} // namespace kelvara::data
