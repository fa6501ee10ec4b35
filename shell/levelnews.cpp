/*
 * Gives QML the context's LevelNews, so that unlocks announced in C++ reach the interface.
 */
#include "levelnews.h"
#include "appcontext.h"

namespace kelvara {

LevelNews *LevelNews::create(QQmlEngine *engine, QJSEngine *)
{
    AppContext *ctx = AppContext::of(engine);
    LevelNews *news = ctx && ctx->levelNews ? ctx->levelNews : new LevelNews(nullptr);
    // Keeps the QML engine from deleting an object that belongs to the program.
    QJSEngine::setObjectOwnership(news, QJSEngine::CppOwnership);
    return news;
}

} // namespace kelvara
