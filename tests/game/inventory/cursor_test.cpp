#include "engine/input/codes.hpp"
#include "tests/game/inventory/inventory_fixture.hpp"

#include <string>
#include <vector>

using namespace game;

namespace invtest {
namespace {

using Key = bool Globals::*;
constexpr Key down = &Globals::menu_key_down;
constexpr Key up = &Globals::menu_key_up;
constexpr Key left = &Globals::menu_key_left;
constexpr Key right = &Globals::menu_key_right;

class Cursor : public InventoryTest {
protected:
    // The pouch open and resting, with seven items: snowballs, firestones, rope, bombs and the
    // power glove in the left column, the bell and the lantern in the right one.
    void open_with_seven() {
        room();
        g.snowball_amt = g.firestone_amt = g.rope_amt = g.bomb_amt = 1;
        g.item_unlocked_gloves_of_power = g.item_unlocked_bell = true;
        g.lanterntype = 1;
        g.last_item = obj_none::number;
        open();
        frames(37);
        ASSERT_TRUE(pouch()->control);
    }
    // A press of menu directions with a key held down for it, then the key's release; the
    // selection follows in the frame after the step.
    void press(std::initializer_list<Key> keys) {
        sim.key_down(eng::vk_down);
        for (Key k : keys)
            g.*k = true;
        frame();
        for (Key k : keys)
            g.*k = false;
        sim.key_up(eng::vk_down);
        frame();
    }
    // A press of one direction alone, no key going down or up with it.
    void bare_press(Key k) {
        g.*k = true;
        frame();
        g.*k = false;
        frame();
    }
};

TEST_F(Cursor, StepsOnlyOntoOwnedItemsAndSelectsThem) {
    open_with_seven();
    const obj_magic_pouch* p = pouch();
    EXPECT_DOUBLE_EQ(cursor()->x, p->x - 130);
    EXPECT_DOUBLE_EQ(g.invSelect, 1);
    struct Step {
        Key key;
        double item; // invSelect after it
        double dx;   // the cursor's x from the pouch's
    };
    const Step steps[] = {
        {down, 2, -130}, {right, 7, -61},  {down, 7, -61}, // slot 8 is empty
        {up, 6, -61},    {up, 6, -61},     {right, 6, -61}, {left, 1, -130},  {left, 1, -130},
        {up, 1, -130},   {down, 2, -130},  {down, 3, -130}, {right, 3, -130}, // slot 8 again
        {down, 4, -130}, {down, 5, -130},  {down, 5, -130},                   // the bottom row
        {left, 5, -130}, {right, 5, -130},                                    // slot 10 is empty
        {up, 4, -130},
    };
    int n = 0;
    for (const Step& s : steps) {
        press({s.key});
        EXPECT_DOUBLE_EQ(g.invSelect, s.item) << "step " << n;
        EXPECT_DOUBLE_EQ(cursor()->x, p->x + s.dx) << "step " << n;
        EXPECT_EQ(cursor()->image_alpha, 1) << "step " << n;
        ++n;
    }
    EXPECT_DOUBLE_EQ(g.last_item, obj_inv_bombs::number);
}

TEST_F(Cursor, DownBeatsUpBeatsLeftBeatsRight) {
    open_with_seven();
    const obj_magic_pouch* p = pouch();
    press({down});
    press({right}); // on the lantern, slot 7: every direction but down has a cell
    ASSERT_DOUBLE_EQ(g.invSelect, 7);
    press({up, left});
    EXPECT_DOUBLE_EQ(g.invSelect, 6) << "up before left";
    press({down, right, left});
    EXPECT_DOUBLE_EQ(g.invSelect, 7) << "down before left";
    press({left, right});
    EXPECT_DOUBLE_EQ(g.invSelect, 2);
    press({down, right});
    EXPECT_DOUBLE_EQ(g.invSelect, 3) << "one step a frame";
    EXPECT_DOUBLE_EQ(cursor()->y, p->y - 102);
}

TEST_F(Cursor, KeyboardStepWaitsForAKeyRelease) {
    open_with_seven();
    sim.key_down(eng::vk_down);
    bare_press(down);
    // the key stays down: a new press of right is not taken
    bare_press(right);
    EXPECT_DOUBLE_EQ(g.invSelect, 2);
    sim.key_up(eng::vk_down);
    frame();
    bare_press(right);
    EXPECT_DOUBLE_EQ(g.invSelect, 7);
}

TEST_F(Cursor, WithAPadOnlyTheVerticalStickAtRestFreesTheStep) {
    sim.runner().input.pad_connect(0);
    open_with_seven();
    sim.runner().input.pad_axis(0, eng::gp_axislv, 1);
    bare_press(down);
    bare_press(right);
    EXPECT_DOUBLE_EQ(g.invSelect, 2) << "the stick is still pushed down";
    // inside the 0.5 dead zone counts as rest
    sim.runner().input.pad_axis(0, eng::gp_axislv, 0.4);
    frame();
    bare_press(right);
    EXPECT_DOUBLE_EQ(g.invSelect, 7);
}

TEST_F(Cursor, DirectionsDuringTheSlideInAreIgnored) {
    room();
    g.snowball_amt = g.firestone_amt = 1;
    g.item_unlocked_bell = true;
    open();
    frames(10);
    press({down});
    press({right});
    EXPECT_DOUBLE_EQ(g.invSelect, 1);
    EXPECT_DOUBLE_EQ(cursor()->x, pouch()->x - 130);
}

TEST_F(Cursor, MenuVerbRemovesItAtOnceAndKeepsTheChoice) {
    open_with_seven();
    press({down});
    press({down});
    menu();
    EXPECT_FALSE(exists(obj_inv_select::number));
    EXPECT_DOUBLE_EQ(g.invSelect, 3);
    EXPECT_DOUBLE_EQ(g.last_item, obj_inv_rope::number);
    frames(40);
    ASSERT_FALSE(exists(obj_magic_pouch::number));
    // the next opening starts on the rope
    open();
    EXPECT_DOUBLE_EQ(cursor()->x, pouch()->x - 130);
    EXPECT_DOUBLE_EQ(cursor()->y, pouch()->y - 102);
}

TEST_F(Cursor, WithNothingOwnedItStaysInvisibleAndChoosesNothing) {
    room();
    g.last_item = obj_none::number;
    g.invSelect = 3; // left over from ammunition that is gone
    open();
    const obj_magic_pouch* p = pouch();
    EXPECT_DOUBLE_EQ(cursor()->x, p->x - 130);
    EXPECT_DOUBLE_EQ(cursor()->y, p->y - 162);
    frame();
    EXPECT_DOUBLE_EQ(g.invSelect, 0) << "beside the empty slot 1";
    EXPECT_EQ(cursor()->image_alpha, 0);
    frames(37);
    press({down});
    press({right});
    EXPECT_DOUBLE_EQ(cursor()->x, pouch()->x - 130);
    EXPECT_DOUBLE_EQ(cursor()->y, pouch()->y - 162);
    EXPECT_EQ(cursor()->image_alpha, 0);
    EXPECT_DOUBLE_EQ(g.last_item, obj_none::number);
}

} // namespace
} // namespace invtest
