#pragma once
// Interface texts in seven languages: a base dictionary with Russian and
// English for every key and flat dictionaries for the other languages.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <mutex>

namespace kelvara {

struct Language {
    QString code;
    QString name; // the language's own name (its `languageName` text)
};

// The languages in the order of the language picker.
const QList<Language> &languages();
bool isLanguage(const QString &code);
// A language's own name (the code itself for another code).
QString languageName(const QString &code);

// Game content that exists in Russian and English only (word lists,
// stories, sentences) follows one of two rules; this gives the content
// language ("ru" or "en") of an interface language under a rule.
enum class ContentRule {
    RussianForRussian, // Russian in a Russian interface, else English
    EnglishForEnglish, // English in an English interface, else Russian
};
QString contentLanguage(const QString &interfaceLanguage, ContentRule rule);

// The interface language of one run: every screen and game reads it and
// follows its changes.
class LanguageState : public QObject {
    Q_OBJECT
public:
    explicit LanguageState(QObject *parent = nullptr) : QObject(parent) {}
    QString code() const { return m_code; }
    void setCode(const QString &code)
    {
        if (code == m_code)
            return;
        m_code = code;
        emit changed();
    }
    // The text of a key in this language (with the fallbacks), and with
    // its {name} placeholders filled from `values`.
    QString text(const QString &key) const;
    QString format(const QString &key, const QVariantMap &values) const;

signals:
    void changed();

private:
    QString m_code = QStringLiteral("en");
};

// The language used at start: the stored choice when it is one of the
// seven, else the first two letters of the system language, else English.
QString startLanguage(const QString &stored, const QString &systemLocaleName);

class Dictionaries {
public:
    // The dictionaries compiled into the program. English and Russian are
    // read at once; each other language when a text of it is first asked
    // for (a start in one language reads only that one).
    static const Dictionaries &builtIn();
    // Loads one flat JSON map (key -> text) per language at once. English
    // and Russian together make the base dictionary.
    static Dictionaries fromJson(const QHash<QString, QByteArray> &languages, QString *error = nullptr);

    // The text of a key in a language, with the fallbacks: the language's
    // own text, English, Russian, the key itself.
    QString text(const QString &language, const QString &key) const;
    // The text with each {name} replaced by the value of `name`.
    QString format(const QString &language, const QString &key, const QVariantMap &values) const;
    bool hasKey(const QString &key) const;
    QStringList baseKeys() const;
    // The keys that have a text of their own in a language.
    QStringList keysOf(const QString &language) const;

private:
    // One language's texts, parsed from their JSON source on first use.
    struct Table {
        QByteArray source;
        std::once_flag parsed;
        QHash<QString, QString> texts;
        QString error;
        const QHash<QString, QString> &get();
    };
    const QHash<QString, QString> &texts(const QString &language) const;
    QHash<QString, std::shared_ptr<Table>> m_tables;
};

} // namespace kelvara
