#include "eyegymengine.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvara::eyegym {

const QList<Step> &steps()
{
    static const QList<Step> s = {
        {QStringLiteral("warmup"), Pattern::Directions, 24, QStringLiteral("eyeInstrWarmup")},
        {QStringLiteral("pursuitH"), Pattern::Horizontal, 18, QStringLiteral("eyeInstrPursuit")},
        {QStringLiteral("pursuitV"), Pattern::Vertical, 18, QStringLiteral("eyeInstrPursuit")},
        {QStringLiteral("circle"), Pattern::Circle, 22, QStringLiteral("eyeInstrPursuit")},
        {QStringLiteral("figure8"), Pattern::Figure8, 22, QStringLiteral("eyeInstrPursuit")},
        {QStringLiteral("focusFar"), Pattern::Focus, 20, QStringLiteral("eyeInstrFocusFar")},
        {QStringLiteral("converge"), Pattern::Converge, 20, QStringLiteral("eyeInstrConverge")},
        {QStringLiteral("palming"), Pattern::Palming, 30, QStringLiteral("eyeInstrPalming")},
    };
    return s;
}

QList<PlannedStep> programme(const Settings &settings)
{
    const Step *const all = steps().constData();
    QList<Step> chosen;
    switch (settings.mode) {
    case Mode::Full:
        chosen = steps();
        break;
    case Mode::Pursuit:
        chosen = steps().mid(0, 5);
        break;
    case Mode::Focus:
        chosen = {all[5], all[6]};
        break;
    case Mode::Relax:
        chosen = {all[7]};
        break;
    }
    const double m = settings.mode == Mode::Relax ? 4.0 : settings.mode == Mode::Focus ? 2.5 : 1.0;
    QList<PlannedStep> out;
    for (const Step &s : std::as_const(chosen))
        out.append({s, std::max(8, int(std::lround(s.baseSeconds * settings.scale * m)))});
    return out;
}

int totalSeconds(const QList<PlannedStep> &programme)
{
    int t = 0;
    for (const PlannedStep &s : programme)
        t += s.seconds;
    return t;
}

Position locate(const QList<PlannedStep> &programme, double elapsed)
{
    Position p;
    double start = 0;
    for (int i = 0; i < programme.size(); ++i) {
        const double end = start + programme[i].seconds;
        if (end > elapsed) {
            p.step = i;
            p.secondsIn = std::max(0.0, elapsed - start);
            p.progress = p.secondsIn / programme[i].seconds;
            return p;
        }
        start = end;
    }
    if (!programme.isEmpty()) {
        p.step = int(programme.size()) - 1;
        p.secondsIn = programme.last().seconds;
        p.progress = 1;
    }
    return p;
}

Dot dotAt(Pattern pattern, double progress, double secondsIn, double speed, double width, double height)
{
    constexpr double pi = std::numbers::pi;
    const double cx = width / 2, cy = height / 2;
    const double rx = std::max(40.0, width / 2 - 24), ry = std::max(40.0, height / 2 - 24);
    const double u = progress * speed, f = secondsIn * speed;
    switch (pattern) {
    case Pattern::Directions: {
        static const double dirs[8][2] = {{0, -1}, {0.85, -0.85}, {1, 0},  {0.85, 0.85},
                                          {0, 1},  {-0.85, 0.85}, {-1, 0}, {-0.85, -0.85}};
        const int i = int(std::fmod(std::floor(f / 2.6), 8.0));
        return {cx + dirs[i][0] * rx, cy + dirs[i][1] * ry, 30, true};
    }
    case Pattern::Horizontal:
        return {cx + rx * std::sin(6 * pi * u), cy, 26, true};
    case Pattern::Vertical:
        return {cx, cy + ry * std::sin(6 * pi * u), 26, true};
    case Pattern::Circle:
        return {cx + rx * std::cos(6 * pi * u), cy + ry * std::sin(6 * pi * u), 26, true};
    case Pattern::Figure8: {
        const double a = 4 * pi * u;
        return {cx + rx * std::sin(a), cy + ry * std::sin(a) * std::cos(a), 26, true};
    }
    case Pattern::Converge: {
        const double w = std::fmod(f, 5.0) / 5.0;
        return {cx, cy - ry + w * ry, 14 + 40 * w, true};
    }
    case Pattern::Focus:
    case Pattern::Palming:
        break;
    }
    return {cx, cy, 0, false};
}

} // namespace kelvara::eyegym
