// The quolmar pair: no health, no sight and no shots. It walks 180 Steps and rests the rest of a
// 240-Step period under gravity, hurts the hero by touch twice as hard as a walker, shrugs off
// every weapon but one: a bomb still in flight ends the fight at once.
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/bosses.hpp"
#include "game/common/weapon_tables.hpp"

namespace game {

namespace {

// clang-format off
constexpr Contact quolmar_contact{
    .target = obj_player::number, .rest = 45, .not_while_swinging = true, .damage = 2};

constexpr WeaponRow shot_and_blast_glance[] = {
    {.weapon = weapon::shot, .hit = Hit::deflect},
    {.weapon = weapon::blast, .hit = Hit::deflect},
};
constexpr WeaponRow firestone_and_snowball_glance[] = {
    {.weapon = weapon::firestone, .hit = Hit::deflect},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};

constexpr BossDesc quolmar_1{
    .win_flag = &Globals::quolmar_1_dead, .reward = "obj_rubie_10", .reward_depth = -205,
    .gravity = true, .sight = BossSight::custom, .throw_sprite = spr_boss_quolmar_attack,
    .walk_sprite = spr_boss_quolmar_walk};
// clang-format on
constexpr BossDesc quolmar_2 = [] {
    BossDesc d = quolmar_1;
    d.win_flag = &Globals::item_unlocked_book_of_velmora;
    d.reward = "obj_book_of_velmora";
    d.reward_depth = -500;
    return d;
}();

constexpr double walking = 180, period = 240;

} // namespace

const BossDesc& obj_quolmar_1::row() const {
    return quolmar_1;
}
const BossDesc& obj_quolmar_2::row() const {
    return quolmar_2;
}

void Quolmar::create() {
    enter();
    entered();
    displayClock = 0;
    canDisplay = 0;
    can_count = true;
    hspd = -1;
    vspd = 0;
    phspd = -1;
    flipped = -1;
    can_attack = true;
    is_attacking = false;
    S_GRAVITY = 0.3;
    S_MAX_V = 4;
    image_speed = 0.05;
}

// Kept as designed: every visit clears the win of the last one, also when the boss has just left
// because the book is owned.
void obj_quolmar_2::entered() {
    global().quolmar_2_dead = false;
}

void obj_quolmar_2::leaving() {
    global().quolmar_2_dead = true;
}

void Quolmar::step() {
    Globals& g = global();
    // the walk waits for the walking phase; at rest hspd keeps what it had
    if (eng::gt(displayClock, 0.5)) walk_rule(*this, false);
    gravity_rule(*this);
    if (hero_exists()) {
        turn_marker_rule(*this);
        weapon_rows(*this, sword_glances);
        contact_rule(*this, quolmar_contact);
        hero_block_rule(*this);
        weapon_rows(*this, shot_and_blast_glance);
        // the bomb bursts and the reward is left even while another enemy's puff holds it here
        if (eng::instance_exists<obj_item_bomb>() && touches(*this, weapon::bomb) &&
            !g.bomb_grounded) {
            hit_spark(*this, weapon::bomb);
            g.bomb_countdown = 0;
            const int prize = object_number(row().reward);
            if (!eng::instance_exists(prize))
                eng::instance_create_depth(x, y, row().reward_depth, prize);
            if (!eng::instance_exists<obj_enemy_destroyed>()) {
                eng::instance_create_depth(x, y, puff_depth, obj_enemy_destroyed::number);
                leaving();
                instance_destroy();
            }
        }
    }
    if (can_count && eng::eq(displayClock, 0)) {
        can_count = false;
        displayClock = walking;
        canDisplay = period;
    }
    if (eng::gt(displayClock, 0.5)) displayClock -= 1;
    if (eng::gt(canDisplay, 0.5)) canDisplay -= 1;
    if (eng::eq(canDisplay, 0)) can_count = true;
    if (sprite_index == spr_boss_quolmar_rest) hspd = 0;
    weapon_rows(*this, firestone_and_snowball_glance);
}

void Quolmar::draw() {
    draw_boss();
    if (is_attacking) {
        sprite_index = spr_boss_quolmar_attack;
        return;
    }
    if (eng::eq(displayClock, 0)) sprite_index = spr_boss_quolmar_rest;
    if (eng::gt(displayClock, 0.5)) sprite_index = spr_boss_quolmar_walk;
    if (eng::gt(hspd, 0)) flipped = 1;
    if (eng::lt(hspd, 0)) flipped = -1;
}

} // namespace game
