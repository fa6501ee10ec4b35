/*
 * Holds the screens as a stack of resolved routes whose last entry is the current one; until the
 * first navigation the stack is empty and the getters return empty values. Each navigation changes
 * the stack first, then emits changed() so that bindings read the new top, and last navigated()
 * with the kind of move and that top entry.
 */
#include "router.h"
#include "appcontext.h"
#include <QQmlEngine>

namespace kelvara {

Router::Router(QObject *parent) : QObject(parent) {}

Router *Router::create(QQmlEngine *engine, QJSEngine *)
{
    AppContext *ctx = AppContext::of(engine);
    Router *r = ctx && ctx->router ? ctx->router : new Router(nullptr);
    // CppOwnership keeps the QML engine from deleting a router that the context still points to.
    QJSEngine::setObjectOwnership(r, QJSEngine::CppOwnership);
    return r;
}

Route Router::make(const QString &route) const
{
    // A route that resolves to nothing still becomes an entry; just its screen is filled in here.
    Route r = resolveRoute(route);
    if (!r.known())
        r.screen = QStringLiteral("app/NotFoundScreen.qml");
    return r;
}

QString Router::currentPath() const { return m_stack.isEmpty() ? QString() : m_stack.last().path; }
QVariantMap Router::currentParams() const { return m_stack.isEmpty() ? QVariantMap() : m_stack.last().params; }

void Router::reset(const QString &route)
{
    m_stack = {make(route)};
    emit changed();
    const Route &r = m_stack.last();
    emit navigated(QStringLiteral("reset"), r.screen, r.path, r.params);
}

void Router::push(const QString &route)
{
    m_stack.append(make(route));
    emit changed();
    const Route &r = m_stack.last();
    emit navigated(QStringLiteral("push"), r.screen, r.path, r.params);
}

void Router::replace(const QString &route)
{
    if (m_stack.isEmpty()) {
        reset(route);
        return;
    }
    m_stack.last() = make(route);
    emit changed();
    const Route &r = m_stack.last();
    emit navigated(QStringLiteral("replace"), r.screen, r.path, r.params);
}

bool Router::back()
{
    // The last remaining screen can't be popped: with one entry or none, nothing changes and no
    // signal is sent.
    if (m_stack.size() < 2)
        return false;
    m_stack.removeLast();
    emit changed();
    const Route &r = m_stack.last();
    emit navigated(QStringLiteral("pop"), r.screen, r.path, r.params);
    return true;
}

void Router::goBackOrHome()
{
    // On an empty stack replace() turns into reset(), so home opens in that case too.
    if (!back())
        replace(QStringLiteral("/"));
}

void Router::goHome()
{
    // The stack ends up as after reset("/"), but the signal says "home", so receivers can tell the
    // two apart.
    m_stack = {make(QStringLiteral("/"))};
    emit changed();
    const Route &r = m_stack.last();
    emit navigated(QStringLiteral("home"), r.screen, r.path, r.params);
}

bool Router::orientationHint(double width, double height) const
{
    // Both limits are strict: 800 x 479 gives true, 800 x 480 false. The path is matched by its
    // start, so parameters after it make no difference.
    return width > height && height < 480 && !currentPath().startsWith(QStringLiteral("/games/sudoku"));
}

QUrl Router::screenUrl(const QString &screen) const { return QUrl(QStringLiteral("qrc:/qt/qml/Kelvara/") + screen); }

} // namespace kelvara
