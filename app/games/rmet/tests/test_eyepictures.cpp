// The eyes test's pictures: all 54 draw a full picture at the smallest and
// a large size, and no two states look the same on one face.
#include "components/eyeregion.h"
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {
// Renders one state of one face onto a transparent canvas, so pixels that eyes::paint() leaves
// untouched keep alpha 0 and can be counted by the test.
QImage picture(int state, int face, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without this fill the transparency count would
    // depend on leftover memory.
    img.fill(Qt::transparent);
    QPainter p(&img);
    eyes::paint(p, QRectF(QPointF(0, 0), size), state, face);
    return img;
}
} // namespace

TEST(EyePictures, EveryStateAndFaceDrawsAWholeDistinctPicture)
{
    for (int face = 0; face < eyes::kFaces; ++face) {
        QList<QImage> states;
        for (int state = 0; state < eyes::kStates; ++state) {
            SCOPED_TRACE(testing::Message() << eyes::stateName(state).toStdString() << " face " << face);
            // Both sizes keep the 3:2 shape of the 150x100 pictures compared further down.
            for (QSize size : {QSize(45, 30), QSize(600, 400)}) {
                const QImage img = picture(state, face, size);
                QSet<QRgb> colours;
                int transparent = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        colours.insert(img.pixel(x, y));
                        transparent += qAlpha(img.pixel(x, y)) == 0 ? 1 : 0;
                    }
                EXPECT_EQ(transparent, 0) << size.width();
                // A flat fill would cover the whole area and still pass the check above, so more
                // than 50 colours are required too; 45x30 offers 1350 pixels for them.
                EXPECT_GT(colours.size(), 50) << size.width();
            }
            states.append(picture(state, face, QSize(150, 100)));
        }
        // Starting b at a + 1 compares each pair once. QImage compares contents, so a single
        // differing pixel is enough.
        for (int a = 0; a < states.size(); ++a)
            for (int b = a + 1; b < states.size(); ++b)
                EXPECT_NE(states[a], states[b]) << face << ": " << a << " and " << b;
    }
    // The three faces are different people.
    EXPECT_NE(picture(4, 0, QSize(150, 100)), picture(4, 1, QSize(150, 100)));
    EXPECT_NE(picture(4, 1, QSize(150, 100)), picture(4, 2, QSize(150, 100)));
}
