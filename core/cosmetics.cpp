#include "cosmetics.h"
#include "../data/cosmetics.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara {

QMap<QString, QString> CosmeticService::getEquipped(const QString &profileId, bool *readFailed) const
{
    QMap<QString, QString> out;
    const KvValue v = m_store->get(kCosmeticsEquippedPrefix + profileId);
    if (readFailed)
        *readFailed = !v.ok;
    if (!v.ok || !v.value)
        return out;
    const QJsonObject o = QJsonDocument::fromJson(v.value->toUtf8()).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isString())
            out.insert(it.key(), it.value().toString());
    return out;
}

std::optional<QString> CosmeticService::getEquippedAccent(const QString &profileId, bool *readFailed) const
{
    const QString id = getEquipped(profileId, readFailed).value(QStringLiteral("accent"));
    const data::Cosmetic *item = data::cosmeticById(id);
    if (!item || item->type != QLatin1String("accent"))
        return std::nullopt;
    return item->value;
}

} // namespace kelvara
