#pragma once
// Counter: pick cells of a digit grid that add up to the target, ten
// rounds against the clock.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "counterengine.h"
#include <optional>

namespace kelvara {

class CounterSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *sizeOptions READ sizeOptions CONSTANT)
    Q_PROPERTY(int size READ size NOTIFY stateChanged)
    Q_PROPERTY(int target READ target NOTIFY stateChanged)
    Q_PROPERTY(int sum READ sum NOTIFY stateChanged)
    Q_PROPERTY(bool solved READ solved NOTIFY stateChanged)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    Q_PROPERTY(int rounds READ rounds CONSTANT)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY stateChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
public:
    explicit CounterSession(QObject *parent = nullptr);

    OptionModel *sizeOptions() { return &m_sizes; }
    int size() const { return m_size; }
    int target() const { return m_engine ? m_engine->round().target : 0; }
    int sum() const { return m_engine ? m_engine->sum() : 0; }
    bool solved() const { return m_engine && m_engine->solved(); }
    int round() const { return m_engine ? m_engine->roundNumber() : 0; }
    int rounds() const { return counter::kRounds; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    // {value, selected} per cell.
    QVariantList cells() const;
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    const counter::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }
    bool startsOnPreset() const override { return false; }

    Q_INVOKABLE void tap(int cell);
    bool demoStep() override;

signals:
    void stateChanged();
    void elapsedChanged();

protected:
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 500; }

private:
    void refresh();
    void ended();
    int m_size = 3;
    std::optional<counter::Engine> m_engine;
    OptionModel m_sizes;
};

} // namespace kelvara
