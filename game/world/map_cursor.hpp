// The world-map cursor: steered over the island with the direction keys, it names the region
// marker under it and opens the game menu on the menu verb. It never enters the border around
// the island: it stops at the border's edge.
#pragma once

#include "game/controller/map_cursor.hpp"
#include "game/hero/movement.hpp"

#include <string>

namespace game {

class obj_glimstar_cursor : public par_moveable, public MapCursorHold {
public:
    static constexpr int number = 684;

    bool hortmove = false, vertmove = false, moving = false;
    std::string sub_text;

    void create() override;
    void step() override;
    void end_step() override;
    void draw_gui() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

} // namespace game
