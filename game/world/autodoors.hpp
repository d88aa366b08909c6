// The raft's doors of Quillmere falls, which change the room without the door verb once the hero
// stands on a carried platform inside them, and autodoor_trigger, which places the first of them
// and ends the raft's hold once the hero has passed the room's trigger zones.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/island.hpp"
#include "game/vars.hpp"

#include <span>
#include <string_view>

namespace game {

std::span<const AutodoorDesc> autodoor_table();

// Both raft doors: the door step without the verb, the standing test or the locks.
class obj_autodoor : public eng::Instance {
public:
    void create() override;
    void step() override;

    const AutodoorDesc* desc = nullptr;
};

class obj_autodoor_area_1_to_area_2 : public obj_autodoor {
public:
    static constexpr int number = 380;
};

class obj_autodoor_area_2_to_area_1 : public obj_autodoor {
public:
    static constexpr int number = 381;
};

#define OWN_VARS(X)                                                                                \
    X(bool, created_a) /* the door to area 2 is made */                                            \
    X(bool, created_b) /* the raft's hold is over */
class autodoor_trigger : public eng::Instance {
public:
    static constexpr int number = 110;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

} // namespace game
