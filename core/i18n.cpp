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

Dictionaries Dictionaries::fromJson(const QByteArray &base, const QHash<QString, QByteArray> &langs, QString *error)
{
    Dictionaries d;
    QJsonParseError err{};
    const QJsonObject b = QJsonDocument::fromJson(base, &err).object();
    if (err.error != QJsonParseError::NoError && error)
        *error = QStringLiteral("base dictionary: ") + err.errorString();
    for (auto it = b.begin(); it != b.end(); ++it) {
        const QJsonObject pair = it.value().toObject();
        QHash<QString, QString> texts;
        for (const char *l : {"ru", "en"})
            if (pair.value(QLatin1String(l)).isString())
                texts.insert(QLatin1String(l), pair.value(QLatin1String(l)).toString());
        d.m_base.insert(it.key(), texts);
    }
    for (auto it = langs.begin(); it != langs.end(); ++it) {
        const QJsonObject o = QJsonDocument::fromJson(it.value(), &err).object();
        if (err.error != QJsonParseError::NoError && error)
            *error = it.key() + QStringLiteral(" dictionary: ") + err.errorString();
        QHash<QString, QString> texts;
        for (auto k = o.begin(); k != o.end(); ++k)
            if (k.value().isString())
                texts.insert(k.key(), k.value().toString());
        d.m_lang.insert(it.key(), texts);
    }
    return d;
}

const Dictionaries &Dictionaries::builtIn()
{
    static const Dictionaries d = [] {
        auto read = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QHash<QString, QByteArray> langs;
        for (const char *l : {"es", "pt", "hi", "zh", "de"})
            langs.insert(QLatin1String(l), read(QStringLiteral(":/data/i18n/%1.json").arg(QLatin1String(l))));
        QString error;
        Dictionaries out = fromJson(read(QStringLiteral(":/data/i18n/base.json")), langs, &error);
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

bool Dictionaries::hasKey(const QString &key) const { return m_base.contains(key); }

} // namespace kelvara
