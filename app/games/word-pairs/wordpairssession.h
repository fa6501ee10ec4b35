#pragma once
// Word pairs: study a list of pairs (random words of the interface
// language, or vocabulary words with their translation) on a running
// clock, then link each left word with its right word; every wrong link
// costs 15 seconds.
#include "components/studysession.h"

namespace kelvara {

class WordPairsSession : public kelvara::StudySession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *targetOptions READ targetOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *countOptions READ countOptions CONSTANT)
    Q_PROPERTY(bool translation READ translation NOTIFY optionsChanged)
    Q_PROPERTY(QString baseName READ baseName NOTIFY optionsChanged)
    Q_PROPERTY(QString targetName READ targetName NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList pairs READ pairList NOTIFY boardChanged)
    Q_PROPERTY(QVariantList leftWords READ leftWords NOTIFY boardChanged)
    Q_PROPERTY(QVariantList rightWords READ rightWords NOTIFY boardChanged)
public:
    explicit WordPairsSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *targetOptions() { return &m_targets; }
    OptionModel *countOptions() { return &m_counts; }
    bool translation() const { return m_translation; }
    QString baseName() const;
    QString targetName() const;
    QString target() const;
    int pairCount() const { return m_count; }
    // The pairs to study: {left, right}.
    QVariantList pairList() const;
    // The two columns of the reconstruction: {text, matched, selected}.
    QVariantList leftWords() const;
    QVariantList rightWords() const;
    const memorise::PairsCheck &board() const { return m_check; }

    Q_INVOKABLE void selectLeft(int index);
    Q_INVOKABLE void selectRight(int index);
    int errors() const override { return m_check.errors(); }
    int done() const override { return m_check.matched(); }
    int total() const override { return int(m_pairs.size()); }

signals:
    void optionsChanged();
    // A left word and a right word were linked wrongly.
    void wrongLink(int left, int right);

protected:
    void ready() override;
    void buildMaterial() override;
    void beginReconstruction() override;
    void demoChoice() override;
    void saveResult(double studySeconds, double totalSeconds) override;

private:
    void refresh();
    void judged(memorise::PairsCheck::Outcome outcome, int left, int right);
    bool m_translation = false;
    int m_count = 10;
    QString m_target;
    QList<memorise::Pair> m_pairs;
    memorise::PairsCheck m_check;
    OptionModel m_modes, m_targets, m_counts;
};

} // namespace kelvara
