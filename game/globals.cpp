#include "game/globals.hpp"

#include "engine/core/context.hpp"
#include "game/saves/slots.hpp"

namespace game {

Globals::Globals() {
    new_game(*this);
}

Globals& global() {
    return *static_cast<Globals*>(eng::ctx().user);
}

} // namespace game
