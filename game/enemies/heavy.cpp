// The heavy kinds: the fire bonewight walkers and their standing kin, the standing squidlet, the
// gripshade and the cragsaurs. Each carries its whole behaviour in its own Step, built from the
// kit's rules, its own weapon table and, for the throwers, a throw cycle.
#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/weapon_tables.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

// Contact with the hero object; swing, ladder and speed read from the hero instance.
constexpr Contact heavy_contact{
    .target = obj_player::number, .rest = 45, .not_while_swinging = true, .hero_own = true};
// The gripshade shows its grip by its sprite, not by the attack pose.
constexpr Contact grip_contact{
    .target = obj_player::number, .rest = 45, .not_while_swinging = true, .pose = false};
// The cragsaur bites through the hero's contact box.
constexpr Contact bite_contact{
    .target = obj_player_mask::number, .rest = 45, .not_while_swinging = true};

constexpr Edge left = Edge::left;

// clang-format off
// The walker dies to one blow, even a sword whose box only comes within 60 pixels, whichever way
// the hero faces.
constexpr WeaponRow bonewight_sword[] = {
    {.weapon = weapon::sword, .reach = near60, .gate = hero_swinging, .hit = Hit::kill, .spark = true}};
// The walker tests these first, then the touching ones below.
constexpr WeaponRow bonewight_near_weapons[] = {
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_airborne, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .reach = near30, .hit = Hit::kill},
    {.weapon = weapon::firestone, .reach = near30, .hit = Hit::kill},
    {.weapon = weapon::glove, .reach = near30, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::deflect, .deflect_edge = left},
};

// The standing bonewight tests by touch alone.
constexpr WeaponRow bonewight_stat_sword[] = {
    {.weapon = weapon::sword, .gate = hero_swinging, .hit = Hit::kill, .spark = true}};
// Every bonewight's touching weapons.
constexpr WeaponRow bonewight_touch_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_airborne, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill, .depth = blast_puff},
    {.weapon = weapon::shot, .hit = Hit::kill},
    {.weapon = weapon::firestone, .hit = Hit::kill},
    {.weapon = weapon::glove, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .hit = Hit::deflect, .deflect_edge = left},
};

// Two sword blows, one for each shot or firestone; the glove and a touching bomb or blast end it
// at its next Step, a near bomb in flight or a blast at once.
constexpr WeaponRow squidlet_sword[] = {
    {.weapon = weapon::sword, .reach = near60, .gate = hero_swinging | clock_ready, .hit = Hit::count, .spark = true, .sound = true}};
constexpr WeaponRow squidlet_weapons[] = {
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_airborne, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .reach = near30, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true},
    {.weapon = weapon::firestone, .reach = near30, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true},
    {.weapon = weapon::glove, .reach = near30, .gate = clock_ready, .hit = Hit::finish, .spark = true, .sound = true},
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::deflect, .deflect_edge = left},
    {.weapon = weapon::bomb, .gate = clock_ready | bomb_airborne, .hit = Hit::finish, .fuse = true},
    {.weapon = weapon::blast, .gate = clock_ready, .hit = Hit::finish},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::count},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::count},
    {.weapon = weapon::glove, .gate = clock_ready, .hit = Hit::finish, .spark = true},
    {.weapon = weapon::snowball, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
};

// Eight blows; it never dies in the frame of a hit.
constexpr WeaponRow gripshade_weapons[] = {
    {.weapon = weapon::bomb, .gate = clock_ready | bomb_flying, .hit = Hit::finish, .fuse = true},
    {.weapon = weapon::blast, .gate = clock_ready, .hit = Hit::finish},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::count},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::count},
    {.weapon = weapon::glove, .gate = clock_ready, .hit = Hit::finish, .spark = true},
    {.weapon = weapon::snowball, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
};

// The hide turns all but the glove and the bombs; the near bomb asks the global landed flag, the
// touching one the bomb's own.
constexpr WeaponRow cragsaur_weapons[] = {
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_flying, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .reach = near30, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
    {.weapon = weapon::firestone, .reach = near30, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
    {.weapon = weapon::glove, .reach = near30, .gate = clock_ready, .hit = Hit::finish, .spark = true, .sound = true},
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::deflect, .deflect_edge = left},
    {.weapon = weapon::bomb, .gate = clock_ready | bomb_airborne, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .gate = clock_ready, .hit = Hit::kill},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
    {.weapon = weapon::glove, .gate = clock_ready, .hit = Hit::finish, .spark = true},
    {.weapon = weapon::snowball, .gate = clock_ready, .hit = Hit::deflect, .deflect_edge = left},
};
// clang-format on

// A throw cycle of 240 frames on one alarm, by the frames it has left as the Step sees them: the
// pose flag goes up at the start or at a mark and down at another, the throws leave at theirs.
struct ThrowCycle {
    int alarm;
    bool par_enemy::*pose;  // throwing, or is_attacking for the standing bonewight
    bool pose_at_start;     // the start raises the pose at once
    int pose_from;          // or this mark does (0: none)
    int pose_until;         // the mark that lowers it
    int throws[2];          // the marks of the throws (0: none)
    bool from_left = false; // 5 pixels left of the origin at its height, whatever the facing
};

constexpr ThrowCycle bonewight_cycle{.alarm = 2,
                                     .pose = &par_enemy::throwing,
                                     .pose_at_start = false,
                                     .pose_from = 235,
                                     .pose_until = 200,
                                     .throws = {228, 208}};
constexpr ThrowCycle squidlet_cycle{.alarm = 2,
                                    .pose = &par_enemy::throwing,
                                    .pose_at_start = true,
                                    .pose_from = 0,
                                    .pose_until = 225,
                                    .throws = {228, 206}};
// One fire a cycle; only the left-facing one raises its pose at the start.
constexpr ThrowCycle bonewight_stat_cycle(bool pose_at_start) {
    return {.alarm = 1,
            .pose = &par_enemy::is_attacking,
            .pose_at_start = pose_at_start,
            .pose_from = 235,
            .pose_until = 225,
            .throws = {228, 0},
            .from_left = true};
}

// The throws depend on the alarm alone: a cycle under way throws whether or not the hero is
// still in sight.
void throw_cycle(par_enemy& e, const ThrowCycle& c) {
    int& clock = e.alarm[c.alarm];
    if (clock <= 0 && e.on_level) {
        if (c.pose_at_start) e.*c.pose = true;
        clock = 240;
    }
    const int now = clock;
    if (now <= 0) return; // no cycle runs: no mark is due
    if (now == c.pose_from) e.*c.pose = true;
    for (int mark : c.throws) {
        if (now != mark) continue;
        if (c.from_left)
            throw_from(e, e.x - 5, e.y);
        else
            throw_ahead(e, 2);
    }
    if (now == c.pose_until) e.*c.pose = false;
}

void stationary_bonewight(par_enemy& e, const ThrowCycle& cycle) {
    if (hero_exists()) {
        sight_rule(e, 184, true);
        if (weapon_rows(e, bonewight_stat_sword)) return;
        throw_cycle(e, cycle);
    }
    weapon_rows(e, bonewight_touch_weapons);
}

} // namespace

// Paces, and while a hero exists watches 384 pixels ahead, slanting to the hero's box, and
// stands to fire twice a cycle.
void ai_fire_bonewight(par_enemy& e) {
    walk_rule(e, e.throwing);
    gravity_rule(e);
    if (!hero_exists()) return;
    sight_rule(e, 384, true);
    if (e.throwing) e.hspd = 0;
    throw_cycle(e, bonewight_cycle);
    turn_marker_rule(e, Marker::every_frame);
    if (weapon_rows(e, bonewight_sword)) return;
    contact_rule(e, heavy_contact);
    hero_block_rule(e);
    // the touching rows run unless a near one ended it
    if (!weapon_rows(e, bonewight_near_weapons)) weapon_rows(e, bonewight_touch_weapons);
}

// Stands unless a marker moves it; its line is level with it.
void ai_squidlet_stationary(par_enemy& e) {
    if (hit_clock_rule(e)) return;
    if (hero_exists()) sight_rule(e, 384, true, SightEnd::own_height);
    if (e.throwing) e.hspd = 0;
    throw_cycle(e, squidlet_cycle);
    if (hero_exists()) {
        turn_marker_rule(e, Marker::every_frame);
        weapon_rows(e, squidlet_sword);
        contact_rule(e, heavy_contact);
        hero_block_rule(e);
    }
    weapon_rows(e, squidlet_weapons);
}

void ai_fire_bonewight_stat_l(par_enemy& e) {
    stationary_bonewight(e, bonewight_stat_cycle(true));
}

void ai_fire_bonewight_stat_r(par_enemy& e) {
    stationary_bonewight(e, bonewight_stat_cycle(false));
}

// Stays put unless a marker moves it; shows its grip sprite from a hurting touch until it is
// ready again and free of the hero.
void ai_gripshade(par_enemy& e) {
    walk_rule(e, false);
    if (hit_clock_rule(e)) return;
    turn_marker_rule(e, Marker::every_frame);
    weapon_rows(e, sword_counts);
    if (hero_exists()) {
        if (contact_rule(e, grip_contact))
            e.sprite_index = spr_gripshade_attack;
        else if (!eng::instance_exists<obj_fade>() && e.can_attack &&
                 !e.place_meeting<obj_player>(e.x, e.y))
            e.sprite_index = spr_gripshade_walk;
        hero_block_rule(e);
    }
    weapon_rows(e, gripshade_weapons);
}

// The sword glances off with a new spark every frame it meets the hide, on the edge the hero
// faces.
void ai_cragsaurs(par_enemy& e) {
    walk_rule(e, e.is_attacking);
    gravity_rule(e);
    if (hit_clock_rule(e)) return;
    turn_marker_rule(e, Marker::every_frame);
    if (eng::eq(e.hit_clock, 0) && touches(e, weapon::sword) && global().attack) {
        hit_spark(e, weapon::sword, obj_block_fx::number);
        play_unless_playing(snd_deflect);
    }
    if (hero_exists()) {
        contact_rule(e, bite_contact);
        hero_block_rule(e);
    }
    weapon_rows(e, cragsaur_weapons);
}

// ---- drawing and the rows -------------------------------------------------------------------

namespace {

// One sprite, animated fast while it attacks.
void draw_fire_bonewight_stat(par_enemy& e, const GroundKindDesc& kind) {
    e.image_speed = e.is_attacking ? 0.2 : 0.05;
    eng::draw_sprite_ext(kind.walk, e.image_index, e.x, e.y, e.flipped, e.image_yscale,
                         e.image_angle, e.image_blend, e.image_alpha);
}

// Its own sprite as the engine draws it: never mirrored.
void draw_as_placed(par_enemy& e, const GroundKindDesc&) {
    e.draw_self();
}

// clang-format off
// Sprites: walking or standing, attack pose, throw pose.
constexpr GroundKindDesc rows[] = {
    {.name = "obj_fire_bonewight_r", .behaviour = &fire_bonewight, .image_speed = 0.2, .hspd = 1, .phspd = 1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_fire_bonewight_fire", .walk = spr_fire_bonewight_walk, .throw_pose = spr_fire_bonewight_attack, .remastered_walk = spr_fire_bonewight_remastered_walk, .remastered_throw = spr_fire_bonewight_remastered_attack, .draw = draw_then_pick},
    {.name = "obj_fire_bonewight_l", .behaviour = &fire_bonewight, .image_speed = 0.2, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_1", .throwable = "obj_fire_bonewight_fire", .walk = spr_fire_bonewight_walk, .throw_pose = spr_fire_bonewight_attack, .remastered_walk = spr_fire_bonewight_remastered_walk, .remastered_throw = spr_fire_bonewight_remastered_attack, .draw = draw_then_pick},
    {.name = "obj_squidlet_stationary", .behaviour = &squidlet_stationary, .flipped = -1, .pickup = "obj_rubie_5", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = spr_squidlet_walk, .throw_pose = spr_squidlet_attack, .draw = draw_then_pick},
    {.name = "obj_fire_bonewight_stat_l", .behaviour = &fire_bonewight_stat_l, .image_speed = 0.05, .flipped = -1, .pickup = "obj_rubie_1", .throwable = "obj_fire_bonewight_fire", .walk = spr_fire_bonewight_attack, .keeps_sight_off_view = true, .draw = draw_fire_bonewight_stat},
    {.name = "obj_fire_bonewight_stat_r", .behaviour = &fire_bonewight_stat_r, .image_speed = 0.05, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_fire_bonewight_fire", .walk = spr_fire_bonewight_attack, .keeps_sight_off_view = true, .draw = draw_fire_bonewight_stat},
    {.name = "obj_gripshade", .behaviour = &gripshade, .image_speed = 0.2, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 8, .walk = spr_gripshade_walk, .attack = spr_gripshade_attack, .keeps_sight_off_view = true, .draw = draw_as_placed},
    {.name = "obj_cragsaurs_r", .behaviour = &cragsaurs, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_10", .enemy_health = 4, .walk = spr_cragsaurs_walk, .attack = spr_cragsaurs_attack, .keeps_sight_off_view = true},
    {.name = "obj_cragsaurs_l", .behaviour = &cragsaurs, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_10", .enemy_health = 4, .walk = spr_cragsaurs_walk, .attack = spr_cragsaurs_attack, .keeps_sight_off_view = true},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> heavy_kinds() {
    return rows;
}

} // namespace game
