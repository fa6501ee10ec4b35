#include "kvstore.h"
#include "log.h"

namespace kelvara {

KvStatus keepUnreadableAside(KeyValueStore &store, const QString &key, const QString &text, const QDateTime &nowUtc)
{
    const QString aside =
        key + QStringLiteral("_unreadable_") + nowUtc.toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const KvStatus st = store.set(aside, text);
    if (st.ok)
        log::warn(QStringLiteral("Unreadable stored value kept aside under"), aside);
    return st;
}

} // namespace kelvara
