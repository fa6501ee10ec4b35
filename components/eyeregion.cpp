#include "eyeregion.h"
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kelvara::eyes {
namespace {

// Everything is drawn in a 300 x 200 box and scaled to the target.
constexpr double kW = 300;
constexpr double kH = 200;
constexpr double kEyeY = 112;   // height of the eye centres
constexpr double kEyeGap = 80;  // from the middle of the face to each eye centre
constexpr double kHalfEye = 40; // half the width of an eye opening
constexpr double kIris = 15.5;  // iris radius
constexpr double kOpen = 14;    // height of the relaxed upper lid above the midline
constexpr double kBrow = 32;    // height of the brow's inner end above the eye centre
constexpr double kPi = 3.14159265358979323846;
constexpr double kK = 4.0 / 3.0; // a cubic with both handles at k*h peaks at h

// A person: colours and the build of the eyes, brows and lashes.
struct Face {
    QColor skin, skinDark, skinLight, lid, rim, sclera;
    QColor irisOuter, irisMid, irisInner;
    QColor brow;
    double browWidth; // thickness of the brow at its widest
    double browLift;  // rest height of the brows
    QColor lash;
    double lashWeight; // pen width of a lash
    double lashLength;
    int lashCount;
    double open;       // scale of the lid openings (rounder eyes open more)
    double width;      // scale of the eye width
    double tilt;       // rise of the outer corner above the inner one
    double lowerDepth; // depth of the lower lid below the midline
    double crease;     // height of the upper-lid crease at rest
    double hood;       // 0..1: a fold of skin hangs over the outer part of the lid
    double age;        // 0..1: fine lines at rest
};

Face faceOf(int face)
{
    switch (face) {
    case 1: // medium olive skin, green-hazel almond eyes, a few lines of age
        return {.skin = QColor(0xc8, 0x93, 0x6a),
                .skinDark = QColor(0x86, 0x57, 0x3a),
                .skinLight = QColor(0xe6, 0xba, 0x94),
                .lid = QColor(0xb0, 0x7a, 0x58),
                .rim = QColor(0xd0, 0x88, 0x7a),
                .sclera = QColor(0xf0, 0xe8, 0xdc),
                .irisOuter = QColor(0x2f, 0x4a, 0x27),
                .irisMid = QColor(0x6b, 0x88, 0x46),
                .irisInner = QColor(0xb0, 0x80, 0x3a),
                .brow = QColor(0x33, 0x23, 0x19),
                .browWidth = 9,
                .browLift = 0,
                .lash = QColor(0x1e, 0x14, 0x0e),
                .lashWeight = 0.75,
                .lashLength = 8,
                .lashCount = 38,
                .open = 0.86,
                .width = 1.05,
                .tilt = 4.5,
                .lowerDepth = 10.5,
                .crease = 22,
                .hood = 0.2,
                .age = 1};
    case 2: // dark brown skin, dark brown eyes under hooded lids, thick black brows
        return {.skin = QColor(0x7a, 0x4d, 0x34),
                .skinDark = QColor(0x42, 0x27, 0x18),
                .skinLight = QColor(0xa8, 0x74, 0x52),
                .lid = QColor(0x68, 0x40, 0x2a),
                .rim = QColor(0xa6, 0x66, 0x5a),
                .sclera = QColor(0xea, 0xdf, 0xd0),
                .irisOuter = QColor(0x1a, 0x0f, 0x09),
                .irisMid = QColor(0x45, 0x29, 0x19),
                .irisInner = QColor(0x74, 0x48, 0x2a),
                .brow = QColor(0x12, 0x0c, 0x09),
                .browWidth = 12,
                .browLift = -2,
                .lash = QColor(0x0b, 0x07, 0x05),
                .lashWeight = 0.95,
                .lashLength = 8.5,
                .lashCount = 44,
                .open = 0.95,
                .width = 1,
                .tilt = 1.5,
                .lowerDepth = 12,
                .crease = 18,
                .hood = 1,
                .age = 0};
    default: // light skin, round blue-grey eyes, light brown brows
        return {.skin = QColor(0xef, 0xcb, 0xb2),
                .skinDark = QColor(0xb5, 0x80, 0x64),
                .skinLight = QColor(0xfd, 0xe9, 0xda),
                .lid = QColor(0xdf, 0xab, 0x95),
                .rim = QColor(0xe2, 0x9c, 0x92),
                .sclera = QColor(0xf6, 0xf2, 0xec),
                .irisOuter = QColor(0x38, 0x4d, 0x62),
                .irisMid = QColor(0x7a, 0x93, 0xa8),
                .irisInner = QColor(0xaa, 0xb8, 0xc0),
                .brow = QColor(0x62, 0x43, 0x2e),
                .browWidth = 7.5,
                .browLift = 2,
                .lash = QColor(0x36, 0x27, 0x1e),
                .lashWeight = 0.6,
                .lashLength = 7.5,
                .lashCount = 34,
                .open = 1.1,
                .width = 0.98,
                .tilt = 0.5,
                .lowerDepth = 13,
                .crease = 27,
                .hood = 0,
                .age = 0};
    }
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor faded(QColor c, double alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// A fixed scatter in [-1, 1] for hairs and lashes, so that a picture is
// drawn the same every time.
double scatter(int i, int salt)
{
    quint32 h = quint32(i) * 2654435761u ^ (quint32(salt) * 40503u + 0x9e3779b9u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return double(h & 0xffff) / 32767.5 - 1.0;
}

QPointF unit(QPointF v)
{
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(0, -1);
}

struct Cubic {
    QPointF p0, p1, p2, p3;
    QPointF at(double t) const
    {
        const double s = 1 - t;
        return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
    }
    QPointF tangent(double t) const
    {
        const double s = 1 - t;
        return (p1 - p0) * (3 * s * s) + (p2 - p1) * (6 * s * t) + (p3 - p2) * (3 * t * t);
    }
    Cubic shifted(double dv) const
    {
        const QPointF d(0, dv);
        return {p0 + d, p1 + d, p2 + d, p3 + d};
    }
};

// A soft round (or elliptic) patch of colour fading out to its rim.
void softSpot(QPainter &p, QPointF c, double rx, double ry, const QColor &colour, double strength, double angle = 0)
{
    if (strength <= 0 || rx <= 0 || ry <= 0)
        return;
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, faded(colour, strength));
    g.setColorAt(0.45, faded(colour, strength * 0.62));
    g.setColorAt(1, faded(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// A pen whose colour fades in and out along the line from a to b, so that
// folds of the skin have no hard ends.
QPen fadingPen(QPointF a, QPointF b, const QColor &colour, double width, double edge = 0.25)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, faded(colour, 0));
    g.setColorAt(edge, colour);
    g.setColorAt(1 - edge, colour);
    g.setColorAt(1, faded(colour, 0));
    QPen pen(QBrush(g), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A fold of the skin: a darker groove with a lit edge just below it. It is
// not widened at small sizes: a fold thinner than a pixel should fade, not
// turn into a hard line.
void fold(QPainter &p, const QPainterPath &path, QPointF a, QPointF b, const Face &f, double strength, double width)
{
    if (strength <= 0.01)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(fadingPen(a, b, faded(f.skinLight, 0.45 * strength), width * 1.1));
    p.drawPath(path.translated(0, width * 0.9));
    p.setPen(fadingPen(a, b, faded(f.skinDark, 0.62 * strength), width));
    p.drawPath(path);
}

QPainterPath smoothThrough(const std::vector<QPointF> &pts)
{
    QPainterPath path(pts.front());
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        path.quadTo(pts[i], (pts[i] + pts[i + 1]) / 2);
    path.lineTo(pts.back());
    return path;
}

// The state's expression in one eye, mapped from the eye's own frame (u runs
// from the inner corner outwards, v downwards) to the drawing.
struct Eye {
    QPointF centre;
    double dir;                     // +1 when the outer corner is to the right
    double half;                    // half width of the opening
    double open;                    // height of the upper lid above the midline
    double low;                     // depth of the lower lid below it
    double crease;                  // height of the upper-lid crease above the midline
    Cubic upper, lower, creaseLine; // in the eye's frame
    QPointF iris;                   // in the drawing
    QPointF at(double u, double v) const { return {centre.x() + dir * u, centre.y() + v}; }
    QPointF at(QPointF l) const { return at(l.x(), l.y()); }
    QPainterPath curve(const Cubic &c) const
    {
        QPainterPath path(at(c.p0));
        path.cubicTo(at(c.p1), at(c.p2), at(c.p3));
        return path;
    }
    QPainterPath opening() const
    {
        QPainterPath path = curve(upper);
        path.cubicTo(at(lower.p2), at(lower.p1), at(lower.p0));
        path.closeSubpath();
        return path;
    }
};

double lift(const Side &s) { return 0.5 * (s.browInner + s.browOuter) + 0.5 * s.browArch; }

Eye eyeOf(const Face &f, const Expression &e, const Side &s, double dir)
{
    Eye g;
    g.dir = dir;
    g.centre = QPointF(kW / 2 + dir * kEyeGap, kEyeY);
    g.half = kHalfEye * f.width;
    const double a = g.half;

    double open = s.upperLid <= 1 ? kOpen * s.upperLid : kOpen + 16 * (s.upperLid - 1);
    // Smiling cheeks push the lids together from below and above.
    open = std::max(open * f.open * (1 - 0.12 * e.smile) - e.gazeY * 3.5, 2.5);
    g.open = open;
    // Raised inner brow ends lift the inner part of the lid (the sad, oblique
    // lid); lowered ones press it down (the hard, angry lid).
    const double slant = std::clamp((s.browInner - s.browOuter) * 0.3, -5.0, 5.0);
    const QPointF inner(-a, 2), outer(a, -f.tilt);
    g.upper = {inner, {-a * 0.45, -open * kK - slant}, {a * 0.42, -open * kK + slant * 0.3}, outer};

    double low = f.lowerDepth * (1 - 0.65 * s.lowerLid) * (1 - 0.35 * e.smile) + e.gazeY * 1.5;
    low = std::max(low, 2.5);
    g.low = low;
    // A smiling cheek bends the lower lid up towards the outer corner.
    g.lower = {inner, {-a * 0.35, low * kK}, {a * 0.5, low * kK - e.smile * 3}, outer};

    double crease = f.crease + lift(s) * 0.45 - e.gazeY * 1.5;
    crease = std::max(crease, open + 4 - 2 * f.hood);
    // Brows pulled down press the crease towards the lashes.
    crease = std::min(crease, kBrow + f.browLift + s.browInner * 0.7 - e.knit * 6 - 5);
    crease = std::max(crease, open + 1.5);
    g.crease = crease;
    g.creaseLine = {{-a + 6, -1.5 - std::max(slant, 0.0) * 0.4},
                    {-a * 0.4, -crease * kK - slant * 0.6},
                    {a * 0.45, -crease * kK + 1},
                    {a + 3, -f.tilt - 4}};

    g.iris = QPointF(g.centre.x() + e.gazeX * 17, g.centre.y() - 0.5 + e.gazeY * 8);
    return g;
}

// ---------------------------------------------------------------------------
// Skin

void drawSkin(QPainter &p, const Face &f, const Expression &e, const std::array<Eye, 2> &eyes)
{
    // The skin runs past the edges so that a tilted head still fills the box.
    const QRectF bleed(-50, -50, kW + 100, kH + 100);
    p.fillRect(bleed, f.skin);

    // Light falls from above and a little from the left: the forehead and
    // the bridge of the nose catch it, the temples turn away from it.
    QRadialGradient light(QPointF(kW * 0.47, kH * 0.3), kW * 0.62);
    light.setColorAt(0, faded(f.skinLight, 0.55));
    light.setColorAt(0.55, faded(f.skinLight, 0.0));
    light.setColorAt(0.8, faded(f.skinDark, 0.18));
    light.setColorAt(1, faded(f.skinDark, 0.45));
    p.fillRect(bleed, light);

    const double lifts[2] = {lift(e.left), lift(e.right)};
    for (int i = 0; i < 2; ++i) {
        const Eye &g = eyes[i];
        const double up = lifts[i];
        // The socket: shade between brow and eye, deepest by the nose.
        softSpot(p, g.at(-4, -12 - up * 0.3), 56, 32, f.skinDark, 0.36);
        softSpot(p, g.at(-44, -6), 18, 26, f.skinDark, 0.45);
        // The brow bone above it.
        softSpot(p, g.at(14, -42 - up * 0.8), 38, 13, f.skinLight, 0.45);
        // Under the eye: a soft hollow, then the round of the cheek.
        softSpot(p, g.at(-10, g.low + 12), 38, 11, f.skinDark, 0.24 + 0.12 * f.age);
        softSpot(p, g.at(12, 62 - e.smile * 10), 50, 28, f.skinLight, 0.32 + e.smile * 0.25);
        // Brows pulled down throw the eye into shadow.
        const Side &s = i == 0 ? e.left : e.right;
        softSpot(p, g.at(-8, -14), 44, 14, f.skinDark, std::max(0.0, -s.browInner) * e.knit * 0.05);
        // The temple turns away.
        softSpot(p, g.at(78, -4), 26, 80, f.skinDark, 0.38);
    }

    // The nose: a lit ridge between shaded sides, widening downwards.
    const double cx = kW / 2;
    for (int side = -1; side <= 1; side += 2) {
        softSpot(p, QPointF(cx + side * 22, 168), 13, 62, f.skinDark, 0.38, side * -7.0);
        softSpot(p, QPointF(cx + side * 16, 118), 9, 30, f.skinDark, 0.2, side * -4.0);
    }
    softSpot(p, QPointF(cx - 2, 150), 8, 62, f.skinLight, 0.55, 1.5);
    softSpot(p, QPointF(cx, 100), 13, 9, f.skinDark, 0.16); // the root of the nose
}

// Horizontal lines across the forehead where the brows are raised, drawn
// only over the part of the forehead that is pushed up.
void drawForehead(QPainter &p, const Face &f, const Expression &e)
{
    auto raiseAt = [&](double x) {
        const bool right = x >= kW / 2;
        const Side &s = right ? e.right : e.left;
        // From the inner end of the brow (0) to its tail (1).
        const double u = right ? x - (kW / 2 + kEyeGap) : (kW / 2 - kEyeGap) - x;
        const double t = std::clamp((u + 42) / 92, 0.0, 1.0);
        double r = s.browInner + (s.browOuter - s.browInner) * t + s.browArch * std::sin(kPi * t);
        // Knitting bunches the middle of the forehead too.
        r += e.knit * 4 * (1 - t) * (s.browInner > 3 ? 1 : 0);
        return r;
    };
    const int rows = 3;
    for (int row = 0; row < rows; ++row) {
        const double base = 48 - row * 11.5;
        std::vector<QPointF> pts;
        std::vector<double> strength;
        for (double x = 14; x <= kW - 14; x += 16) {
            const double r = raiseAt(x);
            const double bow = 5 * std::cos((x - kW / 2) / kW * kPi);
            pts.emplace_back(x, base - r * 0.55 - bow * 0.6 + 0.5 * scatter(int(x), row + 11));
            const double rest = r < 0 ? 0.0 : f.age * (row == 0 ? 0.16 : 0.06);
            strength.push_back(std::clamp((r - 3.5 - row * 1.5) / 9.0, 0.0, 1.0) + rest);
        }
        QLinearGradient g(QPointF(14, 0), QPointF(kW - 14, 0));
        QLinearGradient lit(QPointF(14, 0), QPointF(kW - 14, 0));
        for (size_t i = 0; i < pts.size(); ++i) {
            const double t = double(i) / double(pts.size() - 1);
            const double edge = std::min({1.0, t * 6, (1 - t) * 6});
            const double s = std::clamp(strength[i], 0.0, 1.0) * edge;
            g.setColorAt(t, faded(f.skinDark, 0.42 * s));
            lit.setColorAt(t, faded(f.skinLight, 0.5 * s));
        }
        const QPainterPath path = smoothThrough(pts);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(lit), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path.translated(0, 1.8));
        p.setPen(QPen(QBrush(g), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
}

// Vertical furrows between the brows when they are drawn together.
void drawGlabella(QPainter &p, const Face &f, const Expression &e)
{
    // A light knit only shades the skin; the furrows come with a real frown.
    const double furrow = std::clamp((e.knit - 0.2) / 0.8, 0.0, 1.0);
    if (e.knit <= 0.05)
        return;
    const double cx = kW / 2;
    const double top = 62 - std::max(e.left.browInner, e.right.browInner) * 0.6;
    softSpot(p, QPointF(cx, top + 20), 12, 16, f.skinDark, 0.22 * e.knit);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            const double x = cx + side * (5 + k * 5);
            const double len = 24 - k * 7;
            QPainterPath path(QPointF(x + side * 1.5, top + 4 + k * 3));
            path.quadTo(QPointF(x - side * 0.5, top + 4 + len * 0.5), QPointF(x + side * 0.8, top + 4 + len));
            fold(p, path, QPointF(x, top + 4 + k * 3), QPointF(x, top + 4 + len), f, furrow * (k == 0 ? 1.0 : 0.6),
                 1.3);
        }
    }
}

// ---------------------------------------------------------------------------
// Eyes

void drawIris(QPainter &p, const Face &f, const Expression &e, QPointF c, double pixel)
{
    const double r = kIris;
    const double pupil = std::clamp(e.pupil, 0.2, 0.7);
    QRadialGradient ig(c, r);
    ig.setColorAt(0, f.irisInner);
    ig.setColorAt(pupil, f.irisInner);
    ig.setColorAt(pupil + (1 - pupil) * 0.35, mix(f.irisInner, f.irisMid, 0.75));
    ig.setColorAt(0.8, f.irisMid);
    ig.setColorAt(0.92, f.irisOuter);
    ig.setColorAt(1.0, f.irisOuter.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(ig);
    p.drawEllipse(c, r, r);

    if (r / pixel > 5) {
        // Radial fibres of the iris.
        for (int i = 0; i < 72; ++i) {
            const double ang = i * 2 * kPi / 72 + scatter(i, 3) * 0.04;
            const QPointF d(std::cos(ang), std::sin(ang));
            const double r0 = r * pupil * 1.05;
            const double r1 = r * (0.8 + 0.12 * scatter(i, 4));
            const QColor col = (i % 3 == 0) ? faded(f.irisInner.lighter(130), 0.35) : faded(f.irisOuter, 0.28);
            p.setPen(QPen(col, 0.5));
            p.drawLine(c + d * r0, c + d * r1);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faded(f.irisOuter.darker(220), 0.8), std::max(1.3, 0.45 * pixel)));
    p.drawEllipse(c, r - 0.7, r - 0.7);

    QRadialGradient pg(c, r * pupil);
    pg.setColorAt(0, QColor(4, 4, 5));
    pg.setColorAt(0.8, QColor(10, 8, 8));
    pg.setColorAt(1, QColor(25, 18, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawEllipse(c, r * pupil, r * pupil);
}

void drawEye(QPainter &p, const Face &f, const Expression &e, const Side &s, const Eye &g, double pixel)
{
    const double a = g.half;
    const QPainterPath opening = g.opening();

    // Lid skin between the crease and the lashes: a little darker and
    // warmer, lit where it rounds over the eyeball.
    {
        QPainterPath skin = g.curve(g.creaseLine);
        skin.lineTo(g.at(g.upper.p3));
        skin.cubicTo(g.at(g.upper.p2), g.at(g.upper.p1), g.at(g.upper.p0));
        skin.closeSubpath();
        p.save();
        p.setClipPath(skin, Qt::IntersectClip);
        QLinearGradient lg(g.at(0, -g.open), g.at(0, -g.crease - 2));
        lg.setColorAt(0, faded(f.lid, 0.85));
        lg.setColorAt(1, faded(f.lid, 0.15));
        p.fillPath(skin, lg);
        softSpot(p, g.at(4, -(g.open + g.crease) / 2 - 1), 20, std::max(3.0, (g.crease - g.open) * 0.6), f.skinLight,
                 0.5);
        p.restore();
    }
    // The crease, and for a hooded lid the fold of skin over its outer part.
    {
        const double depth = 0.75 + 0.25 * std::clamp((g.crease - g.open) / 10, 0.0, 1.0);
        fold(p, g.curve(g.creaseLine), g.at(g.creaseLine.p0), g.at(g.creaseLine.p3), f, depth, 1.4);
        if (f.hood > 0) {
            const Cubic hood = {g.creaseLine.p0 + QPointF(6, 0.5), g.creaseLine.p1 + QPointF(0, 2.5),
                                g.creaseLine.p2 + QPointF(0, 4.5 * f.hood), g.upper.p3 + QPointF(3, -1.5)};
            p.setPen(fadingPen(g.at(hood.p0), g.at(hood.p3), faded(f.skinDark, 0.5 * f.hood), 3.2, 0.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(g.curve(hood).translated(0, 1.2));
            p.setPen(fadingPen(g.at(hood.p0), g.at(hood.p3), faded(f.skinLight, 0.35 * f.hood), 2.0, 0.2));
            p.drawPath(g.curve(hood).translated(0, -1.2));
        }
    }

    // The eyeball, seen through the opening.
    p.save();
    p.setClipPath(opening, Qt::IntersectClip);
    {
        QRadialGradient sg(g.iris, a * 1.05);
        sg.setColorAt(0, f.sclera);
        sg.setColorAt(0.55, mix(f.sclera, QColor(0xd9, 0xcc, 0xc4), 0.35));
        sg.setColorAt(1, mix(mix(f.sclera, QColor(0xb8, 0x98, 0x90), 0.75), f.skinDark, 0.25));
        p.fillPath(opening, sg);
        // Pink flesh in the inner corner.
        softSpot(p, g.at(-a + 3, 1.2), 7.5, 5, QColor(0xd8, 0x86, 0x80), 0.95);
        softSpot(p, g.at(-a + 1.5, 1.2), 3.2, 2.6, QColor(0xc0, 0x5e, 0x5c), 0.9);

        drawIris(p, f, e, g.iris, pixel);

        // Shadow of the upper lid and lashes on the eyeball.
        p.setBrush(Qt::NoBrush);
        const QPainterPath up = g.curve(g.upper);
        p.setPen(QPen(faded(QColor(30, 15, 10), 0.18), 14));
        p.drawPath(up);
        p.setPen(QPen(faded(QColor(30, 15, 10), 0.22), 7));
        p.drawPath(up);
        p.setPen(QPen(faded(QColor(30, 15, 10), 0.3), 3));
        p.drawPath(up);
        // Shade in both corners where the eyeball turns away.
        softSpot(p, g.at(a - 2, -f.tilt), 16, 12, QColor(60, 35, 30), 0.3);
        softSpot(p, g.at(-a + 8, 0), 12, 10, QColor(60, 35, 30), 0.12);
        // The wet rim of the lower lid.
        const QPainterPath lowPath = g.curve(g.lower);
        p.setPen(fadingPen(g.at(g.lower.p0), g.at(g.lower.p3), faded(f.rim, 0.5), 2.6, 0.15));
        p.drawPath(lowPath);

        // Catchlights: one window of light from the upper left, the same in
        // both eyes; wetter eyes shine larger and brighter.
        const double wet = std::clamp(e.moisture, 0.0, 1.0);
        const QPointF cl = g.iris + QPointF(-0.34 * kIris, -0.4 * kIris);
        softSpot(p, cl, 4.2 + 2 * wet, 4.0 + 2 * wet, QColor(255, 255, 255), 0.35 + 0.25 * wet);
        p.setPen(Qt::NoPen);
        p.setBrush(faded(QColor(255, 255, 255), 0.85 + 0.15 * wet));
        p.drawEllipse(cl, 2.1 + 0.9 * wet, 2.0 + 0.8 * wet);
        p.setBrush(faded(QColor(255, 255, 255), 0.25 + 0.4 * wet));
        p.drawEllipse(g.iris + QPointF(0.42 * kIris, 0.36 * kIris), 1.0 + 0.5 * wet, 0.8 + 0.4 * wet);
        // The tear film along the lower lid.
        p.setPen(fadingPen(g.at(g.lower.p0), g.at(g.lower.p3), faded(QColor(255, 255, 255), 0.6 * wet * wet),
                           0.5 + 0.9 * wet, 0.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lowPath.translated(0, -1.5 - wet * 0.6));
    }
    p.restore();

    // Lower lid: a darker margin, the lit rim of skin below it, fine lashes.
    {
        const QPainterPath low = g.curve(g.lower);
        p.setBrush(Qt::NoBrush);
        p.setPen(
            fadingPen(g.at(g.lower.p0), g.at(g.lower.p3), faded(f.skinDark, 0.55), std::max(1.1, 0.35 * pixel), 0.1));
        p.drawPath(low.translated(0, 0.5));
        p.setPen(fadingPen(g.at(g.lower.p0), g.at(g.lower.p3), faded(f.skinLight, 0.5), 1.8, 0.15));
        p.drawPath(low.translated(0, 2.2));
        p.setPen(QPen(faded(f.lash, 0.35), 0.4 * f.lashWeight + 0.2, Qt::SolidLine, Qt::RoundCap));
        const int lower = f.lashCount / 3;
        for (int i = 0; i < lower; ++i) {
            const double t = 0.35 + 0.6 * (i + 0.5 + 0.4 * scatter(i, 21)) / lower;
            const QPointF root = g.lower.at(t) + QPointF(0, 0.8);
            const QPointF tan = unit(g.lower.tangent(t));
            const QPointF n = unit(QPointF(-tan.y(), tan.x()) + QPointF(0.6 * t, 0));
            const double len = f.lashLength * (0.22 + 0.25 * t) * (1 + 0.3 * scatter(i, 22));
            QPainterPath lash(g.at(root));
            lash.quadTo(g.at(root + n * len * 0.6), g.at(root + n * len + QPointF(len * 0.25, 0)));
            p.drawPath(lash);
        }
    }

    // Under the eye: the lower-lid crease; a raised cheek pushes up a soft
    // roll under the lid and fans out crow's feet at the outer corner.
    {
        const double under = 0.14 + 0.3 * f.age + 0.6 * e.smile;
        const double roll = 10 - e.smile * 2.5;
        const Cubic line = {{-a * 0.75, g.low + roll * 0.5},
                            {-a * 0.3, g.low + roll},
                            {a * 0.25, g.low + roll - e.smile * 3},
                            {a * 0.85, g.low + 3 - e.smile * 4}};
        fold(p, g.curve(line), g.at(line.p0), g.at(line.p3), f, under, 1.2);
        if (f.age > 0) {
            const Cubic bag = {
                {-a * 0.55, g.low + 14}, {-a * 0.1, g.low + 19}, {a * 0.35, g.low + 17}, {a * 0.75, g.low + 10}};
            fold(p, g.curve(bag), g.at(bag.p0), g.at(bag.p3), f, 0.3 * f.age, 1.0);
        }
        if (e.smile > 0.05) {
            softSpot(p, g.at(6, g.low + roll * 0.55), 26, 4.5, f.skinLight, 0.6 * e.smile, -g.dir * 3);
            softSpot(p, g.at(4, g.low + roll + 5), 30, 6, f.skinDark, 0.25 * e.smile);
        }

        const double feet = std::max(0.9 * e.smile + 0.3 * std::max(0.0, s.lowerLid - 0.3), 0.3 * f.age);
        for (int k = 0; k < 4; ++k) {
            const double ang = (-34 + k * 22) * kPi / 180;
            const QPointF start(a + 3, -f.tilt + 1 + (k - 1.5) * 2.5);
            const QPointF d(std::cos(ang), std::sin(ang));
            const double len = 10 + 4 * (k == 1 || k == 2) + 5 * e.smile;
            const QPointF mid = start + d * (len * 0.5) + QPointF(0, 1.5);
            const QPointF end = start + d * len;
            QPainterPath path(g.at(start));
            path.quadTo(g.at(mid), g.at(end));
            fold(p, path, g.at(start), g.at(end), f, feet * (k == 1 || k == 2 ? 1.0 : 0.7), 1.1);
        }
    }

    // Upper lid: the lash line, thickest at the outer corner, and the lashes.
    {
        const double th = 1.3 + 1.1 * f.lashWeight;
        const Cubic top = {g.upper.p0 + QPointF(1, -0.2), g.upper.p1 + QPointF(0, -th * 0.8),
                           g.upper.p2 + QPointF(0, -th * 1.25), g.upper.p3 + QPointF(1.5, -0.8)};
        QPainterPath line = g.curve(g.upper);
        line.lineTo(g.at(top.p3));
        line.cubicTo(g.at(top.p2), g.at(top.p1), g.at(top.p0));
        line.closeSubpath();
        p.setPen(QPen(faded(f.lash, 0.9), std::max(0.5, 0.55 * pixel)));
        p.setBrush(faded(f.lash, 0.95));
        p.drawPath(line);

        // A soft dark band of lash roots over the line.
        p.setBrush(Qt::NoBrush);
        p.setPen(fadingPen(g.at(g.upper.p0), g.at(g.upper.p3), faded(f.lash, 0.35), th * 1.6, 0.2));
        p.drawPath(g.curve(g.upper.shifted(-th * 0.9)));

        // The lashes sweep up and out and curl at the tips; a lowered lid
        // tips them forwards, so they look shorter.
        const double fall = std::clamp(g.open / kOpen, 0.45, 1.15);
        for (int i = 0; i < f.lashCount; ++i) {
            const double t = 0.1 + 0.89 * (i + 0.5 + 0.45 * scatter(i, 31)) / f.lashCount;
            const QPointF root = g.upper.at(t) + QPointF(0, -th * 0.4);
            const QPointF tan = unit(g.upper.tangent(t));
            const QPointF up(tan.y(), -tan.x());
            const QPointF d =
                unit(up * (0.3 + 0.7 * fall) + tan * (0.15 + 0.9 * t * t) + QPointF(0, 0.25 * (1 - fall)));
            const double len = f.lashLength * (0.45 + 0.7 * std::sin(kPi * (0.15 + 0.7 * t))) * (0.5 + 0.5 * fall)
                               * (1 + 0.18 * scatter(i, 32));
            const QPointF outward(1, 0);
            const QPointF ctrl = root + d * (len * 0.6);
            const QPointF tip = root + d * (len * 0.8) + (outward * 0.45 + QPointF(0, -0.25) * fall) * (len * 0.55);
            QPainterPath lash(g.at(root));
            lash.quadTo(g.at(ctrl), g.at(tip));
            p.setPen(QPen(faded(f.lash, 0.7 + 0.2 * scatter(i, 34)), f.lashWeight * (0.85 + 0.25 * scatter(i, 33)),
                          Qt::SolidLine, Qt::RoundCap));
            p.drawPath(lash);
        }
    }

    // A tear welling on the lower lid: a glassy swelling of the wet rim with
    // a sharp glint.
    if (e.moisture > 0.8) {
        const double w = (e.moisture - 0.8) / 0.2;
        const QPointF drop = g.at(g.lower.at(0.34) + QPointF(0, -0.2));
        softSpot(p, drop, 6 + 2 * w, 2.2 + 0.6 * w, QColor(235, 242, 250), 0.5 * w);
        softSpot(p, drop + QPointF(0, 1.8), 5, 1.4, QColor(60, 40, 40), 0.25 * w);
        p.setPen(Qt::NoPen);
        p.setBrush(faded(QColor(255, 255, 255), 0.95 * w));
        p.drawEllipse(drop + QPointF(-1.2, -0.6), 1.3, 0.7);
    }
}

// ---------------------------------------------------------------------------
// Brows

void drawBrow(QPainter &p, const Face &f, const Expression &e, const Side &s, const Eye &g, double pixel)
{
    const double rise = kBrow + f.browLift;
    // The more one end rises over the other, the straighter and more oblique
    // the brow: its arch flattens and the peak slides towards the lower end
    // (inwards for a sad brow, outwards for an angry one).
    const double oblique = s.browInner - s.browOuter;
    const double arch = 9 * (1 - std::min(std::abs(oblique), 15.0) / 25);
    const QPointF inner(-42 - e.knit * 8, -rise - s.browInner + e.knit * 6);
    const QPointF peak(10 - oblique * (oblique > 0 ? 1.2 : 0.8),
                       -rise - arch - 0.4 * s.browInner - 0.6 * s.browOuter - s.browArch + e.knit * 2);
    const QPointF tail(50, -rise - 1 - 1.05 * s.browOuter + 0.2 * s.browArch);
    // A quadratic through the three points, passing the peak at t = 0.55.
    const double tp = 0.55;
    const QPointF ctrl = (peak - inner * ((1 - tp) * (1 - tp)) - tail * (tp * tp)) / (2 * tp * (1 - tp));
    auto along = [&](double t) { return inner * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + tail * (t * t); };
    auto tangent = [&](double t) { return unit((ctrl - inner) * (2 * (1 - t)) + (tail - ctrl) * (2 * t)); };
    // Soft at the head, fullest over the inner third, tapering to a fine
    // tail; knitting bunches the head.
    auto width = [&](double t) {
        const double head = 0.6 + 0.4 * std::sin(kPi / 2 * std::min(1.0, t / 0.3));
        const double taper = t < 0.4 ? 1.0 : 1.0 - 0.75 * std::pow((t - 0.4) / 0.6, 1.3);
        return f.browWidth * head * taper * (1 + 0.15 * e.knit * (1 - t));
    };
    auto normal = [&](double t) {
        const QPointF tan = tangent(t);
        return QPointF(tan.y(), -tan.x());
    };

    // The outline runs out along the top edge, round the pointed tail, back
    // along the bottom edge and round the head.
    const int n = 32;
    std::vector<QPointF> outline;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        outline.push_back(g.at(along(t) + normal(t) * (width(t) * 0.6)));
    }
    outline.push_back(g.at(along(1) + tangent(1) * (width(1) * 0.8)));
    for (int i = n; i >= 0; --i) {
        const double t = double(i) / n;
        outline.push_back(g.at(along(t) - normal(t) * (width(t) * 0.4)));
    }
    outline.push_back(g.at(along(0) - tangent(0) * (width(0) * 0.4) - normal(0) * (width(0) * 0.2)));
    outline.push_back(g.at(along(0) - tangent(0) * (width(0) * 0.55) + normal(0) * (width(0) * 0.25)));
    outline.push_back(outline.front());
    QPainterPath shape(outline.front());
    for (size_t i = 1; i < outline.size(); ++i)
        shape.quadTo(outline[i - 1], (outline[i - 1] + outline[i]) / 2);
    shape.closeSubpath();

    // The body of the brow, fuller where no hairs will be drawn over it.
    const double body = pixel > 2.5 ? 0.9 : 0.62;
    QLinearGradient fill(g.at(inner), g.at(tail));
    fill.setColorAt(0, faded(f.brow, 0.4 * body));
    fill.setColorAt(0.2, faded(f.brow, body));
    fill.setColorAt(0.65, faded(f.brow, 0.9 * body));
    fill.setColorAt(1, faded(f.brow, 0.25 * body));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);

    // Hairs: upright at the head of the brow, then lying outwards, the upper
    // ones slanting down and the lower ones up so that they meet along the
    // middle. Below a few pixels per hair they only blur the body.
    if (pixel > 2.5)
        return;
    const int hairs = int(80 + f.browWidth * 18);
    const QColor light = mix(f.brow, f.skinLight, 0.35);
    const QColor dark = f.brow.darker(140);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < hairs; ++i) {
        const double t = std::clamp((i + 0.5 + 0.8 * scatter(i, 41)) / hairs, 0.0, 1.0);
        const QPointF c = along(t);
        const QPointF tan = tangent(t);
        const QPointF up = normal(t);
        const double w = width(t);
        const double across = scatter(i, 42); // -1 bottom edge .. 1 top edge
        const QPointF root = c + up * (w * (0.1 + 0.42 * across));
        const double head = std::clamp(1 - t / 0.18, 0.0, 1.0);
        const QPointF d = unit(tan * (1 - 0.7 * head) + up * (1.6 * head - 0.28 * across * (1 - head)));
        const double len = f.browWidth * (0.8 + 0.3 * scatter(i, 43)) * (1 - 0.5 * head) * (1 - 0.3 * t);
        QPainterPath hair(g.at(root - d * (len * 0.4)));
        hair.quadTo(g.at(root + d * (len * 0.2) + up * (len * 0.06)), g.at(root + d * (len * 0.6)));
        const QColor col = i % 5 == 0 ? light : (i % 3 == 0 ? dark : f.brow);
        p.setPen(QPen(faded(col, 0.5 + 0.2 * scatter(i, 44)), 0.45 + 0.05 * f.browWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(hair);
    }
}

} // namespace

QString stateName(int state)
{
    static const char *const names[kStates] = {"playful",      "worried",  "reflective", "desolate", "amazed",
                                               "skeptical",    "pleading", "confident",  "fearful",  "in love",
                                               "irritated",    "awkward",  "disdainful", "relieved", "incredulous",
                                               "disappointed", "tender",   "mischievous"};
    return QString::fromLatin1(names[std::clamp(state, 0, kStates - 1)]);
}

Expression expression(int state)
{
    // Sides: {browInner, browOuter, browArch, upperLid, lowerLid}; then knit,
    // gaze x and y, pupil, smile, moisture, head tilt.
    auto both = [](Side s, double knit, double gx, double gy, double pupil, double smile, double wet, double tilt) {
        return Expression{s, s, knit, gx, gy, pupil, smile, wet, tilt};
    };
    switch (std::clamp(state, 0, kStates - 1)) {
    case 0: // playful: laughing eyes, brows lifted, one a little more, head cocked
        return {{4, 6, 2, 0.95, 0.55}, {6, 10, 3, 1.0, 0.5}, 0, 0.15, 0, 0.45, 0.9, 0.7, 4};
    case 1: // worried: inner ends up and together, eyes open, a glance aside
        return both({14, 0, 0, 1.15, 0.25}, 0.7, -0.35, 0.1, 0.4, 0, 0.45, 0);
    case 2: // reflective: eyes turned aside into the distance, lids eased, a faint knit
        return {{1, 0, 0, 0.78, 0.2}, {3, 1, 0, 0.78, 0.2}, 0.3, 0.85, -0.25, 0.38, 0, 0.25, 0};
    case 3: // desolate: grief brows, heavy lids, eyes down and full of tears
        return both({15, -3, 0, 0.5, 0.15}, 0.5, -0.1, 0.9, 0.38, 0, 1.0, 0);
    case 4: // amazed: brows high and arched, eyes wide open, large pupils
        return both({15, 17, 5, 1.65, -0.3}, 0, 0, 0, 0.52, 0, 0.55, 0);
    case 5: // skeptical: one brow down over a narrowed eye, the other cocked
        return {{-5, -6, 0, 0.68, 0.5}, {7, 14, 5, 0.95, 0.2}, 0.35, -0.3, 0, 0.35, 0, 0.2, -3};
    case 6: // pleading: inner ends high, big wet eyes looking up
        return both({17, 0, 0, 1.25, 0.1}, 0.55, 0, -0.7, 0.58, 0, 0.9, 0);
    case 7: // confident: level, settled brows, steady direct gaze, a hint of a smile
        return both({-2, 0, 1, 0.88, 0.35}, 0, 0, 0, 0.36, 0.3, 0.4, 0);
    case 8: // fearful: brows raised and drawn together, whites all round, tense lower lids
        return both({15, 10, -3, 1.7, 0.45}, 0.75, 0, 0, 0.3, 0, 0.5, 0);
    case 9: // in love: soft dreamy lids, smiling eyes, wide pupils, head tilted
        return both({4, 1, 1, 0.72, 0.5}, 0, 0, 0.05, 0.62, 0.8, 0.85, 5);
    case 10: // irritated: brows down and knit, narrowed tense eyes
        return both({-9, 1, 0, 0.62, 0.6}, 1.0, 0, 0, 0.35, 0, 0.2, 0);
    case 11: // awkward: eyes down and aside, a small uneasy smile
        return {{6, 1, 0, 0.75, 0.4}, {8, 2, 0, 0.78, 0.4}, 0.25, -0.85, 0.7, 0.4, 0.5, 0.4, -3};
    case 12: // disdainful: lids lowered, brows lifted, looking down the nose
        return {{5, 8, 1, 0.45, 0.4}, {3, 5, 0, 0.6, 0.1}, 0, 0.1, 0.3, 0.34, 0, 0.15, -2};
    case 13: // relieved: brows eased, lids sinking, a soft smile, eyes up
        return both({8, 1, 0, 0.38, 0.35}, 0, 0, -0.25, 0.42, 0.55, 0.65, 0);
    case 14: // incredulous: one brow shot up, eyes wide
        return {{1, 3, 0, 1.0, 0.15}, {12, 20, 5, 1.35, 0}, 0.15, 0, 0, 0.42, 0, 0.3, 3};
    case 15: // disappointed: inner ends raised a little, lids and eyes lowered
        return both({8, -3, 0, 0.65, 0.1}, 0.3, 0.45, 0.8, 0.38, 0, 0.3, 0);
    case 16: // tender: inner ends softly raised, gentle smile, warm gaze
        return both({7, 1, 0, 0.85, 0.45}, 0, 0, 0.2, 0.5, 0.5, 0.75, 4);
    default: // 17 mischievous: one brow cocked, narrowed smiling eyes, a sideways look
        return {{-3, -2, 0, 0.65, 0.55}, {5, 12, 4, 0.8, 0.5}, 0.2, 0.8, 0.05, 0.4, 0.75, 0.55, -4};
    }
}

void paint(QPainter &painter, const QRectF &area, int state, int face)
{
    if (!painter.isActive() || !(area.width() > 0) || !(area.height() > 0))
        return;
    state = std::clamp(state, 0, kStates - 1);
    face = std::clamp(face, 0, kFaces - 1);

    QRectF box = area;
    if (area.width() / area.height() > kAspect)
        box.setWidth(area.height() * kAspect);
    else
        box.setHeight(area.width() / kAspect);
    box.moveCenter(area.center());

    const Face f = faceOf(face);
    const Expression e = expression(state);
    // One device pixel in drawing units, for details that only show when
    // there are pixels enough for them.
    const QTransform &device = painter.deviceTransform();
    const double deviceScale = std::sqrt(std::abs(device.m11() * device.m22() - device.m12() * device.m21()));
    const double pixel = kW / (box.width() * (deviceScale > 0 ? deviceScale : 1.0));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(box.topLeft());
    painter.scale(box.width() / kW, box.height() / kH);
    painter.setClipRect(QRectF(0, 0, kW, kH), Qt::IntersectClip);

    const std::array<Eye, 2> eyes = {eyeOf(f, e, e.left, -1), eyeOf(f, e, e.right, 1)};
    // The face, tilted about the point between the eyes.
    painter.save();
    painter.translate(kW / 2, kEyeY);
    painter.rotate(e.tilt);
    painter.translate(-kW / 2, -kEyeY);
    drawSkin(painter, f, e, eyes);
    drawForehead(painter, f, e);
    drawGlabella(painter, f, e);
    drawEye(painter, f, e, e.left, eyes[0], pixel);
    drawEye(painter, f, e, e.right, eyes[1], pixel);
    drawBrow(painter, f, e, e.left, eyes[0], pixel);
    drawBrow(painter, f, e, e.right, eyes[1], pixel);
    painter.restore();

    // Soft dark edges.
    QRadialGradient vignette(QPointF(kW / 2, kH * 0.5), kW * 0.62);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(vignette);
    painter.drawRect(QRectF(0, 0, kW, kH));
    painter.restore();
}

} // namespace kelvara::eyes
