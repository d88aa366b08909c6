#include "game/globals.hpp"

#include "engine/core/context.hpp"

namespace game {

Globals& global() {
    return *static_cast<Globals*>(eng::ctx().user);
}

} // namespace game
