// Money and ammunition lying where an enemy, a boss or a villager left them: collected after a
// short rest by the sword box in classic mode and by the hero's body in remastered mode, raising
// an amount below its cap (game/common/amounts.hpp); they flash when their time is nearly out and
// then vanish.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"
#include "game/vars.hpp"

#include <span>

namespace game {

struct PickupDesc {
    int number = -1;
    double Globals::*amount = nullptr; // collected only while it is below its cap
    double value_classic = 1, value_remastered = 1;
    // Looks by mode; -1 keeps the type's own sprite.
    int sprite_classic = -1, sprite_remastered = -1;
    int flash_classic = -1, flash_remastered = -1;
};

std::span<const PickupDesc> pickup_table();
const PickupDesc* find_pickup(int number);

// The parent of the collectables: it only keeps their animation going.
class par_collectable : public eng::Instance {
public:
    static constexpr int number = 489;
    void step() override;
};

// Every pick-up runs these events; none calls the parent's Step.
#define OWN_VARS(X) X(bool, collectable) /* from its 20th frame on */
class obj_pickup : public par_collectable {
public:
    GLIMSTAR_VARS(par_collectable, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;

private:
    const PickupDesc* desc_ = nullptr;
};
#undef OWN_VARS

class obj_rubie_1 : public obj_pickup {
public:
    static constexpr int number = 531;
};
class obj_rubie_5 : public obj_pickup {
public:
    static constexpr int number = 532;
};
class obj_rubie_10 : public obj_pickup {
public:
    static constexpr int number = 533;
};
class obj_collectable_snowball : public obj_pickup {
public:
    static constexpr int number = 534;
};
class obj_collectable_firestone : public obj_pickup {
public:
    static constexpr int number = 535;
};

} // namespace game
