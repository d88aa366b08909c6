// The flyer spawners, the wave triggers and the room wave spawners.
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/enemies.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/player.hpp"
#include "game/enemies/wave_table.hpp"
#include "game/globals.hpp"

#include <string>

namespace game {

namespace {

// clang-format off
constexpr FlyerSpawnerDesc spawner_rows[] = {
    {"flying_enemy_spawn_gryfel_right", "obj_gryfel_r"},
    {"flying_enemy_spawn_gryfel_left", "obj_gryfel_l"},
    {"flying_enemy_spawn_gryfel_small_right", "obj_gryfel_small_r"},
    {"flying_enemy_spawn_gryfel_small_left", "obj_gryfel_small_l"},
    {"flying_enemy_spawn_duskbat_right", "obj_duskbat_r"},
    {"flying_enemy_spawn_duskbat_left", "obj_duskbat_l"},
    {"flying_enemy_spawn_quillmere_right", "obj_quillmere_r"},
    {"flying_enemy_spawn_quillmere_left", "obj_quillmere_l"},
    {"flying_enemy_spawn_vimbles_right", "obj_vimble_r"},
    {"flying_enemy_spawn_vimbles_left", "obj_vimble_l"},
    {"flying_enemy_spawn_ghoulkin_right", "obj_ghoulkin_r"},
    {"flying_enemy_spawn_ghoulkin_left", "obj_ghoulkin_l"},
    {"flying_enemy_spawn_red_stingwing_right", "obj_stingwing_red_r"},
    {"flying_enemy_spawn_red_stingwing_left", "obj_stingwing_red_l"},
    {"flying_enemy_spawn_purple_Stingwing_right", "obj_stingwing_purple_r"},
    {"flying_enemy_spawn_purple_Stingwing_left", "obj_stingwing_purple_l"},
    {"flying_enemy_spawn_shadewisp_yellow_right", "obj_shadewisp_yellow_r"},
    {"flying_enemy_spawn_shadewisp_yellow_left", "obj_shadewisp_yellow_l"},
    {"flying_enemy_spawn_shadewisp_green_right", "obj_shadewisp_green_r"},
    {"flying_enemy_spawn_shadewisp_green_left", "obj_shadewisp_green_l"},
    {"flying_enemy_spawn_cinderwyrm_right", "obj_cinderwyrm_r"},
    {"flying_enemy_spawn_cinderwyrm_left", "obj_cinderwyrm_l"},
    {"flying_enemy_spawn_flying_fish_right", "obj_flying_fish_r"},
    {"flying_enemy_spawn_flying_fish_left", "obj_flying_fish_l"},
    {"flying_enemy_spawn_wingfiend_right", "obj_wingfiend_r"},
    {"flying_enemy_spawn_wingfiend_left", "obj_wingfiend_l"},
    {"flying_enemy_spawn_cryptwisps_right", "obj_cryptwisps_r"},
    {"flying_enemy_spawn_cryptwisps_left", "obj_cryptwisps_l"},
    {"flying_enemy_spawn_gargoyles_right", "obj_gargoyles_r"},
    {"flying_enemy_spawn_gargoyles_left", "obj_gargoyles_l"},
    {"flying_enemy_spawn_glowmote_right", "obj_glowmote_r"},
    {"flying_enemy_spawn_glowmote_left", "obj_glowmote_l"},
    {"flying_enemy_spawn_flying_snake_right", "obj_flying_snake_r"},
    {"flying_enemy_spawn_flying_snake_left", "obj_flying_snake_l"},
};
// clang-format on

constexpr int trigger_of(char letter) {
    if (letter == 'b') return enemy_spawn_trigger_b::number;
    if (letter == 'c') return enemy_spawn_trigger_c::number;
    return enemy_spawn_trigger_a::number;
}

constexpr char letter_of(WaveWhen w) {
    if (w == WaveWhen::b) return 'b';
    if (w == WaveWhen::c) return 'c';
    return 'a';
}

const WaveRule* rule_of(std::string_view spawner, WaveWhen when) {
    for (const WaveRule& r : waves::rules)
        if (r.spawner == spawner && r.when == when) return &r;
    return nullptr;
}

void create_row(const WaveRow& row) {
    const int object = object_number(row.object);
    if (row.unless_one_exists && eng::instance_exists(object)) return;
    eng::instance_create_depth(row.x, row.y, row.depth, object);
}

constexpr double flyer_depth = -200;

} // namespace

std::span<const FlyerSpawnerDesc> flyer_spawners() {
    return spawner_rows;
}

const FlyerSpawnerDesc* find_flyer_spawner(std::string_view name) {
    for (const FlyerSpawnerDesc& s : spawner_rows)
        if (s.name == name) return &s;
    return nullptr;
}

// ---- the flyer spawner -----------------------------------------------------------------------

// A wave makes its spawners and triggers after the controller has hidden the markers of the
// frame: hidden from the start, they never show their marker picture for that one frame.
void flying_enemy_spawn_parent::create() {
    image_alpha = 0;
    spawn_clock = 360;
    const ObjectRow* row = find_object(object_index);
    const FlyerSpawnerDesc* desc = row ? find_flyer_spawner(row->name) : nullptr;
    enemy = desc ? object_number(desc->enemy) : 0;
    spawn_count = eng::irandom(8);
}

// The clock never reads 0 after the restart, so a release needs only the count and 180: Steps
// 180, 540, 900 and so on.
void flying_enemy_spawn_parent::step() {
    if (!eng::eq(spawn_clock, 0)) spawn_clock -= 1;
    if (eng::eq(spawn_clock, 0)) spawn_clock = 360;
    // the template names no flyer and releases none
    if (!eng::eq(spawn_count, 0) && eng::eq(spawn_clock, 180) && !eng::eq(enemy, 0)) {
        const int flyer = static_cast<int>(enemy);
        eng::instance_create_depth(x, y, flyer_depth, flyer);
        spawn_count -= 1;
    }
}

// ---- triggers --------------------------------------------------------------------------------

void SpawnTrigger::create() {
    image_alpha = 0;
}

void SpawnTrigger::step() {
    if (place_meeting<obj_player>(x, y)) instance_destroy();
}

// ---- wave spawners ---------------------------------------------------------------------------

void enemy_spawn_parent::create() {
    created_a = false;
    created_b = false;
    created_c = false;
    const ObjectRow* row = find_object(object_index);
    name = row ? row->name : std::string_view{};
    for (const WaveRow& r : waves::rows)
        if (r.spawner == name && r.when == WaveWhen::create) create_row(r);
}

bool& enemy_spawn_parent::flag(char letter) {
    if (letter == 'b') return created_b;
    if (letter == 'c') return created_c;
    return created_a;
}

// Each wave once, a before b before c, each when no trigger of its letter is left; a chained
// wave only after the wave that made its trigger.
void enemy_spawn_parent::step() {
    for (WaveWhen w : {WaveWhen::a, WaveWhen::b, WaveWhen::c}) {
        const char letter = letter_of(w);
        bool has_rows = false;
        for (const WaveRow& r : waves::rows)
            has_rows = has_rows || (r.spawner == name && r.when == w);
        if (!has_rows) continue;
        const WaveRule* rule = rule_of(name, w);
        const char trigger = rule && rule->trigger ? rule->trigger : letter;
        if (rule && rule->after && !flag(rule->after)) continue;
        if (eng::instance_exists(trigger_of(trigger)) || flag(letter)) continue;
        for (const WaveRow& r : waves::rows)
            if (r.spawner == name && r.when == w) create_row(r);
        flag(letter) = true;
    }
    // a game over arms the waves again with fresh triggers, one of a letter at a time
    if (!global().game_over) return;
    for (const WaveRow& r : waves::rows) {
        if (r.spawner != name || r.when != WaveWhen::rearm) continue;
        if (!eng::instance_exists(object_number(r.object))) create_row(r);
        flag(r.flag) = false;
    }
}

// Runs after the Steps, so an enemy that died in this frame's Step is replaced in this frame.
void enemy_spawn_parent::end_step() {
    const WaveRule* rule = rule_of(name, WaveWhen::end_step);
    if (!rule || eng::instance_exists(object_number(rule->watches))) return;
    for (const WaveRow& r : waves::rows)
        if (r.spawner == name && r.when == WaveWhen::end_step) create_row(r);
    instance_destroy();
}

} // namespace game
