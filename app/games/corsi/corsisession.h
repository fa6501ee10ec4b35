/*
 * Ties the shared span session to Corsi blocks: it owns the settings and hands them to the base
 * class, which fills the rows and reads the route.
 */
#pragma once
// Corsi blocks' session: the direction (backward behind the level gate) and
// start-length rows.
#include "components/spansession.h"

namespace kelvara {

class CorsiSession : public kelvara::SpanSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *directionOptions READ directionOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *lengthOptions READ lengthOptions CONSTANT)
public:
    explicit CorsiSession(QObject *parent = nullptr) : SpanSession(parent)
    {
        // Called in the body because m_settings is built only after the base class.
        useDirectionAndLength(m_settings, {2, 3, 4}, QStringLiteral("forward"), QStringLiteral("backward"));
    }
    OptionModel *directionOptions() { return &m_directions; }
    OptionModel *lengthOptions() { return &m_lengths; }
    const span::Settings &settings() const { return m_settings; }

protected:
    const span::Settings &spanSettings() const override { return m_settings; }
    // 3 is the start length when the route gives none that is valid.
    void ready() override { readDirectionAndLength(3); }

private:
    span::Settings m_settings{span::Kind::Corsi, false, 3, 0};
};

} // namespace kelvara
