// The hero's thrown weapons: the snowball, the firestone's fan of three shots and the book. Each
// flies on its own the way the hero faced, hurts nothing itself and ends on the first thing it
// tests with a spark and a sound of its own, or silently on a spark or puff a target has made.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"
#include "game/vars.hpp"

#include <span>
#include <string_view>

namespace game {

// What a shot's contact with a tested object does to it.
enum class ShotEffect {
    Deflect, // sound 61 unless playing, a deflection spark, gone
    Hit,     // sound 63 unless playing, a hit spark, gone
    Vanish,  // gone, no sound, no spark
};

struct ShotContact {
    int touches = -1;
    std::string_view unless_touching; // a kind by name: the row does not hold while it touches
    ShotEffect effect = ShotEffect::Vanish;
};

struct ShotDesc {
    int number = -1;
    int sprite = -1;
    double Globals::*ammunition = nullptr; // one taken at the throw, never below 0
    double climb = 0;                      // the fixed vspeed of the fan's slanted shots
    std::span<const ShotContact> contacts; // tested in this order, every one that holds acts
};

std::span<const ShotDesc> shot_table();
const ShotDesc* find_shot(int number);

#define OWN_VARS(X) X(double, flipped) /* its own facing, fixed at the throw */
class obj_thrown_shot : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void outside_view(int view) override;
    void draw() override;

protected:
    const ShotDesc* desc_ = nullptr;
};
#undef OWN_VARS

// The snowball and the book rise for 20 frames, then fall until they end.
#define OWN_VARS(X)                                                                                \
    X(bool, ascend)                                                                                \
    X(bool, fall)
class obj_arcing_shot : public obj_thrown_shot {
public:
    GLIMSTAR_VARS(obj_thrown_shot, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
};
#undef OWN_VARS

class obj_snowball : public obj_arcing_shot {
public:
    static constexpr int number = 553;
};
class obj_book_of_velmora_throwable : public obj_arcing_shot {
public:
    static constexpr int number = 565;
};

// The straight shot makes the other two of the fan.
class obj_firestone_hurt_straight : public obj_thrown_shot {
public:
    static constexpr int number = 554;
    void create() override;
};
class obj_firestone_hurt_up : public obj_thrown_shot {
public:
    static constexpr int number = 555;
};
class obj_firestone_hurt_down : public obj_thrown_shot {
public:
    static constexpr int number = 556;
};

} // namespace game
