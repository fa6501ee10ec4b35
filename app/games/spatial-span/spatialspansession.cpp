/*
 * Turns choices in the grid and start-length rows into clamped settings, then refills both rows so
 * that the mark follows the stored value.
 */
#include "spatialspansession.h"

namespace kelvara {

SpatialSpanSession::SpatialSpanSession(QObject *parent) : SpanSession(parent)
{
    connect(&m_grids, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is not a number converts to 0 and so becomes 3, while "7" becomes 5.
        m_settings.grid = std::clamp(id.toInt(), 3, 5);
        refreshOptions();
    });
    connect(&m_startLengths, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.startLength = std::clamp(id.toInt(), 2, 4);
        refreshOptions();
    });
    refreshOptions();
}

void SpatialSpanSession::refreshOptions()
{
    QList<Option> grids;
    for (int n : {3, 4, 5})
        grids.append({QString::number(n), {}, QStringLiteral("%1×%1").arg(n), {}, true, false, m_settings.grid == n});
    m_grids.setOptions(grids);
    m_startLengths.setOptions(countRow({2, 3, 4}, m_settings.startLength));
    // Sent after both rows are set, so a listener finds them up to date.
    emit runChanged();
}

} // namespace kelvara
