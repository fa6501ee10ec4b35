#include "theme.h"
#include "../data/profiles.h"
#include <QHash>
#include <QStringList>
#include <cmath>

namespace kelvara {

ProfileLook lookForProfile(const QString &id)
{
    const data::Profile *p = data::profileById(id);
    return p ? ProfileLook{p->dark, p->accent} : ProfileLook{};
}

Palette palette(bool dark, const QString &accent)
{
    Palette p = dark ? Palette{"#000000", "#1C1C1E", "#2C2C2E", "#FFFFFF", "#8E8E93",
                               "#0A84FF", "#38383A", "#30D158", "#FF453A", "#FF9F0A"}
                     : Palette{"#F5F5F7", "#FFFFFF", "#FFFFFF", "#1C1C1E", "#6E6E73",
                               "#007AFF", "#E5E5EA", "#34C759", "#FF3B30", "#FF9500"};
    if (!accent.isEmpty())
        p.primary = accent;
    return p;
}

double gradientBrightness(const QStringList &colours)
{
    if (colours.isEmpty())
        return 0.5;
    double sum = 0;
    for (QString c : colours) {
        c = c.trimmed();
        if (c.startsWith(QLatin1Char('#')))
            c = c.mid(1);
        bool ok = c.size() >= 6;
        int r = 0, g = 0, b = 0;
        if (ok) {
            bool o1, o2, o3;
            r = c.mid(0, 2).toInt(&o1, 16);
            g = c.mid(2, 2).toInt(&o2, 16);
            b = c.mid(4, 2).toInt(&o3, 16);
            ok = o1 && o2 && o3;
        }
        sum += ok ? (0.299 * r + 0.587 * g + 0.114 * b) / 255.0 : 0.5;
    }
    return sum / colours.size();
}

bool useDarkText(const QStringList &colours) { return gradientBrightness(colours) > 0.62; }

QString readableAccent(const QStringList &gradient, const QString &surface)
{
    if (gradient.isEmpty())
        return {};
    const double ground = gradientBrightness({surface});
    auto distance = [&](const QString &c) { return std::abs(gradientBrightness({c}) - ground); };
    if (gradient.size() < 2 || distance(gradient[0]) >= 0.25)
        return gradient[0];
    return distance(gradient[1]) > distance(gradient[0]) ? gradient[1] : gradient[0];
}

} // namespace kelvara
