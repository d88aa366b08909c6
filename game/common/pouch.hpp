// The inventory pouch: the pause screen on which the player sees what the hero carries and
// chooses the item of the use verb, and the cursor that makes the choice.
#pragma once

#include "engine/world/instance.hpp"
#include "game/objects.hpp"
#include "game/vars.hpp"

#include <array>

namespace game {

// The pouch freezes the world, lays the owned items into its ten slots, creates its panels and
// the cursor, slides in and, on the menu verb, out again; leaving the view ends the pause.
#define OWN_VARS(X)                                                                                \
    X(double, item_slot_1)                                                                         \
    X(double, item_slot_2)                                                                         \
    X(double, item_slot_3)                                                                         \
    X(double, item_slot_4)                                                                         \
    X(double, item_slot_5)                                                                         \
    X(double, item_slot_6)                                                                         \
    X(double, item_slot_7)                                                                         \
    X(double, item_slot_8)                                                                         \
    X(double, item_slot_9)                                                                         \
    X(double, item_slot_10)                                                                        \
    X(bool, control) /* the slide-in has ended: the cursor may move */
class obj_magic_pouch : public eng::Instance {
public:
    static constexpr int number = 467;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;

    // Slot n (1 to 10): the slot object placed there, obj_none for an empty one.
    double& slot(int n) { return *slots()[static_cast<std::size_t>(n - 1)]; }
    // Slot n's place: two columns 70 px apart, five rows 30 px apart.
    double slot_x(int n) const { return x - (n <= 5 ? 100 : 30); }
    double slot_y(int n) const { return y - 162 + 30 * ((n - 1) % 5); }

private:
    std::array<double*, 10> slots() {
        return {&item_slot_1, &item_slot_2, &item_slot_3, &item_slot_4, &item_slot_5,
                &item_slot_6, &item_slot_7, &item_slot_8, &item_slot_9, &item_slot_10};
    }
    void choose_default_item();
    void fill_slots();
    void create_panels();
};
#undef OWN_VARS

// What the cursor's tests count as a cell: the ten item slots are its children.
class par_inv_cell : public EventlessType<468> {};

// The cursor: one per opened pouch, 30 px left of a slot object, on the item's icon. What it
// rests on is the selection at once; it moves only onto owned items and only after the slide.
#define OWN_VARS(X) X(bool, pressed) /* a step was taken; the input has not come back to rest */
class obj_inv_select : public eng::Instance {
public:
    static constexpr int number = 484;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;

private:
    void debounce_reset();
    void select();
    void move();
};
#undef OWN_VARS

// The ten items of the grid in their fill order: the slot object (the value of last_item) and
// the item's number in invSelect.
struct PouchItem {
    int slot_object;
    int item;
};
inline constexpr int pouch_items = 10;
const std::array<PouchItem, pouch_items>& pouch_item_order();

} // namespace game
