// Renders the program icon's vector source to the PNG sizes that desktops
// and the Windows icon resource use, and writes a Windows .ico holding
// them as PNG-compressed images.
//
//   kelvara_iconrender SOURCE.svg OUTDIR
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

// Each size is drawn afresh from the SVG, encoded to PNG in memory, written as its own file and
// kept for the .ico, which is assembled after the loop. The exit code is 2 for wrong usage, 1 when
// the source is invalid or a file cannot be written, and 0 on success. A failure stops the run at
// once and leaves the files already written in place.
int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is constructed, which is when the platform plugin is
    // chosen; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvara_iconrender SOURCE.svg OUTDIR\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "kelvara_iconrender: %s is not a valid SVG\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    QList<QByteArray> pngs;
    for (int s : sizes) {
        QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and the drawing may not cover them all.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, s, s));
        p.end();
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        pngs << png;
        QFile f(out.filePath(QStringLiteral("kelvara-%1.png").arg(s)));
        if (!f.open(QIODevice::WriteOnly) || f.write(png) != png.size()) {
            std::fprintf(stderr, "kelvara_iconrender: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    // ICONDIR, one ICONDIRENTRY per size, then the PNG data.
    QByteArray ico;
    // The .ico format is little-endian, so values are converted whatever the host's byte order.
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        ico.append(b, 2);
    };
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        ico.append(b, 4);
    };
    // The header: a reserved zero, type 1 for an icon, then the number of images.
    u16(0);
    u16(1);
    u16(quint16(pngs.size()));
    // Image data starts after the header and the directory: with six sizes, 6 + 16 * 6 = 102.
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (int i = 0; i < pngs.size(); ++i) {
        const int s = sizes[i];
        // Width and height take one byte each, where 0 stands for 256.
        ico.append(char(s >= 256 ? 0 : s));
        ico.append(char(s >= 256 ? 0 : s));
        ico.append(char(0));
        ico.append(char(0));
        u16(1);
        u16(32);
        u32(quint32(pngs[i].size()));
        u32(offset);
        // Each image follows the previous one directly, so a first PNG of 500 bytes would put the
        // second at 602. The data must be appended in this same order.
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        ico.append(png);
    QFile f(out.filePath(QStringLiteral("kelvara.ico")));
    if (!f.open(QIODevice::WriteOnly) || f.write(ico) != ico.size()) {
        std::fprintf(stderr, "kelvara_iconrender: cannot write %s\n", qPrintable(f.fileName()));
        return 1;
    }
    return 0;
}
