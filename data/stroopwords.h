#pragma once
// The word tables of the two Stroop games: the colours with their words,
// and the emotional game's words by valence. The words exist in Russian and
// English; a Russian interface shows the Russian ones, every other language
// the English ones.
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::data::stroop {

struct Colour {
    QString name;
    QString hex;
};

// The colour game's colours in their order: red, blue, green, yellow.
const QList<Colour> &colours();
// The emotional game's colours in their order: red, green, blue, yellow.
const QStringList &emotionalColours();
// A colour's fill; empty for an unknown name.
QString hexOf(const QString &name);
// A colour's word as the interface language shows it; empty for an
// unknown name.
QString colourWord(const QString &name, const QString &language);

// The valences in their order: threat, positive, neutral.
const QStringList &valences();
// A valence's words in the interface language's list, in their order.
QStringList emotionalWords(const QString &valence, const QString &language);

} // namespace kelvara::data::stroop
