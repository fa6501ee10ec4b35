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

QString languageName(const QString &code)
{
    for (const Language &l : languages())
        if (l.code == code)
            return l.name;
    return code;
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

const QHash<QString, QString> &Dictionaries::Table::get()
{
    std::call_once(parsed, [this] {
        QJsonParseError err{};
        const QJsonObject o = QJsonDocument::fromJson(source, &err).object();
        if (err.error != QJsonParseError::NoError)
            error = err.errorString();
        texts.reserve(o.size());
        for (auto k = o.begin(); k != o.end(); ++k)
            if (k.value().isString())
                texts.insert(k.key(), k.value().toString());
        source.clear();
    });
    return texts;
}

Dictionaries Dictionaries::fromJson(const QHash<QString, QByteArray> &langs, QString *error)
{
    Dictionaries d;
    for (auto it = langs.begin(); it != langs.end(); ++it) {
        auto table = std::make_shared<Table>();
        table->source = it.value();
        table->get();
        if (!table->error.isEmpty() && error)
            *error = it.key() + QStringLiteral(" dictionary: ") + table->error;
        d.m_tables.insert(it.key(), table);
    }
    return d;
}

const Dictionaries &Dictionaries::builtIn()
{
    static const Dictionaries d = [] {
        Dictionaries out;
        for (const char *c : kCodes) {
            const QString code = QString::fromLatin1(c);
            QFile f(QStringLiteral(":/data/i18n/%1.json").arg(code));
            auto table = std::make_shared<Table>();
            table->source = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            out.m_tables.insert(code, table);
        }
        for (const char *base : {"en", "ru"}) {
            const auto &table = out.m_tables[QLatin1String(base)];
            table->get();
            if (!table->error.isEmpty())
                log::warn(QStringLiteral("Dictionary could not be read:"), table->error);
        }
        return out;
    }();
    return d;
}

const QHash<QString, QString> &Dictionaries::texts(const QString &language) const
{
    static const QHash<QString, QString> none;
    const auto it = m_tables.constFind(language);
    return it == m_tables.constEnd() ? none : (*it)->get();
}

QString Dictionaries::text(const QString &language, const QString &key) const
{
    for (const QString &lang : {language, QStringLiteral("en"), QStringLiteral("ru")}) {
        const auto &t = texts(lang);
        if (const auto found = t.constFind(key); found != t.constEnd())
            return *found;
    }
    return key;
}

QString Dictionaries::format(const QString &language, const QString &key, const QVariantMap &values) const
{
    QString out = text(language, key);
    for (auto it = values.begin(); it != values.end(); ++it)
        out.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value().toString());
    return out;
}

QStringList Dictionaries::keysOf(const QString &language) const { return texts(language).keys(); }

QStringList Dictionaries::baseKeys() const
{
    const auto &en = texts(QStringLiteral("en"));
    const auto &ru = texts(QStringLiteral("ru"));
    QStringList keys = en.keys();
    for (auto it = ru.begin(); it != ru.end(); ++it)
        if (!en.contains(it.key()))
            keys << it.key();
    return keys;
}

bool Dictionaries::hasKey(const QString &key) const
{
    return texts(QStringLiteral("en")).contains(key) || texts(QStringLiteral("ru")).contains(key);
}

} // namespace kelvara
