#include "routes.h"
#include <QHash>
#include <QUrlQuery>

namespace kelvara {

namespace {
QString normalise(QString path)
{
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The screens that exist; a catalogue route without one shows the
// coming-soon screen with what the catalogue knows of the game.
const QHash<QString, QString> &screens()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("/"), QStringLiteral("app/index.qml")},
        {QStringLiteral("/games/schulte"), QStringLiteral("app/games/schulte/schulte.qml")},
    };
    return table;
}

QString screenFor(const QString &path)
{
    const QString screen = screens().value(path);
    if (!screen.isEmpty())
        return screen;
    if (data::Catalogue::builtIn().byRoute(path))
        return QStringLiteral("app/coming-soon.qml");
    return {};
}
} // namespace

Route resolveRoute(const QString &pathWithQuery)
{
    Route r;
    const qsizetype q = pathWithQuery.indexOf(QLatin1Char('?'));
    r.path = normalise(q < 0 ? pathWithQuery : pathWithQuery.left(q));
    if (q >= 0) {
        const QUrlQuery query(pathWithQuery.mid(q + 1));
        for (const auto &item : query.queryItems(QUrl::FullyDecoded))
            r.params.insert(item.first, item.second);
    }
    r.screen = screenFor(r.path);
    return r;
}

std::optional<data::HelpEntry> helpForPath(const QString &path)
{
    const QString p = normalise(path.section(QLatin1Char('?'), 0, 0));
    const qsizetype g = p.indexOf(QStringLiteral("/games/"));
    if (g < 0)
        return std::nullopt;
    auto entry = data::Catalogue::builtIn().help(p.mid(g));
    if (!entry || entry->introKey.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace kelvara
