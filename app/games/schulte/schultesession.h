#pragma once
// The Schulte table's session: its option rows, the grid as a board model
// and the play, for the screen to draw.
#include "components/boardmodel.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "schulteengine.h"
#include <optional>

namespace kelvara {

class SchulteSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *scriptOptions READ scriptOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *directionOptions READ directionOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *sizeOptions READ sizeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::BoardModel *board READ board CONSTANT)
    Q_PROPERTY(int gridSize READ gridSize NOTIFY gridChanged)
    Q_PROPERTY(QString target READ target NOTIFY progressChanged)
    Q_PROPERTY(int errors READ errors NOTIFY progressChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
public:
    explicit SchulteSession(QObject *parent = nullptr);

    OptionModel *typeOptions() { return &m_type; }
    OptionModel *scriptOptions() { return &m_script; }
    OptionModel *directionOptions() { return &m_direction; }
    OptionModel *sizeOptions() { return &m_size; }
    OptionModel *modeOptions() { return &m_mode; }
    BoardModel *board() { return &m_board; }

    int gridSize() const { return m_engine ? m_engine->size() : 0; }
    QString target() const { return m_engine ? m_engine->currentTarget() : QString(); }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    QString elapsedText() const;

    const schulte::Settings &settings() const { return m_settings; }
    // The engine, once the session has its services.
    const schulte::Engine &engine() const { return *m_engine; }

    // A tap on a cell of the grid.
    Q_INVOKABLE void tap(int index);
    bool demoStep() override;

    // The colours of colour mode, by palette index.
    static const char *const kPalette[schulte::kPaletteSize];

signals:
    void gridChanged();
    void progressChanged();
    void elapsedChanged();

protected:
    void ready() override;
    void beginPlay() override;

private:
    void change(schulte::Settings s);
    void refreshOptions();
    schulte::Settings m_settings;
    std::optional<schulte::Engine> m_engine; // built once the services are there
    OptionModel m_type, m_script, m_direction, m_size, m_mode;
    BoardModel m_board;
};

} // namespace kelvara
