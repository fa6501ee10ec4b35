#pragma once
// Picture pairs' session: the game mode (levels that ramp up, each saved as
// it is cleared) or one round with its settings, the profile's picture
// theme, and the cards for the screen.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/picturethemes.h"
#include "pairsengine.h"
#include <optional>

namespace kelvara {

class PairsSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *pairOptions READ pairOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *previewOptions READ previewOptions CONSTANT)
    Q_PROPERTY(bool gameMode READ gameMode NOTIFY settingsChanged)
    Q_PROPERTY(bool photoMemory READ photoMemory WRITE setPhotoMemory NOTIFY settingsChanged)
    Q_PROPERTY(int level READ level NOTIFY stateChanged)
    Q_PROPERTY(int levelPairs READ levelPairs NOTIFY stateChanged)
    Q_PROPERTY(double levelPreviewSeconds READ levelPreviewSeconds NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    // Per card: {symbol, up, matched}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY stateChanged)
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY settingsChanged)
    Q_PROPERTY(QString backColor READ backColor NOTIFY settingsChanged)
    Q_PROPERTY(QString backIcon READ backIcon NOTIFY settingsChanged)
    Q_PROPERTY(bool previewing READ previewing NOTIFY stateChanged)
    Q_PROPERTY(double previewSeconds READ previewSeconds NOTIFY stateChanged)
    Q_PROPERTY(int matched READ matched NOTIFY stateChanged)
    Q_PROPERTY(int pairs READ pairs NOTIFY stateChanged)
    Q_PROPERTY(int moves READ moves NOTIFY stateChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY clockChanged)
    // The level-cleared banner: shown, the level cleared.
    Q_PROPERTY(bool banner READ banner NOTIFY stateChanged)
public:
    explicit PairsSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *pairOptions() { return &m_pairChoices; }
    OptionModel *previewOptions() { return &m_previews; }
    bool gameMode() const { return m_game; }
    bool photoMemory() const { return m_photo; }
    void setPhotoMemory(bool on);
    int level() const { return m_level; }
    int levelPairs() const { return pairs::levelPairs(m_level); }
    double levelPreviewSeconds() const { return pairs::levelPreviewMs(m_level) / 1000.0; }
    int total() const { return m_total; }
    int pairCount() const { return m_pairs; }
    int previewMs() const { return m_previewMs; }
    QVariantList cards() const;
    QStringList pictures() const { return pictures::pictureUrls(m_theme.id); }
    QString themeId() const { return m_theme.id; }
    QString backColor() const { return m_theme.back; }
    QString backIcon() const { return m_theme.icon; }
    bool previewing() const { return m_engine && m_engine->previewing(); }
    double previewSeconds() const { return m_runPreviewMs / 1000.0; }
    int matched() const { return m_engine ? m_engine->matched() : 0; }
    int pairs() const { return m_engine ? m_engine->pairs() : 0; }
    int moves() const { return m_engine ? m_engine->moves() : 0; }
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    bool banner() const { return m_banner; }
    const pairs::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    QVariantMap startLabel() const override;

    Q_INVOKABLE void tap(int card);
    bool demoStep() override;

signals:
    void settingsChanged();
    void stateChanged();
    void clockChanged();
    // A pair was turned: matching or not, for sounds and the pop-up.
    void turned(bool match);
    void levelCleared();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 500; }

private:
    void refreshOptions();
    void dealRound();
    void roundEnded();
    bool m_game = true;
    bool m_photo = true;
    int m_pairs = 6;
    int m_previewMs = 500;
    int m_runPreviewMs = 0;
    int m_level = 1;
    int m_total = 0;
    bool m_banner = false;
    pictures::Theme m_theme = pictures::themes().first();
    std::optional<pairs::Engine> m_engine;
    OptionModel m_modes, m_pairChoices, m_previews;
};

} // namespace kelvara
