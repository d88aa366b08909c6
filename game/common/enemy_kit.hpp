// The rules every enemy behaviour is built from: walking, falling, turning, sight, contact
// damage, the hero block, the sparks and the weapon rows. A behaviour calls them in its own
// order; a rule that can kill returns true once the enemy is dead, and the behaviour then ends
// its Step (one death, one puff and one drop, whatever else met the enemy in that Step).
#pragma once

#include "game/common/enemies.hpp"
#include "game/common/sparks.hpp"

#include <span>

namespace game {

// ---- moving ---------------------------------------------------------------------------------

// Unless suspended, hspd keeps only its sign, resumes phspd after a stop, and phspd follows.
void walk_rule(par_enemy& e, bool suspended);
// vspd toward S_MAX_V by S_GRAVITY.
void gravity_rule(par_enemy& e);
enum class Marker {
    once,        // one turn on the frame the enemy first touches a marker
    every_frame, // a turn on every frame it touches one: it rocks to and fro inside it
};
void turn_marker_rule(par_enemy& e, Marker turns = Marker::once);
// Touching the hero stops it sideways.
void hero_block_rule(par_enemy& e);

// ---- the hero -------------------------------------------------------------------------------

bool hero_exists();

enum class SightEnd {
    hero_box,   // the far end at the height of the hero's contact box: the line slants
    own_height, // the far end at the enemy's own height: a level line
};
// The line from the enemy's origin `reach` pixels ahead (by its facing) to the far end's height
// sets on_level; a miss also ends a throw when `miss_ends_throw`. A facing other than 1 and -1
// makes no test, nor does a hero without its box when the line slants toward it.
void sight_rule(par_enemy& e, double reach, bool miss_ends_throw,
                SightEnd end = SightEnd::hero_box);

struct Contact {
    int target;              // what the enemy must touch: obj_player or its box
    double rest;             // frames until can_attack again (alarm 0)
    bool not_while_swinging; // no contact while the sword swing is on
    double damage = 1;       // half hearts a hit takes, twice in hero mode
    bool hero_own = false;   // swing, ladder and speed read from the hero instance, not the globals
    bool pose = true;        // the hit starts the attack pose (is_attacking)
};
inline constexpr double contact_pose = 15; // alarm 1: frames of the attack pose
// One blow's damage (twice it in hero mode); none at 0 health or in a game over. True when it
// took health.
bool hurt_hero(double damage = 1);
// The contact hit: the pose, the knock-back when the hero stands still, the sound, the spark
// on the enemy's front edge and the damage (none at 0 health or in a game over). True when it
// hit.
bool contact_rule(Enemy& e, const Contact& c);

// ---- weapons --------------------------------------------------------------------------------

inline constexpr double spark_depth = -205;
inline constexpr double puff_depth = -200;

enum class Edge {
    facing, // the weapon's edge on the side the hero faces
    left,   // the weapon's left edge, whichever way the hero faces
};
// A spark (the hit spark unless another is named) at a weapon: the edge of its first instance
// on the side the hero faces, at the enemy's height.
void hit_spark(const eng::Instance& e, int weapon, int spark = obj_hurt::number);
// The blow glances off: sound 61 unless it plays, one deflection spark at the weapon unless one
// is shown.
void deflect(const eng::Instance& e, int weapon, double depth = spark_depth,
             Edge edge = Edge::facing);
// A sound at priority 1 unless it plays already.
void play_unless_playing(int sound);
// The puff, the drop and the end of the enemy.
void kill(Enemy& e, double depth = puff_depth);

// A weapon is near when its first instance's origin lies within `reach` of the enemy's origin
// on both axes, edges included.
bool near(const eng::Instance& e, int weapon, double reach);
bool touches(const eng::Instance& e, int weapon);

enum class Hit {
    kill,    // the puff (at the row's depth) and the drop
    deflect, // the enemy is not hurt
    count,   // one blow off enemy_health, then hit_clock runs
    finish,  // enemy_health to 0: the enemy dies at the start of its next Step
};

// Conditions besides the test, as bits.
enum Gate : unsigned {
    always = 0,
    swinging = 1,       // the global attack is true
    bomb_flying = 2,    // the global bomb_grounded is false
    bomb_airborne = 4,  // the first bomb's own grounded is false
    clock_ready = 8,    // hit_clock is 0
    hero_swinging = 16, // the hero instance's own attack flag is true
};

// One row of a weapon table: a weapon, its test (touch, or near within `reach`), the gate, and
// what it does. A row only fires while an instance of its weapon exists.
struct WeaponRow {
    int weapon;
    double reach = 0; // 0: touch
    unsigned gate = always;
    Hit hit = Hit::kill;
    bool spark = false;              // a hit spark at the weapon before the hit
    bool sound = false;              // the hit sound at priority 1 unless it plays
    bool fuse = false;               // then the live bomb bursts at its next Step
    double damage = 1;               // what a counted blow takes off
    bool spark_at_weapon = false;    // the hit spark at the weapon's own (x, y), not its edge
    unsigned show = always;          // the spark and the sound only while this gate is open too
    double depth = puff_depth;       // the puff of a kill
    double deflect_at = spark_depth; // the spark of a deflection
    Edge deflect_edge = Edge::facing;
};

// The rows in order; true once a row has killed the enemy (the rest are not tried). An enemy
// already gone when its rows run (a boss that left in this Step) still tries every row.
bool weapon_rows(Enemy& e, std::span<const WeaponRow> rows);

// The kinds that count blows: the hit clock runs down, and a spent health ends the enemy at the
// start of its Step (true: it died).
bool hit_clock_rule(par_enemy& e);

// ---- throwing -------------------------------------------------------------------------------

inline constexpr double projectile_depth = -200;
// The enemy's projectile at (x, y); one of the Thrown kind learns who threw it, after its Create.
void throw_from(const par_enemy& e, double x, double y);
// The projectile leaves 5 pixels ahead by the enemy's facing, `rise` above its origin; none for
// a facing other than 1 and -1.
void throw_ahead(par_enemy& e, double rise);

} // namespace game
