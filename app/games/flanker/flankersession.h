#pragma once
// The flanker task's session: difficulty and trial-count rows, and the
// arrow row of the running trial. Answers by the two buttons or by the
// arrow keys and F / J.
#include "components/conflictsession.h"
#include "flankerengine.h"

namespace kelvara {

class FlankerSession : public kelvara::ConflictSession {
    Q_OBJECT
    QML_ELEMENT
    // The row as shown: '<', '>' or '-' for each of the five places.
    Q_PROPERTY(QString row READ row NOTIFY trialChanged)
public:
    explicit FlankerSession(QObject *parent = nullptr) : ConflictSession(parent) {}
    QString row() const { return stimulus(); }

protected:
    std::unique_ptr<conflict::Engine> makeEngine() override
    {
        return std::make_unique<flanker::Engine>(timers(), clock(), random(), onsets());
    }
};

} // namespace kelvara
