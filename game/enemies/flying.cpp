// The flying kinds and the behaviour they share.
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/fade.hpp"
#include "game/common/flight.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/weapon_tables.hpp"
#include "game/globals.hpp"

#include <string>

namespace game {

namespace {

// clang-format off
constexpr FlyingKindDesc rows[] = {
    {.name = "obj_gryfel_r", .pickup = "obj_rubie_1", .sprite_fly = spr_gryfel_fly, .sprite_attack = spr_gryfel_attack},
    {.name = "obj_gryfel_l", .pickup = "obj_rubie_1", .sprite_fly = spr_gryfel_fly, .sprite_attack = spr_gryfel_attack},
    {.name = "obj_gryfel_small_r", .pickup = "obj_rubie_1", .sprite_fly = spr_gryfel_small_fly, .sprite_attack = spr_gryfel_small_attack},
    {.name = "obj_gryfel_small_l", .pickup = "obj_rubie_1", .sprite_fly = spr_gryfel_small_fly, .sprite_attack = spr_gryfel_small_attack},
    {.name = "obj_duskbat_r", .pickup = "obj_none", .sprite_fly = spr_duskbat_fly, .sprite_attack = spr_duskbat_fly},
    {.name = "obj_duskbat_l", .pickup = "obj_none", .sprite_fly = spr_duskbat_fly, .sprite_attack = spr_duskbat_fly},
    {.name = "obj_quillmere_r", .pickup = "obj_rubie_1", .sprite_fly = spr_quillmere_fly, .sprite_attack = spr_quillmere_attack},
    {.name = "obj_quillmere_l", .pickup = "obj_rubie_1", .sprite_fly = spr_quillmere_fly, .sprite_attack = spr_quillmere_attack},
    {.name = "obj_vimble_r", .pickup = "obj_none", .sprite_fly = spr_vimble_fly, .sprite_attack = spr_vimble_attack},
    {.name = "obj_vimble_l", .pickup = "obj_none", .sprite_fly = spr_vimble_fly, .sprite_attack = spr_vimble_attack},
    {.name = "obj_ghoulkin_r", .pickup = "obj_none", .sprite_fly = spr_ghoulkin_fly, .sprite_attack = spr_ghoulkin_attack},
    {.name = "obj_ghoulkin_l", .pickup = "obj_none", .sprite_fly = spr_ghoulkin_fly, .sprite_attack = spr_ghoulkin_attack},
    {.name = "obj_shadewisp_yellow_r", .pickup = "obj_rubie_1", .sprite_fly = spr_shadewisp_yellow_fly, .sprite_attack = spr_shadewisp_yellow_fly},
    {.name = "obj_shadewisp_yellow_l", .pickup = "obj_rubie_1", .sprite_fly = spr_shadewisp_yellow_fly, .sprite_attack = spr_shadewisp_yellow_fly},
    {.name = "obj_shadewisp_green_r", .pickup = "obj_rubie_1", .sprite_fly = spr_shadewisp_green_fly, .sprite_attack = spr_shadewisp_green_fly},
    {.name = "obj_shadewisp_green_l", .pickup = "obj_rubie_1", .sprite_fly = spr_shadewisp_green_fly, .sprite_attack = spr_shadewisp_green_fly},
    {.name = "obj_stingwing_red_r", .pickup = "obj_rubie_1", .sprite_fly = spr_stingwing_red_fly, .sprite_attack = spr_stingwing_red_attack},
    {.name = "obj_stingwing_red_l", .pickup = "obj_rubie_1", .sprite_fly = spr_stingwing_red_fly, .sprite_attack = spr_stingwing_red_attack},
    {.name = "obj_stingwing_purple_r", .pickup = "obj_rubie_1", .sprite_fly = spr_stingwing_purple_fly, .sprite_attack = spr_stingwing_purple_attack},
    {.name = "obj_stingwing_purple_l", .pickup = "obj_rubie_1", .sprite_fly = spr_stingwing_purple_fly, .sprite_attack = spr_stingwing_purple_attack},
    // armoured: one sprite, and only a snowball brings down it and its ruby
    {.name = "obj_cinderwyrm_r", .pickup = "obj_rubie_1", .sprite_fly = spr_cinderwyrm_fly, .sprite_attack = spr_cinderwyrm_fly, .ai = ai_cinderwyrm},
    {.name = "obj_cinderwyrm_l", .pickup = "obj_rubie_1", .sprite_fly = spr_cinderwyrm_fly, .sprite_attack = spr_cinderwyrm_fly, .ai = ai_cinderwyrm},
    // the dark kinds
    {.name = "obj_flying_fish_r", .pickup = "obj_none", .sprite_fly = spr_flying_fish_fly, .sprite_attack = spr_flying_fish_attack, .dark = true, .puts_out_light = true},
    {.name = "obj_flying_fish_l", .pickup = "obj_none", .sprite_fly = spr_flying_fish_fly, .sprite_attack = spr_flying_fish_attack, .dark = true, .puts_out_light = true},
    {.name = "obj_wingfiend_r", .pickup = "obj_rubie_1", .sprite_fly = spr_wingfiend_fly, .sprite_attack = spr_wingfiend_fly, .dark = true},
    {.name = "obj_wingfiend_l", .pickup = "obj_rubie_1", .sprite_fly = spr_wingfiend_fly, .sprite_attack = spr_wingfiend_fly, .dark = true},
    {.name = "obj_cryptwisps_r", .pickup = "obj_none", .sprite_fly = spr_cryptwisps_fly, .sprite_attack = spr_cryptwisps_fly, .dark = true},
    {.name = "obj_cryptwisps_l", .pickup = "obj_none", .sprite_fly = spr_cryptwisps_fly, .sprite_attack = spr_cryptwisps_fly, .dark = true},
    {.name = "obj_gargoyles_r", .pickup = "obj_rubie_5", .sprite_fly = spr_gargoyles_fly, .sprite_attack = spr_gargoyles_attack, .dark = true},
    {.name = "obj_gargoyles_l", .pickup = "obj_rubie_5", .sprite_fly = spr_gargoyles_fly, .sprite_attack = spr_gargoyles_attack, .dark = true},
    {.name = "obj_glowmote_r", .pickup = "obj_none", .sprite_fly = spr_glowmote_fly, .sprite_attack = spr_glowmote_fly, .dark = true},
    {.name = "obj_glowmote_l", .pickup = "obj_none", .sprite_fly = spr_glowmote_fly, .sprite_attack = spr_glowmote_fly, .dark = true},
    {.name = "obj_flying_snake_r", .pickup = "obj_rubie_5", .sprite_fly = spr_flying_snake_fly, .sprite_attack = spr_flying_snake_attack, .dark = true},
    {.name = "obj_flying_snake_l", .pickup = "obj_rubie_5", .sprite_fly = spr_flying_snake_fly, .sprite_attack = spr_flying_snake_attack, .dark = true},
};
// clang-format on

// The dark kinds show only by the brightest lantern.
void dark_alpha(FlyingKind& e) {
    if (e.desc && e.desc->dark) e.image_alpha = eng::eq(global().lanterntype, 3) ? 1 : 0;
}

// Outside the remastered mode, a fish in its attack pose on the hero ends the lantern's light;
// it fires on the frame of the hurting contact and while the pose and the touch last.
void light_out(FlyingKind& e) {
    Globals& g = global();
    if (g.remastered == true || !e.place_meeting<obj_player_mask>(e.x, e.y) || !e.is_attacking)
        return;
    g.dark_room_alarm = 0;
}

// The bell holds it still; its sight and the weapons go on.
void bell_rule(FlyingKind& e) {
    if (!eng::eq(global().bell_timer, 0)) {
        e.vspeed = 0;
        e.hspeed = 0;
        e.image_speed = 0;
    } else {
        e.image_speed = 0.1;
    }
}

// A kind's facing is its name's: _r flies right.
double facing_of(std::string_view name) {
    return name.ends_with("_l") ? -1 : 1;
}

// The level sight line, 384 pixels to each side.
void sight(FlyingKind& e) {
    e.line_sight = level_with_hero(e);
    follow_hero(e);
}

// While a hero exists: the sight, the contact (not while the bell rings) and the sword; true
// once the sword has killed it. A hero without its box leaves the sight and latches as they are.
bool hero_rules(FlyingKind& e, std::span<const WeaponRow> sword) {
    if (!hero_exists()) return false;
    if (eng::instance_exists<obj_player_mask>()) sight(e);
    if (eng::eq(global().bell_timer, 0)) contact_rule(e, flyer_contact);
    return weapon_rows(e, sword);
}

} // namespace

void follow_hero(FlyingKind& e) {
    latch_toward_hero(e);
    if (!e.line_sight) return;
    // the new facing moves it from the next frame
    const double gap = e.distance_to_object<obj_player_mask>();
    if (eng::gt(gap, turn_gap) && e.can_flip) {
        turn_round(e);
        e.can_flip = false;
    }
    if (eng::le(gap, turn_gap)) e.can_flip = true;
}

std::span<const FlyingKindDesc> flying_kinds() {
    return rows;
}

const FlyingKindDesc* find_flying_kind(std::string_view name) {
    for (const FlyingKindDesc& k : rows)
        if (k.name == name) return &k;
    return nullptr;
}

void FlyingKind::create() {
    const ObjectRow* row = find_object(object_index);
    desc = row ? find_flying_kind(row->name) : nullptr;
    if (!desc) {
        eng::log_warn_once("flying kind " + std::to_string(object_index),
                           "no flying kind row for object " + std::to_string(object_index));
        return;
    }
    image_speed = 0.1;
    flipped = facing_of(desc->name);
    descending = true;
    ascending = false;
    attacking = false;
    line_sight = false;
    can_attack = true;
    is_attacking = false;
    can_flip = false;
    pickup = object_number(desc->pickup);
    sprite_fly = desc->sprite_fly;
    sprite_attack = desc->sprite_attack;
    dark_alpha(*this);
}

void FlyingKind::alarm_event(int n) {
    if (n == 0) can_attack = true;
    if (n == 1) is_attacking = false;
}

// A kill in the behaviour does not end the rest of the Step.
void FlyingKind::step() {
    if (!desc) return;
    desc->ai(*this);
    if (desc->puts_out_light) light_out(*this);
    dark_alpha(*this);
}

void FlyingKind::outside_room() {
    turn_back_into_room(*this);
}

void fly_rule(FlyingKind& e) {
    fly_by_latches(e, 2);
}

void ai_flying_enemy(FlyingKind& e) {
    fly_rule(e);
    if (hero_rules(e, sword_kills)) return;
    e.sprite_index = static_cast<int>(e.is_attacking ? e.sprite_attack : e.sprite_fly);
    if (weapon_rows(e, flyer_weapons)) return;
    bell_rule(e);
}

void ai_cinderwyrm(FlyingKind& e) {
    fly_rule(e);
    hero_rules(e, sword_glances);
    e.sprite_index = static_cast<int>(e.sprite_fly);
    // armoured as the standing fire throwers are: only a snowball, a landed bomb not at all
    if (weapon_rows(e, fire_stationary_weapons)) return;
    bell_rule(e);
}

} // namespace game
