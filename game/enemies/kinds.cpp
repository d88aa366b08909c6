// The ground kinds: one row each, one class per family.
#include "game/common/enemy_kinds.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "game/common/items.hpp"
#include "game/globals.hpp"

#include <string>
#include <vector>

namespace game {

namespace {

// An empty name becomes -1 without a lookup, so create() can read an optional column such as
// throwable straight from the row.
double number_of(std::string_view name) {
    return name.empty() ? -1 : object_number(name);
}

} // namespace

std::span<const GroundKindDesc> ground_kinds() {
    // Built once, on the first call, by copying the family tables end to end. The vector is const
    // and static, so spans and row pointers taken from it stay valid while instances hold them in
    // desc.
    static const std::vector<GroundKindDesc> all = [] {
        std::vector<GroundKindDesc> v;
        for (std::span<const GroundKindDesc> family :
             {walking_kinds(), throwing_kinds(), fire_ice_kinds(), multi_hit_kinds(),
              heavy_kinds()})
            v.insert(v.end(), family.begin(), family.end());
        return v;
    }();
    return all;
}

const GroundKindDesc* find_ground_kind(std::string_view name) {
    for (const GroundKindDesc& k : ground_kinds())
        if (k.name == name) return &k;
    return nullptr;
}

int pose_sprite(const par_enemy& e, const GroundKindDesc& kind) {
    const bool remastered = global().remastered == true;
    auto pick = [remastered](int classic, int remade) {
        // The remade sprite needs both the setting and a number of 0 or more in the row; otherwise
        // the classic one stands in.
        return remastered && remade >= 0 ? remade : classic;
    };
    // Throwing is tested before attacking, so an enemy doing both shows its throw pose. A kind
    // without the pose asked for falls through to the next test and at last to walking.
    if (e.throwing && kind.throw_pose >= 0) return pick(kind.throw_pose, kind.remastered_throw);
    if (e.is_attacking && kind.attack >= 0) return pick(kind.attack, kind.remastered_attack);
    return pick(kind.walk, kind.remastered_walk);
}

namespace {
void face_the_way_it_moves(par_enemy& e, const GroundKindDesc& kind) {
    if (kind.behaviour->stands) return;
    // At zero speed neither test passes, so an enemy stopped by the hero or by its throw keeps its
    // last facing.
    if (eng::gt(e.hspd, 0)) e.flipped = 1;
    if (eng::lt(e.hspd, 0)) e.flipped = -1;
}

void draw_mirrored(const par_enemy& e, int sprite) {
    eng::draw_sprite_ext(sprite, e.image_index, e.x, e.y, e.flipped, e.image_yscale, e.image_angle,
                         e.image_blend, e.image_alpha);
}
} // namespace

void draw_ground_kind(par_enemy& e, const GroundKindDesc& kind) {
    face_the_way_it_moves(e, kind);
    draw_mirrored(e, pose_sprite(e, kind));
}

// Drawing comes before picking, so pose and facing both lag one draw. A squidlet with hspd -1 and
// flipped 1 is drawn once at 1, then turned to -1 for the next draw.
void draw_then_pick(par_enemy& e, const GroundKindDesc& kind) {
    draw_mirrored(e, e.sprite_index);
    face_the_way_it_moves(e, kind);
    e.sprite_index = pose_sprite(e, kind);
}

// ---- the kind's own events -------------------------------------------------------------------

template <class Family> void GroundKind<Family>::create() {
    // This must run before the row is applied: par_enemy::create() sets hspd to 0 and would wipe
    // the row's speed.
    Family::create();
    const ObjectRow* row = find_object(this->object_index);
    desc = row ? find_ground_kind(row->name) : nullptr;
    // Without a row desc stays null, and step, draw, user_event and outside_view then do nothing
    // for this instance.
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
        // Only a roll of 5 gives obj_rubie_5; every other roll gives obj_rubie_1.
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
    // contact_rule() starts alarms 0 and 1. When alarm 1 ends, a walker leaves its attack pose,
    // while a kind that stands goes into it.
    if (n == 1) this->is_attacking = desc && desc->behaviour->stands;
    if (n == 2) this->throwing = true;
}

template <class Family> void GroundKind<Family>::step() {
    if (desc) desc->behaviour->step(*this);
}

template <class Family> void GroundKind<Family>::user_event(int n) {
    if (!desc || desc->behaviour->stands) return;
    // Only hspd is reversed here; walk_rule() copies the new direction into phspd when it next
    // runs unsuspended.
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

// The member bodies live in this source file, so each family used elsewhere needs its explicit
// instantiation here.
template class GroundKind<par_enemy>;
template class GroundKind<par_fire_enemy>;
template class GroundKind<par_ice_enemy>;

} // namespace game
