#pragma once
// Mnemonics: study an ordered list of words or two-digit numbers on a
// running clock, then tap the shuffled items in the order of study; every
// wrong tap costs 15 seconds.
#include "components/studysession.h"

namespace kelvara {

class MnemonicsSession : public kelvara::StudySession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *countOptions READ countOptions CONSTANT)
    Q_PROPERTY(bool numbers READ numbers NOTIFY optionsChanged)
    Q_PROPERTY(int count READ count NOTIFY optionsChanged)
    Q_PROPERTY(QStringList items READ items NOTIFY boardChanged)
    Q_PROPERTY(QVariantList shuffled READ shuffled NOTIFY boardChanged)
    Q_PROPERTY(int columns READ columns NOTIFY boardChanged)
public:
    explicit MnemonicsSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *countOptions() { return &m_counts; }
    bool numbers() const { return m_numbers; }
    int count() const { return m_count; }
    const QStringList &items() const { return m_items; }
    // The items of the reconstruction: {text, pick} (pick 0: not yet).
    QVariantList shuffled() const;
    // Two columns for words and up to 10 numbers, 3 for 20, 4 for 30.
    int columns() const;
    const memorise::OrderCheck &board() const { return m_check; }

    Q_INVOKABLE void pick(int index);
    int errors() const override { return m_check.errors(); }
    int done() const override { return m_check.picked(); }
    int total() const override { return int(m_items.size()); }

signals:
    void optionsChanged();
    // A tap took an item out of order.
    void wrongPick(int index);

protected:
    void ready() override;
    void buildMaterial() override;
    void beginReconstruction() override;
    void demoChoice() override;
    void saveResult(double studySeconds, double totalSeconds) override;

private:
    void refresh();
    bool m_numbers = false;
    int m_count = 10;
    QStringList m_items;
    memorise::OrderCheck m_check;
    OptionModel m_modes, m_counts;
};

} // namespace kelvara
