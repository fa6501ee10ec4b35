#pragma once
// The reminder preferences, kept under `kelvara_reminders`. This desktop
// program can neither ask for the right to notify nor schedule anything:
// the record is kept for backups and other devices, and the settings show
// no reminder controls.
#include "kvstore.h"

namespace kelvara {

inline const QString kRemindersKey = QStringLiteral("kelvara_reminders");

struct Reminders {
    bool morning = false;
    int morningHour = 9;
    bool evening = false;
    int eveningHour = 22;
    bool operator==(const Reminders &) const = default;
};

// The defaults (DEFAULT_REMINDERS).
inline constexpr Reminders kDefaultReminders{};

// The stored record over the defaults: a field that is missing or of the
// wrong kind keeps its default; nothing stored or unreadable text gives
// the defaults.
Reminders loadReminderSettings(KeyValueStore &store);
// Stores the record; a failed write is ignored.
void saveReminderSettings(KeyValueStore &store, const Reminders &r);
// Always false here: there is no permission to ask for.
inline bool requestReminderPermission() { return false; }
// Does nothing here: there is nothing to schedule with.
inline void applyReminders(const Reminders &) {}

} // namespace kelvara
