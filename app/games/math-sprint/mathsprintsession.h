#pragma once
// Math sprint: as many typed answers as the time allows, with a streak
// bonus and problems that grow every five right answers. Its difficulties
// open by the level ladder.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/mathsprint.h"
#include <optional>

namespace kelvara {

class MathSprintSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *durationOptions READ durationOptions CONSTANT)
    Q_PROPERTY(QString problem READ problemText NOTIFY stateChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY stateChanged)
    Q_PROPERTY(bool accepting READ accepting NOTIFY stateChanged)
    Q_PROPERTY(int correct READ correct NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(int streak READ streak NOTIFY stateChanged)
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    Q_PROPERTY(int shownLevel READ shownLevel NOTIFY stateChanged)
    Q_PROPERTY(double remaining READ remaining NOTIFY stateChanged)
public:
    explicit MathSprintSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *durationOptions() { return &m_durations; }
    QString difficulty() const { return m_difficulty; }
    int duration() const { return m_duration; }
    // "a + b = ?", with × for a product.
    QString problemText() const;
    QString mark() const { return m_engine ? m_engine->mark() : QString(); }
    bool accepting() const { return m_engine && m_engine->running() && m_engine->showing(); }
    int correct() const { return m_engine ? m_engine->correct() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int streak() const { return m_engine ? m_engine->streak() : 0; }
    int score() const { return m_engine ? m_engine->score() : 0; }
    // The level shown from five right answers on: min(correct / 5, 5) + 1.
    int shownLevel() const { return std::min(correct() / 5, 5) + 1; }
    double remaining() const { return m_engine ? m_engine->remaining() : m_duration; }
    const sprint::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void submit(const QString &typed);
    bool demoStep() override;

signals:
    void stateChanged();
    // A timer sound to play: "sndTimerTick" or "sndTimerEnd".
    void sound(const QString &motif);

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 900; }

private:
    void refresh();
    void ended();
    QString m_difficulty = QStringLiteral("easy");
    int m_duration = 60;
    std::optional<sprint::Engine> m_engine;
    OptionModel m_difficulties, m_durations;
};

} // namespace kelvara
