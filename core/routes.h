#pragma once
// The route table: every screen is reached by a path; route parameters come
// as query parameters.
#include "../data/catalogue.h"
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kelvara {

struct Route {
    QString path;       // normalised: no trailing slash (except "/")
    QVariantMap params; // query parameters, texts
    QString screen;     // the screen's QML file within the module; empty when unknown
    bool known() const { return !screen.isEmpty(); }
};

// Parses "path?query" and looks the path up.
Route resolveRoute(const QString &pathWithQuery);

// The help of the game route in a path ("/games/schulte/" included); an
// entry with an empty intro key, or none, means no help.
std::optional<data::HelpEntry> helpForPath(const QString &path);

} // namespace kelvara
