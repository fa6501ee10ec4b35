/*
 * Parses the shop's items once, on first use, and finds one by a linear walk over them.
 */
#include "cosmetics.h"
#include "datafile.h"
#include <QJsonArray>

namespace kelvara::data {

const QList<Cosmetic> &cosmetics()
{
    static const QList<Cosmetic> table = [] {
        QList<Cosmetic> out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/cosmetics.json"));
        for (const auto &v : root.value(QStringLiteral("cosmetics")).toArray()) {
            const QJsonObject o = v.toObject();
            out.append({o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("type")).toString(),
                        o.value(QStringLiteral("cost")).toInt(), o.value(QStringLiteral("value")).toString()});
        }
        return out;
    }();
    return table;
}

// Returns the first item with this id, or null. The pointer leads into the static table, which
// doesn't change once built, so it stays valid and must not be deleted.
const Cosmetic *cosmeticById(const QString &id)
{
    for (const Cosmetic &c : cosmetics())
        if (c.id == id)
            return &c;
    return nullptr;
}

} // namespace kelvara::data
