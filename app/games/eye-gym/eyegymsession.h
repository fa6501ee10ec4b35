#pragma once
// Eye gymnastics' session: the duration, speed and mode choices, the
// programme's clock, and the stage's dot read at every frame.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "eyegymengine.h"

namespace kelvara {

class EyeGymSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *durationOptions READ durationOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *speedOptions READ speedOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(int stepNumber READ stepNumber NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY stepChanged)
    Q_PROPERTY(QString instructionKey READ instructionKey NOTIFY stepChanged)
    // What the stage shows: "dot", "focus" or "palming".
    Q_PROPERTY(QString stage READ stage NOTIFY stepChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY clockChanged)
    Q_PROPERTY(int stepRemainingSeconds READ stepRemainingSeconds NOTIFY clockChanged)
    Q_PROPERTY(int totalSeconds READ totalSeconds NOTIFY stepChanged)
public:
    explicit EyeGymSession(QObject *parent = nullptr);

    OptionModel *durationOptions() { return &m_durations; }
    OptionModel *speedOptions() { return &m_speeds; }
    OptionModel *modeOptions() { return &m_modes; }
    const eyegym::Settings &settings() const { return m_settings; }

    int stepNumber() const { return m_position.step + 1; }
    int stepCount() const { return int(m_plan.size()); }
    QString instructionKey() const;
    QString stage() const;
    int remainingSeconds() const;
    int stepRemainingSeconds() const;
    int totalSeconds() const { return eyegym::totalSeconds(m_plan); }
    // Seconds into the programme now (T once it is over).
    double elapsed() const;

    // The stage at this moment, for one frame: {x, y, size, shown,
    // progress} on a stage of the given size.
    Q_INVOKABLE QVariantMap frame(double width, double height) const;

    // The close button stops the programme; nothing is kept.
    bool restartable() const override { return false; }

signals:
    void stepChanged();
    void clockChanged();

protected:
    void beginPlay() override;
    void abandonPlay() override;
    // Nothing to do but follow the dot: a demonstration waits a second at
    // a time.
    int demoPaceMs() const override { return 1000; }

private:
    void refreshOptions();
    void tick();
    void ended();
    eyegym::Settings m_settings;
    QList<eyegym::PlannedStep> m_plan;
    eyegym::Position m_position;
    qint64 m_startMs = 0;
    MonotonicClock *m_clock = nullptr;
    bool m_running = false;
    bool m_done = false; // the programme ran to its end
    OptionModel m_durations, m_speeds, m_modes;
};

} // namespace kelvara
