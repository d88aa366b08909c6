// The controller's small invariants: the use-verb item dropped when its ammunition is gone, the
// caps, the cheat effects, hero mode's canteen and the door verb; and the flush of the region
// texture groups.
#include "game/world/textures.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <vector>

namespace upkeep_test {
namespace {

using control_test::ControlSim;
using control_test::Prop;

// Starts each test in a room where the controller runs, with the log silenced. The log switch is
// not part of the simulation, so the destructor turns it back on for the tests that follow.
class Upkeep : public ::testing::Test {
protected:
    Upkeep() {
        eng::log_set_quiet(true);
        sim.play_room();
    }
    ~Upkeep() override { eng::log_set_quiet(false); }
    ControlSim sim;
    // Must stay below sim: members are initialised in the order they are declared, and this
    // reference is taken from sim.
    game::Globals& g = sim.g();
};

// Selections 1 to 4 stand for snowballs, firestones, rope and bombs, and each falls back to 0 when
// its own amount is 0. Values such as 5 and 10 have no amount behind them and stay even when all
// four are 0.
TEST_F(Upkeep, SelectionDroppedWhenItsAmmunitionIsGone) {
    const struct {
        const char* name;
        double invSelect;
        double snowball, firestone, rope, bomb;
        double expected;
    } cases[] = {
        {"last bomb thrown", 4, 5, 5, 5, 0, 0},
        {"no snowballs", 1, 0, 5, 5, 5, 0},
        {"no firestones", 2, 5, 0, 5, 5, 0},
        {"no rope, no bombs either", 3, 5, 5, 0, 0, 0},
        {"snowballs left", 1, 3, 0, 0, 0, 1},
        {"bombs left", 4, 0, 0, 0, 1, 4},
        {"an item without ammunition", 5, 0, 0, 0, 0, 5},
        {"canteen", 10, 0, 0, 0, 0, 10},
        {"nothing bound", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one simulation, so each sets every value it depends on and takes nothing
        // over from the one before.
        g.invSelect = c.invSelect;
        g.snowball_amt = c.snowball;
        g.firestone_amt = c.firestone;
        g.rope_amt = c.rope;
        g.bomb_amt = c.bomb;
        g.last_item = 560;
        sim.run(1);
        EXPECT_EQ(g.invSelect, c.expected);
        EXPECT_EQ(g.last_item, 560) << "the cursor's remembered item stays";
    }
}

// Dropping the selection works in one direction only. The controller does not remember what was
// bound, so new bombs leave it at 0 until something selects them again.
TEST_F(Upkeep, BuyingBombsAfterwardsDoesNotBindThemAgain) {
    g.invSelect = 4;
    g.bomb_amt = 0;
    sim.run(1);
    ASSERT_EQ(g.invSelect, 0);
    g.bomb_amt = 5;
    sim.run(3);
    EXPECT_EQ(g.invSelect, 0);
}

TEST_F(Upkeep, AmountsAreCappedInTheSameFrame) {
    const struct {
        // A pointer to the member, so that one loop can set and read a different amount in each
        // case.
        double game::Globals::*amount;
        const char* name;
        // Rubies stop at 999 and lamp oil, rope and bombs at 99. A value under the cap is left
        // exactly as it is: 998.5 is not rounded.
        double set, expected;
    } cases[] = {
        {&game::Globals::rubie_amt, "rubies over", 1000, 999},
        {&game::Globals::rubie_amt, "rubies at the cap", 999, 999},
        {&game::Globals::rubie_amt, "rubies under", 998.5, 998.5},
        {&game::Globals::lampoil_amt, "lamp oil", 120, 99},
        {&game::Globals::rope_amt, "rope", 100, 99},
        {&game::Globals::bomb_amt, "bombs", 250, 99},
        {&game::Globals::bomb_amt, "bombs at the cap", 99, 99},
        {&game::Globals::snowball_amt, "snowballs: no cap here", 150, 150},
        {&game::Globals::firestone_amt, "firestones: no cap here", 120, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.*c.amount = c.set;
        sim.run(1);
        EXPECT_EQ(g.*c.amount, c.expected);
    }
}

TEST_F(Upkeep, UnlimitedItemsRefillWhatAFrameSpent) {
    g.itemscheat = true;
    // Starts above 99 to show that the cheat sets the amount and does not merely raise it: 150
    // comes down to 99 just as 3 goes up to it.
    g.snowball_amt = 150;
    g.firestone_amt = 3;
    g.lampoil_amt = 0;
    g.rope_amt = 98;
    g.bomb_amt = 12;
    g.rubie_amt = 5;
    sim.run(1);
    for (double v : {g.snowball_amt, g.firestone_amt, g.lampoil_amt, g.rope_amt, g.bomb_amt})
        EXPECT_EQ(v, 99);
    EXPECT_EQ(g.rubie_amt, 5) << "money is not an item";
    // a bomb thrown by an object stepping after the controller is back by the next Step
    Prop* p = sim.prop(0, 0);
    // The prop steps after the controller, so its bomb is taken from the refilled 99 and the frame
    // ends at 98. The next frame's refill brings it back.
    p->on_step = [this](Prop&) { g.bomb_amt -= 1; };
    sim.run(1);
    EXPECT_EQ(g.bomb_amt, 98);
    p->on_step = nullptr;
    sim.run(1);
    EXPECT_EQ(g.bomb_amt, 99);

    // With the cheat off an amount is no longer touched, so 4 stays 4.
    g.itemscheat = false;
    g.bomb_amt = 4;
    sim.run(1);
    EXPECT_EQ(g.bomb_amt, 4);
}

// The canteen is filled again before each frame, because emptying it once when the mode starts
// would not be enough. The flag may also be the text "1", which must count as on.
TEST_F(Upkeep, HeroModeEmptiesTheCanteenEveryFrame) {
    g.hero_mode = true;
    for (int f = 0; f < 3; ++f) {
        g.canteen_full = true;
        sim.run(1);
        EXPECT_TRUE(g.canteen_full == false);
    }
    g.hero_mode = eng::Value("1"); // as read back from a saved game
    g.canteen_full = true;
    sim.run(1);
    EXPECT_TRUE(g.canteen_full == false);
    g.hero_mode = false;
    g.canteen_full = true;
    sim.run(1);
    EXPECT_TRUE(g.canteen_full == true);
}

// Stands in for the logo cheat's object.
class Logo : public eng::Instance {
public:
    static constexpr int number = 688;
};

TEST_F(Upkeep, LogoCheatKeepsItsObjectAwake) {
    // Copies the registered entry and replaces only its factory, so that the test's own class is
    // created while the object's other properties stay. The entry must already exist, as the
    // result of find is used directly.
    eng::ObjectInfo info = *sim.world().registry.find(Logo::number);
    info.factory = [] { return std::unique_ptr<eng::Instance>(new Logo()); };
    sim.world().registry.add(std::move(info));
    sim.create<Logo>(0, 0);
    g.brelvocheat = false;
    // A sleeping object is not found by instance_exists, which is how the checks below tell asleep
    // from awake.
    eng::instance_deactivate_object(Logo::number);
    sim.run(2);
    EXPECT_FALSE(eng::instance_exists(Logo::number)) << "left asleep while the cheat is off";
    g.brelvocheat = true;
    sim.run(1);
    EXPECT_TRUE(eng::instance_exists(Logo::number));
    // put to sleep by an object stepping after the controller: awake again next frame
    Prop* p = sim.prop(0, 0);
    // Runs after the controller has woken the object, so the frame ends with it asleep. Only a
    // controller that wakes it every frame, not just when the cheat is switched on, brings it
    // back.
    p->on_step = [](Prop&) { eng::instance_deactivate_object(Logo::number); };
    sim.run(1);
    EXPECT_FALSE(eng::instance_exists(Logo::number));
    p->on_step = nullptr;
    sim.run(1);
    EXPECT_TRUE(eng::instance_exists(Logo::number));
}

// The control mode decides which verb is copied to doorkey: key_menu in classic mode, menu_key_up
// in remastered mode. The other verb has no effect. The text "0" has to count as classic, though
// it is not empty.
TEST_F(Upkeep, DoorVerbFollowsTheControlMode) {
    const struct {
        const char* name;
        eng::Value remastered;
        bool menu, up, doorkey;
    } cases[] = {
        {"classic: the menu verb opens", false, true, false, true},
        {"classic: up does nothing", false, false, true, false},
        {"remastered: up opens", true, false, true, true},
        {"remastered: the menu verb does nothing", true, true, false, false},
        {"remastered read back as text", eng::Value("1"), false, true, true},
        {"classic read back as text", eng::Value("0"), true, false, true},
    };
    std::vector<bool> seen_after;
    Prop* p = sim.prop(0, 0);
    // Records doorkey as another object sees it in the middle of the frame. A value set only at
    // the end of the frame would pass the first check below but not the second.
    p->on_step = [&](Prop&) { seen_after.push_back(g.doorkey); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.remastered = c.remastered;
        g.key_menu = c.menu;
        g.menu_key_up = c.up;
        seen_after.clear();
        sim.run(1);
        EXPECT_EQ(g.doorkey, c.doorkey);
        // set within the controller's Step: objects stepping later see this frame's verb
        EXPECT_EQ(seen_after, std::vector<bool>{c.doorkey});
    }
}

TEST_F(Upkeep, FlushUnloadsTheFifteenRegionGroupsInOrder) {
    eng::Gfx& gfx = sim.runner().gfx;
    // A loaded group that is not a region's: if the flush unloaded it as well, an extra call would
    // appear in the list.
    eng::texturegroup_load("txg_ui");
    // Taken after the load above, so that only the calls made by the flush are compared.
    const std::size_t before = gfx.service_calls().size();
    // a copy: the log moves on below
    const std::string last_log = eng::log_last(); // NOLINT(performance-unnecessary-copy-*)
    game::scr_textures_flush();
    const std::vector<std::string> calls(gfx.service_calls().begin() + static_cast<long>(before),
                                         gfx.service_calls().end());
    const std::vector<std::string> expected = {
        "texturegroup_unload txg_emberwick",  "texturegroup_unload txg_dashvel",
        "texturegroup_unload txg_ashme_lake", "texturegroup_unload txg_fdolv",
        "texturegroup_unload txg_morvak",     "texturegroup_unload txg_quolmar",
        "texturegroup_unload txg_quibbard",   "texturegroup_unload txg_lonmr",
        "texturegroup_unload txg_ostrel",     "texturegroup_unload txg_brassgar",
        "texturegroup_unload txg_presklin",   "texturegroup_unload txg_wexmoor",
        "texturegroup_unload txg_wrensk",     "texturegroup_unload txg_quillmere",
        "texturegroup_unload txg_caldry"};
    // Comparing whole vectors checks the names, their order and their number at once.
    EXPECT_EQ(calls, expected) << "other groups are not touched";
    EXPECT_EQ(eng::log_last(), last_log) << "nothing loaded is nothing to report";
}

} // namespace
} // namespace upkeep_test
