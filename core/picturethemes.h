#pragma once
// The picture themes of the picture games (picture pairs, spot the
// difference): eight themes of twelve pictures, each with its card-back
// colour and glyph, chosen by the active profile.
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::pictures {

constexpr int kPicturesPerTheme = 12;

struct Theme {
    QString id;
    QString back; // the card back's colour
    QString icon; // the card back's glyph
};

const QList<Theme> &themes();
// The theme of a profile id; animals for any other or no profile.
const Theme &themeForProfile(const QString &profileId);
// The theme's twelve pictures as resource URLs (qrc:/…), in order.
QStringList pictureUrls(const QString &themeId);

} // namespace kelvara::pictures
