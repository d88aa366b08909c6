/*
 * Runs the shared life of a boss, taking the numbers, sprites, reward and weapon rows of each type
 * from the BossDesc its row() returns. Create resets the state and may start alarm 2, which then
 * paces the throws counted out in Step. Damage from hurt_at only lowers boss_health; a death block
 * acts on it when it next runs. Draw chooses the sprite that face_shot tests in the following
 * Step.
 */
#include "game/common/boss.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/sparks.hpp"

namespace game {

void Boss::enter() {
    par_enemy::create();
    // Destroying does not end the caller: Create goes on filling in the fields, which is valid
    // because the instance's memory lasts until the frame ends.
    if (global().*row().win_flag == 1) instance_destroy();
}

void Boss::create() {
    enter();
    const BossDesc& d = row();
    image_speed = 0.05;
    hit_clock = 0;
    boss_health = d.health;
    hspd = d.start_hspd;
    vspd = 0;
    phspd = d.start_hspd;
    flipped = -1;
    can_attack = true;
    is_attacking = false;
    on_level = false;
    S_GRAVITY = 0.3;
    S_MAX_V = 4;
    throwing = false;
    // A negative first_cycle leaves the alarm alone, so the first cycle waits for cycle_block to
    // start it.
    if (d.first_cycle >= 0) alarm[2] = d.first_cycle;
}

void Boss::alarm_event(int n) {
    if (n == 0) can_attack = true;
    if (n == 1) is_attacking = false;
    if (n == 2) throwing = true;
}

// The blocks in their order; a boss that left in its death block still runs the blocks after
// the sight, so a shot due in that Step still leaves and deflections still sound.
void Boss::step() {
    const BossDesc& d = row();
    walk_block();
    if (d.gravity) gravity_rule(*this);
    hit_clock_block();
    death_block(d.reward, d.reward_depth);
    if (alive()) sight_block();
    if (throwing) hspd = 0;
    cycle_block();
    hero_weapons();
    weapon_rows(*this, d.after);
}

void Boss::user_event(int n) {
    if (n == 0) hspd = -hspd;
    if (n == 1) vspd = 0;
}

// The picture lags the state by a frame: the sprite and facing chosen here show next frame.
void Boss::draw() {
    const BossDesc& d = row();
    draw_boss();
    if (throwing) {
        sprite_index = d.throw_sprite;
        return;
    }
    if (is_attacking) {
        sprite_index = d.throw_sprite;
        return;
    }
    sprite_index = d.walk_sprite;
    if (eng::gt(hspd, 0)) flipped = 1;
    if (eng::lt(hspd, 0)) flipped = -1;
}

void Boss::walk_block() {
    walk_rule(*this, throwing);
    if (throwing) hspd = 0;
}

// Stops at 0. After a hit late in one Step sets 20, the next Step lowers it to 19 and the
// twentieth brings it to 0.
void Boss::hit_clock_block() {
    if (!eng::eq(hit_clock, 0)) hit_clock -= 1;
}

void Boss::death_block(std::string_view reward, double reward_depth) {
    if (!eng::le(boss_health, 0)) return;
    // waiting on another enemy's puff it fights on; the reward test keeps it to one reward
    const int prize = reward.empty() ? -1 : object_number(reward);
    if (prize >= 0 && !eng::instance_exists(prize))
        eng::instance_create_depth(x, y, reward_depth, prize);
    if (!eng::instance_exists<obj_enemy_destroyed>()) {
        eng::instance_create_depth(x, y, puff_depth, obj_enemy_destroyed::number);
        instance_destroy();
    }
}

// Looks for no puff or reward already in the room, so the boss leaves in the very Step that finds
// its health at 0 or below.
void Boss::plain_death_block() {
    if (!eng::le(boss_health, 0)) return;
    eng::instance_create_depth(x, y, puff_depth, obj_enemy_destroyed::number);
    eng::instance_create_depth(x, y, row().reward_depth, object_number(row().reward));
    instance_destroy();
}

void Boss::sight_block() {
    const BossDesc& d = row();
    if (d.sight == BossSight::ahead && hero_exists())
        sight_rule(*this, d.sight_reach, true, d.sight_end);
}

// Alarm 2 sets the throw when it runs out, and the same Step starts the next cycle.
void Boss::cycle_block() {
    const BossDesc& d = row();
    // The alarm pass lowers alarm 2 by 1 before each Step. With a cycle of 120 and marks 115, 110
    // and 105, an idle boss starts throwing 5 Steps after the restart, shoots after 10 and walks
    // after 15. If the alarm has just run out, throwing is already set and lasts until 105.
    if (alarm[2] <= 0) {
        if (d.restart == Restart::always || on_level)
            alarm[2] = d.cycle;
        else
            throwing = false;
    }
    if (alarm[2] == d.throw_mark) throwing = true;
    if (alarm[2] == d.shot_mark)
        eng::instance_create_depth(x, y - d.shot_rise, projectile_depth, d.projectile);
    face_shot(d.throw_sprite, d.projectile);
    if (d.walk_below_mark ? alarm[2] <= d.walk_mark : alarm[2] == d.walk_mark) throwing = false;
}

// Turns the boss to the side its shot flies to. The shot is the lowest-id active one of that type,
// whoever fired it; one with no sideways speed leaves the facing alone.
void Boss::face_shot(int sprite, int projectile) {
    if (sprite_index != sprite) return;
    const eng::Instance* shot = eng::world().first(projectile);
    if (!shot) return;
    if (eng::lt(shot->hspeed, 0))
        flipped = -1;
    else if (eng::gt(shot->hspeed, 0))
        flipped = 1;
}

// Without a hero the inside rows are skipped, while Step still runs the after rows.
void Boss::hero_weapons() {
    if (!hero_exists()) return;
    turn_marker_rule(*this);
    weapon_rows(*this, row().inside);
}

void Boss::draw_boss() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
}

// The sign of dx picks the side looked at. The line slopes to the hero box's y or stays level at
// the enemy's own; keep is the answer when the box is needed but absent.
bool sees_hero(const par_enemy& e, double dx, SightEnd end, bool keep) {
    const auto* box = eng::first<obj_player_mask>();
    if (end == SightEnd::hero_box && !box) return keep;
    const double far_y = end == SightEnd::hero_box ? box->y : e.y;
    return eng::collision_line(e.x, e.y, e.x + dx, far_y, obj_player_mask::number, false, true) !=
           nullptr;
}

void hurt_at(Boss& b, const eng::Instance& weapon, double damage) {
    eng::instance_create_depth(weapon.x, weapon.y, spark_depth, obj_hurt::number);
    if (!eng::audio_is_playing(snd_hit)) eng::audio_play_sound(snd_hit, 1, false);
    // The spark and sound come before this test, so a boss already below 0 still shows hits but
    // loses no more health.
    if (eng::lt(b.boss_health, 0)) return;
    b.hit_clock = 20;
    b.boss_health -= damage;
}

} // namespace game
