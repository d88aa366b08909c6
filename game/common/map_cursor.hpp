// The world-map cursor: steered over the island with the direction keys, it names the region
// marker under it and opens the game menu on the menu verb. It never enters the border around
// the island: it stops at the border's edge.
#pragma once

#include "game/common/map_cursor_hold.hpp"
#include "game/common/mover.hpp"
#include "game/vars.hpp"

#include <string>

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, hortmove)                                                                              \
    X(bool, vertmove)                                                                              \
    X(bool, moving)                                                                                \
    X(std::string, sub_text)
class obj_glimstar_cursor : public par_moveable, public MapCursorHold {
public:
    static constexpr int number = 684;

    OWN_VARS(GLIMSTAR_VAR_MEMBER)
    void list_vars(eng::NamedVars& out) override {
        par_moveable::list_vars(out);
        out["cursor_move"] = cursor_move; // the one of MapCursorHold
        OWN_VARS(GLIMSTAR_VAR_ENTRY)
    }

    void create() override;
    void step() override;
    void end_step() override;
    void draw_gui() override;
};
#undef OWN_VARS

} // namespace game
