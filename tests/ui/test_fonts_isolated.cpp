// Hindi and Chinese drawn with no system font at all: only the fonts
// compiled into the program can give the glyphs.
#include "shell/apphost.h"
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

struct Shaped {
    int glyphs = 0;
    int missing = 0; // glyph index 0: the "not defined" box
    QStringList families;
};

Shaped shape(const QString &text)
{
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Shaped out;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        out.families << run.rawFont().familyName();
        for (quint32 g : run.glyphIndexes()) {
            ++out.glyphs;
            out.missing += g == 0 ? 1 : 0;
        }
    }
    out.families.removeDuplicates();
    return out;
}

int inkPixels(const QString &text)
{
    QImage img(600, 80, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f = QGuiApplication::font();
    f.setPixelSize(32);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 600, 80), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.end();
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

} // namespace

// The program starts with the fonts of its language and adds the others
// after the first frame: their scripts are covered from then on. Runs first, before any test adds them all.
TEST(IsolatedFonts, FontsAddedAfterTheStartDrawTheirScripts)
{
    if (QFontDatabase::families().contains(QStringLiteral("Kelvara SC")))
        GTEST_SKIP() << "every font is already installed";
    installFontsFor(QStringLiteral("en"));
    const auto covered = [](char32_t c) { return QFontMetrics(QGuiApplication::font()).inFontUcs4(c); };
    EXPECT_TRUE(covered(U'A'));
    EXPECT_FALSE(covered(U'舒'));
    EXPECT_FALSE(covered(U'श'));
    installFonts();
    EXPECT_TRUE(covered(U'舒'));
    EXPECT_TRUE(covered(U'श'));
}

TEST(IsolatedFonts, NoSystemFontIsVisible)
{
    installFonts();
    // Only the generic aliases that name no real font remain besides ours.
    const QStringList aliases = {"Monospace", "Sans Serif", "Serif"};
    for (const QString &f : QFontDatabase::families())
        EXPECT_TRUE(f.startsWith(QStringLiteral("Kelvara")) || aliases.contains(f)) << f.toStdString();
}

TEST(IsolatedFonts, HindiIsShapedAndDrawnByTheDevanagariFont)
{
    installFonts();
    const Shaped name = shape(QStringLiteral("शुल्टे: ध्यान"));
    EXPECT_EQ(name.missing, 0);
    EXPECT_TRUE(name.families.contains(QStringLiteral("Kelvara Devanagari"))) << name.families.join(",").toStdString();
    // क + ् + ष form one conjunct glyph only when the text is shaped.
    const Shaped conjunct = shape(QStringLiteral("क्ष"));
    EXPECT_EQ(conjunct.missing, 0);
    EXPECT_EQ(conjunct.glyphs, 1);
    EXPECT_GT(inkPixels(QStringLiteral("प्रशिक्षण: एकाग्रता")), 400);
}

TEST(IsolatedFonts, ChineseAndJapaneseAreDrawnByTheScFont)
{
    installFonts();
    const Shaped zh = shape(QStringLiteral("舒尔特方格：注意力 あいう"));
    EXPECT_EQ(zh.missing, 0);
    EXPECT_TRUE(zh.families.contains(QStringLiteral("Kelvara SC")));
    EXPECT_GT(inkPixels(QStringLiteral("舒尔特方格：注意力")), 400);
    // A character the program never shows has no glyph at all here.
    EXPECT_GT(shape(QStringLiteral("龘")).missing, 0);
}

int main(int argc, char **argv)
{
    // A font configuration that knows no font directory: nothing from the
    // system can fill in.
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
    QFile f(conf);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1/none</dir><cachedir>%1/cache</cachedir>"
                               "</fontconfig>\n")
                    .arg(dir.path())
                    .toUtf8());
    f.close();
    qputenv("FONTCONFIG_FILE", conf.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
