#pragma once
// The Simon task's session: difficulty and trial-count rows, and the square
// of the running trial. Answers by the blue (left) and red (right) buttons
// or by the arrow keys and F / J. It reads no preset: a programme's route
// opens its introduction.
#include "components/conflictsession.h"
#include "simonengine.h"

namespace kelvara {

class SimonSession : public kelvara::ConflictSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString color READ color NOTIFY trialChanged)
    Q_PROPERTY(QString position READ position NOTIFY trialChanged)
public:
    explicit SimonSession(QObject *parent = nullptr) : ConflictSession(parent) {}
    QString color() const { return stimulus().section(QLatin1Char('@'), 0, 0); }
    QString position() const { return stimulus().section(QLatin1Char('@'), 1, 1); }
    bool startsOnPreset() const override { return false; }

protected:
    std::unique_ptr<conflict::Engine> makeEngine() override
    {
        return std::make_unique<simon::Engine>(timers(), clock(), random(), onsets());
    }
};

} // namespace kelvara
