// The region bosses, each family on the shared boss frame (boss.hpp), with their shots, the
// hydrake's heads and the fortress trap.
#pragma once

#include "game/common/boss.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/vars.hpp"

namespace game {

// ---- the dashvel pair: hurt by the magic sword's slash and the straight firestone alone ----

class obj_dashvel_1 : public Boss {
public:
    static constexpr int number = 298;
    const BossDesc& row() const override;
};
class obj_dashvel_2 : public Boss {
public:
    static constexpr int number = 299;
    const BossDesc& row() const override;
};

// The captive in the fortress: a sword strike plays the fortress scene, which brings in the
// first dashvel boss; a room entered with the trap disarmed has the boss at once.
#define OWN_VARS(X)                                                                                \
    X(bool, triggered) /* the scene was started; one trap starts it once */                        \
    X(double, hspd)                                                                                \
    X(double, vspd)
class obj_dashvel_ardwyn_trap : public eng::Instance {
public:
    static constexpr int number = 301;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

// ---- the quibbard pair: hurt by six weapons, the snowball glances off -----------------------

class obj_quibbard_1 : public Boss {
public:
    static constexpr int number = 303;
    const BossDesc& row() const override;
};
class obj_quibbard_2 : public Boss {
public:
    static constexpr int number = 304;
    const BossDesc& row() const override;
};

// ---- the brassgar pair: the first tells the controller where it stands ---------------------

class obj_brassgar_1 : public Boss {
public:
    static constexpr int number = 306;
    void create() override;
    void step() override;
    const BossDesc& row() const override;
};
class obj_brassgar_2 : public Boss {
public:
    static constexpr int number = 307;
    const BossDesc& row() const override;
};

// ---- the ostrel: only its own fire, sent back by the second shield, hurts it ---------------

#define OWN_VARS(X)                                                                                \
    X(bool, on_left)  /* the hero lay on the left sight line at the last test */                   \
    X(bool, on_right) /* and on the right one */
class obj_ostrel_1 : public Boss {
public:
    static constexpr int number = 309;
    GLIMSTAR_VARS(Boss, OWN_VARS);

    void create() override;
    const BossDesc& row() const override;

protected:
    void sight_block() override;
    void hero_weapons() override;
};
#undef OWN_VARS

// Rises for 20 frames, then sinks, 4 pixels a frame sideways; the second shield sends it back
// for good, and then it hurts the boss instead of the hero.
#define OWN_VARS(X)                                                                                \
    X(bool, reversed) /* sent back by the shield */                                                \
    X(bool, ascend)                                                                                \
    X(bool, fall)                                                                                  \
    X(double, flipped) /* the drawn facing, the sign of hspeed */
class obj_ostrel_fire : public eng::Instance {
public:
    static constexpr int number = 310;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_room() override;
    void draw() override;
};
#undef OWN_VARS

// ---- the morvak: one point, taken by the thrown book alone; volleys of three fires ---------

#define OWN_VARS(X)                                                                                \
    X(double, attack_clock) /* the volley clock, counted down by the Step */                       \
    X(bool, on_left)        /* the hero lay on the left sight line at the last test */             \
    X(bool, on_right)
class obj_morvak : public Boss {
public:
    static constexpr int number = 313;
    GLIMSTAR_VARS(Boss, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    const BossDesc& row() const override;

protected:
    void sight_block() override;
    void cycle_block() override;
};
#undef OWN_VARS

// ---- the quolmar pair: walks and rests on a 240-frame rhythm, hurts by contact, and only a
// bomb in flight ends it ---------------------------------------------------------------------

#define OWN_VARS(X)                                                                                \
    X(double, displayClock) /* Steps of walking left in the period */                              \
    X(double, canDisplay)   /* Steps of the whole period left */                                   \
    X(bool, can_count)      /* a new period may start */
class Quolmar : public Boss {
public:
    GLIMSTAR_VARS(Boss, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;

protected:
    virtual void entered() {} // right after the win-flag test
    virtual void leaving() {} // as the boss leaves for good
};
#undef OWN_VARS
class obj_quolmar_1 : public Quolmar {
public:
    static constexpr int number = 311;
    const BossDesc& row() const override;
};
class obj_quolmar_2 : public Quolmar {
public:
    static constexpr int number = 312;
    const BossDesc& row() const override;

protected:
    void entered() override;
    void leaving() override;
};

// ---- the hydrake: stands, breathes every 240 frames and sends out heads --------------------

class obj_hydrake : public Boss {
public:
    static constexpr int number = 296;
    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void user_event(int) override {}
    void draw() override;
    const BossDesc& row() const override;
    std::vector<std::span<const WeaponRow>> weapon_tables() const override;
};

// A head the hydrake lets go: a flyer of its own, climbing at first.
class obj_hydrake_head_l : public FlyingKind {
public:
    static constexpr int number = 225;
    void create() override;
    void step() override;
};

// ---- the fire-diamond cinderwyrm: stays where it is, three snowballs end it ----------------

class obj_fd_cinderwyrm : public Boss {
public:
    static constexpr int number = 315;
    void create() override;
    void step() override;
    void draw() override;
    const BossDesc& row() const override;
    std::vector<std::span<const WeaponRow>> weapon_tables() const override;
};

// ---- the bosses' shots: aimed once at the hero, straight on through walls ------------------

struct ShotDesc;
#define OWN_VARS(X) X(double, flipped) /* the drawn facing, from its boss */
class BossShot : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void outside_room() override;
    void draw() override;

    virtual const ShotDesc& row() const = 0;
};
#undef OWN_VARS

class obj_hydrake_breath : public BossShot {
public:
    static constexpr int number = 297;
    const ShotDesc& row() const override;
};
class obj_dashvel_fireball : public BossShot {
public:
    static constexpr int number = 302;
    const ShotDesc& row() const override;
};
class obj_quibbard_ball : public BossShot {
public:
    static constexpr int number = 305;
    const ShotDesc& row() const override;
};
class obj_brassgar_fire : public BossShot {
public:
    static constexpr int number = 308;
    const ShotDesc& row() const override;
};
class obj_morvak_fire : public BossShot {
public:
    static constexpr int number = 314;
    const ShotDesc& row() const override;
};

} // namespace game
