// The dictionaries against what the program asks of them: every key the
// screens and the catalogue use has a text, and every further language
// covers the base dictionary but for the keys that deliberately fall back
// to English.
#include "core/i18n.h"
#include "data/catalogue.h"
#include "data/scripts.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Keys with no text in any language: the help sheet's close button reads
// "OK" unless a dictionary has `close`.
const QSet<QString> kNoText = {QStringLiteral("close")};

// Keys the screens ask for: L.t("...") in QML and t("...") calls in C++.
QSet<QString> keysInSources()
{
    QSet<QString> keys;
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:L\.tf?|I18n\.t|tr)\(\s*"([A-Za-z0-9_]+)"\s*[,)])re"));
    static const QRegularExpression keyField(
        QStringLiteral(R"re(\b(?:key|textKey|labelKey|titleKey):\s*"([A-Za-z0-9_]+)")re"));
    for (const char *dir : {"app", "components", "shell"}) {
        QDirIterator it(QStringLiteral(KELVARA_SOURCE_DIR "/") + QLatin1String(dir),
                        {QStringLiteral("*.qml"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (const auto &re : {call, keyField}) {
                auto m = re.globalMatch(text);
                while (m.hasNext())
                    keys << m.next().captured(1);
            }
        }
    }
    return keys;
}

QSet<QString> keysInData()
{
    QSet<QString> keys;
    const auto &cat = data::Catalogue::builtIn();
    for (const auto &g : cat.games())
        keys << g.nameKey << g.descKey << g.skillKey;
    for (const auto &c : cat.categories())
        keys << c.titleKey;
    for (const auto &h : cat.helpMap())
        if (!h.introKey.isEmpty())
            keys << h.introKey;
    for (const auto &g : cat.games()) {
        if (!g.introKey.isEmpty())
            keys << g.introKey;
        for (const auto &b : g.benefits)
            keys << b.textKey;
    }
    for (const auto &s : data::scripts())
        keys << s.labelKey;
    return keys;
}

} // namespace

TEST(Dictionaries, EveryKeyInUseHasAText)
{
    const Dictionaries &d = Dictionaries::builtIn();
    const QSet<QString> used = keysInSources() + keysInData();
    ASSERT_GT(used.size(), 100); // the scan found the screens and the catalogue
    QStringList missing;
    for (const QString &k : used)
        if (!kNoText.contains(k) && !d.hasKey(k) && d.text(QStringLiteral("es"), k) == k)
            missing << k;
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "keys without text: " << missing.join(", ").toStdString();
    for (const QString &k : kNoText)
        EXPECT_EQ(d.text(QStringLiteral("de"), k), k);
}

TEST(Dictionaries, FurtherLanguagesCoverEveryBaseKey)
{
    const Dictionaries &d = Dictionaries::builtIn();
    const QStringList base = d.baseKeys();
    for (const char *lang : {"es", "pt", "hi", "zh", "de"}) {
        const QStringList list = d.keysOf(lang);
        const QSet<QString> keys(list.begin(), list.end());
        QStringList missing;
        for (const QString &k : base)
            if (!keys.contains(k))
                missing << k;
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << lang << " lacks: " << missing.join(", ").toStdString();
        // Translated, not English copies: a further language whose texts are
        // mostly the English ones was never translated.
        int same = 0;
        for (const QString &k : base)
            same += d.text(QLatin1String(lang), k) == d.text(QStringLiteral("en"), k) ? 1 : 0;
        EXPECT_LT(same, base.size() / 10) << lang << ": " << same << " texts equal their English";
    }
    // Both base languages cover every base key.
    EXPECT_EQ(d.keysOf("en").size(), base.size());
    EXPECT_EQ(d.keysOf("ru").size(), base.size());
}

TEST(Dictionaries, PlaceholdersSurviveTranslation)
{
    // A text that carries {L} or a {name} placeholder keeps it in every
    // language, or the screen could not fill it in.
    const Dictionaries &d = Dictionaries::builtIn();
    static const QRegularExpression ph(QStringLiteral(R"(\{[A-Za-z]+\})"));
    for (const QString &k : d.baseKeys()) {
        QStringList want;
        auto m = ph.globalMatch(d.text(QStringLiteral("en"), k));
        while (m.hasNext())
            want << m.next().captured(0);
        want.sort();
        for (const auto &l : languages()) {
            QStringList got;
            auto n = ph.globalMatch(d.text(l.code, k));
            while (n.hasNext())
                got << n.next().captured(0);
            got.sort();
            EXPECT_EQ(got, want) << l.code.toStdString() << " " << k.toStdString();
        }
    }
}
