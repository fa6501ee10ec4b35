#pragma once
// Readers of the route parameters with which a programme opens a game.
#include <QVariantMap>

namespace kelvara::preset {

// The parameter when it is a non-empty text, else the default.
QString str(const QVariantMap &params, const QString &name, const QString &def = {});
// A base-10 integer read from the beginning of the text (leading blanks and
// a sign allowed, stops at the first non-digit), else the default.
int num(const QVariantMap &params, const QString &name, int def);
// As num(), but a value outside [min, max] also gives the default: a route
// can only ask for what the game's own choices offer.
int numIn(const QVariantMap &params, const QString &name, int min, int max, int def);
// "1"/"true" give true, "0"/"false" give false, anything else the default.
bool flag(const QVariantMap &params, const QString &name, bool def = false);
// `wu` equal to "1" marks a preset opening.
bool isPreset(const QVariantMap &params);

} // namespace kelvara::preset
