/*
 * Builds the lists behind the achievements and shop screens as plain maps for QML. In both classes
 * visit() reads the services afresh, rebuilds every list and then emits changed(). The shop's
 * buy() and toggle() act on the profile that the last visit() stored, and call visit() again once
 * they have changed something. Each method checks for the services it needs, so a session without
 * a context shows everything locked or not owned.
 */
#include "progresssessions.h"
#include "../data/cosmetics.h"
#include "appcontext.h"
#include "core/achievements.h"
#include "core/activeprofile.h"
#include "core/cosmetics.h"
#include "core/sound/soundservice.h"
#include "core/tokens.h"

namespace kelvara {

namespace {
// Fixes the order of the sections on screen. An achievement is listed and counted as unlocked only
// if its category is named here, whereas total() counts the whole table, so a new category must be
// added here too.
const QStringList kSectionOrder{QStringLiteral("milestone"), QStringLiteral("volume"), QStringLiteral("streak"),
                                QStringLiteral("breadth"), QStringLiteral("quality")};

QString activeProfileId(const AppContext *ctx)
{
    return ctx && ctx->profile && ctx->profile->profileId ? *ctx->profile->profileId : QString();
}
} // namespace

void AchievementsSession::classBegin() { attach(AppContext::of(qmlEngine(this))); }

void AchievementsSession::attach(AppContext *ctx) { m_ctx = ctx; }

int AchievementsSession::total() const { return int(achievementTable().size()); }

void AchievementsSession::visit()
{
    // Unlock dates by achievement id. Without the service it stays empty, and the sections below
    // are still built with every item locked.
    QHash<QString, QString> dates;
    if (m_ctx && m_ctx->achievements) {
        m_ctx->achievements->check();
        for (const UnlockedAchievement &u : m_ctx->achievements->getUnlocked())
            dates.insert(u.id, u.date);
    }
    m_sections.clear();
    m_unlocked = 0;
    for (const QString &category : kSectionOrder) {
        QVariantList items;
        for (const AchievementDef &a : achievementTable()) {
            if (a.category != category)
                continue;
            const bool unlocked = dates.contains(a.id);
            // Adds 1 for an unlocked achievement and 0 for a locked one.
            m_unlocked += unlocked;
            items.append(QVariantMap{{QStringLiteral("id"), a.id},
                                     {QStringLiteral("emoji"), a.emoji},
                                     {QStringLiteral("nameKey"), a.nameKey()},
                                     {QStringLiteral("descKey"), a.descKey()},
                                     {QStringLiteral("unlocked"), unlocked},
                                     {QStringLiteral("date"), dates.value(a.id)}});
        }
        m_sections.append(QVariantMap{{QStringLiteral("category"), category},
                                      {QStringLiteral("titleKey"), QStringLiteral("achSection_") + category},
                                      {QStringLiteral("items"), items}});
    }
    emit changed();
}

void ShopSession::classBegin() { attach(AppContext::of(qmlEngine(this))); }

void ShopSession::attach(AppContext *ctx) { m_ctx = ctx; }

void ShopSession::visit()
{
    // Read again on each visit, since the active profile may have changed. Until the first visit
    // it is empty, and buy() and toggle() do nothing.
    m_profile = activeProfileId(m_ctx);
    m_tokens = 0;
    QStringList owned;
    QMap<QString, QString> equipped;
    QString pack;
    if (m_ctx && m_ctx->store && !m_profile.isEmpty()) {
        const CosmeticService cosmetics(m_ctx->store);
        owned = cosmetics.getUnlocked(m_profile);
        equipped = cosmetics.getEquipped(m_profile);
        if (m_ctx->tokens)
            m_tokens = m_ctx->tokens->getTokens(m_profile);
    }
    if (m_ctx && m_ctx->sound)
        pack = m_ctx->sound->soundPack();
    m_accents.clear();
    m_sounds.clear();
    for (const data::Cosmetic &c : data::cosmetics()) {
        const bool isAccent = c.type == QLatin1String("accent");
        // An accent is matched by id against what the profile wears. Every other type is taken for
        // a sound pack and matched by value against the device's pack; an empty pack name means
        // that none is on.
        const bool on = isAccent ? equipped.value(c.type) == c.id : !pack.isEmpty() && pack == c.value;
        // "equipped" also requires ownership: the sound pack is shared by the device, so another
        // profile may have chosen one that this profile does not own. "affordable" includes the
        // exact price, so 50 tokens are enough for a cost of 50.
        const QVariantMap item{{QStringLiteral("id"), c.id},
                               {QStringLiteral("type"), c.type},
                               {QStringLiteral("nameKey"), QStringLiteral("shop_name_") + c.id},
                               {QStringLiteral("descKey"), QStringLiteral("shop_desc_") + c.id},
                               {QStringLiteral("cost"), c.cost},
                               {QStringLiteral("value"), c.value},
                               {QStringLiteral("owned"), owned.contains(c.id)},
                               {QStringLiteral("equipped"), owned.contains(c.id) && on},
                               {QStringLiteral("affordable"), !m_profile.isEmpty() && m_tokens >= c.cost}};
        (isAccent ? m_accents : m_sounds).append(item);
    }
    emit changed();
}

bool ShopSession::buy(const QString &itemId)
{
    if (!m_ctx || !m_ctx->store || !m_ctx->tokens || m_profile.isEmpty())
        return false;
    CosmeticService cosmetics(m_ctx->store);
    const CosmeticService::Purchase p = cosmetics.buy(m_profile, itemId, *m_ctx->tokens);
    if (m_ctx->sound)
        m_ctx->sound->play(p == CosmeticService::Purchase::Bought ? QStringLiteral("sndToken")
                                                                  : QStringLiteral("sndWrong"));
    // Runs after a refused purchase as well, so that the screen shows the balance and ownership as
    // they are now.
    visit();
    return p == CosmeticService::Purchase::Bought;
}

void ShopSession::toggle(const QString &itemId)
{
    // Null for an unknown id, which ends the call below before the item is used.
    const data::Cosmetic *item = data::cosmeticById(itemId);
    if (!m_ctx || !m_ctx->store || m_profile.isEmpty() || !item)
        return;
    CosmeticService cosmetics(m_ctx->store);
    // Ownership is read from the store again rather than taken from the lists, which date from the
    // last visit.
    if (!cosmetics.getUnlocked(m_profile).contains(itemId))
        return;
    if (item->type == QLatin1String("accent")) {
        // A profile wears one item per type, so choosing the accent already worn takes it off.
        if (cosmetics.getEquipped(m_profile).value(item->type) == itemId)
            cosmetics.unequip(m_profile, item->type);
        else
            cosmetics.equip(m_profile, itemId);
        if (m_ctx->sound)
            m_ctx->sound->play(QStringLiteral("sndTap"));
        visit();
        // Comes after visit(), so a handler finds the lists already up to date.
        emit accentChanged();
        return;
    }
    // A sound pack is the device's, not the profile's.
    if (m_ctx->sound) {
        // In both branches the pack is set before the sound is played, so the sound is already
        // heard in the new choice.
        if (m_ctx->sound->soundPack() == item->value) {
            m_ctx->sound->setSoundPack(QString());
            m_ctx->sound->play(QStringLiteral("sndTap"));
        } else {
            m_ctx->sound->setSoundPack(item->value);
            m_ctx->sound->play(QStringLiteral("sndCorrect"));
        }
    }
    visit();
}

} // namespace kelvara
