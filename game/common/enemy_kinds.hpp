// The enemy kinds: each kind object is a row of a table here, run by one class per family. A
// ground kind's row gives its start values, drop, projectile, sprites and behaviour (one of the
// behaviour scripts); a flying kind's row its drop and sprites. See game/enemies/README.md.
#pragma once

#include "game/common/enemies.hpp"

#include <span>
#include <string_view>

namespace game {

// ---- the behaviour scripts -------------------------------------------------------------------

void ai_basic_ground_enemy(par_enemy& e);
void ai_basic_ground_enemy_fire(par_enemy& e);
void ai_basic_ground_enemy_ice(par_enemy& e);
void ai_ground_enemy_throw(par_enemy& e);
void ai_stationary_ground_enemy(par_enemy& e);
void ai_stationary_ground_enemy_fire(par_enemy& e);
void ai_stationary_ground_enemy_ice(par_enemy& e);
void ai_multi_hit_ground_enemy(par_enemy& e);
void ai_multi_hit_ground_enemy_throw(par_enemy& e);

// The heavy kinds carry their whole behaviour in their own Step.
void ai_fire_bonewight(par_enemy& e);
void ai_squidlet_stationary(par_enemy& e);
void ai_fire_bonewight_stat_l(par_enemy& e);
void ai_fire_bonewight_stat_r(par_enemy& e);
void ai_gripshade(par_enemy& e);
void ai_cragsaurs(par_enemy& e);

// How a kind behaves besides its numbers.
struct GroundBehaviour {
    void (*step)(par_enemy&) = nullptr;
    // Standing kinds keep their facing, have no user events, and their Alarm 1 starts the pose
    // (walking kinds: Alarm 1 ends it).
    bool stands = false;
};
inline constexpr GroundBehaviour walker{.step = ai_basic_ground_enemy};
inline constexpr GroundBehaviour fire_walker{.step = ai_basic_ground_enemy_fire};
inline constexpr GroundBehaviour ice_walker{.step = ai_basic_ground_enemy_ice};
inline constexpr GroundBehaviour walking_thrower{.step = ai_ground_enemy_throw};
inline constexpr GroundBehaviour stationary{.step = ai_stationary_ground_enemy, .stands = true};
inline constexpr GroundBehaviour fire_stationary{.step = ai_stationary_ground_enemy_fire,
                                                 .stands = true};
inline constexpr GroundBehaviour ice_stationary{.step = ai_stationary_ground_enemy_ice,
                                                .stands = true};
inline constexpr GroundBehaviour multi_hit{.step = ai_multi_hit_ground_enemy};
inline constexpr GroundBehaviour multi_hit_thrower{.step = ai_multi_hit_ground_enemy_throw};
inline constexpr GroundBehaviour fire_bonewight{.step = ai_fire_bonewight};
inline constexpr GroundBehaviour squidlet_stationary{.step = ai_squidlet_stationary};
inline constexpr GroundBehaviour fire_bonewight_stat_l{.step = ai_fire_bonewight_stat_l,
                                                       .stands = true};
inline constexpr GroundBehaviour fire_bonewight_stat_r{.step = ai_fire_bonewight_stat_r,
                                                       .stands = true};
inline constexpr GroundBehaviour gripshade{.step = ai_gripshade};
inline constexpr GroundBehaviour cragsaurs{.step = ai_cragsaurs};

// The drop of a kind that leaves obj_rubie_5 on a roll of 5 out of 0 to 5, else obj_rubie_1.
inline constexpr std::string_view by_chance{};

// One ground kind object.
struct GroundKindDesc {
    std::string_view name; // the kind object
    const GroundBehaviour* behaviour = nullptr;
    double image_speed = 0.1;
    double hspd = 0, phspd = 0; // stationary kinds stand: both 0
    double flipped = 1;
    std::string_view pickup = by_chance; // the drop's object
    std::string_view throwable;          // the projectile's object, for throwers
    double enemy_health = 0;             // blows it takes, for multi-hit kinds
    int walk = -1, attack = -1;          // sprites: walking (or standing), the attack pose
    int throw_pose = -1;                 // the throw pose; -1: the walking sprite stays
    // in the remastered mode, where they differ (the choice is made anew every Draw)
    int remastered_walk = -1, remastered_attack = -1, remastered_throw = -1;
    bool keeps_sight_off_view = false; // leaving view 0 leaves on_level as it is
    void (*draw)(par_enemy&, const GroundKindDesc&) = nullptr; // nullptr: draw_ground_kind
};

// The sprite of the kind's pose: the throw pose while throwing, else the attack pose while
// attacking, else the walking sprite; the remastered ones in the remastered mode.
int pose_sprite(const par_enemy& e, const GroundKindDesc& kind);
// Walking kinds face the way they move; each kind shows its pose, mirrored by its facing.
void draw_ground_kind(par_enemy& e, const GroundKindDesc& kind);
// Draws the sprite picked in the last Draw (the object's own sprite before the first), then
// faces the way it moves and picks the pose for the next frame: a turn or a pose shows a frame
// late.
void draw_then_pick(par_enemy& e, const GroundKindDesc& kind);

// Every ground kind: the families' tables, one file a family.
std::span<const GroundKindDesc> ground_kinds();
const GroundKindDesc* find_ground_kind(std::string_view name);
std::span<const GroundKindDesc> walking_kinds();   // walking_kinds.cpp
std::span<const GroundKindDesc> throwing_kinds();  // throwing_kinds.cpp
std::span<const GroundKindDesc> fire_ice_kinds();  // fire_ice_kinds.cpp
std::span<const GroundKindDesc> multi_hit_kinds(); // multi_hit_kinds.cpp
std::span<const GroundKindDesc> heavy_kinds();     // heavy.cpp

// Every ground kind object: its parent's events, then its row. Family is the parent class
// (par_enemy, par_fire_enemy or par_ice_enemy), which the row in the object table matches.
template <class Family> class GroundKind : public Family {
public:
    static constexpr int number = -1; // one class for many rows

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void user_event(int n) override;
    void outside_view(int view) override;
    void draw() override;

    const GroundKindDesc* desc = nullptr;
};
extern template class GroundKind<par_enemy>;
extern template class GroundKind<par_fire_enemy>;
extern template class GroundKind<par_ice_enemy>;

// ---- flying kinds ----------------------------------------------------------------------------

class FlyingKind;
void ai_flying_enemy(FlyingKind& e);
// The armoured flyer's flight: the same flying, sight, contact and bell, but every weapon but a
// snowball glances off it.
void ai_cinderwyrm(FlyingKind& e);
// Its facing sets its speed and mirror; off the sight line the latches make it climb or dive.
void fly_rule(FlyingKind& e);
// From this frame's line_sight: the boxes above and below set the latches; on the line it flies
// level and, once it has come within 80 pixels, turns back as soon as the gap grows beyond them.
void follow_hero(FlyingKind& e);

struct FlyingKindDesc {
    std::string_view name;
    std::string_view pickup;
    int sprite_fly = -1, sprite_attack = -1;
    void (*ai)(FlyingKind&) = ai_flying_enemy; // its whole Step
    bool dark = false;                         // seen only by the brightest lantern
    bool puts_out_light = false;               // its hurting contact ends the lantern's light
};

std::span<const FlyingKindDesc> flying_kinds();
const FlyingKindDesc* find_flying_kind(std::string_view name);

// Every flying kind object: crosses the room at 2 pixels a frame, dives and climbs toward the
// hero's height, turns back after passing it. Moved by hspeed and vspeed, never by the mover.
#define OWN_VARS(X)                                                                                \
    X(bool, descending) /* the dive latch */                                                       \
    X(bool, ascending)  /* the climb latch; wins over the dive */                                  \
    X(bool, attacking)                                                                             \
    X(bool, line_sight) /* the hero's box met the sight line at the last test */                   \
    X(bool, can_flip)   /* a turn is armed */                                                      \
    X(double, sprite_fly)                                                                          \
    X(double, sprite_attack)
class FlyingKind : public Enemy {
public:
    static constexpr int number = -1; // one class for many rows

    GLIMSTAR_VARS(Enemy, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_room() override;

    const FlyingKindDesc* desc = nullptr;
};
#undef OWN_VARS

// ---- flyer spawners --------------------------------------------------------------------------

struct FlyerSpawnerDesc {
    std::string_view name;  // the spawner object
    std::string_view enemy; // the flyer it releases
};
std::span<const FlyerSpawnerDesc> flyer_spawners();
const FlyerSpawnerDesc* find_flyer_spawner(std::string_view name);

} // namespace game
