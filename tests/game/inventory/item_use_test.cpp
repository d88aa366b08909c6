/*
 * Presses the use, menu and hint verbs for a hero standing in the items' room and checks what each
 * press spends, makes and changes. A test calls standing() first, then writes the selection and
 * amounts into the shared globals g, and then calls use(), which runs the frame in which the item
 * acts. The outcome is read back from g, from the hero's own fields, and from counts of instances
 * and sounds. Rope positions and ruby prices are tables run through parameterised fixtures.
 */
#include "game/assets/sounds.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/doors.hpp"
#include "game/common/fade.hpp"
#include "game/common/flash.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/villagers.hpp"
#include "tests/game/inventory/inventory_fixture.hpp"

#include <string>

using namespace game;

namespace invtest {
namespace {

class ItemUse : public InventoryTest {
protected:
    // Runs the hero's first two frames before returning, so the item state must be set after this
    // call to leave those frames out of it.
    obj_player* standing() {
        room();
        obj_player* h = hero();
        frames(2);
        return h;
    }
    // The verb is up for exactly one frame and cleared by hand. Two calls in a row are therefore
    // two presses in neighbouring frames, which the tests of refused second uses rely on.
    void use() {
        g.key_use = true;
        frame();
        g.key_use = false;
    }
    // Counts the instances that the five throwable items leave in the room, so 0 means that the
    // press threw nothing at all. A firestone is counted by its flying hurt object, not by its
    // inventory item.
    int thrown() {
        return count(obj_snowball::number) + count(obj_firestone_hurt_straight::number) +
               count(obj_item_rope::number) + count(obj_item_bomb::number) +
               count(obj_book_of_velmora_throwable::number);
    }
};

TEST_F(ItemUse, NothingChosenThrowsTheFirstAmmunitionAndChoosesIt) {
    obj_player* h = standing();
    g.invSelect = 0;
    g.snowball_amt = 3;
    // Both kinds are carried so that the order shows: the snowballs go from 3 to 2 and the
    // firestones stay at 5.
    g.firestone_amt = 5;
    use();
    EXPECT_EQ(count(obj_snowball::number), 1);
    EXPECT_DOUBLE_EQ(g.snowball_amt, 2) << "spent once, by the snowball";
    EXPECT_DOUBLE_EQ(g.firestone_amt, 5);
    EXPECT_DOUBLE_EQ(g.invSelect, 1);
    EXPECT_TRUE(h->attacking);
    EXPECT_EQ(h->alarm[0], 9);
    EXPECT_EQ(plays(snd_pickup), 1u);
    // The selection is now 1, so this press takes the path of a chosen item instead of the search
    // for the first ammunition.
    use();
    EXPECT_DOUBLE_EQ(g.snowball_amt, 1) << "the next press throws from the snowballs' slot";
    EXPECT_EQ(plays(snd_pickup), 2u);
}

TEST_F(ItemUse, NothingChosenAndNothingCarriedDoesNothing) {
    obj_player* h = standing();
    g.invSelect = 0;
    use();
    EXPECT_EQ(thrown(), 0);
    EXPECT_FALSE(h->attacking);
    EXPECT_EQ(plays(snd_pickup), 0u);
}

TEST_F(ItemUse, NothingChosenRopeInTheAirDoesNotTryTheBombs) {
    room();
    // Made at a height from which it is still falling after three frames. The assertion on vspd
    // guards this, since on the ground the rope would be thrown.
    obj_player* h = sim.create<obj_player>(200, 80, -400);
    frames(3);
    ASSERT_NE(h->vspd, 0);
    g.invSelect = 0;
    g.rope_amt = 2;
    // Bombs are carried as well, to show that a rope refused in the air ends the search: no bomb
    // is laid and the selection doesn't move to 4.
    g.bomb_amt = 2;
    use();
    EXPECT_EQ(thrown(), 0);
    EXPECT_DOUBLE_EQ(g.invSelect, 0);
    EXPECT_FALSE(h->rope_throw);
}

// Where a rope thrown with nothing chosen leaves the figure's hand.
struct RopeHand {
    std::string name;
    // The offset dx runs from the hero's x to the place where the rope is made.
    double character, flipped, dx;
};

class RopeHands : public ItemUse, public ::testing::WithParamInterface<RopeHand> {};

TEST_P(RopeHands, NothingChosenRopeIsThrownForTheFigureAndStaysUnchosen) {
    const RopeHand& c = GetParam();
    obj_player* h = standing();
    g.character = c.character;
    g.flipped = c.flipped;
    g.invSelect = 0;
    g.rope_amt = 1;
    // Taken before the press, because the frame of the press may move the hero.
    const double x = h->x, y = h->y;
    use();
    const eng::Instance* rope = first(obj_item_rope::number);
    ASSERT_NE(rope, nullptr);
    // The start position is compared because it keeps the place of creation even if the rope has
    // moved on within the frame. A hero at x 100 throws from 92.
    EXPECT_DOUBLE_EQ(rope->xstart, x + c.dx);
    EXPECT_DOUBLE_EQ(rope->ystart, y - 15);
    EXPECT_TRUE(h->rope_throw);
    // Unlike snowballs and bombs, a rope thrown this way leaves the selection at 0.
    EXPECT_DOUBLE_EQ(g.invSelect, 0);
}

// The princess is listed for both directions because her offsets don't mirror: 10 to the left when
// flipped is -1, but 6 to the right when it is 1.
const RopeHand rope_hands[] = {{"hero", 0, 1, -8},
                               {"princess_left", 1, -1, -10},
                               {"princess_right", 1, 1, 6},
                               {"king", 2, 1, -10}};
INSTANTIATE_TEST_SUITE_P(Cases, RopeHands, ::testing::ValuesIn(rope_hands), CaseName{});

TEST_F(ItemUse, NothingChosenOnlyBombsLaysOneAndChoosesThem) {
    standing();
    g.invSelect = 0;
    g.bomb_amt = 3;
    use();
    EXPECT_EQ(count(obj_item_bomb::number), 1);
    EXPECT_DOUBLE_EQ(g.invSelect, 4);
    EXPECT_DOUBLE_EQ(g.bomb_amt, 2);
    // Ten frames end the use pose, as the lamp test also relies on, so the second press is refused
    // because of the bomb still out. It costs nothing: the amount stays at 2.
    frames(10);
    use();
    EXPECT_EQ(count(obj_item_bomb::number), 1) << "one bomb out at a time";
    EXPECT_DOUBLE_EQ(g.bomb_amt, 2);
}

TEST_F(ItemUse, BookFliesOnceAtATime) {
    standing();
    g.invSelect = 9;
    use();
    EXPECT_EQ(count(obj_book_of_velmora_throwable::number), 1);
    // Pressed in the very next frame, while the first book is still out.
    use();
    EXPECT_EQ(count(obj_book_of_velmora_throwable::number), 1);
}

// A price in rubies: the glove's by mode, the bell's and the helmet's 5.
struct PriceCase {
    std::string name;
    double item;
    bool remastered;
    double rubies;
    // A refused press takes nothing, so this equals rubies wherever the box appears.
    double left;  // rubies after the press
    bool too_few; // the too-few-rubies box
};

class Prices : public ItemUse, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Prices, PaidOrTheBoxSaysTheRubiesAreTooFew) {
    const PriceCase& c = GetParam();
    standing();
    g.invSelect = c.item;
    g.remastered = c.remastered;
    g.rubie_amt = c.rubies;
    use();
    EXPECT_DOUBLE_EQ(g.rubie_amt, c.left);
    EXPECT_EQ(exists(obj_not_enough_money::number), c.too_few);
}

// The rows stand on both sides of each price. The classic glove costs 10, so 9 rubies are refused
// and 10 leave 0; in remastered mode it costs 5. The helmet takes 5 of 7 and leaves 2.
const PriceCase price_cases[] = {
    {"glove_classic_9", 5, false, 9, 9, true},
    {"glove_classic_10", 5, false, 10, 0, false},
    {"glove_remastered_5", 5, true, 5, 0, false},
    {"glove_remastered_4", 5, true, 4, 4, true},
    {"bell_5", 6, false, 5, 0, false},
    {"bell_4", 6, false, 4, 4, true},
    {"helmet_7", 8, false, 7, 2, false},
    {"helmet_4", 8, true, 4, 4, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, Prices, ::testing::ValuesIn(price_cases), CaseName{});

TEST_F(ItemUse, GlovePunchesOnceButASecondUseStillPays) {
    obj_player* h = standing();
    g.invSelect = 5;
    g.remastered = true;
    // Enough for both presses at the remastered price of 5, which leaves 10. Only the punch is
    // limited to one at a time, not the payment.
    g.rubie_amt = 20;
    h->attack = true; // mid-swing: the punch box lasts
    use();
    EXPECT_EQ(count(obj_player_power_glove_attack::number), 1);
    EXPECT_EQ(count(obj_flash::number), 1);
    EXPECT_TRUE(h->attacking);
    EXPECT_EQ(plays(snd_blast), 1u);
    use();
    EXPECT_DOUBLE_EQ(g.rubie_amt, 10);
    EXPECT_EQ(count(obj_player_power_glove_attack::number), 1);
}

TEST_F(ItemUse, RingingBellTakesNothingAndShowsNoBox) {
    obj_player* h = standing();
    g.invSelect = 6;
    // Two rubies are below the bell's price of 5, so a press that got as far as the price would
    // show the box. The running bell_timer stops it before that.
    g.rubie_amt = 2;
    g.bell_timer = 30;
    use();
    EXPECT_DOUBLE_EQ(g.rubie_amt, 2);
    EXPECT_FALSE(exists(obj_not_enough_money::number));
    g.bell_timer = 0;
    // With the timer at 0 the same press rings and pays: 8 less 5 leaves 3.
    g.rubie_amt = 8;
    use();
    EXPECT_TRUE(g.bell_use);
    EXPECT_TRUE(h->attacking);
    EXPECT_DOUBLE_EQ(g.rubie_amt, 3);
}

TEST_F(ItemUse, LampBurnsOilOnlyInTheDarkAndNotWithTheLanternOfVision) {
    standing();
    g.invSelect = 7;
    g.lampoil_amt = 3;
    g.lanterntype = 1;
    use();
    EXPECT_DOUBLE_EQ(g.lampoil_amt, 3) << "no darkness here";
    EXPECT_FALSE(g.lamp_use);
    // The dark room with its a at 1 is what lets the lamp burn: the next press takes the oil from
    // 3 to 2, and the one after finds the lamp lit and takes none.
    auto* dark = make<obj_dark_room>(0, 0, -490);
    dark->a = 1;
    use();
    EXPECT_DOUBLE_EQ(g.lampoil_amt, 2);
    EXPECT_TRUE(g.lamp_use);
    use();
    EXPECT_DOUBLE_EQ(g.lampoil_amt, 2) << "already lit";
    frames(10); // the use pose ends and takes the lamp use with it
    g.lanterntype = 3;
    // The darkness and its alarm are set again by hand, so that the last press depends on the
    // lantern type and not on what the earlier light left behind. With type 3 the lamp lights and
    // the oil stays at 2.
    dark->a = 1;
    g.dark_room_alarm = 0;
    use();
    EXPECT_DOUBLE_EQ(g.lampoil_amt, 2);
    EXPECT_TRUE(g.lamp_use);
}

TEST_F(ItemUse, CanteenFillsTheHeartsOnceAndNotAtFullHealth) {
    standing();
    g.invSelect = 10;
    g.max_health = 8;
    g.health_amt = 8;
    g.canteen_full = true;
    use();
    EXPECT_TRUE(g.canteen_full == true);
    g.health_amt = 3;
    use();
    EXPECT_DOUBLE_EQ(g.health_amt, 8);
    EXPECT_TRUE(g.canteen_full == false);
    // Hurt again with the canteen now empty, so this press heals nothing and the health stays at
    // 3.
    g.health_amt = 3;
    use();
    EXPECT_DOUBLE_EQ(g.health_amt, 3);
}

TEST_F(ItemUse, HelmetRisesFor45FramesThenFallsWhateverTheKeysSay) {
    obj_player* h = standing();
    g.invSelect = 8;
    // Enough for two flights at 5 each, so that 5 left after the press in the air shows a refusal
    // and not a lack of rubies.
    g.rubie_amt = 10;
    g.flipped = 1;
    const double x0 = h->x, y0 = h->y;
    g.key_left = true; // cannot turn the flight
    use();
    // The press itself ran the first frame of the flight, so 44 more make 45. At 1 pixel up and 2
    // across in each, that is 45 and 90 pixels, and the clock has gone from 60 to 15.
    for (int k = 1; k < 45; ++k)
        frame();
    EXPECT_DOUBLE_EQ(h->y, y0 - 45);
    EXPECT_DOUBLE_EQ(h->x, x0 + 90);
    EXPECT_DOUBLE_EQ(h->w_helmet_clock, 15);
    // a use in the air takes nothing
    use();
    EXPECT_DOUBLE_EQ(g.rubie_amt, 5);
    EXPECT_DOUBLE_EQ(h->w_helmet_clock, 14);
    // The fall goes on at 2 pixels across a frame: 15 frames after the top, the way is 120 and the
    // clock is at 0.
    frames(14);
    EXPECT_DOUBLE_EQ(h->w_helmet_clock, 0);
    EXPECT_DOUBLE_EQ(h->x, x0 + 120);
    g.key_left = false;
}

TEST_F(ItemUse, ClassicModeUsesNothingFromACrouchRemasteredDoes) {
    obj_player* h = standing();
    g.invSelect = 1;
    g.snowball_amt = 2;
    h->crouch = true;
    use();
    EXPECT_EQ(count(obj_snowball::number), 0);
    g.remastered = true;
    // Set again because a frame has passed since the first press. Only the mode then differs
    // between the two.
    h->crouch = true;
    use();
    EXPECT_EQ(count(obj_snowball::number), 1);
}

TEST_F(ItemUse, ClassicMenuOpensOnlyFromACrouchAwayFromDoors) {
    obj_player* h = standing();
    menu();
    EXPECT_FALSE(exists(obj_magic_pouch::number)) << "standing";
    target_kind(par_door::number);
    // Placed 8 pixels up and left of the hero, so that he stands in it. The door is kept by its id
    // and looked up again when it is removed.
    const int door = place(par_door::number, h->x - 8, h->y - 8);
    h->crouch = true;
    menu();
    EXPECT_FALSE(exists(obj_magic_pouch::number)) << "in a doorway";
    find(door)->instance_destroy();
    frame();
    // The crouch is renewed after the frames in between, so that the missing door is the only
    // change from the refused press.
    h->crouch = true;
    menu();
    EXPECT_TRUE(exists(obj_magic_pouch::number));
    EXPECT_TRUE(g.inven_open);
    EXPECT_FALSE(h->crouch);
    EXPECT_DOUBLE_EQ(pouch()->x, g.view_center_x + 192);
    EXPECT_DOUBLE_EQ(pouch()->y, g.view_center_y + 6);
}

TEST_F(ItemUse, NoPouchOrHintWhileAFadeRuns) {
    standing();
    // The crouch rule belongs to classic mode. Leaving that mode keeps the standing hero from
    // being the reason that no pouch appears.
    g.remastered = true;
    make<obj_fade>(0, 0, -1000);
    // Both verbs are up in the one frame that menu() runs, so a single frame covers the pouch and
    // the hint screen.
    g.key_hint = true;
    menu();
    g.key_hint = false;
    EXPECT_FALSE(exists(obj_magic_pouch::number));
    EXPECT_FALSE(exists(obj_hint_screen::number));
}

TEST_F(ItemUse, HintVerbMakesTheHintScreenOutsideHeroMode) {
    standing();
    // Moved to 40 so that the hint screen's x can be traced to the view's centre.
    g.view_center_x = 40;
    g.key_hint = true;
    frame();
    g.key_hint = false;
    const eng::Instance* hint = first(obj_hint_screen::number);
    ASSERT_NE(hint, nullptr);
    EXPECT_DOUBLE_EQ(hint->x, 40);
    EXPECT_DOUBLE_EQ(hint->depth, -1000);
    // The first screen has to go before hero mode is tried, or the last check would find it
    // instead of a new one.
    hint->world().destroy(*const_cast<eng::Instance*>(hint), false);
    g.hero_mode = true;
    g.key_hint = true;
    frame();
    g.key_hint = false;
    EXPECT_FALSE(exists(obj_hint_screen::number));
}

} // namespace
} // namespace invtest
