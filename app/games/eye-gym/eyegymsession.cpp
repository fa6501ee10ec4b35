/*
 * Turns a timed programme of steps into what the screen reads. The three option rows write into
 * m_settings and, while no play runs, rebuild m_plan; beginPlay() rebuilds it once more, notes the
 * start time and arms a timer for the end. Everything about time is derived from the clock through
 * elapsed(), so a late tick shifts no result: ticks only move m_position and announce changes.
 * ended() freezes the time at the total and hands the record to finish(), while abandonPlay() goes
 * back to the start without one.
 */
#include "eyegymsession.h"
#include <cmath>

namespace kelvara {

using namespace eyegym;

namespace {
struct Choice {
    const char *id; // the label key too
    double value;
};
const Choice kDurations[] = {{"eye1min", 0.4}, {"eye3min", 1.0}, {"eye5min", 1.7}};
const Choice kSpeeds[] = {{"eyeSlow", 0.7}, {"eyeNorm", 1.0}, {"eyeFast", 1.4}};
struct ModeChoice {
    const char *id;
    Mode mode;
};
const ModeChoice kModes[] = {{"eyeModeFull", Mode::Full},
                             {"eyeModePursuit", Mode::Pursuit},
                             {"eyeModeFocus", Mode::Focus},
                             {"eyeModeRelax", Mode::Relax}};

// Works for both row types because each has an `id`; `selected` receives the whole row and decides
// which option is marked.
template <class Row, class Pick> QList<Option> optionRow(const Row &rows, Pick selected)
{
    QList<Option> out;
    for (const auto &r : rows)
        out.append({QString::fromLatin1(r.id), QString::fromLatin1(r.id), {}, {}, true, false, selected(r)});
    return out;
}
} // namespace

EyeGymSession::EyeGymSession(QObject *parent) : GameSession(parent)
{
    connect(&m_durations, &OptionModel::chosen, this, [this](const QString &id) {
        // An id that matches no row leaves the setting as it was; the row is rebuilt either way.
        for (const Choice &c : kDurations)
            if (id == QLatin1String(c.id))
                m_settings.scale = c.value;
        refreshOptions();
    });
    connect(&m_speeds, &OptionModel::chosen, this, [this](const QString &id) {
        for (const Choice &c : kSpeeds)
            if (id == QLatin1String(c.id))
                m_settings.speed = c.value;
        refreshOptions();
    });
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        for (const ModeChoice &c : kModes)
            if (id == QLatin1String(c.id))
                m_settings.mode = c.mode;
        refreshOptions();
    });
    refreshOptions();
}

void EyeGymSession::refreshOptions()
{
    // Comparing doubles exactly works here because a chosen value is copied from the same table,
    // never computed.
    m_durations.setOptions(optionRow(kDurations, [this](const Choice &c) { return c.value == m_settings.scale; }));
    m_speeds.setOptions(optionRow(kSpeeds, [this](const Choice &c) { return c.value == m_settings.speed; }));
    m_modes.setOptions(optionRow(kModes, [this](const ModeChoice &c) { return c.mode == m_settings.mode; }));
    // During play the plan must stay, since m_position indexes it and the end timer was armed with
    // its length.
    if (!m_running) {
        m_plan = programme(m_settings);
        // The new plan can be shorter: step 7 of the full programme would lie outside the single
        // step of Relax.
        m_position = {};
        emit stepChanged();
    }
}

double EyeGymSession::elapsed() const
{
    // Outside play the time is 0, or the total once the programme has run out. The cap covers a
    // read after the last moment: 72.4 s into a 72 s plan gives 72.
    const double total = totalSeconds();
    if (!m_running || !m_clock)
        return m_done ? total : 0.0;
    return std::min(total, double(m_clock->nowMs() - m_startMs) / 1000.0);
}

QString EyeGymSession::instructionKey() const
{
    // Uses the step of the last tick, not the clock, so the text changes together with
    // stepChanged.
    return m_plan.isEmpty() ? QString() : m_plan[m_position.step].step.instructionKey;
}

QString EyeGymSession::stage() const
{
    if (m_plan.isEmpty())
        return QStringLiteral("dot");
    switch (m_plan[m_position.step].step.pattern) {
    case Pattern::Focus:
        return QStringLiteral("focus");
    case Pattern::Palming:
        return QStringLiteral("palming");
    default:
        return QStringLiteral("dot");
    }
}

// Rounds up, so 149.5 s left reads 150 and 0 appears only at the end. The 1e-9 keeps a rounding
// error just above a whole number from adding a second.
int EyeGymSession::remainingSeconds() const { return int(std::ceil(totalSeconds() - elapsed() - 1e-9)); }

int EyeGymSession::stepRemainingSeconds() const
{
    if (m_plan.isEmpty())
        return 0;
    // Located afresh from the clock, so the value is right even between two ticks.
    const Position p = locate(m_plan, elapsed());
    return int(std::ceil(m_plan[p.step].seconds - p.secondsIn - 1e-9));
}

QVariantMap EyeGymSession::frame(double width, double height) const
{
    if (m_plan.isEmpty())
        return {};
    const double t = elapsed();
    const Position p = locate(m_plan, t);
    // dotAt() takes the progress within the step; the "progress" returned below is that of the
    // whole programme.
    const Dot d = dotAt(m_plan[p.step].step.pattern, p.progress, p.secondsIn, m_settings.speed, width, height);
    return {{QStringLiteral("x"), d.x},
            {QStringLiteral("y"), d.y},
            {QStringLiteral("size"), d.size},
            {QStringLiteral("shown"), d.shown},
            {QStringLiteral("progress"), totalSeconds() > 0 ? t / totalSeconds() : 0.0}};
}

void EyeGymSession::beginPlay()
{
    m_plan = programme(m_settings);
    m_position = {};
    m_clock = &clock();
    // Start time and clock are set before m_running, because elapsed() relies on both once it is
    // true.
    m_startMs = m_clock->nowMs();
    m_running = true;
    m_done = false;
    // The programme ends at T exactly; the texts follow a running clock.
    timers().singleShot(totalSeconds() * 1000, [this] { ended(); });
    startClockTicks([this] { tick(); });
    emit stepChanged();
    emit clockChanged();
}

void EyeGymSession::tick()
{
    const Position p = locate(m_plan, elapsed());
    // Compared before m_position is overwritten; stepChanged is then sent only when the step
    // differs, clockChanged on each tick.
    const bool stepMoved = p.step != m_position.step;
    m_position = p;
    if (stepMoved)
        emit stepChanged();
    emit clockChanged();
}

void EyeGymSession::abandonPlay()
{
    stopClockTicks();
    m_running = false;
    // With both flags false elapsed() returns 0, so the full time shows again.
    m_done = false;
    m_position = {};
    emit stepChanged();
}

void EyeGymSession::ended()
{
    stopClockTicks();
    m_running = false;
    // Set before the signals below, so whoever reads the time on them gets the total and 0 s left.
    m_done = true;
    const int total = totalSeconds();
    // The last tick may lie before the end; this moves to the last step at full progress.
    m_position = locate(m_plan, total);
    GameRecord r;
    r.score = total;
    r.timeSeconds = total;
    // The ~1 min programme is stored under 3min as well.
    r.difficulty = m_settings.scale == 1.7 ? QStringLiteral("5min") : QStringLiteral("3min");
    r.mode = QStringLiteral("%1steps").arg(m_plan.size());
    r.errors = 0;
    r.details = QJsonObject{{QStringLiteral("duration_sec"), total}, {QStringLiteral("steps"), int(m_plan.size())}};
    finish(r, {ResultFigure::time(total), ResultFigure::number(QStringLiteral("eyeStepsDone"), m_plan.size())});
    emit stepChanged();
    emit clockChanged();
}

} // namespace kelvara
