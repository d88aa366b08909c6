// The region exits back to the world map, struck with the sword, and the unlocking exits that
// also open the next region's face on their first strike. One class serves every exit object.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/island.hpp"
#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

// Every exit, from game/common/island_tables.hpp (written from tools/island/tables.py).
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
