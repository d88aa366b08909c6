// The villagers through the story: a conversation played in its own room and what follows it (the
// hearts, the sword and the lantern raised, a villager leaving), and who is gone on entering.
#include "game/common/lifeup.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/thrown.hpp"
#include "tests/game/villagers/villager_rig.hpp"

#include <functional>

namespace {

using namespace game;
using villager_test::Rig;

// One strike in the villager's own room, the conversation ended, then 30 frames.
struct Played {
    // Printed through SCOPED_TRACE, so a failed check inside the shared loop names its case.
    const char* what;
    // Passed to the rig as the test room's number, in place of its default 900, because the
    // effects of a conversation belong to its story room.
    int room;
    const char* villager;
    // Runs on top of the loop's starting values and before the room is entered, so a case states
    // only what differs.
    std::function<void(Globals&)> story;
    int scene;
    bool hearts;
    // Takes the whole rig, not just the globals, so a case can also check whether a villager still
    // exists. It is called for each case, with hearts or without.
    std::function<void(Rig&)> after; // checks once the hearts are due
    bool shot = false;               // a straight firestone shot in place of the sword
};

TEST(Story, AConversationInItsRoomAndWhatFollowsIt) {
    // Does nothing, but it has to be callable: the loop calls every story unconditionally, and an
    // empty std::function would throw.
    const auto none = [](Globals&) {};
    const Played cases[] = {
        {"Jorla's first conversation asks for no hearts", 7, "obj_npc_jorla", none,
         cs_presklin_area2_1::number, false, [](Rig&) {}},
        {"Jorla healed by the firestone", 7, "obj_npc_jorla",
         [](Globals& g) {
             g.flipped = 1;
             // Starts low so that reaching max_health shows a real gain and not health that was
             // full all along.
             g.health_amt = 1;
         },
         cs_presklin_area2_2::number, true,
         [](Rig& s) { EXPECT_EQ(s.sim.g().health_amt, s.sim.g().max_health); }, true},
        {"Ressa raises the sword to 2", 14, "obj_npc_ressa", none, cs_emberwick_area3_1::number,
         true, [](Rig& s) { EXPECT_EQ(s.sim.g().swordtype, 2); }},
        {"Ressa again", 14, "obj_npc_ressa", [](Globals& g) { g.swordtype = 2; },
         cs_emberwick_area3_2::number, true, [](Rig& s) { EXPECT_EQ(s.sim.g().swordtype, 2); }},
        {"Brisell's extra heart", 54, "obj_npc_dovrins_daughter", none, cs_wrenscar_area2_1::number,
         true,
         [](Rig& s) {
             EXPECT_EQ(s.sim.g().lifeup, 1);
             EXPECT_TRUE(s.sim.g().daughter_life == true);
         }},
        {"Brisell again: the hearts but no second heart", 54, "obj_npc_dovrins_daughter",
         [](Globals& g) {
             g.daughter_life = true;
             // One heart is already counted, so a second grant would show as 2 where the check
             // expects 1.
             g.lifeup = 1;
         },
         cs_wrenscar_area2_1::number, true, [](Rig& s) { EXPECT_EQ(s.sim.g().lifeup, 1); }},
        {"the chains free Dovrin", 55, "obj_dovrin_chains",
         [](Globals& g) {
             // Without the fire diamond the chains open no conversation. The sword is at 2 because
             // at 3 they would not answer either, and Dovrin would be gone on entering.
             g.item_unlocked_fire_diamond = true;
             g.swordtype = 2;
         },
         cs_wrenscar_area3_2::number, true,
         [](Rig& s) {
             EXPECT_EQ(s.sim.g().swordtype, 3);
             EXPECT_EQ(s.villager("obj_npc_dovrin"), nullptr) << "gone as the room woke";
         }},
        {"Tessik gives the lantern", 25, "obj_npc_tessik", none,
         cs_caldry_lighthouse_area4_1::number, false,
         [](Rig& s) { EXPECT_EQ(s.sim.g().lanterntype, 1); }},
        {"Fentiro makes the lantern 2 and leaves", 47, "obj_npc_fentiro",
         [](Globals& g) {
             // The ice crystal selects this conversation over Fentiro's first one; the lantern at
             // 1 gives it something to raise to 2.
             g.item_unlocked_ice_crystal = true;
             g.lanterntype = 1;
         },
         cs_quibbard_bazaar_area5_2::number, false,
         [](Rig& s) {
             EXPECT_EQ(s.sim.g().lanterntype, 2);
             EXPECT_EQ(s.villager("obj_npc_fentiro"), nullptr);
         }},
        {"Fentiro without a lantern: nothing changes, he stays", 47, "obj_npc_fentiro",
         [](Globals& g) { g.item_unlocked_ice_crystal = true; }, cs_quibbard_bazaar_area5_2::number,
         false,
         [](Rig& s) {
             // The same conversation runs as in the case above, but the lantern stays at 0, below
             // the level 2 at which Fentiro leaves.
             EXPECT_EQ(s.sim.g().lanterntype, 0);
             EXPECT_NE(s.villager("obj_npc_fentiro"), nullptr);
         }},
    };
    for (const Played& k : cases) {
        SCOPED_TRACE(k.what);
        Rig s;
        Globals& g = s.sim.g();
        // The starting values come before the story call, which may override them: the chains case
        // turns this 1 into 2.
        g.swordtype = 1;
        g.lanterntype = 0;
        g.lifeup = 0;
        k.story(g);
        // Dovrin beside his chains, as his room has him
        const std::string more = k.room == 55 ? "instance obj_npc_dovrin " +
                                                    std::to_string(int(villager_test::at_x)) + " " +
                                                    std::to_string(int(villager_test::at_y)) + "\n"
                                              : "";
        // A failed ASSERT returns from the whole test, so the cases after it do not run.
        ASSERT_NE(s.start(k.villager, true, more, k.room), nullptr);
        s.sim.run(1);
        // The shot has to come without a swing, since a sword box on Jorla would win and open the
        // first conversation instead.
        if (k.shot)
            s.sim.create<obj_firestone_hurt_straight>(villager_test::at_x - 4, villager_test::at_y);
        else
            s.swing();
        // With the hero present, swing() has already run one frame, in which the others do not yet
        // see the swing; this second frame is the one that opens the conversation.
        s.sim.run(1);
        ASSERT_EQ(s.scene(), k.scene);
        s.unswing();
        s.end_scene();
        // end_scene() runs a frame of its own, so this makes 1 + 29 = 30 frames with no hearts
        // yet; they are due in the 31st.
        s.sim.run(29);
        EXPECT_EQ(s.count(obj_lifeup_cs::number), 0);
        s.sim.run(1);
        EXPECT_EQ(s.count(obj_lifeup_cs::number), k.hearts ? 1 : 0);
        k.after(s);
    }
}

// Ressa gives the hearts after every conversation, the second too.
TEST(Story, RessasHeartsFollowEveryConversation) {
    Rig s;
    s.sim.g().swordtype = 1;
    // No hero is placed, so the sword box and the attack flag are set by hand below. The pointer
    // is used across both talks, which relies on Ressa staying in the room.
    const eng::Instance* ressa = s.start("obj_npc_ressa", false, "", 14);
    int shown = 0;
    for (int talk = 0; talk < 2; ++talk) {
        s.sim.g().attack = true; // the sword box where he has walked to
        // Placed at the current position because swing() would put the box at the fixed starting
        // point, and Ressa never stands still.
        s.sim.create<obj_player_attack>(ressa->x, ressa->y);
        s.sim.run(1);
        // The first talk raises the sword from 1 to 2, and that selects the other conversation for
        // the second.
        EXPECT_EQ(s.scene(),
                  talk == 0 ? cs_emberwick_area3_1::number : cs_emberwick_area3_2::number);
        // The swing must be off for the frames below, or it would open another conversation once
        // the lock ran out.
        s.unswing();
        s.end_scene();
        for (int f = 0; f < 60; ++f) {
            const bool before = s.exists(obj_lifeup_cs::number);
            s.sim.run(1);
            // Counts appearances, not frames: a display that stays for many frames adds 1, in the
            // frame it first exists.
            if (!before && s.exists(obj_lifeup_cs::number)) ++shown;
        }
        eng::instance_destroy(obj_lifeup_cs::number);
        // The display was destroyed instead of played to its end, so the flags of its pause are
        // cleared by hand before the next talk.
        s.sim.g().event_pause = false;
        s.sim.g().lifeup_event = false;
        s.sim.run(2); // the lock has run out
    }
    EXPECT_EQ(shown, 2);
}

// Who is gone on entering: Sorvik after the first Quolmar fight, Dovrin with the sword at 3,
// Fentiro from lantern level 2; never drawn.
TEST(Story, VillagersWhosePartIsOverAreGoneOnEntering) {
    struct Case {
        const char* villager;
        std::function<void(Globals&)> story;
        // Expected both for the instance after entering and for its sprite in the draw log.
        bool there;
    };
    // The values sit on both sides of each limit: sword 2 and 3 for Dovrin, lantern 1 and 2 for
    // Fentiro, with 3 showing that higher levels count too.
    const Case cases[] = {
        {"obj_npc_sorvik", [](Globals&) {}, true},
        {"obj_npc_sorvik", [](Globals& g) { g.quolmar_1_dead = true; }, false},
        {"obj_npc_dovrin", [](Globals& g) { g.swordtype = 2; }, true},
        {"obj_npc_dovrin", [](Globals& g) { g.swordtype = 3; }, false},
        {"obj_npc_fentiro", [](Globals& g) { g.lanterntype = 1; }, true},
        {"obj_npc_fentiro", [](Globals& g) { g.lanterntype = 2; }, false},
        {"obj_npc_fentiro", [](Globals& g) { g.lanterntype = 3; }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.villager);
        Rig s;
        s.sim.g().swordtype = 1;
        s.sim.g().lanterntype = 0;
        k.story(s.sim.g());
        // Logging starts before the room is entered, so a sprite drawn even once on the way in
        // would be caught.
        s.sim.log_draws();
        const eng::Instance* v = s.start(k.villager, false);
        EXPECT_EQ(v != nullptr, k.there);
        s.sim.run(1);
        bool drawn = false;
        // Adding 4 skips the "obj_" prefix: "obj_npc_sorvik" becomes "npc_sorvik", which is also
        // part of sprite names such as spr_npc_sorvik_walk.
        for (const std::string& line : s.sim.draw_log())
            drawn = drawn || line.find(k.villager + 4) != std::string::npos; // its sprite's name
        EXPECT_EQ(drawn, k.there);
    }
}

// Dovrin and Fentiro also leave in the Step after the story moves on; Sorvik looks only on
// entering.
TEST(Story, DovrinAndFentiroLeaveMidStaySorvikStays) {
    struct Case {
        const char* villager;
        std::function<void(Globals&)> moves_on;
        bool stays;
    };
    const Case cases[] = {
        {"obj_npc_dovrin", [](Globals& g) { g.swordtype = 3; }, false},
        {"obj_npc_fentiro", [](Globals& g) { g.lanterntype = 2; }, false},
        {"obj_npc_sorvik", [](Globals& g) { g.quolmar_1_dead = true; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.villager);
        Rig s;
        s.sim.g().swordtype = 1;
        // Below the leaving limits of 3 for the sword and 2 for the lantern, so all three
        // villagers are there to begin with.
        s.sim.g().lanterntype = 1;
        ASSERT_NE(s.start(k.villager, false), nullptr);
        s.sim.run(5);
        // Changes the globals directly, with no conversation, so a departure can only come from
        // the villager's own check.
        k.moves_on(s.sim.g());
        s.sim.run(1);
        // Looks the villager up again by name, since a pointer kept from start() could refer to an
        // instance that has since gone.
        EXPECT_EQ(s.villager(k.villager) != nullptr, k.stays);
    }
}

} // namespace
