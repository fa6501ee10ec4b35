#pragma once
// Visual search's session: the difficulty and round-count rows, the board's
// items, and the counts of the play for the screen.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "searchengine.h"
#include <optional>

namespace kelvara {

class SearchSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *roundOptions READ roundOptions CONSTANT)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    Q_PROPERTY(int rounds READ rounds NOTIFY stateChanged)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(int found READ found NOTIFY stateChanged)
    Q_PROPERTY(int targets READ targets NOTIFY stateChanged)
    Q_PROPERTY(QString target READ target NOTIFY stateChanged)
    // "", "right" or "wrong".
    Q_PROPERTY(QString feedback READ feedback NOTIFY stateChanged)
    // Per item: {x, y (fractions of the board), rotation, shape, found}.
    Q_PROPERTY(QVariantList items READ items NOTIFY stateChanged)
    Q_PROPERTY(double roundSeconds READ roundSeconds NOTIFY clockChanged)
public:
    explicit SearchSession(QObject *parent = nullptr);
    bool timesReactions() const override { return true; }

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *roundOptions() { return &m_roundChoices; }
    QString difficulty() const { return m_difficulty; }
    int round() const { return m_engine ? m_engine->round() : 0; }
    int rounds() const { return m_rounds; }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int found() const { return m_engine ? m_engine->found() : 0; }
    int targets() const { return m_engine ? m_engine->targets() : 0; }
    QString target() const { return m_engine ? vsearch::shapeId(m_engine->target()) : QString(); }
    QString feedback() const;
    QVariantList items() const;
    double roundSeconds() const { return m_engine ? m_engine->roundSeconds() : 0; }
    const vsearch::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void tap(int item);
    bool demoStep() override;

signals:
    void stateChanged();
    void clockChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 600; }

private:
    void refreshOptions();
    void ended();
    QString m_difficulty = QStringLiteral("medium");
    int m_rounds = 8;
    std::optional<vsearch::Engine> m_engine;
    OptionModel m_difficulties, m_roundChoices;
};

} // namespace kelvara
