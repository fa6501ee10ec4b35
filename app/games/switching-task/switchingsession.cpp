/*
 * Three option rows edit m_settings, and refresh() rebuilds the rows from it, so the rows follow
 * the settings and not the other way round. ready() overwrites the settings with the presets
 * before play. beginPlay() hands them to the engine, whose change callback becomes trialChanged
 * and whose finish callback leads to ended(), where the record, the figures and the trial log go
 * to finish().
 */
#include "switchingsession.h"
#include "core/progressseams.h"

namespace kelvara {

SwitchingSession::SwitchingSession(QObject *parent) : RtSession(parent)
{
    // An unknown id leaves the mode as it was; refresh() still runs, so the row is marked again
    // from the mode kept.
    connect(&m_stims, &OptionModel::chosen, this, [this](const QString &id) {
        if (switching::isStimMode(id))
            m_settings.stimMode = id;
        refresh();
    });
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficultyId(id))
            m_settings.difficulty = id;
        refresh();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        // toInt() gives 0 for text that is not a number, so such an id ends as 5 trials.
        m_settings.trials = std::clamp(id.toInt(), 5, 100);
        refresh();
    });
    refresh();
}

void SwitchingSession::ready()
{
    // Programmes and the assessment open medium with 15 or 20 trials; what
    // the game cannot play gives the default.
    const QString mode = presetStr(QStringLiteral("stimMode"), QStringLiteral("mix"));
    m_settings.stimMode = switching::isStimMode(mode) ? mode : QStringLiteral("mix");
    const QString diff = presetStr(QStringLiteral("diff"), QStringLiteral("medium"));
    // Only the two other levels need a test: "medium" itself and unknown text both come out as
    // medium.
    m_settings.difficulty =
        diff == QLatin1String("easy") || diff == QLatin1String("hard") ? diff : QStringLiteral("medium");
    // A count outside 5 to 100 gives 20 and not the nearest bound, unlike the clamp on the row
    // above.
    m_settings.trials = presetNumIn(QStringLiteral("trials"), 5, 100, 20);
    refresh();
}

void SwitchingSession::refresh()
{
    QList<Option> stims;
    for (const char *m : {"mix", "num2", "num3", "letters"}) {
        const QString id = QString::fromLatin1(m);
        stims.append({id, QStringLiteral("switchMode_") + id, {}, {}, true, false, m_settings.stimMode == id});
    }
    m_stims.setOptions(stims);
    m_difficulties.setOptions(difficultyRow(m_settings.difficulty));
    m_trialCounts.setOptions(countRow({10, 20, 30}, m_settings.trials));
    // The mode, the threshold and the tasks notify through this signal too, so a changed setting
    // needs it even with no trial running.
    emit trialChanged();
}

// The list is indexed by task(), so the order must match the engine's task numbers: with "mix", 0
// judges the number and 1 the letter. The left label must name the answer for which correctLeft is
// true, such as odd, vowel or below the threshold.
QVariantList SwitchingSession::tasks() const
{
    const auto task = [](const char *cue, const QString &left, const QString &right, bool keys, const char *icon,
                         const char *color, bool number) {
        return QVariantMap{{QStringLiteral("cueKey"), QString::fromLatin1(cue)},
                           {keys ? QStringLiteral("leftKey") : QStringLiteral("leftText"), left},
                           {keys ? QStringLiteral("rightKey") : QStringLiteral("rightText"), right},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)},
                           {QStringLiteral("color"), QString::fromLatin1(color)},
                           {QStringLiteral("number"), number}};
    };
    const QString odd = QStringLiteral("switchOdd"), even = QStringLiteral("switchEven");
    const QString vowel = QStringLiteral("switchVowel"), consonant = QStringLiteral("switchConsonant");
    const QString mode = m_settings.stimMode;
    if (mode == QLatin1String("num2") || mode == QLatin1String("num3")) {
        // The labels take the engine's own threshold: "< 500" and "≥ 500" for num3, 50 for num2.
        const QString t = QString::number(threshold());
        return {task("switchCue_parity", odd, even, true, "calculator", "#3b82f6", true),
                task("switchCue_size", QStringLiteral("< ") + t, QStringLiteral("\u2265 ") + t, false, "resize",
                     "#10b981", true)};
    }
    if (mode == QLatin1String("letters"))
        return {task("switchCue_vowel", vowel, consonant, true, "text", "#f59e0b", false),
                task("switchCue_half", QStringLiteral("A\u2013M"), QStringLiteral("N\u2013Z"), false, "swap-horizontal",
                     "#8b5cf6", false)};
    return {task("switchCue_number", odd, even, true, "calculator", "#3b82f6", true),
            task("switchCue_letter", vowel, consonant, true, "text", "#f59e0b", false)};
}

int SwitchingSession::task() const { return m_engine ? m_engine->current().task : 0; }

QString SwitchingSession::numberPart() const
{
    return m_engine && m_settings.stimMode != QLatin1String("letters") ? QString::number(m_engine->current().num)
                                                                       : QString();
}

void SwitchingSession::beginPlay()
{
    // A later play starts the same engine again, so settings must reach it through start().
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void SwitchingSession::ended()
{
    const GameRecord r = m_engine->record();
    // Score and time both use the mean rounded to whole milliseconds: 574.6 becomes 575 and is
    // shown as 0.575 s.
    const double m = roundHalfUp(m_engine->meanRt());
    const rt::TrialEngine *t = m_engine->trials();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"),
                                 rt::speedAccuracyScore(t->hits(), t->errors(), m, 80, 50, 0.05)),
            ResultFigure::time(m / 1000.0), ResultFigure::number(QStringLiteral("errors"), r.errors)},
           t->log());
}

} // namespace kelvara
