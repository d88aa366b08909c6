// The region exits back to the world map, struck with the sword, and the unlocking exits that
// also open the next region's face on their first strike. One class serves every exit object.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

struct ExitDesc {
    std::string_view name;         // the exit object
    double map_x = 0, map_y = 0;   // cursor_spawn_x, cursor_spawn_y: the exit's own region
    bool clears_shop_flag = false; // shop_cs_played false after the map point (plain strikes)
    // Unlocking exits: the flag the first strike sets and the opened region's map point.
    Value Globals::*opens = nullptr;
    double first_x = 0, first_y = 0;
    int delay = 0; // Steps after creation during which the exit does nothing
};

// Every exit, from game/world/island_tables.hpp (written from tools/island/tables.py).
std::span<const ExitDesc> exit_table();
const ExitDesc* find_exit(std::string_view name);

class obj_tt_to_map : public eng::Instance {
public:
    const ExitDesc* desc = nullptr;
    double spawn_timer = 0;

    void create() override;
    void step() override;
    void list_vars(eng::NamedVars& out) override;
    const ExitDesc* own_row() const;

private:
    void exit_step(double map_x, double map_y, bool clear_shop_flag);
    void unlocking_step();
};

} // namespace game
