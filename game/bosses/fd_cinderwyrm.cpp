// The fire-diamond cinderwyrm: keeps the boss's count and reward but none of its action. It stays
// where the room puts it and falls to three snowballs; the magic sword, the blast and a bomb in
// flight glance off, and the rest pass through.
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/bosses.hpp"
#include "game/common/weapon_tables.hpp"

namespace game {

namespace {

// clang-format off
// The bomb that glances off keeps its fuse.
constexpr WeaponRow fd_cinderwyrm_weapons[] = {
    {.weapon = weapon::snowball, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::shot, .hit = Hit::deflect},
    {.weapon = weapon::blast, .hit = Hit::deflect},
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::deflect},
};

constexpr BossDesc fd_cinderwyrm{
    .win_flag = &Globals::item_unlocked_fire_diamond, .reward = "obj_fire_diamond",
    .sight = BossSight::custom, .walk_sprite = spr_boss_fd_cinderwyrm_walk};
// clang-format on

} // namespace

const BossDesc& obj_fd_cinderwyrm::row() const {
    return fd_cinderwyrm;
}

std::vector<std::span<const WeaponRow>> obj_fd_cinderwyrm::weapon_tables() const {
    return {fd_cinderwyrm_weapons};
}

// hspd and vspd stay 0 (a wall's user event turns 0 into 0), so no mover moves it.
void obj_fd_cinderwyrm::create() {
    enter();
    image_speed = 0.1;
    hspd = 0;
    vspd = 0;
    phspd = 1;
    flipped = -1;
    can_attack = true;
    is_attacking = false;
    on_level = false;
    boss_health = fd_cinderwyrm.health;
    hit_clock = 0;
    S_GRAVITY = 0.3;
    S_MAX_V = 4;
}

void obj_fd_cinderwyrm::step() {
    hit_clock_block();
    plain_death_block();
    weapon_rows(*this, fd_cinderwyrm_weapons);
}

void obj_fd_cinderwyrm::draw() {
    if (eng::gt(hspd, 0)) flipped = 1;
    if (eng::lt(hspd, 0)) flipped = -1;
    eng::draw_sprite_ext(fd_cinderwyrm.walk_sprite, image_index, x, y, flipped, image_yscale,
                         image_angle, image_blend, image_alpha);
}

} // namespace game
