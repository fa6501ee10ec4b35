/*
 * Reads and writes the reminder preferences as one JSON object. Loading starts from the defaults
 * and checks each field separately, so one bad value leaves the others intact.
 */
#include "reminders.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara {

Reminders loadReminderSettings(KeyValueStore &store)
{
    Reminders r = kDefaultReminders;
    const KvValue v = store.get(kRemindersKey);
    if (!v.ok || !v.value)
        return r;
    const QJsonObject o = QJsonDocument::fromJson(v.value->toUtf8()).object();
    auto flag = [&](const char *key, bool &field) {
        if (const QJsonValue x = o.value(QLatin1String(key)); x.isBool())
            field = x.toBool();
    };
    auto hour = [&](const char *key, int &field) {
        const QJsonValue x = o.value(QLatin1String(key));
        // toInt gives 0 for a number that is not whole, so 9.5 is compared with 0 and turned down,
        // while a real 0 passes. 24 is whole but out of range, and the default stays.
        if (x.isDouble() && x.toDouble() == double(x.toInt()) && x.toInt() >= 0 && x.toInt() <= 23)
            field = x.toInt();
    };
    flag("morning", r.morning);
    hour("morningHour", r.morningHour);
    flag("evening", r.evening);
    hour("eveningHour", r.eveningHour);
    return r;
}

void saveReminderSettings(KeyValueStore &store, const Reminders &r)
{
    const QJsonObject o{{QStringLiteral("morning"), r.morning},
                        {QStringLiteral("morningHour"), r.morningHour},
                        {QStringLiteral("evening"), r.evening},
                        {QStringLiteral("eveningHour"), r.eveningHour}};
    store.set(kRemindersKey, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

} // namespace kelvara
