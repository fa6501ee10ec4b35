/*
 * Runs a play of the sort level by level on one engine. beginPlay() fixes the starting level and
 * deals it; tap(), drop(), shuffle() and demoStep() then pass moves to the engine, which answers
 * through the callbacks given in dealLevel(). When the shelves are empty the engine calls
 * cleared(), which saves the level and either ends a preset play or shows the banner and deals the
 * next level. A non-zero m_banner blocks moves between levels.
 */
#include "goodssession.h"

namespace kelvara {

using namespace goods;

GoodsSession::GoodsSession(QObject *parent) : GameSession(parent) {}

void GoodsSession::ready()
{
    // A preset plays level 1 with the default set.
    m_set = sets().first().key;
    m_level = 1;
    emit settingsChanged();
}

QVariantList GoodsSession::goodsSets() const
{
    const QStringList urls = pictures();
    QVariantList out;
    for (const GoodsSet &s : sets()) {
        QStringList previews;
        for (int i = 0; i < std::min<qsizetype>(4, s.pool.size()); ++i)
            previews.append(urls.value(s.pool[i]));
        out.append(QVariantMap{{QStringLiteral("key"), s.key},
                               {QStringLiteral("nameKey"), s.nameKey},
                               {QStringLiteral("icon"), s.icon},
                               {QStringLiteral("previews"), previews},
                               {QStringLiteral("selected"), s.key == m_set}});
    }
    return out;
}

// The pool's size matters as well as the level: level 8 has 7 kinds with eight goods but 6 with
// six.
int GoodsSession::levelKinds() const { return levelShape(m_level, int(setByKey(m_set).pool.size())).kinds; }
int GoodsSession::levelFilled() const { return levelShape(m_level, int(setByKey(m_set).pool.size())).filled; }

QStringList GoodsSession::pictures() const
{
    QStringList urls;
    for (int i = 0; i < kPictures; ++i)
        urls.append(QStringLiteral("qrc:/images/goods/good%1.svg").arg(i));
    return urls;
}

QVariantList GoodsSession::cells() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (const QList<int> &c : m_engine->cells()) {
        QVariantList goods;
        for (int g : c)
            goods.append(g);
        // The QVariant wrapper keeps each cell a list of its own; appending the bare list would
        // join its goods to the outer one.
        out.append(QVariant(goods));
    }
    return out;
}

void GoodsSession::chooseSet(const QString &key)
{
    // Each deal reads m_set, so a change during play would switch the goods at the next level.
    if (phase() == Playing)
        return;
    // Storing the key of the set found, not the argument, keeps m_set valid: an unknown key
    // becomes "drinks".
    m_set = setByKey(key).key;
    emit settingsChanged();
}

void GoodsSession::resetLevel()
{
    if (phase() == Playing)
        return;
    m_level = 1;
    emit settingsChanged();
}

void GoodsSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers());
    m_total = 0;
    m_banner = 0;
    // m_playLevel is the level on the shelves, m_level the one the options offer; they differ
    // while the banner shows.
    m_playLevel = m_level;
    dealLevel();
}

void GoodsSession::dealLevel()
{
    // Zero lets moves through again after a banner.
    m_banner = 0;
    // While this is true score() leaves out the engine's points, so it must be false for the new
    // level's points to show.
    m_banked = false;
    m_levelStartMs = clock().nowMs();
    m_engine->start(
        goods::dealLevel(setByKey(m_set).pool, m_playLevel, random()), [this] { emit stateChanged(); },
        [this](int cells) { emit vanished(cells, kVanishPoints * cells); }, [this] { cleared(); });
}

// Saves nothing: cleared levels were saved as they ended, and m_level still holds the level
// reached.
void GoodsSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    m_banner = 0;
}

void GoodsSession::tap(int cell, int pos)
{
    if (phase() != Playing || !m_engine || m_banner)
        return;
    // A tap may only select or deselect. Comparing both counts before and after limits moved() to
    // a real move that vanished nothing; a vanishing is reported by vanished() instead.
    const int moves = m_engine->moves();
    const int points = m_engine->vanishPoints();
    m_engine->tap(cell, pos);
    if (m_engine->moves() > moves && m_engine->vanishPoints() == points)
        emit moved();
}

void GoodsSession::drop(int cell, int pos, int to)
{
    if (phase() != Playing || !m_engine || m_banner)
        return;
    const int points = m_engine->vanishPoints();
    if (m_engine->move(cell, pos, to) && m_engine->vanishPoints() == points)
        emit moved();
}

// Not counted as a move, but it can bring three alike together, which vanish and score as usual.
void GoodsSession::shuffle()
{
    if (phase() == Playing && m_engine && !m_banner)
        m_engine->shuffle(random());
}

bool GoodsSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_banner || !m_engine->running() || m_engine->clearing())
        return false;
    // Fill a cell holding one kind only; else start one in an empty cell.
    // Every kind is on the board three times, so this always ends.
    const Cells &cells = m_engine->cells();
    // Look for a cell with room whose goods are all alike, such as {2, 2}. With {1, 1, 2}, {2, 2,
    // 1} and an empty cell there is none, so the first 1 goes to the empty cell, which is the
    // target of the next step.
    int target = -1;
    for (int c = 0; c < kCells && target < 0; ++c)
        if (!cells[c].isEmpty() && cells[c].size() < kCellSize && cells[c].count(cells[c].first()) == cells[c].size())
            target = c;
    int good = -1;
    if (target >= 0) {
        good = cells[target].first();
    } else {
        target = int(std::find_if(cells.begin(), cells.end(), [](const QList<int> &c) { return c.isEmpty(); })
                     - cells.begin());
        if (target >= kCells)
            return false;
    }
    // With good still -1 the first good found outside the target is taken, whatever its kind.
    for (int c = 0; c < kCells; ++c) {
        if (c == target)
            continue;
        for (int p = 0; p < cells[c].size(); ++p)
            if (good < 0 || cells[c][p] == good) {
                drop(c, p, target);
                return true;
            }
    }
    return false;
}

void GoodsSession::cleared()
{
    const Engine &e = *m_engine;
    // The level's own points: what vanished in it and the clearing bonus.
    // The play's running total goes in the details, so that no level is
    // paid twice.
    const int points = e.vanishPoints() + clearPoints(e.moves());
    m_total += points;
    // Set together with the total: score() now returns m_total alone, and the vanished points just
    // added aren't counted a second time.
    m_banked = true;
    GameRecord r;
    r.score = points;
    r.timeSeconds = double(clock().nowMs() - m_levelStartMs) / 1000.0;
    r.difficulty = difficultyFor(m_playLevel);
    r.mode = QStringLiteral("lvl%1").arg(m_playLevel);
    r.errors = 0;
    r.details = QJsonObject{{QStringLiteral("moves"), e.moves()},
                            {QStringLiteral("level"), m_playLevel},
                            {QStringLiteral("total"), m_total}};
    emit levelCleared(m_playLevel);
    if (isPreset()) {
        finish(r, ResultFigure::scoreTimeErrors(r));
        return;
    }
    saveStage(r);
    // The banner names the level cleared; the next is dealt after it, and
    // is where the options start if the play is left now.
    m_banner = m_playLevel;
    // m_playLevel stays on the cleared level until the timer fires, so the screen and the banner
    // agree.
    m_level = m_playLevel + 1;
    emit settingsChanged();
    emit stateChanged();
    timers().singleShot(1400, [this] {
        // The play may have ended during the 1400 ms; then no further level is dealt.
        if (phase() != Playing || !m_engine)
            return;
        ++m_playLevel;
        dealLevel();
    });
}

} // namespace kelvara
