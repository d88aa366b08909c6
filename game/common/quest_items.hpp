// The quest items of the story, each standing for one ownership flag. A sword strike takes one:
// the flag, the pick-up sound, and a freeze whose frozen picture shows the item's name box as
// drawn in the frame before the strike counted. The bell hangs until its boss is gone, falls,
// and starts the extra heart its cutscene promises; the winged helmet waits before it can be
// taken.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"
#include "game/vars.hpp"

#include <array>
#include <span>
#include <string>

namespace game {

// The box of an item's name, from the view's reference corner; the name stands in its middle.
struct NameBox {
    double left = 111, top = 96, right = 268, bottom = 140;
};

struct QuestItemDesc {
    int number = -1;
    Value Globals::*flag = nullptr;
    std::string Globals::*name = nullptr;
    std::string Globals::*second_line = nullptr; // a name in two lines
    bool speed_at_create = true;
    bool clears_cs_trigger = false; // the controller's boss-cutscene latch
    NameBox box;
    NameBox wide_box;
    unsigned wide_langs = 0; // bit k: language k takes wide_box
};

std::span<const QuestItemDesc> quest_item_table();
const QuestItemDesc* find_quest_item(int number);

// The common events; the bell, the helmet and the berries add their own parts to the Step.
class obj_quest_item : public eng::Instance {
public:
    void create() override;
    void step() override;
    void draw() override;

    const QuestItemDesc* desc() const { return desc_; }

protected:
    void common_step();
    // Flag, sound and latch of a strike, and the instance gone.
    void take();
    // Whether the variant's own conditions let a strike count in this Step.
    virtual bool can_be_taken() const { return true; }

private:
    void draw_name_box() const;

    const QuestItemDesc* desc_ = nullptr;
    // The sword box met the item in its last Draw: the strike counts in the next Step, so the
    // picture the freeze keeps is the one with the name box in it.
    bool struck_ = false;
};

class obj_pomvel_berries : public obj_quest_item {
public:
    static constexpr int number = 536;

protected:
    bool can_be_taken() const override;
};
class obj_fire_diamond : public obj_quest_item {
public:
    static constexpr int number = 537;
};
class obj_ice_crystal : public obj_quest_item {
public:
    static constexpr int number = 538;
};
class obj_crystal_of_reflection : public obj_quest_item {
public:
    static constexpr int number = 539;
};

#define OWN_VARS(X) X(bool, hevent) /* the extra heart has been started */
class obj_collectable_bell : public obj_quest_item {
public:
    static constexpr int number = 540;
    GLIMSTAR_VARS(obj_quest_item, OWN_VARS);
    void create() override;
    void step() override;
};
#undef OWN_VARS

class obj_necklace : public obj_quest_item {
public:
    static constexpr int number = 541;
};
class obj_crystal_of_vision : public obj_quest_item {
public:
    static constexpr int number = 542;
};
class obj_book_of_velmora : public obj_quest_item {
public:
    static constexpr int number = 543;
};

#define OWN_VARS(X) X(double, spawn_clock) /* Steps still to wait */
class obj_winged_helmet : public obj_quest_item {
public:
    static constexpr int number = 544;
    GLIMSTAR_VARS(obj_quest_item, OWN_VARS);
    void create() override;
    void step() override;

protected:
    bool can_be_taken() const override;
};
#undef OWN_VARS

} // namespace game
