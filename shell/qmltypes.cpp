/*
 * The objects through which QML reaches the theme, the texts, the game catalogue, the profiles and
 * the sounds. Each create() takes the services from the engine's AppContext and copes with a
 * missing one by falling back to defaults or doing nothing. State flows one way: a service or a
 * setter changes, the object recomputes what it holds, and a signal makes the bindings read again.
 * Catalogue entries are turned into maps once and shared by the full catalogue and the sections
 * filtered for a profile.
 */
#include "qmltypes.h"
#include "appcontext.h"
#include "core/cosmetics.h"
#include "core/i18n.h"
#include "core/log.h"
#include "core/profileservice.h"
#include "core/routes.h"
#include "core/sound/soundservice.h"
#include "core/theme.h"
#include "data/catalogue.h"
#include "data/profiles.h"

namespace kelvara {

namespace {
QStringList colourList(const QVariantList &gradient)
{
    QStringList colours;
    for (const auto &v : gradient)
        colours << v.toString();
    return colours;
}
} // namespace

// Applies a palette at once, so the colours are set even if no context is ever attached.
ThemeObject::ThemeObject(QObject *parent) : QObject(parent) { apply(); }

ThemeObject *ThemeObject::create(QQmlEngine *engine, QJSEngine *)
{
    auto *t = new ThemeObject(nullptr);
    t->attach(AppContext::of(engine));
    return t;
}

void ThemeObject::attach(AppContext *ctx)
{
    if (!ctx)
        return;
    // The store has to be set before the profile is followed, because setProfile() reads the worn
    // accent from it.
    useStore(ctx->store);
    followProfiles(ctx->profiles, ctx->darkOverride);
    if (ctx->events)
        connect(ctx->events, &DataEvents::reloaded, this, [this] {
            // The stored data was replaced as a whole, so both settings kept there are read again:
            // the colour-blind flag and the worn accent.
            useStore(m_store);
            refreshCosmeticAccent();
        });
}

void ThemeObject::useStore(KeyValueStore *store)
{
    m_store = store;
    if (!store)
        return;
    const KvValue v = store->get(QStringLiteral("kelvara_colorblind"));
    // A failed read or a missing key leaves the flag alone. With only two states, a stored value
    // that differs is taken over by flipping.
    if (v.ok && v.value && (*v.value == QLatin1String("true")) != m_colorblind) {
        m_colorblind = !m_colorblind;
        emit changed();
    }
}

void ThemeObject::setColorblind(bool on)
{
    // Stops here when nothing changes, so that a binding writing back the same value causes
    // neither a write nor a signal.
    if (on == m_colorblind)
        return;
    m_colorblind = on;
    if (m_store)
        m_store->set(QStringLiteral("kelvara_colorblind"), on ? QStringLiteral("true") : QStringLiteral("false"));
    emit changed();
}

void ThemeObject::followProfiles(ProfileService *profiles, bool darkOverride)
{
    if (!profiles)
        return;
    setProfile(profiles->profile().id, darkOverride);
    // The override given at the start holds for the first profile only; any later change passes
    // false and goes back to the profile's own look.
    connect(profiles, &ProfileService::changed, this, [this, profiles] { setProfile(profiles->profile().id, false); });
}

void ThemeObject::setProfile(const QString &profileId, bool darkOverride)
{
    // Dropped before the new accent is read: should that read fail, the new profile must not wear
    // the previous one's colour.
    if (profileId != m_profile)
        m_cosmetic.clear();
    m_profile = profileId;
    // 1 forces dark, 0 forces light and -1 follows the profile's look. Setting a profile therefore
    // ends an earlier toggleTheme().
    m_override = darkOverride ? 1 : -1;
    refreshCosmeticAccent();
}

void ThemeObject::refreshCosmeticAccent()
{
    if (m_store) {
        bool failed = false;
        const auto accent = CosmeticService(m_store).getEquippedAccent(m_profile, &failed);
        // After a failed read the accent known so far stays. A read that works but finds none
        // clears it, and apply() then uses the profile's own accent.
        if (!failed)
            m_cosmetic = accent.value_or(QString());
    }
    apply();
}

void ThemeObject::toggleTheme()
{
    // Starts from what is shown now, not from the override: a profile that is dark by itself goes
    // from -1 to 0, then to 1. The choice is not stored.
    m_override = m_dark ? 0 : 1;
    apply();
}

void ThemeObject::apply()
{
    const ProfileLook look = lookForProfile(m_profile);
    // With an override of 0 both conditions fail, so the theme is light even for a profile whose
    // look is dark.
    m_dark = m_override == 1 || (m_override == -1 && look.dark);
    const Palette p = palette(m_dark, m_cosmetic.isEmpty() ? look.accent : m_cosmetic);
    // The position in this list is the index in m_p, so code that reads m_p by index depends on
    // this order.
    const QString names[10] = {p.background, p.surface, p.card,    p.text,  p.textSecondary,
                               p.primary,    p.border,  p.success, p.error, p.warning};
    for (int i = 0; i < 10; ++i)
        m_p[i] = QColor(names[i]);
    emit changed();
}

bool ThemeObject::useDarkText(const QVariantList &gradient) const { return kelvara::useDarkText(colourList(gradient)); }

QColor ThemeObject::readableAccent(const QVariantList &gradient) const
{
    // The current surface colour goes in too, so the same gradient can give another accent after
    // the theme has switched.
    return QColor(kelvara::readableAccent(colourList(gradient), surface().name()));
}

I18nObject::I18nObject(AppContext *ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    // Shares the program's language state when there is one. Otherwise m_own holds a private one,
    // and m_state points into it, so m_own must live as long as this object.
    m_state = ctx && ctx->language ? ctx->language : (m_own = std::make_unique<LanguageState>()).get();
    connect(m_state, &LanguageState::changed, this, &I18nObject::languageChanged);
}

I18nObject *I18nObject::create(QQmlEngine *engine, QJSEngine *)
{
    return new I18nObject(AppContext::of(engine), nullptr);
}

QString I18nObject::language() const { return m_state->code(); }

void I18nObject::setLanguage(const QString &code)
{
    if (code == m_state->code())
        return;
    // The interface switches before the choice is saved. A failed save is only logged, and the new
    // language stays for this run.
    m_state->setCode(code);
    if (m_ctx && m_ctx->store) {
        const KvStatus st = m_ctx->store->set(QStringLiteral("language"), code);
        if (!st.ok)
            log::warn(QStringLiteral("Error saving language:"), st.error);
    }
}

QVariantList I18nObject::languages() const
{
    QVariantList out;
    for (const auto &l : kelvara::languages())
        out.append(QVariantMap{{QStringLiteral("code"), l.code}, {QStringLiteral("name"), l.name}});
    return out;
}

QString I18nObject::t(const QString &key) const { return m_state->text(key); }

QVariantMap catalogueEntryMap(const data::Game &g)
{
    const QString picture = data::Catalogue::builtIn().gameIcon(g.id);
    QVariantList benefits;
    for (const auto &b : g.benefits)
        benefits.append(QVariantMap{{QStringLiteral("icon"), b.icon}, {QStringLiteral("textKey"), b.textKey}});
    // The picture's resource path gets "qrc" in front, so ":/a.png" becomes the URL "qrc:/a.png".
    // An empty path stays empty, so that QML can test for it.
    return QVariantMap{{QStringLiteral("id"), g.id},
                       {QStringLiteral("nameKey"), g.nameKey},
                       {QStringLiteral("descKey"), g.descKey},
                       {QStringLiteral("skillKey"), g.skillKey},
                       {QStringLiteral("gradient"), g.gradient},
                       {QStringLiteral("icon"), g.icon},
                       {QStringLiteral("route"), g.route},
                       {QStringLiteral("category"), g.category},
                       {QStringLiteral("hideFromMenu"), g.hideFromMenu},
                       {QStringLiteral("introKey"), g.introKey},
                       {QStringLiteral("benefits"), benefits},
                       {QStringLiteral("picture"), picture.isEmpty() ? QString() : QStringLiteral("qrc") + picture}};
}

namespace {
// The categories in their order with the games of each that `keep`
// accepts and home lists; categories left empty are left out.
QVariantList catalogueSections(const QHash<QString, QVariantMap> &entries,
                               const std::function<bool(const QString &)> &keep)
{
    QVariantList out;
    const auto &cat = data::Catalogue::builtIn();
    for (const auto &c : cat.categories()) {
        QVariantList games;
        for (const auto &g : cat.games())
            if (g.category == c.id && !g.hideFromMenu && keep(g.id))
                games.append(entries.value(g.id));
        if (games.isEmpty())
            continue;
        out.append(QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("titleKey"), c.titleKey},
                               {QStringLiteral("icon"), c.icon},
                               {QStringLiteral("color"), c.color},
                               {QStringLiteral("games"), games}});
    }
    return out;
}

const QHash<QString, QVariantMap> &catalogueEntries()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const QHash<QString, QVariantMap> entries = [] {
        QHash<QString, QVariantMap> out;
        for (const auto &g : data::Catalogue::builtIn().games())
            out.insert(g.id, catalogueEntryMap(g));
        return out;
    }();
    return entries;
}
} // namespace

CatalogueObject::CatalogueObject(QObject *parent) : QObject(parent)
{
    // The catalogue never changes during a run: its QML form is built once.
    m_byId = catalogueEntries();
    // Walks the catalogue rather than the hash, which has no order. Games hidden from the menu are
    // in this list, but not in the sections.
    for (const auto &g : data::Catalogue::builtIn().games())
        m_games.append(m_byId.value(g.id));
    m_sections = catalogueSections(m_byId, [](const QString &) { return true; });
    const auto counts = data::Catalogue::builtIn().counts();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        m_counts.insert(it.key(), it.value());
}

QVariant CatalogueObject::game(const QString &id) const
{
    const auto it = m_byId.constFind(id);
    // An unknown id gives an invalid QVariant, which QML sees as undefined, rather than an empty
    // map that would count as true.
    return it == m_byId.constEnd() ? QVariant() : QVariant(*it);
}

QVariant CatalogueObject::gameForPath(const QString &path) const
{
    // The path is resolved first, and the game is looked up by the resulting route. A path that
    // belongs to no game gives undefined.
    const data::Game *g = data::Catalogue::builtIn().byRoute(resolveRoute(path).path);
    return g ? game(g->id) : QVariant();
}

QVariant CatalogueObject::helpFor(const QString &path) const
{
    const auto h = helpForPath(path);
    if (!h)
        return {};
    QVariantMap entry{{QStringLiteral("nameKey"), h->nameKey},
                      {QStringLiteral("skillKey"), h->skillKey},
                      {QStringLiteral("introKey"), h->introKey}};
    // A game played by keyboard too names its keys after the text.
    const QString keys = QStringLiteral("keys_") + h->gameId;
    // The key is added only if the dictionaries have such a text, so its absence tells the screen
    // that there are no keys to explain.
    if (Dictionaries::builtIn().hasKey(keys))
        entry.insert(QStringLiteral("keysKey"), keys);
    return entry;
}

namespace {
QVariantMap profileMap(const data::Profile &p)
{
    // A profile may have no badge; its URL then stays empty instead of becoming a bare "qrc".
    const QString badge = data::profileBadge(p.id);
    return QVariantMap{{QStringLiteral("id"), p.id},
                       {QStringLiteral("person"), p.person},
                       {QStringLiteral("displayName"), p.displayName},
                       {QStringLiteral("emoji"), p.emoji},
                       {QStringLiteral("color"), p.color},
                       {QStringLiteral("nameKey"), QStringLiteral("profileName_") + p.id},
                       {QStringLiteral("descKey"), QStringLiteral("profileDesc_") + p.id},
                       {QStringLiteral("sessionMinutes"), p.sessionMinutes},
                       // The range alone ("10-25"): screens add the unit of
                       // the interface language.
                       {QStringLiteral("minutes"), p.sessionMinutes.section(QLatin1Char(' '), 0, 0)},
                       {QStringLiteral("tier"), p.tier},
                       {QStringLiteral("badge"), badge.isEmpty() ? QString() : QStringLiteral("qrc") + badge},
                       {QStringLiteral("logo"), QStringLiteral("qrc") + data::logoForProfile(p.id)},
                       {QStringLiteral("warmupEnabled"), p.warmupEnabled},
                       {QStringLiteral("financialEnabled"), p.financialEnabled},
                       {QStringLiteral("assessmentEnabled"), p.assessmentEnabled},
                       {QStringLiteral("allGames"), p.allGames}};
}
} // namespace

ProfilesObject::ProfilesObject(ProfileService *service, QObject *parent) : QObject(parent), m_service(service)
{
    for (const data::Profile &p : data::profiles()) {
        m_profiles.append(profileMap(p));
        // Owner profiles are in the full list but are left out of the ones offered for switching.
        if (p.tier != QLatin1String("owner"))
            m_switchable.append(m_profiles.last());
    }
    if (m_service)
        connect(m_service, &ProfileService::changed, this, &ProfilesObject::rebuild);
    // Needed once here, as the signal only reports later changes and the sections would stay empty
    // until then.
    rebuild();
}

ProfilesObject *ProfilesObject::create(QQmlEngine *engine, QJSEngine *)
{
    const AppContext *ctx = AppContext::of(engine);
    return new ProfilesObject(ctx ? ctx->profiles : nullptr, nullptr);
}

const data::Profile &ProfilesObject::current() const
{
    // Returns a reference into the service or to the default profile, so without a service the
    // screens still show a valid profile.
    return m_service ? m_service->profile() : data::defaultProfile();
}

QVariantMap ProfilesObject::active() const { return profileMap(current()); }

bool ProfilesObject::isGameAllowed(const QString &gameId) const { return data::isGameAllowed(current(), gameId); }

QVariantList ProfilesObject::gamesOf(const QString &profileId) const
{
    QVariantList out;
    const data::Profile *p = data::profileById(profileId);
    // An empty list has two meanings: the id is unknown, or the profile may play everything and
    // has no list of its own. The "allGames" entry of the profile map tells them apart.
    if (!p || p->allGames)
        return out;
    for (const QString &id : p->allowedGames)
        if (const data::Game *g = data::Catalogue::builtIn().byId(id))
            out.append(QVariantMap{{QStringLiteral("id"), g->id},
                                   {QStringLiteral("nameKey"), g->nameKey},
                                   {QStringLiteral("category"), g->category}});
    return out;
}

// False without a service. The sections are not rebuilt here; that happens when the service
// reports the change.
bool ProfilesObject::switchProfile(const QString &id) { return m_service && m_service->switchProfile(id); }

QVariantList sectionsForProfile(const data::Profile &p)
{
    // The profile's filter comes on top of the rules for home, so a game hidden from the menu
    // stays out even when the profile allows it.
    return catalogueSections(catalogueEntries(), [&p](const QString &id) { return data::isGameAllowed(p, id); });
}

void ProfilesObject::rebuild()
{
    // Replaced before the signal goes out, so bindings that read again get the new profile's
    // sections.
    m_sections = sectionsForProfile(current());
    emit changed();
}

SoundObject *SoundObject::create(QQmlEngine *engine, QJSEngine *)
{
    // Created even without a context; combo() and play() are then silent, and QML needs no check
    // of its own.
    return new SoundObject(AppContext::of(engine), nullptr);
}

void SoundObject::combo(int n) const
{
    if (m_ctx && m_ctx->sound)
        m_ctx->sound->combo(n);
}

void SoundObject::play(const QString &motif) const
{
    if (m_ctx && m_ctx->sound)
        m_ctx->sound->play(motif);
}

} // namespace kelvara
