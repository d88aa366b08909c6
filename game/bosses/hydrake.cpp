// The hydrake and its heads. The body stands where it is, breathes at the hero on a 240-frame
// cycle and, once a cycle, lets a head go unless the hero stands level with it on its left. A
// head is a flyer of its own that the body never looks at again.
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/bosses/boss_weapons.hpp"
#include "game/common/bosses.hpp"
#include "game/common/hero_boxes.hpp"

namespace game {

namespace {

// clang-format off
// The sword is tried before the cycle, the rest after it, first in this order winning the hit.
constexpr WeaponRow hydrake_sword[] = {
    {.weapon = weapon::sword, .gate = swinging | clock_ready, .hit = Hit::count, .spark = true, .sound = true},
};
constexpr WeaponRow hydrake_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_flying | clock_ready, .hit = Hit::count, .sound = true, .fuse = true, .damage = 5},
    {.weapon = weapon::blast, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::glove, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true, .damage = 10},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};

constexpr BossDesc hydrake{
    .win_flag = &Globals::item_unlocked_necklace, .health = 16, .reward = "obj_necklace",
    .sight = BossSight::custom, .throw_sprite = spr_boss_hydrake_attack,
    .walk_sprite = spr_boss_hydrake_walk};

// A head dies to the sword, a bomb in flight, the blast, the magic sword and the glove; the
// straight firestone passes through and the snowball glances off.
constexpr WeaponRow head_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::kill},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .hit = Hit::kill},
    {.weapon = weapon::glove, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};
// clang-format on

constexpr int cycle = 240, breath_mark = 228, pose_end = 225, head_mark = 120;
constexpr double sight_reach = 184;

} // namespace

const BossDesc& obj_hydrake::row() const {
    return hydrake;
}

std::vector<std::span<const WeaponRow>> obj_hydrake::weapon_tables() const {
    return {hydrake_sword, hydrake_weapons};
}

// No phspd, no throw and no alarm: the cycle starts at the first Step.
void obj_hydrake::create() {
    enter();
    boss_health = hydrake.health;
    hit_clock = 0;
    on_level = false;
    is_attacking = false;
    hspd = 0;
    vspd = 0;
    S_GRAVITY = 0.3;
    S_MAX_V = 4;
    flipped = 1;
    image_speed = 0.05;
}

void obj_hydrake::alarm_event(int n) {
    if (n == 1) is_attacking = true;
}

// No user event answers a landing, so vspd stays at its cap while the mover holds it on the
// ground. In the Step of its death no sight, sword or cycle step runs.
void obj_hydrake::step() {
    gravity_rule(*this);
    hit_clock_block();
    plain_death_block();
    if (alive()) {
        if (hero_exists())
            on_level = sees_hero(*this, -sight_reach, SightEnd::own_height, on_level);
        weapon_rows(*this, hydrake_sword);
        if (alarm[1] <= 0) {
            is_attacking = true;
            alarm[1] = cycle;
        }
        if (alarm[1] == breath_mark)
            eng::instance_create_depth<obj_hydrake_breath>(x, y + 5, projectile_depth);
        if (!on_level && alarm[1] == head_mark)
            eng::instance_create_depth<obj_hydrake_head_l>(x + 16, y, projectile_depth);
        if (alarm[1] == pose_end) is_attacking = false;
    }
    weapon_rows(*this, hydrake_weapons);
}

void obj_hydrake::draw() {
    eng::draw_sprite_ext(is_attacking ? hydrake.throw_sprite : hydrake.walk_sprite, image_index, x,
                         y, flipped, image_yscale, image_angle, image_blend, image_alpha);
}

// A new head flies left and climbs.
void obj_hydrake_head_l::create() {
    image_speed = 0.1;
    flipped = -1;
    descending = false;
    ascending = true;
    line_sight = false;
    can_attack = true;
    is_attacking = false;
    can_flip = false;
    pickup = obj_rubie_5::number;
    sprite_fly = spr_hydrake_head_fly;
    sprite_attack = spr_hydrake_head_attack;
}

// The cinderwyrm's flight without the bell. Its sight is two slanted lines crossing 30 pixels
// below it: the first seen sets the sight, the second alone keeps what it was. One kill ends the
// Step, so two weapons at once leave one puff and one drop.
void obj_hydrake_head_l::step() {
    fly_rule(*this);
    if (hero_exists()) {
        constexpr int box = obj_player_mask::number;
        if (eng::collision_line(x - 384, y, x + 384, y + 60, box, false, true))
            line_sight = true;
        else if (!eng::collision_line(x - 384, y + 60, x + 384, y, box, false, true))
            line_sight = false;
        follow_hero(*this);
        contact_rule(*this, flyer_contact);
        if (weapon_rows(*this, sword_kills)) return;
    }
    sprite_index = static_cast<int>(is_attacking ? sprite_attack : sprite_fly);
    weapon_rows(*this, head_weapons);
}

} // namespace game
