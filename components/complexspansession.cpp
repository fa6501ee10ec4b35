/*
 * Keeps the chosen set size within its limits and rebuilds the option row to match each change.
 */
#include "complexspansession.h"

namespace kelvara {

ComplexSpanSession::ComplexSpanSession(QObject *parent) : GameSession(parent)
{
    connect(&m_sets, &OptionModel::chosen, this, [this](const QString &id) { setSetSize(id.toInt()); });
    refreshOptions();
}

void ComplexSpanSession::setSetSize(int n)
{
    // An id that is not a number arrives as 0 and is clamped too.
    m_setSize = std::clamp(n, cspan::kMinSet, cspan::kMaxSet);
    refreshOptions();
}

void ComplexSpanSession::refreshOptions()
{
    m_sets.setOptions(countRow({3, 4, 5, 6}, m_setSize));
    emit runChanged();
}

} // namespace kelvara
