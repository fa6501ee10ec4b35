/*
 * Exposes a symbol-digit run to QML as properties that share one change signal, so any engine
 * change makes the bindings read again. The engine exists from the first play on; until then the
 * getters return empty or zero values, and the time left is the chosen duration.
 */
#pragma once
// Symbol–digit coding: the key, the symbol shown and the keypad; right
// answers per minute.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "sdmtengine.h"
#include <optional>

namespace kelvara {

class SdmtSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *durationOptions READ durationOptions CONSTANT)
    Q_PROPERTY(QStringList symbols READ symbols CONSTANT)
    Q_PROPERTY(QVariantList key READ key NOTIFY stateChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY stateChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY stateChanged)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY stateChanged)
public:
    explicit SdmtSession(QObject *parent = nullptr);

    OptionModel *durationOptions() { return &m_durations; }
    QStringList symbols() const { return sdmt::symbols(); }
    QVariantList key() const;
    QString symbol() const;
    QString mark() const { return m_engine ? m_engine->mark() : QString(); }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int remaining() const { return m_engine ? m_engine->remaining() : m_duration; }
    int duration() const { return m_duration; }
    // Null before the first play. The next play replaces the engine, so don't keep the pointer
    // across plays.
    const sdmt::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void answer(int digit);
    bool demoStep() override;

signals:
    void stateChanged();
    void sound(const QString &motif);

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    // Longer than the engine's 200 ms mark, so a demo step at this pace finds the next symbol
    // ready.
    int demoPaceMs() const override { return 1800; }

private:
    void refresh();
    void ended();
    // Read when a play begins; the running engine keeps its own copy.
    int m_duration = 60;
    // Stays after the run ends, which keeps hits and errors readable.
    std::optional<sdmt::Engine> m_engine;
    OptionModel m_durations;
};

} // namespace kelvara
