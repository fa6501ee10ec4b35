#pragma once
// The active profile: read at start, switched by the user, stored under
// `kelvara_active_profile` and published to the process-wide values that
// the session store and the remote rows read.
#include "../data/profiles.h"
#include "activeprofile.h"
#include "kvstore.h"
#include <QObject>

namespace kelvara {

inline const QString kActiveProfileKey = QStringLiteral("kelvara_active_profile");

class ProfileService : public QObject {
    Q_OBJECT
public:
    ProfileService(KeyValueStore *store, ActiveProfile *published, QObject *parent = nullptr);

    // Start-up: the default profile until the stored choice is read; a
    // retired id of an earlier release makes (and stores) the default; an id
    // that is no profile keeps the default and stores nothing.
    void load();
    bool ready() const { return m_ready; }
    const data::Profile &profile() const { return *m_profile; }
    // Makes a profile active and stores its id; false (and nothing changes)
    // for an id that is no profile. A failed write keeps it for this run.
    bool switchProfile(const QString &id);
signals:
    // After every change of the active profile, once it is published.
    void changed();

private:
    void activate(const data::Profile &p);
    KeyValueStore *m_store;
    ActiveProfile *m_published;
    const data::Profile *m_profile;
    bool m_ready = false;
};

} // namespace kelvara
