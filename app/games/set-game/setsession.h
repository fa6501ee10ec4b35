#pragma once
// Triples' session: the round count, the board and the selection for the
// screen, and the breakdown of a wrong triple.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "setengine.h"
#include <optional>

namespace kelvara {

class SetSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *roundOptions READ roundOptions CONSTANT)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    Q_PROPERTY(int rounds READ rounds NOTIFY stateChanged)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    // Per card: {shape, fill, colour, count (1–3), selected}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY stateChanged)
    // "", "right" or "wrong".
    Q_PROPERTY(QString feedback READ feedback NOTIFY stateChanged)
    // Shape, colour, fill, count: whether each held in the wrong triple.
    Q_PROPERTY(QList<bool> breakdown READ breakdown NOTIFY stateChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY clockChanged)
public:
    explicit SetSession(QObject *parent = nullptr);

    OptionModel *roundOptions() { return &m_roundChoices; }
    int round() const { return m_engine ? m_engine->round() : 0; }
    int rounds() const { return m_engine ? m_engine->rounds() : m_rounds; }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    QVariantList cards() const;
    QString feedback() const;
    QList<bool> breakdown() const;
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    const triples::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void tap(int card);
    bool demoStep() override;

signals:
    void stateChanged();
    void clockChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 700; }

private:
    void refreshOptions();
    void ended();
    int m_rounds = 6;
    std::optional<triples::Engine> m_engine;
    OptionModel m_roundChoices;
};

} // namespace kelvara
