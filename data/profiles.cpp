#include "profiles.h"
#include "../core/log.h"
#include "datafile.h"
#include <QJsonArray>

namespace kelvara::data {

namespace {
struct Table {
    QList<Profile> profiles;
    Profile fallback;
};

const Table &table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/profiles.json"));
        for (const auto &v : root.value(QStringLiteral("profiles")).toArray()) {
            const QJsonObject o = v.toObject();
            out.profiles.append({o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("person")).toString(),
                                 o.value(QStringLiteral("emoji")).toString(),
                                 o.value(QStringLiteral("color")).toString(), o.value(QStringLiteral("dark")).toBool(),
                                 o.value(QStringLiteral("accent")).toString()});
        }
        const QString def = root.value(QStringLiteral("defaultProfile")).toString();
        for (const Profile &p : std::as_const(out.profiles))
            if (p.id == def)
                out.fallback = p;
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

} // namespace kelvara::data
