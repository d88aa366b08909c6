/*
 * Holds the process-wide context, which a scope copies aside, resets and later restores.
 */
#include "engine/core/context.hpp"

namespace eng {

namespace {
Context g_context;
}

Context& ctx() {
    return g_context;
}

ContextScope::ContextScope() : saved_(g_context) {
    g_context = Context{};
}
ContextScope::~ContextScope() {
    g_context = saved_;
}

} // namespace eng
