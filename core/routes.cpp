/*
 * Resolves a path with an optional query into a screen file and text parameters, and finds the
 * help entry of a game path. Both entry points cut off the query and normalise the rest before the
 * lookup, so trailing slashes make no difference. Screens come from a fixed table first and the
 * built-in catalogue second, so a fixed screen wins when both know a route.
 */
#include "routes.h"
#include "gameregistry.h"
#include <QHash>
#include <QUrlQuery>

namespace kelvara {

namespace {
QString normalise(QString path)
{
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // The size check keeps the root: "//" ends as "/", and "games/span/" becomes "/games/span".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The screen of a path: home, a game's own screen when its catalogue entry
// names one that this build has, the coming-soon screen for the other
// catalogue routes, none for any other path.
QString screenFor(const QString &path)
{
    // The screens other than games; those still being built show the
    // coming-soon screen.
    static const QHash<QString, QString> screens = {
        {QStringLiteral("/"), QStringLiteral("app/HomeScreen.qml")},
        {QStringLiteral("/onboarding"), QStringLiteral("app/OnboardingScreen.qml")},
        {QStringLiteral("/statistics"), QStringLiteral("app/StatisticsScreen.qml")},
        {QStringLiteral("/settings"), QStringLiteral("app/SettingsScreen.qml")},
        {QStringLiteral("/games/attention-conflict"), QStringLiteral("app/AttentionConflictScreen.qml")},
        {QStringLiteral("/games/span"), QStringLiteral("app/SpanGroupScreen.qml")},
        {QStringLiteral("/achievements"), QStringLiteral("app/AchievementsScreen.qml")},
        {QStringLiteral("/shop"), QStringLiteral("app/ShopScreen.qml")},
        {QStringLiteral("/warmup-bridge"), QStringLiteral("app/WarmupBridgeScreen.qml")},
        {QStringLiteral("/warmup-complete"), QStringLiteral("app/WarmupCompleteScreen.qml")},
        {QStringLiteral("/assessment-result"), QStringLiteral("app/AssessmentResultScreen.qml")},
    };
    if (const auto it = screens.constFind(path); it != screens.constEnd())
        return *it;
    const data::Game *g = data::Catalogue::builtIn().byRoute(path);
    // An empty screen is what makes Route::known() false.
    if (!g)
        return {};
    if (const BuiltGame *built = builtGameByScreen(g->screen))
        return built->screenFile;
    return QStringLiteral("app/ComingSoonScreen.qml");
}
} // namespace

Route resolveRoute(const QString &pathWithQuery)
{
    Route r;
    const qsizetype q = pathWithQuery.indexOf(QLatin1Char('?'));
    r.path = normalise(q < 0 ? pathWithQuery : pathWithQuery.left(q));
    if (q >= 0) {
        const QUrlQuery query(pathWithQuery.mid(q + 1));
        // Inserting replaces, so a repeated name keeps its last value: "?a=1&a=2" gives "2".
        // Percent escapes are decoded, but QUrlQuery leaves "+" as a plus sign.
        for (const auto &item : query.queryItems(QUrl::FullyDecoded))
            r.params.insert(item.first, item.second);
    }
    r.screen = screenFor(r.path);
    return r;
}

std::optional<data::HelpEntry> helpForPath(const QString &path)
{
    const QString p = normalise(path.section(QLatin1Char('?'), 0, 0));
    // The match may lie further into the path, and what precedes it is dropped before the lookup.
    // A bare "/games/" has lost its slash by now and finds nothing.
    const qsizetype g = p.indexOf(QStringLiteral("/games/"));
    if (g < 0)
        return std::nullopt;
    auto entry = data::Catalogue::builtIn().help(p.mid(g));
    if (!entry || entry->introKey.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace kelvara
