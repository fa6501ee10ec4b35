#pragma once
// The shop's cosmetic items: accent colours that replace the theme's
// primary colour and sound packs that change the waveform of the sounds.
#include <QList>
#include <QString>

namespace kelvara::data {

struct Cosmetic {
    QString id;
    QString type;  // "accent" or "sound"
    int cost = 0;  // tokens
    QString value; // a colour for an accent, a waveform name for a sound
};

// In the shop's order.
const QList<Cosmetic> &cosmetics();
const Cosmetic *cosmeticById(const QString &id);

} // namespace kelvara::data
