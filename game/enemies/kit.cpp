/*
 * Supplies the rules that enemy behaviours call one after another in a step: moving, seeing and
 * touching the hero, taking weapon hits and throwing. The rules pass state through the enemy's own
 * fields, so their order counts: walk_rule() sets a speed that later rules may turn or zero, and
 * blow() lowers a count and starts hit_clock for later gates. weapon_rows() and hit_clock_rule()
 * return true once the enemy has been killed, and the behaviour must then stop using it. Hero
 * health, swing state and bomb state are shared through global().
 */
#include "game/common/enemy_kit.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/named_vars.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/items.hpp"
#include "game/common/mover.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/enemies/projectiles.hpp"
#include "game/globals.hpp"

#include <cmath>

namespace game {

void play_unless_playing(int sound) {
    // A weapon can overlap an enemy for many frames; the test keeps one sound from piling up on
    // itself.
    if (!eng::audio_is_playing(sound)) eng::audio_play_sound(sound, 1, false);
}

namespace {

// The first bomb's own landed flag, read by name: false while no bomb, or a bomb without the
// flag, exists.
bool first_bomb_airborne() {
    eng::Instance* bomb = eng::world().first(obj_item_bomb::number);
    if (!bomb) return false;
    eng::NamedVars vars;
    bomb->list_vars(vars);
    return vars.has("grounded") && vars.get("grounded") == false;
}

bool hero_swings() {
    const auto* hero = eng::first<obj_player>();
    return hero && hero->attack;
}

// Gate bits add up: each bit set must pass, and a gate of 0 lets everything through. The swinging
// bit reads the global flag, hero_swinging the hero instance's own.
bool gate_open(const Enemy& e, unsigned gate) {
    const Globals& g = global();
    if ((gate & swinging) && !g.attack) return false;
    if ((gate & hero_swinging) && !hero_swings()) return false;
    if ((gate & bomb_flying) && g.bomb_grounded) return false;
    if ((gate & bomb_airborne) && !first_bomb_airborne()) return false;
    if (gate & clock_ready) {
        // Only a par_enemy has a hit_clock, so a row gated by clock_ready never applies to another
        // enemy.
        const auto* ground = dynamic_cast<const par_enemy*>(&e);
        if (!ground || !eng::eq(ground->hit_clock, 0)) return false;
    }
    return true;
}

// A counted blow or a finish; only enemies that count blows take them, and none below 0.
void blow(Enemy& e, const WeaponRow& r) {
    auto* ground = dynamic_cast<par_enemy*>(&e);
    if (!ground) return;
    double& left = ground->blows_left();
    if (eng::lt(left, 0)) return;
    // hit_clock_rule() takes 1 off per call, so after a blow the clock_ready gate stays shut until
    // the twentieth call brings this to 0.
    ground->hit_clock = 20;
    // With 4 left and a damage of 1, a count leaves 3; a finish leaves 0 at once. Nothing is
    // destroyed here.
    left = r.hit == Hit::count ? left - r.damage : 0;
}

} // namespace

// ---- moving ---------------------------------------------------------------------------------

void walk_rule(par_enemy& e, bool suspended) {
    if (suspended) return;
    e.hspd = eng::sign(e.hspd);
    // hero_block_rule() zeroes hspd but not phspd, so a walker heading -1 takes up -1 again on the
    // next unsuspended call. For the block to last through the frame, it has to come after this
    // rule.
    if (eng::eq(e.hspd, 0)) e.hspd = e.phspd;
    e.phspd = e.hspd;
}

void gravity_rule(par_enemy& e) {
    e.vspd = approach(e.vspd, e.S_MAX_V, e.S_GRAVITY);
}

void turn_marker_rule(par_enemy& e, Marker turns) {
    if (e.place_meeting<obj_turn_marker>(e.x, e.y)) {
        // The reversed flag allows one turn per visit to a marker; without it the walker would
        // flip on every frame of the overlap. Marker::every_frame asks for just that.
        if (turns == Marker::every_frame || !e.reversed) {
            // Any speed other than 1 becomes 1, so a walker standing at 0 sets off to the right.
            e.hspd = eng::eq(e.hspd, 1) ? -1 : 1;
            e.reversed = true;
        }
    } else {
        e.reversed = false;
    }
}

void hero_block_rule(par_enemy& e) {
    if (e.place_meeting<obj_player>(e.x, e.y)) e.hspd = 0;
}

// ---- the hero -------------------------------------------------------------------------------

bool hero_exists() {
    return eng::instance_exists<obj_player>();
}

void sight_rule(par_enemy& e, double reach, bool miss_ends_throw, SightEnd end) {
    double ahead = 0;
    if (eng::eq(e.flipped, 1)) ahead = reach;
    if (eng::eq(e.flipped, -1)) ahead = -reach;
    const auto* box = eng::first<obj_player_mask>();
    // With no facing, or no hero box when the line should end at its height, the previous on_level
    // is kept rather than cleared.
    if (ahead == 0 || (end == SightEnd::hero_box && !box)) return;
    const double far_y = end == SightEnd::hero_box ? box->y : e.y;
    // The line starts at the enemy's origin: at x 300, flipped -1 and reach 192, it ends at x 108.
    if (eng::collision_line(e.x, e.y, e.x + ahead, far_y, obj_player_mask::number, false, true)) {
        e.on_level = true;
    } else {
        e.on_level = false;
        if (miss_ends_throw) e.throwing = false;
    }
}

// True means the touch landed, even if hurt_hero() took no health. can_attack then stays false
// until alarm 0 ends the rest, so a lasting overlap does not hurt every frame.
bool contact_rule(Enemy& e, const Contact& c) {
    Globals& g = global();
    if (eng::instance_exists<obj_fade>() || !e.can_attack || !e.place_meeting(e.x, e.y, c.target))
        return false;
    bool swing = g.attack, ladder = g.on_ladder;
    double speed = g.hspd;
    // hero_own takes swing, ladder and speed from the hero instance instead of the globals, and
    // without a hero there is no contact.
    if (c.hero_own) {
        const auto* hero = eng::first<obj_player>();
        if (!hero) return false;
        swing = hero->attack;
        ladder = hero->on_ladder;
        speed = hero->hspd;
    }
    if (c.not_while_swinging && swing) return false;
    if (c.pose) e.is_attacking = true;
    // knocked back only when it stands still off a ladder; the damage below does not ask
    if (!ladder && eng::eq(speed, 0) && eng::eq(g.hurtClock, 0)) g.hurtClock = 20;
    e.alarm[1] = static_cast<int>(contact_pose);
    e.can_attack = false;
    eng::audio_play_sound(snd_hit, 3, false);
    const double edge = eng::eq(e.flipped, 1) ? e.bbox_right() : e.bbox_left();
    eng::instance_create_depth(edge, e.y, spark_depth, obj_hurt::number);
    hurt_hero(c.damage);
    e.alarm[0] = static_cast<int>(c.rest);
    return true;
}

bool hurt_hero(double damage) {
    Globals& g = global();
    if (!eng::gt(g.health_amt, 0) || g.game_over) return false;
    // Hero mode doubles the loss: a damage of 1 takes 2.
    g.health_amt -= g.hero_mode == true ? 2 * damage : damage;
    return true;
}

// ---- weapons --------------------------------------------------------------------------------

namespace {
double weapon_edge(const eng::Instance& w, Edge edge = Edge::facing) {
    // Unless the left edge is asked for, the spark goes to the weapon's side in the hero's facing:
    // left at -1, otherwise right.
    return edge == Edge::left || eng::eq(global().flipped, -1) ? w.bbox_left() : w.bbox_right();
}
} // namespace

void hit_spark(const eng::Instance& e, int weapon, int spark) {
    if (const eng::Instance* w = eng::world().first(weapon))
        eng::instance_create_depth(weapon_edge(*w), e.y, spark_depth, spark);
}

void deflect(const eng::Instance& e, int weapon, double depth, Edge edge) {
    play_unless_playing(snd_deflect);
    const eng::Instance* w = eng::world().first(weapon);
    // One block effect at a time: while any exists, further deflections only ask for the sound.
    if (w && !eng::instance_exists<obj_block_fx>())
        eng::instance_create_depth(weapon_edge(*w, edge), e.y, depth, obj_block_fx::number);
}

// The effect and the pickup are placed from the enemy's position before it is destroyed, and
// callers must leave it alone afterwards.
void kill(Enemy& e, double depth) {
    eng::instance_create_depth(e.x, e.y, depth, obj_enemy_destroyed::number);
    eng::instance_create_depth(e.x, e.y, puff_depth, static_cast<int>(e.pickup));
    e.instance_destroy();
}

bool near(const eng::Instance& e, int weapon, double reach) {
    const eng::Instance* w = eng::world().first(weapon);
    // Tests the origin of the first such weapon, not its box, against a square around the enemy: a
    // reach of 20 gives a square 40 wide.
    return w &&
           eng::point_in_rectangle(w->x, w->y, e.x - reach, e.y - reach, e.x + reach, e.y + reach);
}

bool touches(const eng::Instance& e, int weapon) {
    return e.place_meeting(e.x, e.y, weapon);
}

// Rows run in table order and a hit that does not kill lets the later rows run too, so one call
// can apply several.
bool weapon_rows(Enemy& e, std::span<const WeaponRow> rows) {
    for (const WeaponRow& r : rows) {
        if (!gate_open(e, r.gate)) continue;
        if (r.reach > 0 ? !near(e, r.weapon, r.reach) : !touches(e, r.weapon)) continue;
        const bool was_alive = e.alive();
        // Read before the hit, because blow() sets hit_clock to 20 and would shut a clock_ready
        // show gate for this very hit's spark and sound.
        const bool show = gate_open(e, r.show);
        if (r.spark && show) {
            if (!r.spark_at_weapon)
                hit_spark(e, r.weapon);
            else if (const eng::Instance* w = eng::world().first(r.weapon))
                eng::instance_create_depth(w->x, w->y, spark_depth, obj_hurt::number);
        }
        if (r.sound && show) play_unless_playing(snd_hit);
        switch (r.hit) {
        case Hit::kill:
            kill(e, r.depth);
            break;
        case Hit::deflect:
            deflect(e, r.weapon, r.deflect_at, r.deflect_edge);
            break;
        case Hit::count:
        case Hit::finish:
            blow(e, r);
            break;
        }
        // A matching fuse row ends the bomb's countdown whatever its hit did to the enemy.
        if (r.fuse) global().bomb_countdown = 0;
        if (was_alive && !e.alive()) return true;
    }
    return false;
}

bool hit_clock_rule(par_enemy& e) {
    if (!eng::eq(e.hit_clock, 0)) e.hit_clock -= 1;
    // The multi-hit behaviours call this before their weapon rows, so health brought to 0 by a
    // blow kills on the following step.
    if (eng::le(e.enemy_health, 0)) {
        kill(e);
        return true;
    }
    return false;
}

// ---- throwing -------------------------------------------------------------------------------

void throw_from(const par_enemy& e, double x, double y) {
    const int projectile = static_cast<int>(e.throwable_obj);
    eng::Instance* p = eng::instance_create_depth(x, y, projectile_depth, projectile);
    // The projectile's Create has already run, so thrown_by() can adjust what it set, as
    // obj_spear_walk does with its facing. Other objects skip this.
    if (auto* thrown = dynamic_cast<Thrown*>(p)) thrown->thrown_by(e);
}

void throw_ahead(par_enemy& e, double rise) {
    double ahead = 0;
    if (eng::eq(e.flipped, 1)) ahead = 5;
    if (eng::eq(e.flipped, -1)) ahead = -5;
    // Facing left from (100, 50) with a rise of 2, the projectile appears at (95, 48). Without a
    // facing of 1 or -1 nothing is thrown.
    if (ahead != 0) throw_from(e, e.x + ahead, e.y - rise);
}

} // namespace game
