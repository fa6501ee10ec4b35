#include "optionmodel.h"
#include "core/i18n.h"
#include "data/vocabulary.h"

namespace kelvara {

QList<Option> difficultyRow(const QString &current)
{
    QList<Option> out;
    for (const char *d : {"easy", "medium", "hard"}) {
        const QString id = QString::fromLatin1(d);
        out.append({id, id, {}, {}, true, false, current == id});
    }
    return out;
}

bool isDifficultyId(const QString &id)
{
    return id == QLatin1String("easy") || id == QLatin1String("medium") || id == QLatin1String("hard");
}

QList<Option> targetLanguageRow(const QString &base, const QString &target)
{
    const QString used = data::vocabulary::targetFor(base, target);
    QList<Option> out;
    for (const Language &l : languages())
        if (l.code != base)
            out.append({l.code, {}, l.name, {}, true, false, l.code == used});
    return out;
}

QList<Option> countRow(const QList<int> &counts, int current, const QString &unit)
{
    QList<Option> out;
    for (int n : counts)
        out.append({QString::number(n), {}, QString::number(n) + unit, {}, true, false, current == n});
    return out;
}

int OptionModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_options.size()); }

QVariant OptionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_options.size())
        return {};
    const Option &o = m_options.at(index.row());
    switch (role) {
    case IdRole:
        return o.id;
    case LabelKeyRole:
        return o.labelKey;
    case LabelRole:
        return o.label;
    case IconRole:
        return o.icon;
    case EnabledRole:
        return o.enabled;
    case LockedRole:
        return o.locked;
    case SelectedRole:
        return o.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> OptionModel::roleNames() const
{
    return {{IdRole, "optionId"},       {LabelKeyRole, "labelKey"}, {LabelRole, "label"},      {IconRole, "glyph"},
            {EnabledRole, "available"}, {LockedRole, "locked"},     {SelectedRole, "selected"}};
}

void OptionModel::setOptions(const QList<Option> &options)
{
    bool sameRows = options.size() == m_options.size();
    for (qsizetype i = 0; sameRows && i < options.size(); ++i)
        sameRows = options[i].id == m_options[i].id;
    if (!sameRows) {
        beginResetModel();
        m_options = options;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i] == m_options[i])
            continue;
        m_options[i] = options[i];
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

void OptionModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void OptionModel::choose(const QString &id)
{
    for (const Option &o : std::as_const(m_options))
        if (o.id == id) {
            if (o.enabled)
                emit chosen(id);
            return;
        }
}

} // namespace kelvara
