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
class ProfileService;
namespace data {
struct Game;
struct Profile;
} // namespace data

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
    // True while the look is the profile's own (no flip this run).
    Q_PROPERTY(bool themeFromProfile READ themeFromProfile NOTIFY changed)
    // The accent bought in the shop and worn by this profile; empty: none.
    Q_PROPERTY(QString cosmeticAccent READ cosmeticAccent NOTIFY changed)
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
    bool themeFromProfile() const { return m_override == -1; }
    QString cosmeticAccent() const { return m_cosmetic; }
    // Re-reads the profile's equipped accent (the shop asks after equipping
    // or removing one); a store that cannot be read keeps the current one.
    Q_INVOKABLE void refreshCosmeticAccent();
    // The look of a profile: its mood (dark when `darkOverride`), its accent
    // or the one it wears; any flip of the previous profile is cleared.
    void setProfile(const QString &profileId, bool darkOverride);
    // Follows the active profile from now on.
    void followProfiles(ProfileService *profiles, bool darkOverride);
    // The program's theme: its store, its active profile, and a restore
    // that wrote other data (the colour-blind choice and the accent are
    // read again).
    void attach(AppContext *ctx);
    bool colorblind() const { return m_colorblind; }
    // Changes at once and is stored ("true"/"false"; a failed write is
    // ignored).
    void setColorblind(bool on);
    // Reads the stored colour-blind choice ("true" means on); the accents
    // worn are read from the same store.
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
    QString m_cosmetic;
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

// The catalogue's sections (as CatalogueObject::sections) with only the
// games a profile offers.
QVariantList sectionsForProfile(const data::Profile &profile);

// The training profiles for screens: the active one, the list to pick from
// and the catalogue's sections reduced to the games the active one offers.
class ProfilesObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Profiles)
    QML_SINGLETON
    // {id, person, displayName, emoji, color, nameKey, descKey,
    //  sessionMinutes, minutes (the range without its unit), tier, badge,
    //  logo, warmupEnabled, financialEnabled, assessmentEnabled, allGames}
    Q_PROPERTY(QVariantMap active READ active NOTIFY changed)
    Q_PROPERTY(QVariantList profiles READ profiles CONSTANT)
    // The profiles a user switches between: all but the owner's.
    Q_PROPERTY(QVariantList switchable READ switchable CONSTANT)
    // As Catalogue.sections, with only the active profile's games.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
public:
    ProfilesObject(ProfileService *service, QObject *parent);
    static ProfilesObject *create(QQmlEngine *engine, QJSEngine *);
    QVariantMap active() const;
    QVariantList profiles() const { return m_profiles; }
    QVariantList switchable() const { return m_switchable; }
    QVariantList sections() const { return m_sections; }
    Q_INVOKABLE bool isGameAllowed(const QString &gameId) const;
    // The games a profile lists, in its order: [{id, nameKey, category}];
    // empty for a profile that offers every game.
    Q_INVOKABLE QVariantList gamesOf(const QString &profileId) const;
    // Makes the profile active and stores it; false for an id that is no
    // profile (nothing changes).
    Q_INVOKABLE bool switchProfile(const QString &id);

signals:
    void changed();

private:
    void rebuild();
    const data::Profile &current() const;
    ProfileService *m_service;
    QVariantList m_profiles;
    QVariantList m_switchable;
    QVariantList m_sections;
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
    // The combo motif for n things at once.
    Q_INVOKABLE void combo(int n) const;
    // Any motif by its call name.
    Q_INVOKABLE void play(const QString &motif) const;

private:
    AppContext *m_ctx;
};

} // namespace kelvara
