#pragma once
// Anagrams: ten words a run, each rebuilt from its shuffled letter tiles
// by picking them in order. Words come from the base and themed lists of
// the word language and from the vocabulary; a theme narrows them when it
// has at least four words of the length. QtCore only.
#include "choiceplay.h"
#include "data/anagrams.h"
#include <QSet>
#include <QStringList>
#include <functional>

namespace kelvara::anagram {

using Entry = data::anagrams::Entry;

constexpr int kRounds = 10;
constexpr int kPauseMs = 700;

// The themes offered, "all" first.
const QStringList &themes();

// The pool of a language and length: the base list, the themed list (an
// entry replaces the base entry of the same word, so the word gains its
// theme), then the vocabulary's words of exactly that many letters, hinted
// by their topic's title (topicTitle gives it in the interface language).
QList<Entry> pool(const QString &language, int length, const std::function<QString(const QString &)> &topicTitle);
// The words of a theme, or the whole pool when the theme has fewer than 4
// (or is "all").
QList<Entry> narrowed(const QList<Entry> &pool, const QString &theme);

class Engine {
public:
    struct Hooks {
        std::function<void()> changed;  // something shown changed
        std::function<void()> placed;   // a tile was placed
        std::function<void()> finished; // the tenth word was judged
    };
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}

    void start(QList<Entry> pool, bool hints, Hooks hooks);
    void cancel() { m_play.cancel(); }

    // A tap on a tile not yet picked. Ignored while a judged word is shown.
    bool tap(int tile, qint64 atMs);
    // Picks the first free tile with the target's letter at the next slot;
    // does nothing when no free tile has it.
    bool hint(qint64 atMs);
    // Removes every pick.
    bool clear();
    // A typed letter picks the first free tile with that letter.
    bool type(const QString &letter, qint64 atMs);
    // Takes back the last pick.
    bool backspace();

    bool running() const { return m_play.running(); }
    bool judging() const { return m_judging; }
    int round() const { return m_round; }
    QString target() const { return m_target; }
    QString hintText() const { return m_hint; }
    const QStringList &tiles() const { return m_tiles; }
    const QList<int> &picks() const { return m_picks; }
    QString formed() const;
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    int hintUses() const { return m_hints; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void nextWord();
    void judge(qint64 atMs);
    int freeTileWith(const QString &letter) const;
    bool pick(int tile, qint64 atMs);
    ChoicePlay m_play;
    RandomSource &m_random;
    Hooks m_hooks;
    QList<Entry> m_pool;
    QSet<QString> m_used;
    bool m_hintsOn = true;
    bool m_judging = false;
    int m_round = 0;
    QString m_target, m_hint;
    QStringList m_tiles;
    QList<int> m_picks;
    int m_correct = 0, m_wrong = 0, m_hints = 0, m_wordHints = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::anagram
