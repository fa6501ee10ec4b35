#include "appcontext.h"

namespace kelvara {
namespace {
AppContext *g_current = nullptr;
}
AppContext *AppContext::current() { return g_current; }
void AppContext::setCurrent(AppContext *ctx) { g_current = ctx; }
} // namespace kelvara
