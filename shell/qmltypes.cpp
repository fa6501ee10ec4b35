#include "qmltypes.h"
#include "appcontext.h"
#include "core/format.h"
#include "core/i18n.h"
#include "core/progressseams.h"
#include "core/routes.h"
#include "core/theme.h"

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
    m_language = code;
    if (AppContext *ctx = AppContext::current())
        ctx->language = code;
    emit languageChanged();
}

QVariantList I18nObject::languages() const
{
    QVariantList out;
    for (const auto &l : kelvara::languages())
        out.append(QVariantMap{{QStringLiteral("code"), l.code}, {QStringLiteral("name"), l.name}});
    return out;
}

QString I18nObject::t(const QString &key) const { return Dictionaries::builtIn().text(m_language, key); }

KitObject *KitObject::create(QQmlEngine *, QJSEngine *) { return new KitObject(nullptr); }

QString KitObject::formatTime(double seconds) const { return kelvara::formatTime(seconds); }

bool KitObject::useDarkText(const QVariantList &gradient) const
{
    QStringList colours;
    for (const auto &v : gradient)
        colours << v.toString();
    return kelvara::useDarkText(colours);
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
