// Every character the interface can show is drawn by a font compiled into
// the program, never by a system font of the same look.
#include "core/i18n.h"
#include "data/scripts.h"
#include "shell/apphost.h"
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {
const QStringList kFamilies = {"Kelvara Sans", "Kelvara Devanagari", "Kelvara SC", "Kelvara Emoji"};

// The fonts compiled into the program, read straight from their resources
// (a font's own coverage, without the fallbacks the font database adds).
QRawFont raw(const QString &file)
{
    QFile f(QStringLiteral(":/fonts/") + file);
    return f.open(QIODevice::ReadOnly) ? QRawFont(f.readAll(), 16) : QRawFont();
}

bool covered(char32_t cp)
{
    static const QList<QRawFont> fonts = [] {
        QList<QRawFont> out;
        for (const QString &file : QDir(QStringLiteral(":/fonts")).entryList(QDir::Files))
            out << raw(file);
        return out;
    }();
    for (const QRawFont &f : fonts)
        if (f.supportsCharacter(cp))
            return true;
    return false;
}

bool ignorable(char32_t cp) { return cp < 0x20 || cp == 0x200D || cp == 0xFE0F || cp == 0x200C || QChar::isSpace(cp); }
} // namespace

TEST(Fonts, OwnFamiliesAreLoadedUnderTheirOwnNames)
{
    installFonts();
    const QStringList families = QFontDatabase::families();
    for (const QString &f : kFamilies) {
        EXPECT_TRUE(families.contains(f)) << f.toStdString();
        EXPECT_EQ(QFontInfo(QFont(f)).family(), f);
    }
    for (const QString &f : {QStringLiteral("Kelvara Sans"), QStringLiteral("Kelvara SC")}) {
        QFont bold(f);
        bold.setBold(true);
        EXPECT_EQ(QFontInfo(bold).family(), f);
        EXPECT_TRUE(QFontInfo(bold).bold()) << f.toStdString();
    }
}

TEST(Fonts, EveryScriptOfTheSchulteTableIsCovered)
{
    installFonts();
    for (const auto &script : data::scripts())
        for (const QString &ch : script.chars)
            EXPECT_TRUE(covered(ch.toUcs4().first())) << script.id.toStdString() << " " << ch.toStdString();
    // The scripts that need it are drawn by the font made for them.
    EXPECT_TRUE(raw("KelvaraDevanagari-Bold.ttf").supportsCharacter(U'ह'));
    EXPECT_TRUE(raw("KelvaraSC-Bold.otf").supportsCharacter(U'黑'));
    EXPECT_TRUE(raw("KelvaraSC-Regular.otf").supportsCharacter(U'ん'));
    EXPECT_FALSE(raw("KelvaraSans-Regular.ttf").supportsCharacter(U'黑'));
    EXPECT_TRUE(raw("KelvaraEmoji-Regular.ttf").supportsCharacter(U'⭐'));
}

TEST(Fonts, EveryDictionaryTextIsCovered)
{
    installFonts();
    QStringList missing;
    for (const char *file : {"en", "ru", "es", "pt", "hi", "zh", "de"}) {
        QFile f(QStringLiteral(":/data/i18n/%1.json").arg(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (char32_t cp : text.toUcs4())
            if (!ignorable(cp) && !covered(cp))
                missing << QString::fromUcs4(&cp, 1);
    }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(" ").toStdString();
}
