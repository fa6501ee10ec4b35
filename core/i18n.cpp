#include "i18n.h"
#include "log.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara {

namespace {
// The picker's order; each language names itself in its own dictionary.
const char *const kCodes[] = {"en", "es", "pt", "hi", "zh", "de", "ru"};
} // namespace

const QList<Language> &languages()
{
    static const QList<Language> list = [] {
        QList<Language> out;
        for (const char *c : kCodes) {
            const QString code = QString::fromLatin1(c);
            out.append({code, Dictionaries::builtIn().text(code, QStringLiteral("languageName"))});
        }
        return out;
    }();
    return list;
}

QString contentLanguage(const QString &interfaceLanguage, ContentRule rule)
{
    if (rule == ContentRule::RussianForRussian)
        return interfaceLanguage == QLatin1String("ru") ? QStringLiteral("ru") : QStringLiteral("en");
    return interfaceLanguage == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("ru");
}

QString LanguageState::text(const QString &key) const { return Dictionaries::builtIn().text(m_code, key); }

QString LanguageState::format(const QString &key, const QVariantMap &values) const
{
    return Dictionaries::builtIn().format(m_code, key, values);
}

bool isLanguage(const QString &code)
{
    for (const char *c : kCodes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

QString startLanguage(const QString &stored, const QString &systemLocaleName)
{
    if (isLanguage(stored))
        return stored;
    const QString sys = systemLocaleName.isEmpty() ? QStringLiteral("en") : systemLocaleName.left(2).toLower();
    return isLanguage(sys) ? sys : QStringLiteral("en");
}

Dictionaries Dictionaries::fromJson(const QHash<QString, QByteArray> &langs, QString *error)
{
    Dictionaries d;
    for (auto it = langs.begin(); it != langs.end(); ++it) {
        QJsonParseError err{};
        const QJsonObject o = QJsonDocument::fromJson(it.value(), &err).object();
        if (err.error != QJsonParseError::NoError && error)
            *error = it.key() + QStringLiteral(" dictionary: ") + err.errorString();
        const bool base = it.key() == QLatin1String("en") || it.key() == QLatin1String("ru");
        for (auto k = o.begin(); k != o.end(); ++k) {
            if (!k.value().isString())
                continue;
            if (base)
                d.m_base[k.key()].insert(it.key(), k.value().toString());
            else
                d.m_lang[it.key()].insert(k.key(), k.value().toString());
        }
    }
    return d;
}

const Dictionaries &Dictionaries::builtIn()
{
    static const Dictionaries d = [] {
        QHash<QString, QByteArray> langs;
        for (const char *c : kCodes) {
            const QString code = QString::fromLatin1(c);
            QFile f(QStringLiteral(":/data/i18n/%1.json").arg(code));
            langs.insert(code, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        QString error;
        Dictionaries out = fromJson(langs, &error);
        if (!error.isEmpty())
            log::warn(QStringLiteral("Dictionary could not be read:"), error);
        return out;
    }();
    return d;
}

QString Dictionaries::text(const QString &language, const QString &key) const
{
    const auto b = m_base.constFind(key);
    if (b != m_base.constEnd()) {
        if (auto t = b->constFind(language); t != b->constEnd())
            return *t;
        const auto &lang = m_lang.value(language);
        if (auto t = lang.constFind(key); t != lang.constEnd())
            return *t;
        if (auto t = b->constFind(QStringLiteral("en")); t != b->constEnd())
            return *t;
        if (auto t = b->constFind(QStringLiteral("ru")); t != b->constEnd())
            return *t;
        return key;
    }
    const auto &lang = m_lang.value(language);
    if (auto t = lang.constFind(key); t != lang.constEnd())
        return *t;
    return key;
}

QString Dictionaries::format(const QString &language, const QString &key, const QVariantMap &values) const
{
    QString out = text(language, key);
    for (auto it = values.begin(); it != values.end(); ++it)
        out.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value().toString());
    return out;
}

QStringList Dictionaries::keysOf(const QString &language) const
{
    if (language != QLatin1String("en") && language != QLatin1String("ru"))
        return m_lang.value(language).keys();
    QStringList out;
    for (auto it = m_base.begin(); it != m_base.end(); ++it)
        if (it->contains(language))
            out << it.key();
    return out;
}

bool Dictionaries::hasKey(const QString &key) const { return m_base.contains(key); }

} // namespace kelvara
