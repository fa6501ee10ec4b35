#include "i18n.h"
#include "log.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara {

const QList<Language> &languages()
{
    static const QList<Language> list = {
        {QStringLiteral("en"), QStringLiteral("English")},   {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt"), QStringLiteral("Português")}, {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("zh"), QStringLiteral("中文")},       {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
    return list;
}

bool isLanguage(const QString &code)
{
    for (const auto &l : languages())
        if (l.code == code)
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
        for (const auto &l : languages()) {
            QFile f(QStringLiteral(":/data/i18n/%1.json").arg(l.code));
            langs.insert(l.code, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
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
