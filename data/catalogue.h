#pragma once
// The catalogue: the one fixed list of Kelvara's games, their categories,
// help table and the two word lists, read from data/catalogue.json.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvara::data {

struct Benefit {
    QString icon;
    QString textKey;
};

struct Game {
    QString id;
    QString nameKey;
    QString descKey;
    QString skillKey;
    QStringList gradient; // two colours
    QString icon;
    QString route; // "/games/..."
    QString category;
    bool hideFromMenu = false;
    bool hub = false;        // a screen that groups other games, not a game itself
    QString introKey;        // the intro card's "how it works" text
    QList<Benefit> benefits; // the intro card's real-life benefits
    QString screen;          // the QML type of its screen; empty: coming soon
};

struct Category {
    QString id;
    QString titleKey;
    QString icon;
    QString color;
};

struct HelpEntry {
    QString nameKey, skillKey, introKey;
    QString gameId;
};

class Catalogue {
public:
    // The catalogue compiled into the program.
    static const Catalogue &builtIn();
    // Reads and checks a catalogue document; on a fault fills `error`.
    static Catalogue fromJson(const QByteArray &json, QString *error);

    const QList<Game> &games() const { return m_games; }
    QStringList ids() const;
    const Game *byId(const QString &id) const;
    const Game *byRoute(const QString &route) const;
    const Game *byNameKey(const QString &nameKey) const;
    const QList<Category> &categories() const { return m_categories; }
    QStringList categoryOrder() const;
    // The help entry of a game route; none for routes without one.
    std::optional<HelpEntry> help(const QString &route) const;
    const QHash<QString, HelpEntry> &helpMap() const { return m_help; }
    const QStringList &russianWords() const { return m_ru; }
    const QStringList &englishWords() const { return m_en; }
    // The word list of an interface language: Russian in a Russian
    // interface, else English.
    const QStringList &wordsFor(const QString &language) const;

    // How many games the library holds ("count", hubs not counted) and how
    // many of them each category holds (by category id); texts that speak
    // of these numbers take them from here.
    QHash<QString, int> counts() const;

    // The game's picture (a resource path), or empty when it has none.
    QString gameIcon(const QString &id) const;
    QString gameIconByNameKey(const QString &nameKey) const;

private:
    QList<Game> m_games;
    QList<Category> m_categories;
    QHash<QString, HelpEntry> m_help;
    QStringList m_ru, m_en;
    QHash<QString, QStringList> m_words; // by content language
    mutable std::optional<QHash<QString, QString>> m_nameKeyToId;
};

// The ids of the catalogue, in catalogue order (hidden games included).
const QStringList &gameIds();

} // namespace kelvara::data
