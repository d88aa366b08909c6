// The hazards the spawners release: icicles, rocks, debris and fires that fall, slide or rise in
// a straight line, taking no notice of anything but the hero's body (they hurt it) and shield
// (it breaks them), until they leave the view (debris: the room).
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <span>

namespace game {

struct HazardDesc {
    int number = -1;
    double hspeed = 0, vspeed = 0;  // the falling and sliding kinds' fixed speeds
    bool ends_outside_room = false; // debris falls on unseen until it has left the room
};

std::span<const HazardDesc> hazard_table();
const HazardDesc* find_hazard(int number);

class obj_hazard : public eng::Instance {
public:
    void create() override;
    void step() override;
    void outside_view(int view) override;
    void outside_room() override;

protected:
    const HazardDesc* desc_ = nullptr;
};

// The two fires that climb for five frames and then fall, drifting to one side or neither.
#define OWN_VARS(X)                                                                                \
    X(bool, ascend)                                                                                \
    X(bool, fall)                                                                                  \
    X(double, flipped) /* -1 draws it mirrored; its own, not the hero's */
class obj_rising_fire : public obj_hazard {
public:
    GLIMSTAR_VARS(obj_hazard, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;
};
#undef OWN_VARS

template <int N, class Base = obj_hazard> class HazardType : public Base {
public:
    static constexpr int number = N;
};

class obj_fire_a : public HazardType<316, obj_rising_fire> {};
class obj_icicle : public HazardType<317> {};
class obj_fire_a_ostrel : public HazardType<318> {};
class obj_rolling_rock_a : public HazardType<319> {};
class obj_rolling_rock_left_b : public HazardType<320> {};
class obj_rolling_rock_left_a : public HazardType<321> {};
class obj_fire_left_b : public HazardType<322> {};
class obj_fire_left_a : public HazardType<323> {};
class obj_rock_a : public HazardType<324> {};
class obj_debris_a : public HazardType<325> {};
class obj_debris_b : public HazardType<326> {};
class obj_rolling_rock_b : public HazardType<327> {};
class obj_rock_b : public HazardType<328> {};
class obj_fire_b : public HazardType<329, obj_rising_fire> {};

} // namespace game
