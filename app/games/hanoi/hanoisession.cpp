/*
 * Connects the screen to the Hanoi engine. The disc option sets m_discs, which the engine takes up
 * when beginPlay() starts it. Taps, drags and demonstration steps all reach the engine, and their
 * results go through handle(), which signals the screen and finishes the play once the puzzle is
 * solved.
 */
#include "hanoisession.h"
#include "core/format.h"

namespace kelvara {

HanoiSession::HanoiSession(QObject *parent) : GameSession(parent)
{
    connect(&m_discOptions, &OptionModel::chosen, this, [this](const QString &id) {
        // An id that isn't a number converts to 0 and so becomes the minimum, 3.
        m_discs = std::clamp(id.toInt(), hanoi::kMinDiscs, hanoi::kMaxDiscs);
        // The row is built again so that it matches the new count.
        m_discOptions.setOptions(countRow({3, 4, 5, 6}, m_discs));
        emit boardChanged();
    });
    m_discOptions.setOptions(countRow({3, 4, 5, 6}, m_discs));
}

void HanoiSession::ready()
{
    m_engine.emplace(clock());
    m_discs = presetNumIn(QStringLiteral("discs"), hanoi::kMinDiscs, hanoi::kMaxDiscs, hanoi::kDefaultDiscs);
    m_discOptions.setOptions(countRow({3, 4, 5, 6}, m_discs));
    emit boardChanged();
}

int HanoiSession::discHue() const
{
    static const QHash<QString, int> hues{
        {QStringLiteral("chess"), 42},  {QStringLiteral("tavrel"), 45},   {QStringLiteral("free"), 40},
        {QStringLiteral("nzt48"), 270}, {QStringLiteral("seniors"), 265}, {QStringLiteral("polyglot"), 232},
        {QStringLiteral("women"), 330}, {QStringLiteral("kids"), 145},    {QStringLiteral("drivers"), 22},
        {QStringLiteral("execs"), 175}, {QStringLiteral("students"), 30}, {QStringLiteral("velnora"), 200},
    };
    const ActiveProfile *p = services().profile;
    // 215 serves both when there is no profile and when its id isn't in the table.
    return p && p->profileId ? hues.value(*p->profileId, 215) : 215;
}

QVariantList HanoiSession::pegs() const
{
    QVariantList out;
    // Three empty pegs stand in until a puzzle runs, so the list has three entries even then. A
    // solved board stays visible although the engine has stopped.
    if (!m_engine || !m_engine->running() && !m_engine->solved())
        return {QVariantList(), QVariantList(), QVariantList()};
    for (const auto &peg : m_engine->pegs()) {
        QVariantList discs;
        for (int d : peg)
            discs.append(d);
        out.append(QVariant(discs));
    }
    return out;
}

QString HanoiSession::elapsedText() const { return m_engine ? formatTime(m_engine->elapsedSeconds()) : QString(); }

void HanoiSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(clock());
    m_engine->start(m_discs);
    emit boardChanged();
    emit elapsedChanged();
    // The elapsed text has no signal from the engine, so it is refreshed ten times a second.
    timers().repeat(100, [this] { emit elapsedChanged(); });
}

void HanoiSession::tap(int peg)
{
    if (phase() == Playing)
        handle(m_engine->tap(peg, responseTimeMs()), peg);
}

void HanoiSession::drop(int from, int to)
{
    if (phase() != Playing)
        return;
    handle(pegs::dragByTaps(*m_engine, from, to, responseTimeMs()), to);
    // handle() is silent on an ignored drag; this signal makes the screen read the pegs again in
    // that case too.
    emit boardChanged();
}

void HanoiSession::handle(pegs::Tap tap, int peg)
{
    using Tap = pegs::Tap;
    if (tap == Tap::Ignored)
        return;
    emit boardChanged();
    if (tap == Tap::Refused)
        emit refused(peg);
    if (tap != Tap::Solved)
        return;
    // Shows the final time without waiting for the next 100 ms tick.
    emit elapsedChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

bool HanoiSession::demoStep()
{
    if (phase() != Playing)
        return false;
    // Solved afresh from the current pegs at every step, so it can take over from any arrangement.
    // Each step is one tap, so a move takes two: the source, then the target.
    const pegs::Search s = hanoi::solve(m_engine->pegs(), m_engine->discs());
    if (!s.first)
        return false;
    tap(pegs::nextTap(m_engine->selected(), *s.first));
    return true;
}

} // namespace kelvara
