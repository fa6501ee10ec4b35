#pragma once
// Interface texts in seven languages: a base dictionary with Russian and
// English for every key and flat dictionaries for the other languages.
#include <QHash>
#include <QString>
#include <QStringList>

namespace kelvara {

struct Language {
    QString code;
    QString name; // the language's own name
};

// The languages in the order of the language picker.
const QList<Language> &languages();
bool isLanguage(const QString &code);

// The language used at start: the stored choice when it is one of the
// seven, else the first two letters of the system language, else English.
QString startLanguage(const QString &stored, const QString &systemLocaleName);

class Dictionaries {
public:
    // The dictionaries compiled into the program.
    static const Dictionaries &builtIn();
    // Loads one flat JSON map (key -> text) per language. English and
    // Russian together make the base dictionary.
    static Dictionaries fromJson(const QHash<QString, QByteArray> &languages, QString *error = nullptr);

    // The text of a key in a language, with the fallbacks: base text in the
    // language, the language's dictionary, English, Russian, the key itself.
    QString text(const QString &language, const QString &key) const;
    bool hasKey(const QString &key) const;
    QStringList baseKeys() const { return m_base.keys(); }
    // The keys that have a text of their own in a language.
    QStringList keysOf(const QString &language) const;

private:
    QHash<QString, QHash<QString, QString>> m_base; // key -> (ru|en -> text)
    QHash<QString, QHash<QString, QString>> m_lang; // language -> key -> text
};

} // namespace kelvara
