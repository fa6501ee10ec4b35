/*
 * Runs a game of triples for the screen: it settles the round count, makes a new engine for each
 * play, turns the board and feedback into values the view can read, and stores the result. Taps
 * pass to the engine, which answers through two callbacks, one emitting stateChanged() and the
 * other calling ended(). Before the first beginPlay() there is no engine, so the getters return
 * empty values.
 */
#include "setsession.h"

namespace kelvara {

using namespace triples;

namespace {
const QList<int> kRoundChoices{3, 6, 10};
} // namespace

SetSession::SetSession(QObject *parent) : GameSession(parent)
{
    connect(&m_roundChoices, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is not a number converts to 0, which is not in the row and so is refused. The
        // row is rebuilt either way, so its mark agrees with m_rounds.
        if (kRoundChoices.contains(id.toInt()))
            m_rounds = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void SetSession::ready()
{
    const int n = presetNum(QStringLiteral("trials"), 6);
    m_rounds = kRoundChoices.contains(n) ? n : 6;
    refreshOptions();
}

void SetSession::refreshOptions()
{
    m_roundChoices.setOptions(countRow(kRoundChoices, m_rounds));
    emit stateChanged();
}

QVariantList SetSession::cards() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    const QList<Card> &board = m_engine->board();
    for (int i = 0; i < board.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("shape"), board[i].shape},
                               {QStringLiteral("fill"), board[i].fill},
                               {QStringLiteral("colour"), board[i].colour},
                               {QStringLiteral("count"), board[i].count + 1},
                               {QStringLiteral("selected"), m_engine->selection().contains(i)}});
    return out;
}

QString SetSession::feedback() const
{
    if (!m_engine)
        return {};
    switch (m_engine->feedback()) {
    case Engine::Feedback::Right:
        return QStringLiteral("right");
    case Engine::Feedback::Wrong:
        return QStringLiteral("wrong");
    case Engine::Feedback::None:
        break;
    }
    return {};
}

QList<bool> SetSession::breakdown() const
{
    if (!m_engine)
        return {};
    const auto &b = m_engine->lastBreakdown();
    return {b[0], b[1], b[2], b[3]};
}

void SetSession::beginPlay()
{
    // emplace() destroys the engine of an earlier play first, so nothing carries over from it.
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_rounds, [this] { emit stateChanged(); }, [this] { ended(); });
    startClockTicks([this] { emit clockChanged(); });
}

void SetSession::abandonPlay()
{
    // The engine is cancelled but kept, so the getters still show its last board.
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void SetSession::tap(int card)
{
    if (phase() == Playing && m_engine)
        m_engine->tap(card, responseTimeMs());
}

bool SetSession::demoStep()
{
    // During feedback the engine would refuse the tap, so the step reports that nothing was done.
    if (phase() != Playing || !m_engine || m_engine->feedback() != Engine::Feedback::None)
        return false;
    // The board stays the same within a round, so each step finds the same triple and the steps
    // lead to it. With triple 1, 4, 7 and cards 2 and 4 selected, they let go of 2, then take 1,
    // then 7.
    const auto triple = findTriple(m_engine->board());
    if (!triple)
        return false;
    // Let go of any card not in the triple, then take the next of it.
    for (int i : m_engine->selection())
        if (std::find(triple->begin(), triple->end(), i) == triple->end()) {
            // The tap changes the very list being looped over, so the loop must be left at once.
            tap(i);
            return true;
        }
    for (int i : *triple)
        if (!m_engine->selection().contains(i)) {
            tap(i);
            return true;
        }
    return false;
}

void SetSession::ended()
{
    stopClockTicks();
    emit stateChanged();
    const Engine &e = *m_engine;
    GameRecord r;
    r.score = score(e.hits(), e.errors(), e.elapsedSeconds());
    r.timeSeconds = e.elapsedSeconds();
    r.difficulty = QStringLiteral("medium");
    // The round count is the only setting that varies, and it goes into the mode: 6 rounds give
    // "6t".
    r.mode = QStringLiteral("%1t").arg(e.rounds());
    r.errors = e.errors();
    r.details = QJsonObject{{QStringLiteral("hits"), e.hits()},
                            {QStringLiteral("errors"), e.errors()},
                            {QStringLiteral("trials"), e.rounds()}};
    finish(r, ResultFigure::scoreTimeErrors(r), e.log());
}

} // namespace kelvara
