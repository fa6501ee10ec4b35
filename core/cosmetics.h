#pragma once
// What a profile owns and wears from the shop, kept per profile id:
// `kelvara_cosmetics_unlocked_<id>` (owned item ids) and
// `kelvara_cosmetics_equipped_<id>` (item type to the equipped item id).
// Missing or unreadable values read as empty.
#include "kvstore.h"
#include <QMap>
#include <QStringList>
#include <optional>

namespace kelvara {

inline const QString kCosmeticsUnlockedPrefix = QStringLiteral("kelvara_cosmetics_unlocked_");
inline const QString kCosmeticsEquippedPrefix = QStringLiteral("kelvara_cosmetics_equipped_");

class CosmeticService {
public:
    explicit CosmeticService(KeyValueStore *store) : m_store(store) {}
    // Item type to the equipped item id.
    QMap<QString, QString> getEquipped(const QString &profileId, bool *readFailed = nullptr) const;
    // The colour of the equipped accent; none when nothing is equipped or
    // the equipped id is no accent of the shop. `readFailed` tells a store
    // that could not be read from one that holds nothing.
    std::optional<QString> getEquippedAccent(const QString &profileId, bool *readFailed = nullptr) const;

private:
    KeyValueStore *m_store;
};

} // namespace kelvara
