/*
 * Checks the item pouch in the running game, frame by frame: what opening it freezes, how it
 * slides, where its panels stand and which owned items fill its ten slots. A test builds a room,
 * sets what the hero owns in the shared globals g, opens the pouch and compares the state after
 * counted frames. Ownership has to be set before opening, because the slots are already filled
 * when open() returns. The slide moves 6 pixels a frame, which ties frame counts to distances.
 */
#include "engine/input/input_controller.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/terrain.hpp"
#include "game/common/verbs.hpp"
#include "tests/game/inventory/inventory_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace invtest {
namespace {

class Pouch : public InventoryTest {};

TEST_F(Pouch, OpeningFreezesAllButTheDarkRoomAndTheInputAndClosingWakesThem) {
    room();
    hero();
    const int dark = place(obj_dark_room::number, 0, 0, -490);
    const int input = place(input_controller_object::number, 0, 0, 0);
    const int other = place(itemtest::Maker::number, 0, 0, 0);
    g.music = snd_pickup; // a stand-in for the room's music
    g.remastered = true;
    g.rumble = true;
    g.key_menu = true;
    frame();
    ASSERT_TRUE(exists(obj_magic_pouch::number));
    EXPECT_FALSE(g.key_menu) << "the opening press is swallowed";
    EXPECT_TRUE(g.inven_open);
    EXPECT_FALSE(g.rumble);
    // exists() does not count a frozen instance, while find() still returns it by id; so the hero
    // reads as gone here and the others are asked for their active flag.
    EXPECT_FALSE(exists(obj_player::number));
    EXPECT_FALSE(find(other)->active());
    EXPECT_TRUE(find(dark)->active());
    EXPECT_TRUE(find(input)->active());
    EXPECT_DOUBLE_EQ(sim.runner().audio.gain(snd_pickup), 0.4);

    frames(40);
    menu();
    // Starts at 1 because menu() has already run the first frame of the way out: 222 pixels at 6 a
    // frame make 37. The limit of 100 ends the loop if the pouch stays.
    int frames_out = 1;
    while (exists(obj_magic_pouch::number) && frames_out < 100) {
        frame();
        ++frames_out;
    }
    EXPECT_EQ(frames_out, 37) << "the slide out takes as long as the slide in";
    EXPECT_DOUBLE_EQ(sim.runner().audio.gain(snd_pickup), 1);
    EXPECT_FALSE(g.inven_open);
    EXPECT_TRUE(exists(obj_player::number));
    EXPECT_TRUE(find(other)->active());
    EXPECT_TRUE(exists(obj_inv_sword::number)) << "panels see the pouch gone in their next Step";
    frame();
    for (int panel : {obj_hearts_amt::number, obj_inv_sword::number, obj_selection_text::number})
        EXPECT_FALSE(exists(panel)) << panel;
}

TEST_F(Pouch, SlidesDown222PixelsIn37FramesThenHandsOverControl) {
    room();
    g.snowball_amt = 3;
    g.last_item = obj_none::number;
    obj_magic_pouch* p = open();
    // open() has already run one frame, so k = 1 finds the pouch at 6. The last pass runs no
    // frame, which leaves it at 222 with control still withheld; the frame after the loop is the
    // one that grants it.
    for (int k = 1; k <= 37; ++k) {
        ASSERT_DOUBLE_EQ(p->y, 6 * k) << "frame " << k;
        EXPECT_FALSE(p->control) << "frame " << k;
        // every panel and the cursor keep their offsets
        EXPECT_DOUBLE_EQ(first(obj_hearts_amt::number)->y, p->y - 132);
        EXPECT_DOUBLE_EQ(first(obj_inv_snowballs::number)->y, p->y - 162);
        EXPECT_DOUBLE_EQ(cursor()->y, p->y - 162);
        if (k < 37) frame();
    }
    frame();
    EXPECT_TRUE(p->control);
    EXPECT_DOUBLE_EQ(p->y, 222);
    frames(5);
    EXPECT_DOUBLE_EQ(p->y, 222);
    EXPECT_DOUBLE_EQ(first(obj_inv_shield::number)->y, 222 - 90);
}

TEST_F(Pouch, MenuVerbDuringTheSlideInReversesEverythingAtOnce) {
    room();
    g.bomb_amt = 2;
    obj_magic_pouch* p = open();
    frames(9); // 60 px down
    ASSERT_DOUBLE_EQ(p->y, 60);
    // The verb acts in its own frame: the pouch turns back from 60 to 54 and the panels keep their
    // offsets, so the bombs stand at 54 - 162 = -108.
    menu();
    EXPECT_DOUBLE_EQ(p->y, 54);
    EXPECT_DOUBLE_EQ(first(obj_inv_bombs::number)->y, 54 - 162);
    EXPECT_DOUBLE_EQ(first(obj_selection_text::number)->y, 54 - 175);
    EXPECT_FALSE(exists(obj_inv_select::number)) << "the cursor goes in the frame of the verb";
    EXPECT_DOUBLE_EQ(g.last_item, obj_inv_bombs::number);
    // The pouch is freed at the end of the frame that destroys it, so the loop asks by id first
    // and reads p only while that id is alive.
    const int id = p->id;
    int more = 0;
    while (alive(id) && more < 50) {
        EXPECT_FALSE(p->control);
        frame();
        ++more;
    }
    // The 54 pixels left at 6 a frame take 9 frames, down to y 0.
    EXPECT_EQ(more, 9) << "back at its start, above the view";
}

TEST_F(Pouch, PanelsStandAroundThePouchAtTheirDepths) {
    room();
    g.item_unlocked_necklace = true;
    g.item_unlocked_fire_diamond = true;
    g.item_unlocked_ice_crystal = true;
    g.rope_amt = 1;
    // Offsets are taken from wherever the pouch is after its first frame: at y 6 the sword stands
    // at 6 - 135 = -129.
    const obj_magic_pouch* p = open();
    struct Expect {
        int object;
        double dx, dy;
    };
    const Expect expected[] = {
        {obj_hearts_amt::number, 50, -132},      {obj_rubies_amt::number, 50, -108},
        {obj_lampoil_amt::number, 50, -85},      {obj_inv_sword::number, 138, -135},
        {obj_inv_shield::number, 150, -90},      {obj_selection_text::number, 25, -175},
        {obj_inv_necklace::number, 60, -45},     {obj_inv_fire_diamond::number, 105, -18},
        {obj_inv_ice_crystal::number, 150, -18}, {obj_inv_rope::number, -100, -162},
    };
    for (const Expect& e : expected) {
        const eng::Instance* i = first(e.object);
        ASSERT_NE(i, nullptr) << e.object;
        EXPECT_DOUBLE_EQ(i->x, p->x + e.dx) << e.object;
        EXPECT_DOUBLE_EQ(i->y, p->y + e.dy) << e.object;
        EXPECT_DOUBLE_EQ(i->depth, -2000) << e.object;
    }
    for (int missing : {obj_inv_pomvel_berries::number, obj_inv_crystal_of_vision::number,
                        obj_inv_crystal_of_reflection::number})
        EXPECT_FALSE(exists(missing)) << "a quest item not found leaves its gap";
    EXPECT_DOUBLE_EQ(p->depth, -1000);
    EXPECT_DOUBLE_EQ(cursor()->depth, -1500);
}

// What the hero owns, the item chosen last, and what the pouch makes of it.
struct FillCase {
    std::string name;
    std::function<void(Globals&)> own;
    double last_item;
    std::vector<int> slots; // slots 1.. in order; the rest empty
    // The value right after opening, before the cursor's first Step selects an item.
    double last_item_after;
};

// The slots keep one order, as in all_ten, and close up over what is not owned: firestones and
// bombs alone take slots 1 and 2. When the choice is none or ammunition that ran out, the first
// owned ammunition replaces it. Other items do not step in, so glove, bell and canteen leave it
// none, and an unowned bell becomes none even with snowballs in hand.
const FillCase fill_cases[] = {
    {"nothing_owned", [](Globals&) {}, obj_none::number, {}, obj_none::number},
    {"firestones_and_bombs",
     [](Globals& g) {
         g.firestone_amt = 4;
         g.bomb_amt = 1;
     },
     obj_none::number,
     {obj_inv_firestones::number, obj_inv_bombs::number},
     obj_inv_firestones::number},
    {"no_ammunition_the_choice_stays_none",
     [](Globals& g) {
         g.item_unlocked_gloves_of_power = true;
         g.item_unlocked_bell = true;
         g.item_unlocked_canteen = true;
     },
     obj_none::number,
     {obj_inv_power_glove::number, obj_inv_bell::number, obj_inv_canteen::number},
     obj_none::number},
    {"snowballs_ran_out_the_rope_before_the_bombs",
     [](Globals& g) {
         g.rope_amt = 2;
         g.bomb_amt = 2;
     },
     obj_inv_snowballs::number,
     {obj_inv_rope::number, obj_inv_bombs::number},
     obj_inv_rope::number},
    {"bombs_ran_out_the_firestones_last",
     [](Globals& g) { g.firestone_amt = 1; },
     obj_inv_bombs::number,
     {obj_inv_firestones::number},
     obj_inv_firestones::number},
    {"an_item_chosen_earlier_stays",
     [](Globals& g) {
         g.snowball_amt = 1;
         g.lanterntype = 2;
     },
     obj_inv_lantern::number,
     {obj_inv_snowballs::number, obj_inv_lantern::number},
     obj_inv_lantern::number},
    {"a_choice_the_hero_does_not_own_starts_as_none",
     [](Globals& g) { g.snowball_amt = 1; },
     obj_inv_bell::number,
     {obj_inv_snowballs::number},
     obj_none::number},
    {"all_ten",
     [](Globals& g) {
         g.snowball_amt = g.firestone_amt = g.rope_amt = g.bomb_amt = 1;
         g.item_unlocked_gloves_of_power = g.item_unlocked_bell = true;
         g.lanterntype = 1;
         g.item_unlocked_winged_helmet = g.item_unlocked_book_of_velmora = true;
         g.item_unlocked_canteen = true;
     },
     obj_none::number,
     {obj_inv_snowballs::number, obj_inv_firestones::number, obj_inv_rope::number,
      obj_inv_bombs::number, obj_inv_power_glove::number, obj_inv_bell::number,
      obj_inv_lantern::number, obj_inv_winged_helmet::number, obj_inv_book_of_velmora::number,
      obj_inv_canteen::number},
     obj_inv_snowballs::number},
};

class PouchFill : public InventoryTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PouchFill, FillsTheOwnedItemsInOrderAndPicksTheDefaultItem) {
    const FillCase& c = GetParam();
    room();
    c.own(g);
    g.last_item = c.last_item;
    obj_magic_pouch* p = open();
    ASSERT_NE(p, nullptr);
    for (int n = 1; n <= 10; ++n) {
        // c.slots counts from 0 and the pouch from 1; past the end of the list a slot must hold
        // obj_none.
        const double want =
            n <= int(c.slots.size()) ? c.slots[std::size_t(n - 1)] : obj_none::number;
        EXPECT_DOUBLE_EQ(p->slot(n), want) << "slot " << n;
    }
    // An empty slot is a real obj_none instance, so two owned items leave eight of them.
    EXPECT_EQ(count(obj_none::number), 10 - int(c.slots.size()));
    EXPECT_DOUBLE_EQ(g.last_item, c.last_item_after);
    // the cursor's first Step selects what it starts on: the chosen item, else slot 1
    frame();
    // With glove, bell and canteen the choice goes from none to the glove in slot 1; after an
    // unowned bell it becomes the snowballs. An empty pouch keeps none.
    const double selected = c.slots.empty()                         ? obj_none::number
                            : c.last_item_after == obj_none::number ? c.slots[0]
                                                                    : c.last_item_after;
    EXPECT_DOUBLE_EQ(g.last_item, selected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PouchFill, ::testing::ValuesIn(fill_cases), CaseName{});

} // namespace
} // namespace invtest
