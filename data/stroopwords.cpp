#include "stroopwords.h"
#include "../core/i18n.h"
#include "../core/log.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::stroop {

namespace {
struct Table {
    QList<Colour> colours;
    QStringList emotionalColours;
    QStringList valences;
    // colour name -> content language -> word
    QHash<QString, QHash<QString, QString>> colourWords;
    // content language -> valence -> words
    QHash<QString, QHash<QString, QStringList>> words;
};

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const auto &s : v.toArray())
        out << s.toString();
    return out;
}

const Table &table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/stroopwords.json"));
        for (const auto &v : root.value(QStringLiteral("colors")).toArray()) {
            const QJsonObject o = v.toObject();
            const QString name = o.value(QStringLiteral("name")).toString();
            out.colours.append({name, o.value(QStringLiteral("hex")).toString()});
            const QJsonObject words = o.value(QStringLiteral("words")).toObject();
            for (auto it = words.begin(); it != words.end(); ++it)
                out.colourWords[name].insert(it.key(), it.value().toString());
        }
        out.emotionalColours = strings(root.value(QStringLiteral("emotionalColors")));
        out.valences = strings(root.value(QStringLiteral("valences")));
        const QJsonObject lists = root.value(QStringLiteral("emotionalWords")).toObject();
        for (auto it = lists.begin(); it != lists.end(); ++it) {
            const QJsonObject byValence = it.value().toObject();
            for (auto v = byValence.begin(); v != byValence.end(); ++v)
                out.words[it.key()].insert(v.key(), strings(v.value()));
        }
        if (out.colours.isEmpty() || out.words.isEmpty())
            log::warn(QStringLiteral("The Stroop word table could not be read"));
        return out;
    }();
    return t;
}

QString listFor(const QString &language) { return contentLanguage(language, ContentRule::RussianForRussian); }
} // namespace

const QList<Colour> &colours() { return table().colours; }
const QStringList &emotionalColours() { return table().emotionalColours; }
const QStringList &valences() { return table().valences; }

QString hexOf(const QString &name)
{
    for (const Colour &c : table().colours)
        if (c.name == name)
            return c.hex;
    return {};
}

QString colourWord(const QString &name, const QString &language)
{
    return table().colourWords.value(name).value(listFor(language));
}

QStringList emotionalWords(const QString &valence, const QString &language)
{
    return table().words.value(listFor(language)).value(valence);
}

} // namespace kelvara::data::stroop
