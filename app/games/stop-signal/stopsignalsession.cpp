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
    refresh();
}

void StopSignalSession::refresh()
{
    fillDifficultyOptions(m_difficulties);
    fillTrialOptions(m_trialCounts, {10, 20, 30});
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
