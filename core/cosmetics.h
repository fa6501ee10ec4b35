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

class TokenService;

class CosmeticService {
public:
    explicit CosmeticService(KeyValueStore *store) : m_store(store) {}
    // The owned item ids in purchase order.
    QStringList getUnlocked(const QString &profileId, bool *readFailed = nullptr) const;
    enum class Purchase { Bought, AlreadyOwned, TooFewTokens, Refused };
    // Buys an item of the shop: the tokens and the ownership are written in
    // one transaction, and an item owned already is not paid again.
    // Refused: no profile, an unknown item, or the store could not be read
    // or written (nothing changed).
    Purchase buy(const QString &profileId, const QString &itemId, TokenService &tokens);
    // Wears an owned item as its type's (replacing another of the type);
    // false for an item not owned or unknown.
    bool equip(const QString &profileId, const QString &itemId);
    bool unequip(const QString &profileId, const QString &type);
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
