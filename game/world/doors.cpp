/*
 * Takes the hero to another room when he uses a door. Create finds the door's row by object name;
 * each Step then runs a chain of tests that ends in either the locked message or the room change.
 * The change leaves destination, arrival point and facing in the globals beside a new fade, whose
 * presence keeps later Steps from starting a second one.
 */
#include "game/common/doors.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/fade.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/locked_message.hpp"
#include "game/common/player.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

namespace {

// -1 stands for no object; step() tests for >= 0 before using the number.
int number_or_none(std::string_view name) {
    return name.empty() ? -1 : object_number(name);
}

} // namespace

std::span<const DoorDesc> door_table() {
    return island::doors;
}

const DoorDesc* find_door(std::string_view name) {
    const auto it = std::find_if(std::begin(island::doors), std::end(island::doors),
                                 [name](const DoorDesc& d) { return d.name == name; });
    return it != std::end(island::doors) ? it : nullptr;
}

// When several doors lead to the room, the first in table order wins; with none the result is
// empty.
std::optional<std::pair<double, double>> first_arrival(int room) {
    for (const DoorDesc& d : island::doors)
        if (d.to == room) return std::pair{d.spawn_x, d.spawn_y};
    return std::nullopt;
}

void par_door::create() {
    triggered = false;
    alarm[0] = 0; // idle: a counter set to 0 never runs its event
}

void par_door::alarm_event(int n) {
    if (n == 0) triggered = false;
}

void obj_door::create() {
    par_door::create();
    const ObjectRow* row = find_object(object_index);
    desc = row ? find_door(row->name) : nullptr;
    if (!desc) {
        eng::log_warn_once("door without row", "a door object has no row in the door table");
        return;
    }
    obstacle = number_or_none(desc->obstacle);
    boss = number_or_none(desc->boss);
}

// The tests are nested: the first that fails ends the step for this frame.
void obj_door::step() {
    if (!desc) return;
    const Globals& g = global();
    if (obstacle >= 0 && place_meeting(x, y, obstacle)) return;
    if (!place_meeting<obj_player>(x, y)) return;
    // The overlap test above has already shown that a hero exists, so first() can be dereferenced
    // here.
    if (!eng::eq(eng::first<obj_player>()->vspd, 0)) return;
    if (!g.doorkey) return;
    if (g.game_over) return;
    // Either cause is enough: a door without a key is still locked while its boss exists.
    const bool locked =
        (desc->key && g.*desc->key == false) || (boss >= 0 && eng::instance_exists(boss));
    // the locked branch does not wait for a running fade
    if (locked) {
        locked_branch();
        return;
    }
    if (eng::instance_exists<obj_fade>()) return;
    room_change();
}

// The lock is set even if a message was already up, so the next try comes only after alarm 0 has
// run its 30.
void obj_door::locked_branch() {
    if (triggered) return;
    if (!eng::instance_exists<obj_locked_message>())
        eng::instance_create_depth<obj_locked_message>(x, y, -1000);
    triggered = true;
    alarm[0] = 30;
}

void obj_door::room_change() {
    Globals& g = global();
    if (desc->effect == DoorEffect::ostrel_cs) g.scripted_cs_trigger = false;
    g.player_spawn_x = desc->spawn_x;
    g.player_spawn_y = desc->spawn_y;
    eng::for_each<obj_player>([](obj_player& p) { p.can_move = false; });
    eng::instance_create_depth<obj_fade>(x, y, -1000);
    g.room_destination = desc->to;
    g.fade_flipped = desc->facing;
    if (desc->effect == DoorEffect::shop_reset) g.shop_cs_played = false;
    // Unlike the ostrel effect, this one clears the trigger only while quolmar_1_dead is false.
    if (desc->effect == DoorEffect::quolmar_cs && g.quolmar_1_dead == false)
        g.scripted_cs_trigger = false;
}

} // namespace game
