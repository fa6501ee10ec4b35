#include "spatialspansession.h"

namespace kelvara {

SpatialSpanSession::SpatialSpanSession(QObject *parent) : SpanSession(parent)
{
    connect(&m_grids, &OptionModel::chosen, this, [this](const QString &id) {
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
    QList<Option> lengths;
    for (int n : {2, 3, 4})
        lengths.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.startLength == n});
    m_startLengths.setOptions(lengths);
    emit runChanged();
}

} // namespace kelvara
