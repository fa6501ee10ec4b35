/*
 * Keeps one active profile, copies its values to the shared ActiveProfile and saves the choice in
 * the key-value store. Construction, load() and switchProfile() change the profile through
 * activate(), so the default is already published before load() runs.
 */
#include "profileservice.h"
#include "log.h"

namespace kelvara {

ProfileService::ProfileService(KeyValueStore *store, ActiveProfile *published, QObject *parent)
    : QObject(parent), m_store(store), m_published(published), m_profile(&data::defaultProfile())
{
    activate(*m_profile);
}

void ProfileService::activate(const data::Profile &p)
{
    // Keeps the address, not a copy, so the profile must outlive its use here.
    m_profile = &p;
    if (m_published) {
        m_published->person = p.person;
        m_published->profileId = p.id;
        m_published->themed = p.themed();
    }
    emit changed();
}

void ProfileService::load()
{
    const KvValue v = m_store->get(kActiveProfileKey);
    if (!v.ok) {
        log::warn(QStringLiteral("ProfileContext load failed:"), v.error);
    } else if (v.value && data::retiredProfileIds().contains(*v.value)) {
        activate(data::defaultProfile());
        const KvStatus st = m_store->set(kActiveProfileKey, data::defaultProfile().id);
        if (!st.ok)
            log::warn(QStringLiteral("ProfileContext save failed:"), st.error);
    } else if (v.value) {
        if (const data::Profile *p = data::profileById(*v.value))
            activate(*p);
    }
    // Set even after a failed read, and after any changed() sent above, so a directly connected
    // slot still sees ready() false during the first load().
    m_ready = true;
}

bool ProfileService::switchProfile(const QString &id)
{
    const data::Profile *p = data::profileById(id);
    if (!p)
        return false;
    activate(*p);
    const KvStatus st = m_store->set(kActiveProfileKey, id);
    if (!st.ok)
        log::warn(QStringLiteral("ProfileContext save failed:"), st.error);
    return true;
}

} // namespace kelvara
