#include "stopsignalsession.h"
#include "core/progressseams.h"

namespace kelvara {

StopSignalSession::StopSignalSession(QObject *parent) : InhibitionSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (inhibition::isDifficulty(id))
            m_settings.difficulty = id;
        refresh();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = std::clamp(id.toInt(), 5, 100);
        refresh();
    });
    connect(&m_ssdModes, &OptionModel::chosen, this, [this](const QString &id) {
        if (id == inhibition::ssdModeText(inhibition::SsdMode::Tracking))
            m_settings.ssdMode = inhibition::SsdMode::Tracking;
        else if (id == inhibition::ssdModeText(inhibition::SsdMode::Fixed))
            m_settings.ssdMode = inhibition::SsdMode::Fixed;
        refresh();
    });
    refresh();
}

void StopSignalSession::ready()
{
    // Any other value keeps the fixed delay.
    const QString ssd = presetStr(QStringLiteral("ssd"));
    m_settings.ssdMode = ssd == inhibition::ssdModeText(inhibition::SsdMode::Tracking) ? inhibition::SsdMode::Tracking
                                                                                       : inhibition::SsdMode::Fixed;
    refresh();
}

void StopSignalSession::refresh()
{
    fillDifficultyOptions(m_difficulties);
    fillTrialOptions(m_trialCounts, {10, 20, 30});
    using inhibition::SsdMode;
    QList<Option> modes;
    for (SsdMode mode : {SsdMode::Fixed, SsdMode::Tracking}) {
        Option o;
        o.id = inhibition::ssdModeText(mode);
        o.labelKey = mode == SsdMode::Fixed ? QStringLiteral("ssdFixed") : QStringLiteral("ssdTracking");
        o.selected = m_settings.ssdMode == mode;
        modes << o;
    }
    m_ssdModes.setOptions(modes);
}

QList<ResultFigure> StopSignalSession::figures(const GameRecord &r) const
{
    const double m = roundHalfUp(engine()->meanHitMs());
    const auto &t = engine()->tallies();
    return {ResultFigure::number(
                QStringLiteral("yourScore"),
                std::max(0.0, roundHalfUp(50.0 * t.hits + 100.0 * t.correctRejections - 60.0 * r.errors - 0.1 * m))),
            ResultFigure::time(m / 1000.0), ResultFigure::number(QStringLiteral("errors"), r.errors)};
}

} // namespace kelvara
