#pragma once
// The balloon task's session: the difficulty and balloon-count rows, the
// balloon, the bank and the burst risk for the screen to draw, and pumps
// and cash-ins by button or key. It reads no route parameters: a play
// always begins at the introduction.
#include "bartengine.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include <optional>

namespace kelvara {

class BartSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *balloonOptions READ balloonOptions CONSTANT)
    Q_PROPERTY(int balloons READ balloons NOTIFY progressChanged)
    Q_PROPERTY(int balloon READ balloon NOTIFY progressChanged)
    Q_PROPERTY(int bank READ bank NOTIFY progressChanged)
    Q_PROPERTY(int pending READ pending NOTIFY progressChanged)
    Q_PROPERTY(int pumps READ pumps NOTIFY progressChanged)
    Q_PROPERTY(int poppedCount READ poppedCount NOTIFY progressChanged)
    Q_PROPERTY(double adjustedAverage READ adjustedAverage NOTIFY progressChanged)
    Q_PROPERTY(bool popped READ popped NOTIFY progressChanged)
    // "", "pop" or "cash" while a balloon's end is shown.
    Q_PROPERTY(QString feedback READ feedback NOTIFY progressChanged)
    Q_PROPERTY(double risk READ risk NOTIFY progressChanged)
public:
    explicit BartSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *balloonOptions() { return &m_balloonCounts; }
    const bart::Settings &settings() const { return m_settings; }
    int balloons() const { return m_settings.balloons; }
    int balloon() const { return m_engine ? m_engine->balloon() : 1; }
    int bank() const { return m_engine ? m_engine->bank() : 0; }
    int pending() const { return m_engine ? m_engine->pending() : 0; }
    int pumps() const { return m_engine ? m_engine->pumps() : 0; }
    int poppedCount() const { return m_engine ? m_engine->poppedCount() : 0; }
    double adjustedAverage() const { return m_engine ? m_engine->adjustedAveragePumps() : 0; }
    bool popped() const { return m_engine && m_engine->popped(); }
    QString feedback() const;
    double risk() const { return m_engine ? m_engine->risk() : 0; }
    bool startsOnPreset() const override { return false; }
    const bart::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void pump();
    Q_INVOKABLE void cash();
    bool demoStep() override;

signals:
    void progressChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 260; }

private:
    void refresh();
    void ended();
    bart::Settings m_settings;
    std::optional<bart::Engine> m_engine;
    OptionModel m_difficulties, m_balloonCounts;
};

} // namespace kelvara
