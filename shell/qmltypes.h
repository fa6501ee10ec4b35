#pragma once
// Application-wide values that screens read, one singleton per job: the
// theme's colours, the language, the catalogue and sound feedback. Figures
// come to the screens formatted by their game.
#include "core/i18n.h"
#include "core/kvstore.h"
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <memory>

namespace kelvara {

struct AppContext;
namespace data {
struct Game;
}

// A catalogue entry as screens read it: {id, nameKey, descKey, skillKey,
// gradient, icon, route, category, hideFromMenu, introKey, benefits,
// picture}.
QVariantMap catalogueEntryMap(const data::Game &g);

class ThemeObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
    // The colour-blind palettes of the card sort and the Tower of London.
    Q_PROPERTY(bool colorblind READ colorblind WRITE setColorblind NOTIFY changed)
public:
    explicit ThemeObject(QObject *parent);
    static ThemeObject *create(QQmlEngine *engine, QJSEngine *);
    bool isDark() const { return m_dark; }
    QColor background() const { return m_p[0]; }
    QColor surface() const { return m_p[1]; }
    QColor card() const { return m_p[2]; }
    QColor text() const { return m_p[3]; }
    QColor textSecondary() const { return m_p[4]; }
    QColor primary() const { return m_p[5]; }
    QColor border() const { return m_p[6]; }
    QColor success() const { return m_p[7]; }
    QColor error() const { return m_p[8]; }
    QColor warning() const { return m_p[9]; }
    // Flips between light and dark for this run.
    Q_INVOKABLE void toggleTheme();
    void setProfile(const QString &profileId, bool darkOverride);
    bool colorblind() const { return m_colorblind; }
    // Changes at once and is stored ("true"/"false"; a failed write is
    // ignored).
    void setColorblind(bool on);
    // Reads the stored colour-blind choice ("true" means on).
    void useStore(KeyValueStore *store);
    // Dark text on gradients brighter than 0.62, white text on the others.
    Q_INVOKABLE bool useDarkText(const QVariantList &gradient) const;
    // The gradient colour that stays visible as a tint on the surface.
    Q_INVOKABLE QColor readableAccent(const QVariantList &gradient) const;

signals:
    void changed();

private:
    void apply();
    QString m_profile = QStringLiteral("free");
    int m_override = -1; // -1 none, 0 light, 1 dark
    bool m_dark = false;
    bool m_colorblind = false;
    KeyValueStore *m_store = nullptr;
    QColor m_p[10];
};

class I18nObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    I18nObject(AppContext *ctx, QObject *parent);
    static I18nObject *create(QQmlEngine *engine, QJSEngine *);
    QString language() const;
    // The new language shows at once in every screen; then it is stored.
    void setLanguage(const QString &code);
    QVariantList languages() const;
    // The text of a key in the current language. Bindings call it through
    // L.t(), which also depends on the language.
    Q_INVOKABLE QString t(const QString &key) const;

signals:
    void languageChanged();

private:
    AppContext *m_ctx;
    LanguageState *m_state;
    std::unique_ptr<LanguageState> m_own; // without a program run
};

// The game catalogue for screens.
class CatalogueObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Catalogue)
    QML_SINGLETON
    Q_PROPERTY(QVariantList games READ games CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QVariantMap counts READ counts CONSTANT)
public:
    explicit CatalogueObject(QObject *parent);
    static CatalogueObject *create(QQmlEngine *, QJSEngine *) { return new CatalogueObject(nullptr); }
    QVariantList games() const { return m_games; }
    // The categories in their order, each {id, titleKey, icon, color, games}
    // with the games listed on home; categories without games left out.
    QVariantList sections() const { return m_sections; }
    // {count, memory, attention, logic, intuition, action}: for texts such
    // as L.tf("label_all_48_games", Catalogue.counts).
    QVariantMap counts() const { return m_counts; }
    Q_INVOKABLE QVariant game(const QString &id) const;
    // The game whose route a path is ("/games/corsi/?x=1" included).
    Q_INVOKABLE QVariant gameForPath(const QString &path) const;
    // {nameKey, skillKey, introKey} of the help for a path, or null.
    Q_INVOKABLE QVariant helpFor(const QString &path) const;

private:
    QVariantList m_games;
    QVariantList m_sections;
    QVariantMap m_counts;
    QHash<QString, QVariantMap> m_byId;
};

// Sound feedback of the controls and screens; silent when sound is off or
// there is no output.
class SoundObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_SINGLETON
public:
    SoundObject(AppContext *ctx, QObject *parent) : QObject(parent), m_ctx(ctx) {}
    static SoundObject *create(QQmlEngine *engine, QJSEngine *);
    // The control kit's feedback: tap, success and error sounds; the
    // medium feedback has none.
    Q_INVOKABLE void hapticTap() const { play(QStringLiteral("sndTap")); }
    Q_INVOKABLE void hapticMedium() const {}
    Q_INVOKABLE void hapticSuccess() const { play(QStringLiteral("sndCorrect")); }
    Q_INVOKABLE void hapticError() const { play(QStringLiteral("sndWrong")); }
    Q_INVOKABLE void sndWin() const { play(QStringLiteral("sndWin")); }
    Q_INVOKABLE void sndFlip() const { play(QStringLiteral("sndFlip")); }
    // Any motif by its call name.
    Q_INVOKABLE void play(const QString &motif) const;

private:
    AppContext *m_ctx;
};

} // namespace kelvara
