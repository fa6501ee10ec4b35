/*
 * Offers the game to QML as properties over an engine that exists only from the first play on.
 * Getters fall back to zero or an empty list until then, so the screen can bind before a game
 * starts. Whatever varies during play shares one signal, and input comes back through tap().
 */
#pragma once
// Spot the difference's session: the differences-per-round row, the
// profile's pictures, and the two scenes of the round for the screen.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/picturethemes.h"
#include "spotengine.h"
#include <optional>

namespace kelvara {

class SpotSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *countOptions READ countOptions CONSTANT)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    Q_PROPERTY(int rounds READ rounds CONSTANT)
    Q_PROPERTY(int differences READ differences NOTIFY stateChanged)
    Q_PROPERTY(int foundCount READ foundCount NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    // Per picture: {picture, x, y, size, rotation, found}; plan coordinates.
    Q_PROPERTY(QVariantList upper READ upper NOTIFY stateChanged)
    Q_PROPERTY(QVariantList lower READ lower NOTIFY stateChanged)
    Q_PROPERTY(QStringList pictures READ pictures CONSTANT)
    Q_PROPERTY(double planWidth READ planWidth CONSTANT)
    Q_PROPERTY(double planHeight READ planHeight CONSTANT)
public:
    explicit SpotSession(QObject *parent = nullptr);

    OptionModel *countOptions() { return &m_counts; }
    // 0 before the first play; the engine counts rounds from 1.
    int round() const { return m_engine ? m_engine->round() : 0; }
    int rounds() const { return spot::kRounds; }
    int differences() const { return m_k; }
    int foundCount() const { return m_engine ? int(m_engine->found().size()) : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    QVariantList upper() const;
    QVariantList lower() const;
    // Declared CONSTANT, so a list changed after QML has read it would not reach the binding.
    QStringList pictures() const { return m_pictures; }
    double planWidth() const { return spot::kSceneWidth; }
    double planHeight() const { return spot::kSceneHeight; }
    // Null before the first play. The pointer is into m_engine, so fetch it again after each
    // beginPlay().
    const spot::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // A tap on the lower scene, in plan coordinates.
    Q_INVOKABLE void tap(double x, double y);
    bool demoStep() override;

signals:
    // Sent for finds, errors, new rounds and count changes alike; each time both scenes are built
    // anew when read.
    void stateChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    // Longer than the 600 ms pause after a round's last find.
    int demoPaceMs() const override { return 700; }

private:
    QVariantList scene(const QList<spot::Item> &items, bool lower) const;
    void refreshOptions();
    void ended();
    int m_k = 3;
    QStringList m_pictures;
    // Stays filled after a game ends, so ended() and the screen can still read its figures.
    std::optional<spot::Engine> m_engine;
    OptionModel m_counts;
};

} // namespace kelvara
