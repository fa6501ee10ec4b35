/*
 * Connects the engine to the screen. Presets and option rows fill the settings, which the engine
 * takes when a play begins; taps and drags then go to it with their response time, and each
 * accepted one makes the screen read the board again. When the engine reports the end, its record
 * and move log are handed on to be saved. The engine does not exist until the session is ready or
 * a play begins, so the getters allow for its absence.
 */
#include "londonsession.h"
#include "core/format.h"

namespace kelvara {

namespace {
QVariantList lettersOf(const pegs::Pegs &pegs)
{
    QVariantList out;
    for (const auto &peg : pegs) {
        QVariantList balls;
        for (int b : peg)
            balls.append(QString(QLatin1Char(london::kBalls[b])));
        // Wrapped in a QVariant because appending the list itself would splice its balls into the
        // outer list and lose the borders between pegs.
        out.append(QVariant(balls));
    }
    return out;
}
} // namespace

LondonSession::LondonSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficultyId(id))
            m_settings.difficulty = id;
        refresh();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is no number converts to 0 and so becomes 3.
        m_settings.trials = std::clamp(id.toInt(), 3, 12);
        refresh();
    });
    refresh();
}

void LondonSession::ready()
{
    m_engine.emplace(timers(), clock(), random());
    // Programmes open it with their own count of problems; what cannot be
    // played gives the default.
    const QString diff = presetStr(QStringLiteral("diff"), QStringLiteral("medium"));
    m_settings.difficulty = isDifficultyId(diff) ? diff : QStringLiteral("medium");
    // Unlike the option row, which clamps, a count out of range gives the default here: 999
    // becomes 5, not 12.
    m_settings.trials = presetNumIn(QStringLiteral("trials"), 3, 12, london::kDefaultTrials);
    refresh();
}

void LondonSession::refresh()
{
    m_difficulties.setOptions(difficultyRow(m_settings.difficulty));
    m_trialCounts.setOptions(countRow({3, 5, 8}, m_settings.trials));
    emit boardChanged();
}

QVariantList LondonSession::goal() const
{
    // Before a play the screen gets three empty pegs.
    return m_engine && phase() != Config ? lettersOf(m_engine->problem().goal) : lettersOf({});
}

QVariantList LondonSession::pegs() const
{
    return m_engine && phase() != Config ? lettersOf(m_engine->pegs()) : lettersOf({});
}

QString LondonSession::elapsedText() const { return m_engine ? formatTime(m_engine->elapsedSeconds()) : QString(); }

void LondonSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_settings, [this] { emit boardChanged(); }, [this] { ended(); });
    // Sent once start has returned, when the first problem is in place.
    emit boardChanged();
    emit elapsedChanged();
    // The clock has its own signal, so the board is not read again ten times a second.
    timers().repeat(100, [this] { emit elapsedChanged(); });
}

void LondonSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void LondonSession::tap(int peg)
{
    if (phase() == Playing)
        handle(m_engine->tap(peg, responseTimeMs()), peg);
}

void LondonSession::drop(int from, int to)
{
    if (phase() != Playing || m_engine->feedback())
        return;
    // A drag is replayed as taps, so it is logged and scored by the same rules as tapping.
    handle(pegs::dragByTaps(*m_engine, from, to, responseTimeMs()), to);
    // An ignored drag leaves handle without a signal; this one still has the board read again.
    emit boardChanged();
}

void LondonSession::handle(pegs::Tap tap, int peg)
{
    if (tap == pegs::Tap::Ignored)
        return;
    // The peg is the destination, the one without room.
    if (tap == pegs::Tap::Refused)
        emit refused(peg);
    emit boardChanged();
}

void LondonSession::ended()
{
    emit boardChanged();
    emit elapsedChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

bool LondonSession::demoStep()
{
    if (phase() != Playing || m_engine->feedback())
        return false;
    // The search starts from the pegs as they stand, so the demo can go on from any position. Each
    // call makes one tap, and a whole move takes two.
    const pegs::Search s =
        pegs::shortest(m_engine->pegs(), m_engine->problem().goal, london::legal, london::kMaxSearchDepth);
    if (!s.first)
        return false;
    tap(pegs::nextTap(m_engine->selected(), *s.first));
    return true;
}

} // namespace kelvara
