/*
 * Connects the spot-the-difference engine to the screen and to the stored record. ready() takes
 * the pictures and the number of differences from the profile and the preset; beginPlay() then
 * builds an engine with that number. Taps, real or from demoStep(), go through tap() into the
 * engine, which reports back by callbacks: one makes the screen read the scenes again, the other
 * leads to ended() and the record.
 */
#include "spotsession.h"
#include "core/activeprofile.h"

namespace kelvara {

using namespace spot;

namespace {
const QList<int> kCounts{2, 3, 4, 5};
} // namespace

SpotSession::SpotSession(QObject *parent) : GameSession(parent)
{
    connect(&m_counts, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is no number converts to 0, which is not in the row, so m_k keeps its value.
        if (kCounts.contains(id.toInt()))
            m_k = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void SpotSession::ready()
{
    const ActiveProfile *p = services().profile;
    // Without a profile, or without an id in it, the theme is looked up with an empty id.
    m_pictures = pictures::pictureUrls(pictures::themeForProfile(p && p->profileId ? *p->profileId : QString()).id);
    // A count off the row (0 or more than there are pictures would leave
    // a round that never ends) plays 3.
    const int k = presetNum(QStringLiteral("diffCount"), 3);
    m_k = kCounts.contains(k) ? k : 3;
    refreshOptions();
}

void SpotSession::refreshOptions()
{
    m_counts.setOptions(countRow(kCounts, m_k));
    // `differences` reads m_k, so a new count has to be announced even while no engine exists.
    emit stateChanged();
}

QVariantList SpotSession::scene(const QList<Item> &items, bool lower) const
{
    QVariantList out;
    for (int i = 0; i < items.size(); ++i) {
        const Item &it = items[i];
        // Only the lower scene marks finds. The engine is read just for that scene, so a caller
        // passing `lower` must have one.
        out.append(QVariantMap{{QStringLiteral("picture"), it.picture},
                               {QStringLiteral("x"), it.at.x()},
                               {QStringLiteral("y"), it.at.y()},
                               {QStringLiteral("size"), it.size},
                               {QStringLiteral("rotation"), it.rotation},
                               {QStringLiteral("found"), lower && m_engine->found().contains(i)}});
    }
    return out;
}

QVariantList SpotSession::upper() const { return m_engine ? scene(m_engine->current().upper, false) : QVariantList(); }
QVariantList SpotSession::lower() const { return m_engine ? scene(m_engine->current().lower, true) : QVariantList(); }

void SpotSession::beginPlay()
{
    // Replaces the engine of an earlier play, so no round, find or log carries over. It has to
    // exist before start(), whose first change report makes the screen read it.
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_k, [this] { emit stateChanged(); }, [this] { ended(); });
}

void SpotSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void SpotSession::tap(double x, double y)
{
    // Taps outside play are dropped before the engine sees them.
    if (phase() == Playing && m_engine)
        m_engine->tap(QPointF(x, y), responseTimeMs());
}

bool SpotSession::demoStep()
{
    if (phase() != Playing || !m_engine)
        return false;
    const Round &r = m_engine->current();
    for (int i : r.changed)
        if (!m_engine->found().contains(i)) {
            // Taps the picture's own centre, one difference per call.
            tap(r.lower[i].at.x(), r.lower[i].at.y());
            return true;
        }
    // Every difference is found: nothing to tap until the next round is shown.
    return false;
}

void SpotSession::ended()
{
    emit stateChanged();
    GameRecord r;
    // Not clamped: the card shows the figure stored.
    r.score = 50 * m_engine->hits() - 10 * m_engine->errors();
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = QStringLiteral("%1 diffs").arg(m_k);
    // The 8 here is kRounds written out, so the two have to change together.
    r.mode = QStringLiteral("8t");
    r.errors = m_engine->errors();
    r.details = QJsonObject{{QStringLiteral("hits"), m_engine->hits()},
                            {QStringLiteral("errors"), m_engine->errors()},
                            {QStringLiteral("diff_count"), m_k},
                            {QStringLiteral("trials"), kRounds}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
