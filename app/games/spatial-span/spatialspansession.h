#pragma once
// Spatial span's session: the grid-size and start-length rows. Always
// backward; it reads no preset and never starts by itself.
#include "components/spansession.h"

namespace kelvara {

class SpatialSpanSession : public kelvara::SpanSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *gridOptions READ gridOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *lengthOptions READ lengthOptions CONSTANT)
    Q_PROPERTY(int grid READ grid NOTIFY runChanged)
public:
    explicit SpatialSpanSession(QObject *parent = nullptr);
    OptionModel *gridOptions() { return &m_grids; }
    OptionModel *lengthOptions() { return &m_startLengths; }
    int grid() const { return m_settings.grid; }
    const span::Settings &settings() const { return m_settings; }
    bool startsOnPreset() const override { return false; }

protected:
    const span::Settings &spanSettings() const override { return m_settings; }

private:
    void refreshOptions();
    span::Settings m_settings{span::Kind::Spatial, true, 2, 4};
    OptionModel m_grids, m_startLengths;
};

} // namespace kelvara
