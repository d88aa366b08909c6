// The hint screen: the hint verb freezes the world and shows one piece of advice about the region
// the hero is in, chosen again every Step; the same verb closes it. The hero makes it.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <string>

namespace game {

#define OWN_VARS(X) X(std::string, hint_text) /* written by scr_hints every Step */
class obj_hint_screen : public eng::Instance {
public:
    static constexpr int number = 125;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw_gui() override;
};
#undef OWN_VARS

} // namespace game
