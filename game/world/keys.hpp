// The area keys, taken by a sword strike in classic mode and by a touch in remastered mode, each
// setting the flag of its key doors for good; and the Emberwick spot that makes one appear.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/island.hpp"
#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

// Every key, from game/common/island_tables.hpp (written from tools/island/tables.py).
std::span<const KeyDesc> key_table();
const KeyDesc* find_key(std::string_view name);

// Every obj_key_ object.
class obj_key : public eng::Instance {
public:
    const KeyDesc* desc = nullptr;
    double clock = 0; // spawn_clock or spawn_timer of the waiting keys

    void create() override;
    void step() override;
    void list_vars(eng::NamedVars& out) override;
    const KeyDesc* own_row() const;

private:
    void take_step();
};

// The Emberwick key that the struck spot makes appear.
class obj_key_ewick_area_1_2 : public obj_key {
public:
    static constexpr int number = 622;
};

class ewick_key_trigger : public eng::Instance {
public:
    static constexpr int number = 631;
    void step() override;
};

} // namespace game
