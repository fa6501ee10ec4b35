#pragma once
// One option row of a configuration page: its choices as a list model
// (id, label key or label, icon, enabled, locked, selected). A press on a
// choice comes back as chosen(id); the session decides what it changes.
#include <QAbstractListModel>
#include <QQmlEngine>

namespace kelvara {

struct Option {
    QString id;
    QString labelKey; // translation key; its text comes first
    // shown as it is, after the key's text when both are set
    QString label;
    QString icon;
    bool enabled = true;
    bool locked = false;
    bool selected = false;
    bool operator==(const Option &) const = default;
};

// The easy / medium / hard row (labels by their keys) with `current` chosen.
QList<Option> difficultyRow(const QString &current);
bool isDifficultyId(const QString &id);
// The target languages of a vocabulary game: every interface language but
// the base, by its own name, with the one the game would use chosen.
QList<Option> targetLanguageRow(const QString &base, const QString &target);
// A row of counts shown as numbers (followed by a unit, such as the
// seconds' "s") with `current` chosen.
QList<Option> countRow(const QList<int> &counts, int current, const QString &unit = {});

class OptionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Option rows belong to a game session.")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, LabelKeyRole, LabelRole, IconRole, EnabledRole, LockedRole, SelectedRole };

    explicit OptionModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the choices; rows that stay the same are left alone, so a
    // change of one choice redraws one button.
    void setOptions(const QList<Option> &options);
    const QList<Option> &options() const { return m_options; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    // A press on a choice: ignored when it is not enabled.
    Q_INVOKABLE void choose(const QString &id);

signals:
    void chosen(const QString &id);
    void shownChanged();

private:
    QList<Option> m_options;
    bool m_shown = true;
};

} // namespace kelvara
