#pragma once
// The three process-wide values that describe the active profile to code
// outside the screens (the session store, the achievements). The profile
// context sets them whenever the active profile changes.
#include <QString>
#include <optional>

namespace kelvara {

struct ActiveProfile {
    std::optional<QString> person;    // the profile's person text
    std::optional<QString> profileId; // the profile's id
    std::optional<bool> themed;       // the profile's group is `themed`
};

// The person text of remote rows when no profile has been published.
inline const QString kDefaultPerson = QStringLiteral("Rilan");

} // namespace kelvara
