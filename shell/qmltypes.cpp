#include "qmltypes.h"
#include "appcontext.h"
#include "core/format.h"
#include "core/i18n.h"
#include "core/log.h"
#include "core/sound/soundservice.h"
#include "core/progressseams.h"
#include "core/routes.h"
#include "core/theme.h"
#include "data/catalogue.h"

namespace kelvara {

ThemeObject::ThemeObject(QObject *parent) : QObject(parent) { apply(); }

ThemeObject *ThemeObject::create(QQmlEngine *, QJSEngine *)
{
    auto *t = new ThemeObject(nullptr);
    if (AppContext *ctx = AppContext::current())
        t->setProfile(ctx->profileId, ctx->darkOverride);
    return t;
}

void ThemeObject::setProfile(const QString &profileId, bool darkOverride)
{
    m_profile = profileId;
    m_override = darkOverride ? 1 : -1;
    apply();
}

void ThemeObject::toggleTheme()
{
    m_override = m_dark ? 0 : 1;
    apply();
}

void ThemeObject::apply()
{
    const ProfileLook look = lookForProfile(m_profile);
    m_dark = m_override == 1 || (m_override == -1 && look.dark);
    const Palette p = palette(m_dark, look.accent);
    const QString names[10] = {p.background, p.surface, p.card, p.text, p.textSecondary,
                               p.primary, p.border, p.success, p.error, p.warning};
    for (int i = 0; i < 10; ++i)
        m_p[i] = QColor(names[i]);
    emit changed();
}

I18nObject::I18nObject(QObject *parent) : QObject(parent) {}

I18nObject *I18nObject::create(QQmlEngine *, QJSEngine *)
{
    auto *i = new I18nObject(nullptr);
    if (AppContext *ctx = AppContext::current())
        i->m_language = ctx->language;
    return i;
}

void I18nObject::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    // The new language shows at once; then the choice is stored.
    m_language = code;
    AppContext *ctx = AppContext::current();
    if (ctx)
        ctx->language = code;
    emit languageChanged();
    if (ctx && ctx->store) {
        const KvStatus st = ctx->store->set(QStringLiteral("language"), code);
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

QString I18nObject::t(const QString &key) const { return Dictionaries::builtIn().text(m_language, key); }

namespace {
QVariantMap gameMap(const data::Game &g)
{
    const QString picture = data::Catalogue::builtIn().gameIcon(g.id);
    return QVariantMap{{QStringLiteral("id"), g.id},
                       {QStringLiteral("nameKey"), g.nameKey},
                       {QStringLiteral("descKey"), g.descKey},
                       {QStringLiteral("skillKey"), g.skillKey},
                       {QStringLiteral("gradient"), g.gradient},
                       {QStringLiteral("icon"), g.icon},
                       {QStringLiteral("route"), g.route},
                       {QStringLiteral("category"), g.category},
                       {QStringLiteral("hideFromMenu"), g.hideFromMenu},
                       {QStringLiteral("picture"), picture.isEmpty() ? QString() : QStringLiteral("qrc") + picture}};
}
} // namespace

CatalogueObject::CatalogueObject(QObject *parent) : QObject(parent)
{
    // The catalogue never changes during a run: its QML form is built once.
    const auto &cat = data::Catalogue::builtIn();
    for (const auto &g : cat.games()) {
        const QVariantMap m = gameMap(g);
        m_games.append(m);
        m_byId.insert(g.id, m);
    }
    for (const auto &c : cat.categories()) {
        QVariantList games;
        for (const auto &g : cat.games())
            if (g.category == c.id && !g.hideFromMenu)
                games.append(m_byId.value(g.id));
        if (games.isEmpty())
            continue;
        m_sections.append(QVariantMap{{QStringLiteral("id"), c.id},
                                      {QStringLiteral("titleKey"), c.titleKey},
                                      {QStringLiteral("icon"), c.icon},
                                      {QStringLiteral("color"), c.color},
                                      {QStringLiteral("games"), games}});
    }
    const auto counts = cat.counts();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        m_counts.insert(it.key(), it.value());
}

QVariant CatalogueObject::game(const QString &id) const
{
    const auto it = m_byId.constFind(id);
    return it == m_byId.constEnd() ? QVariant() : QVariant(*it);
}

QVariant CatalogueObject::gameForPath(const QString &path) const
{
    const data::Game *g = data::Catalogue::builtIn().byRoute(resolveRoute(path).path);
    return g ? game(g->id) : QVariant();
}

QString CatalogueObject::pictureForNameKey(const QString &nameKey) const
{
    const QString path = data::Catalogue::builtIn().gameIconByNameKey(nameKey);
    return path.isEmpty() ? QString() : QStringLiteral("qrc") + path;
}

KitObject *KitObject::create(QQmlEngine *, QJSEngine *) { return new KitObject(nullptr); }

void KitObject::play(const QString &motif) const
{
    if (AppContext *ctx = AppContext::current(); ctx && ctx->sound)
        ctx->sound->play(motif);
}

QString KitObject::formatTime(double seconds) const { return kelvara::formatTime(seconds); }

bool KitObject::useDarkText(const QVariantList &gradient) const
{
    QStringList colours;
    for (const auto &v : gradient)
        colours << v.toString();
    return kelvara::useDarkText(colours);
}

QString KitObject::readableAccent(const QVariantList &gradient, const QColor &surface) const
{
    QStringList colours;
    for (const auto &v : gradient)
        colours << v.toString();
    return kelvara::readableAccent(colours, surface.name());
}

int KitObject::tokenDelta(double score, double errors) const { return kelvara::tokenDelta(score, errors); }

QVariant KitObject::helpFor(const QString &path) const
{
    const auto h = helpForPath(path);
    if (!h)
        return {};
    return QVariantMap{{QStringLiteral("nameKey"), h->nameKey},
                       {QStringLiteral("skillKey"), h->skillKey},
                       {QStringLiteral("introKey"), h->introKey}};
}

bool KitObject::orientationHint(double width, double height, const QString &path) const
{
    return width > height && height < 480 && !path.startsWith(QStringLiteral("/games/sudoku"));
}

} // namespace kelvara
