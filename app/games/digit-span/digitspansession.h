#pragma once
// Digit span's session: the direction (backward behind the level gate) and
// start-length rows. The start length and the current length are one
// value: a run leaves it where it ended, and play again starts there.
#include "components/spansession.h"

namespace kelvara {

class DigitSpanSession : public kelvara::SpanSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *directionOptions READ directionOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *lengthOptions READ lengthOptions CONSTANT)
public:
    explicit DigitSpanSession(QObject *parent = nullptr);
    OptionModel *directionOptions() { return &m_directions; }
    OptionModel *lengthOptions() { return &m_lengths; }
    const span::Settings &settings() const { return m_settings; }

protected:
    const span::Settings &spanSettings() const override { return m_settings; }
    void runEnded(const span::Engine &engine) override;
    void ready() override { readDirectionAndLength(4); }

private:
    span::Settings m_settings{span::Kind::Digits, false, 4, 0};
};

} // namespace kelvara
