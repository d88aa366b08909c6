// The ground kinds: one row each, one class per family.
#include "game/enemies/kinds.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets.hpp"
#include "game/items/items.hpp"

#include <string>

namespace game {

namespace {

// clang-format off
// Sprites by number: walking or standing, attack pose, throw pose.
constexpr GroundKindDesc rows[] = {
    // walking enemies
    {.name = "obj_axescale_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = 145, .attack = 146},
    {.name = "obj_axescale_l", .behaviour = &walker, .hspd = -1, .phspd = 1, .flipped = -1, .walk = 145, .attack = 146},
    {.name = "obj_hurlok_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = 138, .attack = 133},
    {.name = "obj_hurlok_l", .behaviour = &walker, .hspd = -1, .phspd = 1, .flipped = -1, .walk = 138, .attack = 133},
    {.name = "obj_tuskard_r", .behaviour = &walker, .hspd = 0.5, .phspd = 0.5, .flipped = -1, .pickup = "obj_collectable_snowball", .walk = 142, .attack = 139},
    {.name = "obj_tuskard_l", .behaviour = &walker, .hspd = -1, .phspd = 0.5, .flipped = -1, .pickup = "obj_collectable_snowball", .walk = 142, .attack = 139},
    {.name = "obj_stoneguard_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = 156, .attack = 157},
    {.name = "obj_stoneguard_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = 156, .attack = 157},
    // the fire and ice walkers
    {.name = "obj_fire_axescale_r", .behaviour = &fire_walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_collectable_firestone", .walk = 169, .attack = 166},
    {.name = "obj_fire_axescale_l", .behaviour = &fire_walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_collectable_firestone", .walk = 169, .attack = 166},
    {.name = "obj_frostbrute_l", .behaviour = &ice_walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 152, .attack = 154, .throw_pose = 154},
    {.name = "obj_frostbrute_r", .behaviour = &ice_walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 152, .attack = 154, .throw_pose = 154},
    // walking throwers
    {.name = "obj_tuskard_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .throwable = "obj_spear_walk", .walk = 144, .throw_pose = 143},
    {.name = "obj_tuskard_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = -1, .throwable = "obj_spear_walk", .walk = 144, .throw_pose = 143},
    // stationary throwers
    {.name = "obj_hurlok_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .throwable = "obj_boomerang", .walk = 134, .attack = 135, .keeps_sight_off_view = true},
    {.name = "obj_hurlok_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .throwable = "obj_boomerang", .walk = 134, .attack = 135, .keeps_sight_off_view = true},
    {.name = "obj_tuskard_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_spear", .walk = 140, .attack = 141},
    {.name = "obj_tuskard_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_spear", .walk = 140, .attack = 141},
    {.name = "obj_fenfolk_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_rubie_10", .throwable = "obj_fenfolk_rock", .walk = 200, .attack = 201},
    {.name = "obj_fenfolk_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_rubie_10", .throwable = "obj_fenfolk_rock", .walk = 200, .attack = 201},
    {.name = "obj_fire_axescale_throw_stat_l", .behaviour = &fire_stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_firestone", .throwable = "obj_axe", .walk = 167, .attack = 168},
    {.name = "obj_fire_axescale_throw_stat_r", .behaviour = &fire_stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_firestone", .throwable = "obj_axe", .walk = 167, .attack = 168},
    {.name = "obj_frostbrute_throw_stat_r", .behaviour = &ice_stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 153, .attack = 154},
    {.name = "obj_frostbrute_throw_stat_l", .behaviour = &ice_stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 153, .attack = 154},
    // multi-hit walkers
    {.name = "obj_eyecrawler_r", .behaviour = &multi_hit, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 4, .walk = 182, .attack = 183},
    {.name = "obj_eyecrawler_l", .behaviour = &multi_hit, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 4, .walk = 182, .attack = 183},
    {.name = "obj_ironhulk_r", .behaviour = &multi_hit, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .enemy_health = 4, .walk = 160, .attack = 161},
    {.name = "obj_ironhulk_l", .behaviour = &multi_hit, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_1", .enemy_health = 4, .walk = 160, .attack = 161},
    {.name = "obj_squidlet_r", .behaviour = &multi_hit_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = 185, .throw_pose = 187},
    {.name = "obj_squidlet_l", .behaviour = &multi_hit_thrower, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = 185, .throw_pose = 187},
};
// clang-format on

double number_of(std::string_view name) {
    return name.empty() ? -1 : object_number(name);
}

} // namespace

std::span<const GroundKindDesc> ground_kinds() {
    return rows;
}

const GroundKindDesc* find_ground_kind(std::string_view name) {
    for (const GroundKindDesc& k : rows)
        if (k.name == name) return &k;
    return nullptr;
}

void draw_ground_kind(par_enemy& e, const GroundKindDesc& kind) {
    if (!kind.behaviour->stands) {
        if (eng::gt(e.hspd, 0)) e.flipped = 1;
        if (eng::lt(e.hspd, 0)) e.flipped = -1;
    }
    int sprite = kind.walk;
    if (e.is_attacking && kind.attack >= 0) sprite = kind.attack;
    if (e.throwing && kind.throw_pose >= 0) sprite = kind.throw_pose;
    eng::draw_sprite_ext(sprite, e.image_index, e.x, e.y, e.flipped, e.image_yscale, e.image_angle,
                         e.image_blend, e.image_alpha);
}

// ---- the kind's own events -------------------------------------------------------------------

template <class Family> void GroundKind<Family>::create() {
    Family::create();
    const ObjectRow* row = find_object(this->object_index);
    desc = row ? find_ground_kind(row->name) : nullptr;
    if (!desc) {
        eng::log_warn_once("ground kind " + std::to_string(this->object_index),
                           "no ground kind row for object " + std::to_string(this->object_index));
        return;
    }
    this->image_speed = desc->image_speed;
    this->hspd = desc->hspd;
    this->vspd = 0;
    this->phspd = desc->phspd;
    this->flipped = desc->flipped;
    this->can_attack = true;
    this->is_attacking = false;
    this->on_level = false;
    this->S_GRAVITY = 0.3;
    this->S_MAX_V = 4;
    if (desc->pickup == by_chance) {
        this->chance = eng::irandom(5);
        this->pickup = eng::eq(this->chance, 5) ? obj_rubie_5::number : obj_rubie_1::number;
    } else {
        this->pickup = number_of(desc->pickup);
    }
    this->throwing = false;
    this->throwable_obj = number_of(desc->throwable);
    this->enemy_health = desc->enemy_health;
    this->hit_clock = 0;
}

template <class Family> void GroundKind<Family>::alarm_event(int n) {
    if (n == 0) this->can_attack = true;
    if (n == 1) this->is_attacking = desc && desc->behaviour->stands;
    if (n == 2) this->throwing = true;
}

template <class Family> void GroundKind<Family>::step() {
    if (desc) desc->behaviour->step(*this);
}

template <class Family> void GroundKind<Family>::user_event(int n) {
    if (!desc || desc->behaviour->stands) return;
    if (n == 0) this->hspd = -this->hspd;
    if (n == 1) this->vspd = 0;
}

template <class Family> void GroundKind<Family>::outside_view(int view) {
    if (view == 0 && desc && !desc->keeps_sight_off_view) this->on_level = false;
}

template <class Family> void GroundKind<Family>::draw() {
    if (!desc) return;
    (desc->draw ? desc->draw : draw_ground_kind)(*this, *desc);
}

template class GroundKind<par_enemy>;
template class GroundKind<par_fire_enemy>;
template class GroundKind<par_ice_enemy>;

} // namespace game
