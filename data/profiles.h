#pragma once
// The training profiles: who the player is training as. Each profile's
// `person` text scopes level unlocks and names remote rows; its look sets
// the theme.
#include <QList>
#include <QString>

namespace kelvara::data {

struct Profile {
    QString id;
    QString person;
    QString emoji;
    QString color;
    bool dark = false; // the theme's mood
    QString accent;    // the theme's primary colour
};

const QList<Profile> &profiles();
const Profile *profileById(const QString &id);
// The profile a new user starts with.
const Profile &defaultProfile();

} // namespace kelvara::data
