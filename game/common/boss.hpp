// The frame every region boss is built on: a Create that hands over to the enemy parent and arms
// the fight, three alarms, a Step of fixed blocks in a fixed order, the two user events the mover
// raises and a Draw that picks the next frame's sprite and facing. A boss is a row of parameters;
// a family that departs from the frame replaces the blocks it changes.
#pragma once

#include "game/common/enemies.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/globals.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace game {

// The template's sight line: `reach` pixels ahead by the facing.
enum class BossSight {
    ahead,  // a miss also ends a throw
    custom, // the family's own sight block
};

// What restarts the cycle once alarm 2 has run out.
enum class Restart {
    always,
    on_level, // only while the hero is on the sight line; else the throw ends, the alarm stays off
};

struct BossDesc {
    Value Globals::*win_flag = nullptr; // set: the boss leaves in its Create
    double health = 3;
    double start_hspd = 1;   // hspd and phspd
    int first_cycle = -1;    // alarm 2 in Create; -1 none
    std::string_view reward; // the object left where it dies, unless one exists; "" none
    double reward_depth = -500;
    bool gravity = false;
    BossSight sight = BossSight::ahead;
    SightEnd sight_end = SightEnd::hero_box;
    double sight_reach = 192;
    Restart restart = Restart::always;
    int cycle = 180;              // alarm 2 at a restart
    int throw_mark = 175;         // alarm 2 values: the throw starts,
    int shot_mark = 165;          // the shot leaves,
    int walk_mark = 160;          // the walk resumes
    bool walk_below_mark = false; // the walk resumes in every Step at or below the walk mark
    int projectile = -1;
    double shot_rise = 0;  // the shot leaves this far above the boss's origin
    int throw_sprite = -1; // also the contact pose
    int walk_sprite = -1;
    std::span<const WeaponRow> inside; // while a hero exists, after the turn marker
    std::span<const WeaponRow> after;  // then, hero or not
};

// A boss: the enemy parent's mover and the template's blocks, run from its row.
#define OWN_VARS(X) X(double, boss_health) /* hits still needed; it dies at 0 or below */
class Boss : public par_enemy {
public:
    GLIMSTAR_VARS(par_enemy, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void user_event(int n) override;
    void draw() override;

    double& blows_left() override { return boss_health; }
    // The boss's parameters.
    virtual const BossDesc& row() const = 0;
    // The weapon rows its Step runs: its row's, unless it runs tables of its own.
    virtual std::vector<std::span<const WeaponRow>> weapon_tables() const {
        return {row().inside, row().after};
    }

protected:
    // The parent's Create, then gone when the win flag is set (the rest of the Create still runs).
    void enter();
    void walk_block();
    void hit_clock_block();
    // The reward unless one exists, then the puff and the end unless a puff is shown.
    void death_block(std::string_view reward, double reward_depth);
    // The puff, then the reward, then the end, whatever else is in the room.
    void plain_death_block();
    virtual void sight_block();
    virtual void cycle_block();
    // While its throw sprite shows, the boss faces the way the first of its shots flies.
    void face_shot(int sprite, int projectile);
    virtual void hero_weapons();
    // The current sprite at the boss's facing.
    void draw_boss();
};
#undef OWN_VARS

// Whether the line from the boss's origin `dx` pixels across, to the far end's height, meets the
// hero's contact box; nothing to test (no box to slant toward) gives `keep`.
bool sees_hero(const par_enemy& e, double dx, SightEnd end, bool keep);

// A hit taken at the weapon's own origin (the book, a fire sent back): the spark there, the hit
// sound unless it plays, and one counted blow.
void hurt_at(Boss& b, const eng::Instance& weapon, double damage = 1);

} // namespace game
