#include "game/world/keys.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/player.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

std::span<const KeyDesc> key_table() {
    return island::keys;
}

const KeyDesc* find_key(std::string_view name) {
    const auto it = std::find_if(std::begin(island::keys), std::end(island::keys),
                                 [name](const KeyDesc& k) { return k.name == name; });
    return it != std::end(island::keys) ? it : nullptr;
}

// The row of this object number (the type serves several numbers).
const KeyDesc* obj_key::own_row() const {
    const ObjectRow* row = find_object(object_index);
    return row ? find_key(row->name) : nullptr;
}

void obj_key::create() {
    desc = own_row();
    if (!desc) {
        eng::log_warn_once("key without row", "a key object has no row in the key table");
        return;
    }
    if (!desc->clock.empty()) clock = 30;
    // a key already taken never shows again
    if (global().*desc->flag == true) instance_destroy();
}

void obj_key::step() {
    if (!desc) return;
    if (!desc->clock.empty()) {
        // the test comes before the count: the key can first be taken in its 31st Step
        if (eng::eq(clock, 0)) take_step();
        if (!eng::eq(clock, 0)) clock -= 1;
        return;
    }
    if (desc->waits_for_puff && eng::instance_exists<obj_enemy_destroyed>()) return;
    take_step();
}

void obj_key::take_step() {
    if (!eng::instance_exists<obj_player>()) return;
    Globals& g = global();
    const int taker = g.remastered == false ? obj_player_attack::number : obj_player_mask::number;
    if (!place_meeting(x, y, taker)) return;
    g.*desc->flag = true;
    eng::audio_play_sound(snd_pickup, 3, false);
    instance_destroy();
}

void obj_key::list_vars(eng::NamedVars& out) {
    // before Create too, so that tools can check names on an instance not yet made
    const KeyDesc* d = desc ? desc : own_row();
    if (d && !d->clock.empty()) out[std::string(d->clock)] = clock;
}

// A strike in either mode; it tests no hero, only the sword box.
void ewick_key_trigger::step() {
    Globals& g = global();
    if (g.emberwick_area_4_key == true) return;
    if (!place_meeting<obj_player_attack>(x, y)) return;
    eng::audio_play_sound(snd_pickup, 3, false);
    if (!eng::instance_exists<obj_key_ewick_area_1_2>())
        eng::instance_create_depth(485, 118, -200, obj_key_ewick_area_1_2::number);
    instance_destroy();
}

} // namespace game
