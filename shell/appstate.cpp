#include "appstate.h"
#include "appcontext.h"
#include "kelvara_version.h"

namespace kelvara {

AppStateObject *AppStateObject::create(QQmlEngine *engine, QJSEngine *)
{
    return new AppStateObject(AppContext::of(engine), nullptr);
}

QString AppStateObject::version() const { return QStringLiteral(KELVARA_VERSION); }

void AppStateObject::finishOnboarding()
{
    if (m_ctx && m_ctx->store)
        m_ctx->store->set(kOnboardedKey, QStringLiteral("true"));
}

void AppStateObject::replayOnboarding()
{
    if (m_ctx && m_ctx->store)
        m_ctx->store->remove(kOnboardedKey);
}

} // namespace kelvara
