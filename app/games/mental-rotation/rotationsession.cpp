/*
 * Connects the rotation engine to the game session: choices and presets in, problems and a stored
 * record out. The option rows set the difficulty and trial count, beginPlay() builds an engine
 * from them, and answers pass through to it until its finished callback reaches ended(), which
 * stores the result. Option rows are rebuilt from the member values after each choice, so those
 * values decide what is shown as selected.
 */
#include "rotationsession.h"
#include "core/i18n.h"

namespace kelvara {

using namespace mrot;

namespace {
const QList<int> kTrialChoices{5, 10, 15};

QList<int> flat(const Figure &f)
{
    QList<int> out;
    for (const Cube &c : f)
        out << c.x << c.y << c.z;
    return out;
}
} // namespace

RotationSession::RotationSession(QObject *parent) : GameSession(parent)
{
    // A locked or unknown level leaves the setting alone, but the rows are still rebuilt so that
    // they show the level in force.
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficulty(id) && !isLevelLocked(id))
            m_difficulty = id;
        refreshOptions();
    });
    connect(&m_trialChoices, &OptionModel::chosen, this, [this](const QString &id) {
        if (kTrialChoices.contains(id.toInt()))
            m_trials = id.toInt();
        refreshOptions();
    });
    // The chosen level may have become locked, in which case easy takes its place. Presets keep
    // their level even if it is locked.
    connect(this, &GameSession::levelsChanged, this, [this] {
        if (!isPreset() && isLevelLocked(m_difficulty))
            m_difficulty = QStringLiteral("easy");
        refreshOptions();
    });
    refreshOptions();
}

void RotationSession::ready()
{
    // Presets off the rows play easy and 10 trials (0 trials would leave
    // an accuracy of 100 · h / 0).
    const QString d = presetStr(QStringLiteral("diff"), QStringLiteral("easy"));
    m_difficulty = isDifficulty(d) ? d : QStringLiteral("easy");
    const int n = presetNum(QStringLiteral("trials"), 10);
    m_trials = kTrialChoices.contains(n) ? n : 10;
    loadLevels();
    refreshOptions();
}

void RotationSession::refreshOptions()
{
    // "Easy (4–5 cubes · 1D)" in the interface language.
    const Dictionaries &dict = Dictionaries::builtIn();
    const QString lang = language();
    // Qualified because mrot has an Option of its own, and the using directive makes the bare name
    // ambiguous.
    QList<kelvara::Option> rows;
    for (const char *id : {"easy", "medium", "hard"}) {
        const Difficulty &d = mrot::difficulty(QLatin1String(id));
        const bool locked = isLevelLocked(d.id);
        // The dimension in the label is the number of turning axes: medium turns about x and y, so
        // it reads 2D.
        const QString label = dict.format(lang, QStringLiteral("mrDifficultyOption"),
                                          {{QStringLiteral("name"), dict.text(lang, d.id)},
                                           {QStringLiteral("min"), d.minCubes},
                                           {QStringLiteral("max"), d.maxCubes},
                                           {QStringLiteral("axes"), int(d.axes.size())}});
        rows.append({d.id, {}, label, {}, !locked, locked, d.id == m_difficulty});
    }
    m_difficulties.setOptions(rows);
    m_trialChoices.setOptions(countRow(kTrialChoices, m_trials));
    emit stateChanged();
}

// Empty until a first play has created the engine.
QList<int> RotationSession::base() const { return m_engine ? flat(m_engine->problem().base) : QList<int>(); }

QVariantList RotationSession::options() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (const mrot::Option &o : m_engine->problem().options)
        out.append(QVariantMap{{QStringLiteral("cubes"), QVariant::fromValue(flat(o.shape))},
                               {QStringLiteral("match"), o.match},
                               {QStringLiteral("mirror"), o.mirror}});
    return out;
}

// Each play gets a new engine in place of the last one, so no counts or feedback carry over.
void RotationSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_difficulty, m_trials, [this] { emit stateChanged(); }, [this] { ended(); });
    startClockTicks([this] { emit clockChanged(); });
}

// Cancelling the engine drops its pending feedback wait, so ended() isn't reached and no record is
// stored.
void RotationSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void RotationSession::answer(int option)
{
    // The engine makes the finer checks, such as refusing a press during the feedback, and its
    // result isn't needed here.
    if (phase() == Playing && m_engine)
        m_engine->answer(option, responseTimeMs());
}

// Plays one right answer by the same path as a player's. It returns false while feedback is
// showing, so the caller has to let that time pass before the next step.
bool RotationSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_engine->feedbackOption() >= 0)
        return false;
    answer(m_engine->problem().correct);
    return true;
}

// Runs when the feedback of the last trial is over, so the elapsed time includes that wait. With 9
// hits, 1 error and 50.2 s the score is 900 − 30 − 50 = 820.
void RotationSession::ended()
{
    stopClockTicks();
    emit stateChanged();
    const mrot::Engine &e = *m_engine;
    double mean = 0;
    for (const Answer &a : e.rightAnswers())
        mean += a.rtMs;
    // A play without a right answer has no times to average and stores 0.
    mean = e.rightAnswers().isEmpty() ? 0 : mean / double(e.rightAnswers().size());
    GameRecord r;
    r.score = score(e.hits(), e.errors(), e.elapsedSeconds());
    r.timeSeconds = e.elapsedSeconds();
    r.difficulty = m_difficulty;
    r.mode = QStringLiteral("%1t-3D").arg(e.trials());
    r.errors = e.errors();
    // The accuracy below divides by the engine's trial count, which start() keeps at 1 or more: 4
    // hits of 5 give 80.
    r.details = QJsonObject{{QStringLiteral("hits"), e.hits()},
                            {QStringLiteral("errors"), e.errors()},
                            {QStringLiteral("trials"), e.trials()},
                            {QStringLiteral("mean_rt"), qint64(std::llround(mean))},
                            {QStringLiteral("angle_response_slope"), slope(e.rightAnswers())},
                            {QStringLiteral("accuracy"), 100.0 * e.hits() / e.trials()},
                            {QStringLiteral("version"), QStringLiteral("3D")}};
    finish(r, ResultFigure::scoreTimeErrors(r), e.log());
}

} // namespace kelvara
