// The shape of the room waves' table (game/enemies/wave_table.hpp, written from
// tools/island/tables.py): what each room spawner creates, in order, and what releases it.
#pragma once

#include <string_view>

namespace game {

// When a row is created: with wave a, b or c; in the spawner's Create; again in every Step of a
// game over (its triggers); or in the End Step, once the watched kind is gone.
enum class WaveWhen { a, b, c, create, rearm, end_step };

struct WaveRow {
    std::string_view spawner;
    WaveWhen when = WaveWhen::a;
    std::string_view object;
    double x = 0, y = 0;
    double depth = -200;
    char flag = 0;                  // a re-armed trigger's wave: created_a, _b or _c false
    bool unless_one_exists = false; // made only while no instance of its object exists
};

// A wave that departs from "no trigger of its own letter": the trigger it waits on, the wave
// that must have come first (its trigger is made by that wave); for the End Step, the kind
// whose end it waits on.
struct WaveRule {
    std::string_view spawner;
    WaveWhen when = WaveWhen::a;
    char trigger = 0;
    char after = 0;
    std::string_view watches;
};

// A room spawner and the room it stands in.
struct WaveSpawner {
    std::string_view name;
    int room = -1;
};

} // namespace game
