/*
 * Passes the context's started flag and the stored onboarding flag between C++ and QML; the
 * started getter reads the context afresh, and DataEvents::started tells bindings to do so.
 */
#include "appstate.h"
#include "appcontext.h"
#include "kelvara_version.h"

namespace kelvara {

AppStateObject *AppStateObject::create(QQmlEngine *engine, QJSEngine *)
{
    // No parent is given: the QML engine owns the singleton that this function returns.
    return new AppStateObject(AppContext::of(engine), nullptr);
}

AppStateObject::AppStateObject(AppContext *ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    if (m_ctx && m_ctx->events)
        connect(m_ctx->events, &DataEvents::started, this, &AppStateObject::startedChanged);
}

bool AppStateObject::started() const { return m_ctx && m_ctx->started; }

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
