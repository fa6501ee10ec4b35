/*
 * Runs a word puzzle of ten rounds: pool() and narrowed() prepare the words, and Engine deals each
 * one as shuffled tiles. Taps, typed letters and hints all end in pick(), which calls judge() once
 * every tile is placed. judge() logs the row and schedules nextWord() after a pause, during which
 * m_judging blocks input. start() has to come first, as it fills the pool and hands the hooks to
 * m_play.
 */
#include "anagram.h"
#include "data/vocabulary.h"

namespace kelvara::anagram {

const QStringList &themes()
{
    static const QStringList list{QStringLiteral("all"),    QStringLiteral("animals"), QStringLiteral("food"),
                                  QStringLiteral("nature"), QStringLiteral("home"),    QStringLiteral("transport")};
    return list;
}

namespace {
bool lettersOnly(const QString &word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

QList<Entry> pool(const QString &language, int length, const std::function<QString(const QString &)> &topicTitle)
{
    QList<Entry> out;
    QHash<QString, qsizetype> at; // lower-cased word → its place in out
    // The first entry of a word fixes its place in out; with replace set, a later one overwrites
    // it there, so the indexes in the map stay valid. Words are compared without case.
    const auto add = [&](const Entry &e, bool replace) {
        if (e.word.size() != length)
            return;
        const QString key = e.word.toLower();
        const auto it = at.constFind(key);
        if (it == at.constEnd()) {
            at.insert(key, out.size());
            out.append(e);
        } else if (replace) {
            out[*it] = e;
        }
    };
    for (const Entry &e : data::anagrams::base(language, length))
        add(e, false);
    for (const Entry &e : data::anagrams::themed(language, length))
        add(e, true);
    for (const auto &v : data::vocabulary::entries()) {
        const QString w = v.word(language);
        if (lettersOnly(w))
            add({w, topicTitle ? topicTitle(v.topic) : QString(), {}}, false);
    }
    return out;
}

QList<Entry> narrowed(const QList<Entry> &pool, const QString &theme)
{
    QList<Entry> out;
    for (const Entry &e : pool)
        if (e.theme == theme)
            out.append(e);
    return out.size() >= 4 ? out : pool;
}

void Engine::start(QList<Entry> pool, bool hints, Hooks hooks)
{
    m_pool = std::move(pool);
    m_hintsOn = hints;
    m_hooks = std::move(hooks);
    m_used.clear();
    m_correct = m_wrong = m_hints = 0;
    m_round = 0;
    m_log.clear();
    m_play.start(m_hooks.changed, m_hooks.finished);
    // An empty pool ends the run here at once, through nextWord().
    nextWord();
}

void Engine::nextWord()
{
    if (m_round >= kRounds || m_pool.isEmpty()) {
        m_judging = false;
        m_play.end();
        return;
    }
    ++m_round;
    QList<const Entry *> open;
    for (const Entry &e : std::as_const(m_pool))
        if (!m_used.contains(e.word.toLower()))
            open.append(&e);
    // A pool smaller than the run starts over: with 4 words, round 5 finds none open and clears
    // m_used, so the words may come again.
    if (open.isEmpty()) {
        m_used.clear();
        for (const Entry &e : std::as_const(m_pool))
            open.append(&e);
    }
    // open points into m_pool, so the pool must not change before e is last used.
    const Entry *e = open[m_random.index(int(open.size()))];
    m_used.insert(e->word.toLower());
    m_target = e->word.toUpper();
    m_hint = m_hintsOn ? e->hint : QString();
    // Reshuffled (five shuffles at most) while the tiles spell the word.
    for (int k = 0; k < 5; ++k) {
        m_tiles.clear();
        for (QChar c : std::as_const(m_target))
            m_tiles.append(QString(c));
        m_random.shuffle(m_tiles);
        // A word of one repeated letter never differs from its shuffle, hence the limit on tries.
        if (m_tiles.join(QString()) != m_target)
            break;
    }
    m_picks.clear();
    m_wordHints = 0;
    m_judging = false;
    m_play.ready();
    m_play.changed();
}

QString Engine::formed() const
{
    QString s;
    for (int i : m_picks)
        s += m_tiles[i];
    return s;
}

bool Engine::pick(int tile, qint64 atMs)
{
    if (!m_play.running() || m_judging || tile < 0 || tile >= m_tiles.size() || m_picks.contains(tile))
        return false;
    m_picks.append(tile);
    if (m_hooks.placed)
        m_hooks.placed();
    // Judged on the last tile, right or wrong; until then clear() and backspace() can still take
    // picks back.
    if (m_picks.size() == m_tiles.size())
        judge(atMs);
    m_play.changed();
    return true;
}

bool Engine::tap(int tile, qint64 atMs) { return pick(tile, atMs); }

int Engine::freeTileWith(const QString &letter) const
{
    for (int i = 0; i < m_tiles.size(); ++i)
        if (!m_picks.contains(i) && m_tiles[i] == letter)
            return i;
    return -1;
}

bool Engine::hint(qint64 atMs)
{
    if (!m_play.running() || m_judging || !m_hintsOn || m_picks.size() >= m_target.size())
        return false;
    // The wanted tile may already sit in a wrong slot: with target CAT and C, T picked, the third
    // slot needs T, none is free, and no hint is counted.
    const int tile = freeTileWith(QString(m_target[m_picks.size()]));
    if (tile < 0)
        return false;
    // Counted before pick(), because the pick may complete the word and judge() writes m_wordHints
    // into the row.
    ++m_hints;
    ++m_wordHints;
    return pick(tile, atMs);
}

bool Engine::type(const QString &letter, qint64 atMs)
{
    if (letter.size() != 1 || !letter[0].isLetter())
        return false;
    // With no matching tile, freeTileWith() gives -1, which pick() refuses. Tiles are upper case,
    // so the letter is raised first.
    return pick(freeTileWith(letter.toUpper()), atMs);
}

bool Engine::clear()
{
    if (!m_play.running() || m_judging || m_picks.isEmpty())
        return false;
    m_picks.clear();
    m_play.changed();
    return true;
}

bool Engine::backspace()
{
    if (!m_play.running() || m_judging || m_picks.isEmpty())
        return false;
    m_picks.removeLast();
    m_play.changed();
    return true;
}

void Engine::judge(qint64 atMs)
{
    // Exact letters, so a repeated letter may come from either tile.
    const bool right = formed() == m_target;
    (right ? m_correct : m_wrong) += 1;
    m_judging = true;
    rt::TrialRow row;
    row.trial = m_round;
    row.stimulus = m_tiles.join(QString());
    row.correctResponse = m_target;
    row.response = formed();
    row.correct = right;
    if (m_wordHints > 0)
        row.outcome = QStringLiteral("hints=%1").arg(m_wordHints);
    m_play.stamp(row, atMs);
    m_log.append(row);
    // No input counts until the next word: the judged word stays shown.
    m_play.after(kPauseMs, [this] { nextWord(); });
}

} // namespace kelvara::anagram
