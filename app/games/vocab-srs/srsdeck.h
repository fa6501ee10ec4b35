#pragma once
// The spaced-repetition deck of one language pair: the built-in cards of
// the vocabulary and the player's own cards, the state of every card ever
// graded, and the schedule that moves a card's next review by its grades.
// Everything is stored per pair under one key of the store; a stored text
// that cannot be read is kept aside before it would be overwritten.
#include "core/kvstore.h"
#include "core/seams.h"
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace kelvara::vocabsrs {

enum class Grade { Again, Good, Easy };

struct CardState {
    int reps = 0;
    int intervalDays = 0;
    double ease = 2.5;
    qint64 dueAt = 0;
    int lapses = 0;
};
// A card's state after a grade given at `nowMs` (ms since the epoch).
CardState graded(CardState state, Grade grade, qint64 nowMs);

struct Card {
    QString id; // "v:" + the English word, or "c:" + time + "_" + number
    QString base;
    QString target;
};

// The pairs of a text of own words: one per line, word and translation
// split at "=", "—", "–", a tab or " - ". Lines without both are skipped.
struct WordPair {
    QString word;
    QString translation;
};
QList<WordPair> parseWordPairs(const QString &text);

// "~5 h" below two days, else "~3 d".
QString nextDueText(qint64 inMs);

inline constexpr int kReviewLimit = 60;

class Deck {
public:
    Deck(KeyValueStore *store, const WallClock &wall, const QString &base, const QString &target);

    const QString &base() const { return m_base; }
    const QString &target() const { return m_target; }
    QString storageKey() const;

    // The pair's cards: own cards in the order added, then one per
    // vocabulary entry whose two words exist and differ.
    QList<Card> pool();

    struct Queue {
        QList<Card> due;   // reviews, earliest due first
        QList<Card> fresh; // new cards
        QList<Card> pool;
    };
    Queue buildQueue(int newLimit, int reviewLimit = kReviewLimit);
    // Grades a card and stores its state; the new interval in days.
    int grade(const QString &cardId, Grade grade);

    struct Stats {
        int totalWords = 0;
        int learned = 0;
        int dueNow = 0;
        int customCount = 0;
        std::optional<qint64> nextDueAt;
    };
    Stats stats();
    // Adds the new pairs of a text as own cards; how many were added.
    int addCustomWords(const QString &text);

private:
    struct Record {
        QHash<QString, CardState> states;
        QList<Card> custom;
        // The stored text, when some of it could not be read.
        std::optional<QString> unreadable;
    };
    Record read();
    void write(const Record &record);
    QList<Card> poolOf(const Record &record) const;

    KeyValueStore *m_store;
    const WallClock &m_wall;
    QString m_base, m_target;
};

} // namespace kelvara::vocabsrs
