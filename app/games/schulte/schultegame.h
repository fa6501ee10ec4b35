/*
 * Exposes a Schulte play to QML as properties over two holders of state: m_settings for what is
 * chosen and m_engine for the grid in play. Getters such as target() and errors() read the engine
 * directly, so a binding is current only if the matching signal follows the change. gridChanged
 * covers the cells, progressChanged the target and error count, and elapsedChanged the running
 * time. classBegin() prepares the object before beginPlay() starts a grid.
 */
#pragma once
// The Schulte table's screen state for QML: settings, availability of the
// choices, the grid and the play.
#include "components/gameflow.h"
#include "schulteengine.h"
#include <QVariantList>

namespace kelvara {

// The settings outlive a play, while beginPlay() rebuilds the grid and clears the last result, so
// one object can serve several plays.
class SchulteGame : public GameFlow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY settingsChanged)
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY settingsChanged)
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY settingsChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY settingsChanged)
    Q_PROPERTY(bool colorMode READ colorMode WRITE setColorMode NOTIFY settingsChanged)
    Q_PROPERTY(QStringList offeredScripts READ offeredScripts NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList sizeButtons READ sizeButtons NOTIFY settingsChanged)
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY settingsChanged)
    Q_PROPERTY(QString backwardLabel READ backwardLabel NOTIFY settingsChanged)
    Q_PROPERTY(QString nextLevelHint READ nextLevelHint NOTIFY levelsChanged)
    Q_PROPERTY(int gridSize READ gridSize NOTIFY gridChanged)
    Q_PROPERTY(int revision READ revision NOTIFY gridChanged)
    Q_PROPERTY(QString target READ target NOTIFY progressChanged)
    Q_PROPERTY(int errors READ errors NOTIFY progressChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(double resultTime READ resultTime NOTIFY phaseChanged)
    Q_PROPERTY(int resultScore READ resultScore NOTIFY phaseChanged)
public:
    explicit SchulteGame(QObject *parent = nullptr);

    QString type() const { return schulte::typeId(m_settings.type); }
    void setType(const QString &t);
    QString script() const { return m_settings.script; }
    void setScript(const QString &s);
    QString direction() const;
    void setDirection(const QString &d);
    // The chosen size; gridSize() is the size of the grid last built, which the engine may have
    // reduced to suit the script.
    int size() const { return m_settings.size; }
    void setSize(int n);
    bool colorMode() const { return m_settings.color; }
    void setColorMode(bool on);
    QStringList offeredScripts() const { return schulte::offeredScripts(m_settings.type); }
    // [{size, label, enabled, locked}] for the buttons 5x5 to 10x10.
    QVariantList sizeButtons() const;
    QString forwardLabel() const { return schulte::directionLabels(m_settings).first; }
    QString backwardLabel() const { return schulte::directionLabels(m_settings).second; }
    QString nextLevelHint() const { return m_hint; }

    int gridSize() const { return m_engine.size(); }
    int revision() const { return m_revision; }
    // {symbol, color, found} of one cell; bindings read `revision` with it.
    Q_INVOKABLE QVariantMap cell(int index) const;
    QString target() const { return m_engine.currentTarget(); }
    int errors() const { return m_engine.errors(); }
    QString elapsedText() const;
    double resultTime() const { return m_resultTime; }
    int resultScore() const { return m_resultScore; }

    Q_INVOKABLE void tap(int index);
    bool demoStep() override;
    // Re-reads the unlocked sizes and the hint (screen opened, person or
    // language changed).
    Q_INVOKABLE void loadLevels();

    void classBegin() override;
    // Gives direct access to the live engine; changes made through it emit none of the signals
    // below.
    schulte::Engine &engine() { return m_engine; }

signals:
    void settingsChanged();
    void levelsChanged();
    void gridChanged();
    void progressChanged();
    void elapsedChanged();
    // A wrong tap on a cell, for the screen's flash.
    void missed(int index);

protected:
    void beginPlay() override;
    void abandonPlay() override;

private:
    // Type and script changes go through here, so the size is refitted before settingsChanged is
    // sent.
    void changeChoice(schulte::Settings s);
    schulte::Settings m_settings;
    schulte::Engine m_engine;
    // Size keys such as "5x5"; an empty list means that nothing is locked.
    QStringList m_unlocked;
    QString m_hint;
    // What timers().repeat() returned at the last start; -1 before the first play.
    int m_tick = -1;
    // Rises with a new grid and with a hit and is not reset between plays, so a new grid brings
    // bindings a fresh value.
    int m_revision = 0;
    // Seconds taken by the last finished grid; back to 0 from the start of the next play until its
    // end.
    double m_resultTime = 0;
    int m_resultScore = 0;
};

} // namespace kelvara
