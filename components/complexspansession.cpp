#include "complexspansession.h"

namespace kelvara {

ComplexSpanSession::ComplexSpanSession(QObject *parent) : GameSession(parent)
{
    connect(&m_sets, &OptionModel::chosen, this, [this](const QString &id) { setSetSize(id.toInt()); });
    refreshOptions();
}

void ComplexSpanSession::setSetSize(int n)
{
    m_setSize = std::clamp(n, cspan::kMinSet, cspan::kMaxSet);
    refreshOptions();
}

void ComplexSpanSession::refreshOptions()
{
    QList<Option> sets;
    for (int n = cspan::kMinSet; n <= cspan::kMaxSet; ++n)
        sets.append({QString::number(n), {}, QString::number(n), {}, true, false, m_setSize == n});
    m_sets.setOptions(sets);
    emit runChanged();
}

} // namespace kelvara
