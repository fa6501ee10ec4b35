#pragma once
// The pictures of the eyes test: the eye region of a face (brows, both eyes,
// the skin around them and the top of the nose) drawn as a soft vector
// painting with QPainter. Each of 18 mental states has its own expression
// (brows, lids, gaze, folds of the skin), shown on three different faces.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace kelvara::eyes {

constexpr int kStates = 18; // the mental states, in the item order below
constexpr int kFaces = 3;   // three different faces per state
// Width / height of the picture.
constexpr double kAspect = 1.5;

// The English name of a state (e.g. "playful"), for contact sheets and tests.
QString stateName(int state);

// Paints the eye region of face `face` (0..2) showing state `state` (0..17)
// filling `area` (any size; drawn to an area of aspect kAspect centred in it,
// the rest left untouched). Out-of-range indices are clamped.
void paint(QPainter &painter, const QRectF &area, int state, int face);

// One side of the face as seen in the picture. Lengths are in units of the
// 300 x 200 drawing the picture is made in; lifts are positive upwards.
struct Side {
    double browInner = 0; // lift of the inner (nose) end of the brow
    double browOuter = 0; // lift of the outer end
    double browArch = 0;  // extra lift of the brow's peak
    double upperLid = 1;  // upper-lid opening: 1 relaxed, 0.5 half closed, 1.5 white shows above the iris
    double lowerLid = 0;  // raise of the lower lid, 0..1 (negative: dropped)
};

// The expression of one state; the same on every face.
struct Expression {
    Side left;             // the eye on the picture's left (the person's right eye)
    Side right;            // the eye on the picture's right
    double knit = 0;       // inner ends of the brows drawn together and down, 0..1
    double gazeX = 0;      // -1 (towards the picture's left) .. 1 (right)
    double gazeY = 0;      // -1 (up) .. 1 (down)
    double pupil = 0.4;    // pupil radius / iris radius
    double smile = 0;      // cheeks raised: bulge under the lower lid and crow's feet, 0..1
    double moisture = 0.3; // shine of the eyes; 1 brims with tears
    double tilt = 0;       // head tilt in degrees, clockwise
};

// The expression drawn for `state` (clamped to 0..17).
Expression expression(int state);

} // namespace kelvara::eyes
