/*
 * Parses the catalogue JSON into games, categories, a help table and word lists, and answers
 * look-ups from them. fromJson() collects every problem it finds instead of stopping at the first,
 * and still returns what it could read; builtIn() does this once for the embedded file and logs
 * the problems. Look-ups return pointers or references into the catalogue, so they hold only as
 * long as it does.
 */
#include "catalogue.h"
#include "../core/i18n.h"
#include "../core/log.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace kelvara::data {

namespace {
// A value that is not an array gives an empty list, and an element that is not a string gives an
// empty string, so the checks in fromJson() have to notice missing data.
QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const auto &x : v.toArray())
        out << x.toString();
    return out;
}
} // namespace

Catalogue Catalogue::fromJson(const QByteArray &json, QString *error)
{
    Catalogue c;
    QStringList problems;
    QJsonParseError perr{};
    // Broken JSON leaves root empty and the reading goes on, so the error text names both the
    // parse failure and "no games".
    const QJsonObject root = QJsonDocument::fromJson(json, &perr).object();
    if (perr.error != QJsonParseError::NoError)
        problems << QStringLiteral("not JSON: ") + perr.errorString();

    for (const auto &v : root.value(QStringLiteral("categories")).toArray()) {
        const QJsonObject o = v.toObject();
        c.m_categories.append({o.value("id").toString(), o.value("titleKey").toString(), o.value("icon").toString(),
                               o.value("color").toString()});
    }
    const QStringList order = strings(root.value(QStringLiteral("categoryOrder")));
    // The comparison covers order as well as content: the same ids in another sequence are
    // reported too.
    if (order != c.categoryOrder())
        problems << QStringLiteral("categoryOrder and categories differ");

    // Filled as the games are read, so a clash is reported at the later game and the first one
    // passes.
    QSet<QString> ids, routes, nameKeys;
    for (const auto &v : root.value(QStringLiteral("games")).toArray()) {
        const QJsonObject o = v.toObject();
        Game g;
        g.id = o.value("id").toString();
        g.nameKey = o.value("nameKey").toString();
        g.descKey = o.value("descKey").toString();
        g.skillKey = o.value("skillKey").toString();
        g.gradient = strings(o.value("gradient"));
        g.icon = o.value("icon").toString();
        g.route = o.value("route").toString();
        g.category = o.value("category").toString();
        g.hideFromMenu = o.value("hideFromMenu").toBool(false);
        g.hub = o.value("hub").toBool(false);
        g.introKey = o.value("introKey").toString();
        for (const auto &b : o.value("benefits").toArray())
            g.benefits.append({b.toObject().value("icon").toString(), b.toObject().value("textKey").toString()});
        g.screen = o.value("screen").toString();
        const QString where = g.id.isEmpty() ? QStringLiteral("a game without id") : g.id;
        if (g.id.isEmpty() || g.nameKey.isEmpty() || g.skillKey.isEmpty() || g.icon.isEmpty())
            problems << where + QStringLiteral(": missing field");
        // The description key is tied to the name key: a nameKey of "memory" requires the descKey
        // "memoryDesc".
        if (g.descKey != g.nameKey + QStringLiteral("Desc"))
            problems << where + QStringLiteral(": descKey is not nameKey + Desc");
        static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        // A colour is # and exactly six hex digits: "#1a2B3c" passes, "#abc" does not. The size is
        // tested first, and value() gives an empty string for a missing entry.
        if (g.gradient.size() != 2 || !colour.match(g.gradient.value(0)).hasMatch()
            || !colour.match(g.gradient.value(1)).hasMatch())
            problems << where + QStringLiteral(": gradient needs two colours");
        if (!g.route.startsWith(QStringLiteral("/games/")))
            problems << where + QStringLiteral(": route must begin with /games/");
        if (!order.contains(g.category))
            problems << where + QStringLiteral(": unknown category ") + g.category;
        if (ids.contains(g.id) || routes.contains(g.route) || nameKeys.contains(g.nameKey))
            problems << where + QStringLiteral(": id, route or name key used twice");
        ids << g.id;
        routes << g.route;
        nameKeys << g.nameKey;
        // A game with problems is added all the same. The checks only report, so one bad field
        // does not take a game out of the library.
        c.m_games.append(g);
    }
    if (c.m_games.isEmpty())
        problems << QStringLiteral("no games");

    // The help table: every game route, less those without an entry, with
    // the entry's own intro text (the hubs have none, so no help).
    const QStringList noEntry = strings(root.value(QStringLiteral("help")).toObject().value(QStringLiteral("noEntry")));
    for (const Game &g : std::as_const(c.m_games))
        if (!noEntry.contains(g.route))
            c.m_help.insert(g.route, {g.nameKey, g.skillKey, g.introKey, g.id});
    c.m_ru = strings(root.value(QStringLiteral("russianWords")));
    c.m_en = strings(root.value(QStringLiteral("englishWords")));
    // Keyed by content language, not interface language; wordsFor() converts before it looks here.
    c.m_words = {{QStringLiteral("ru"), c.m_ru}, {QStringLiteral("en"), c.m_en}};
    // The caller's string is written only when there are problems, so it should be empty
    // beforehand if it is to be tested afterwards. A null pointer means the caller does not want
    // the text.
    if (error && !problems.isEmpty())
        *error = problems.join(QStringLiteral("; "));
    return c;
}

const Catalogue &Catalogue::builtIn()
{
    static const Catalogue c = [] {
        QFile f(QStringLiteral(":/data/catalogue.json"));
        QString error;
        // A resource that cannot be opened is treated as an empty document, so it ends up in the
        // same warning as a damaged one.
        Catalogue out = fromJson(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), &error);
        if (!error.isEmpty())
            log::warn(QStringLiteral("The game catalogue is damaged:"), error);
        return out;
    }();
    return c;
}

QStringList Catalogue::ids() const
{
    QStringList out;
    for (const Game &g : m_games)
        out << g.id;
    return out;
}

// Scans in catalogue order and returns the first match, or null. The pointer leads into m_games
// and must not outlive this catalogue.
const Game *Catalogue::byId(const QString &id) const
{
    for (const Game &g : m_games)
        if (g.id == id)
            return &g;
    return nullptr;
}

const Game *Catalogue::byRoute(const QString &route) const
{
    for (const Game &g : m_games)
        if (g.route == route)
            return &g;
    return nullptr;
}

const Game *Catalogue::byNameKey(const QString &nameKey) const
{
    // The optional tells "not built yet" from "built but empty". The map stores ids rather than
    // pointers, so it stays right when the catalogue is copied or moved.
    if (!m_nameKeyToId) {
        // Built once, on the first look-up.
        QHash<QString, QString> map;
        for (const Game &g : m_games)
            map.insert(g.nameKey, g.id);
        m_nameKeyToId = map;
    }
    const QString id = m_nameKeyToId->value(nameKey);
    return id.isEmpty() ? nullptr : byId(id);
}

QHash<QString, int> Catalogue::counts() const
{
    QHash<QString, int> out;
    // Each category starts at 0 so that one without games still has an entry.
    for (const Category &c : m_categories)
        out.insert(c.id, 0);
    int total = 0;
    for (const Game &g : m_games) {
        // Hubs are left out of both the total and their category, while games hidden from the menu
        // do count: a hub, a hidden game and a normal one give a count of 2.
        if (g.hub)
            continue;
        ++total;
        out[g.category] += 1;
    }
    // The total shares the map with the category ids, so no category may have the id "count"; its
    // number would be overwritten here.
    out.insert(QStringLiteral("count"), total);
    return out;
}

QStringList Catalogue::categoryOrder() const
{
    QStringList out;
    for (const Category &c : m_categories)
        out << c.id;
    return out;
}

std::optional<HelpEntry> Catalogue::help(const QString &route) const
{
    auto it = m_help.constFind(route);
    if (it == m_help.constEnd())
        return std::nullopt;
    return *it;
}

QString Catalogue::gameIcon(const QString &id) const
{
    // An id that is not in the catalogue gets no picture, even if a file of that name exists.
    if (id.isEmpty() || !byId(id))
        return {};
    // The order sets the preference: with both formats present, the svg is used.
    for (const char *ext : {"svg", "png"}) {
        const QString path = QStringLiteral(":/images/game_icons/%1.%2").arg(id, QLatin1String(ext));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QString Catalogue::gameIconByNameKey(const QString &nameKey) const
{
    const Game *g = byNameKey(nameKey);
    return g ? gameIcon(g->id) : QString();
}

const QStringList &Catalogue::wordsFor(const QString &language) const
{
    const auto it = m_words.constFind(contentLanguage(language, ContentRule::RussianForRussian));
    // Both branches name stored lists, so the returned reference does not point to a temporary. A
    // content language without a list of its own gets the English one.
    return it == m_words.constEnd() ? m_en : *it;
}

const QStringList &gameIds()
{
    // Copied once from the built-in catalogue and kept, so callers may hold on to the reference.
    static const QStringList ids = Catalogue::builtIn().ids();
    return ids;
}

} // namespace kelvara::data
