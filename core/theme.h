#pragma once
// The colour palettes of the interface and the mood and accent that each
// profile gives them.
#include <QString>

namespace kelvara {

struct Palette {
    QString background, surface, card, text, textSecondary, primary, border, success, error, warning;
};

struct ProfileLook {
    bool dark = true;
    QString accent = QStringLiteral("#0A84FF");
};

// The mood and accent of a profile id (dark and #0A84FF when unknown).
ProfileLook lookForProfile(const QString &profileId);
// The light or dark palette with the accent as `primary`.
Palette palette(bool dark, const QString &accent);

// Mean perceived brightness of gradient colours, each (0.299 R + 0.587 G +
// 0.114 B) / 255 from six hexadecimal digits; fewer digits count 0.5.
double gradientBrightness(const QStringList &colours);
// Dark text goes on gradients brighter than 0.62.
bool useDarkText(const QStringList &colours);
// The gradient colour to tint icons with on a surface: the first one,
// unless its brightness is too close to the surface's (a near-black
// gradient on a dark card, a pale one on a white card); then the one that
// stands out more.
QString readableAccent(const QStringList &gradient, const QString &surface);

} // namespace kelvara
