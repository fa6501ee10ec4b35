// Every text a user sees comes from the dictionaries: the program's code
// holds no Russian text and chooses no text by comparing the interface
// language. Content rules that depend on the language (word lists, default
// scripts) live in data files and in the dictionaries' own module.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Finding {
    QString file;
    int line;
    QString text;
};

QList<Finding> scan(const QRegularExpression &re)
{
    QList<Finding> out;
    const QString root = QStringLiteral(KELVARA_SOURCE_DIR "/");
    for (const char *dir : {"app", "components", "core", "shell", "data", "tools"}) {
        QDirIterator it(root + QLatin1String(dir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"),
                         QStringLiteral("*.js"), QStringLiteral("*.in")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = path.mid(root.size());
            // The dictionaries' module is where a language is looked at;
            // a game's tests may quote the texts they expect.
            if (rel.startsWith(QLatin1String("core/i18n.")) || rel.contains(QLatin1String("/tests/")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                if (re.match(lines[i]).hasMatch())
                    out.append({rel, i + 1, lines[i].trimmed()});
        }
    }
    return out;
}

std::string report(const QList<Finding> &found)
{
    QString text;
    for (const Finding &f : found)
        text += QStringLiteral("\n  %1:%2: %3").arg(f.file).arg(f.line).arg(f.text);
    return text.toStdString();
}

// A comparison of a text with a language code, either way round.
const QRegularExpression &languageBranch()
{
    static const QRegularExpression re(QStringLiteral(
        R"re((?:===?|!==?)\s*(?:QLatin1String\(|QStringLiteral\(|u)?"(?:en|ru|es|pt|hi|zh|de)"|"(?:en|ru|es|pt|hi|zh|de)"\)?\s*(?:===?|!==?))re"));
    return re;
}

} // namespace

TEST(Sources, NoRussianTextInCode)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    const QList<Finding> found = scan(cyrillic);
    EXPECT_TRUE(found.isEmpty()) << "Russian text outside the dictionaries:" << report(found);
}

TEST(Sources, NoTextChosenByComparingTheLanguage)
{
    const QList<Finding> found = scan(languageBranch());
    EXPECT_TRUE(found.isEmpty()) << "language comparisons outside the dictionaries:" << report(found);
}

TEST(Sources, TheScanSeesWhatItLooksFor)
{
    // The scan itself: a line of each kind is found.
    for (const char *line : {R"(return I18n.language === "ru" ? ru : en)", R"(if (lang == QLatin1String("ru")))",
                             R"(const bool ru = ctx->language == QStringLiteral("ru");)"})
        EXPECT_TRUE(languageBranch().match(QString::fromUtf8(line)).hasMatch()) << line;
    EXPECT_FALSE(languageBranch().match(QStringLiteral(R"(o.value("en").toString())")).hasMatch());
}
