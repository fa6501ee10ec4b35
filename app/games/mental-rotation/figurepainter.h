#pragma once
// A block figure drawn as the mental-rotation task shows it: cubes in an
// oblique projection, each with its side, front and top faces shaded from
// one colour, outlined, and painted from the back to the front. QtGui only.
#include "rotationengine.h"
#include <QColor>
#include <QPainter>

namespace kelvara::mrot {

// Lowers each of red, green and blue by round(255 f), clamped at 0.
QColor darkened(const QColor &c, double f);
// Paints `figure` in a square of side `side` at the painter's origin, its
// drawing centred in the square.
void paintFigure(QPainter &painter, const Figure &figure, double side, const QColor &colour);

} // namespace kelvara::mrot
