// The talk trigger and the heart reward every villager shares: one conversation a swing, the
// 60-frame lock of the villager's own time, the hearts 30 frames after a conversation that granted
// them; which conversation each villager opens as the story stands, and who needs the hero.
#include "game/common/collect_pause.hpp"
#include "game/common/lifeup.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/thrown.hpp"
#include "game/villagers/givers.hpp"
#include "game/villagers/shop.hpp"
#include "tests/game/villagers/villager_rig.hpp"

#include <functional>
#include <memory>

namespace {

using namespace game;
using villager_test::Rig;

TEST(Talk, HoldingTheSwingOpensOneConversationAndTheLockRunsOnlyWhileAwake) {
    Rig s;
    auto* v = static_cast<npc_talker*>(s.start("obj_npc_emrit"));
    ASSERT_NE(v, nullptr);
    s.sim.run(1);
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scene(), cs_presklin_area6_1::number);
    const eng::Instance* scene = s.first(par_cutscene::number);
    EXPECT_EQ(scene->xstart, s.sim.g().view_center_x);
    EXPECT_EQ(scene->ystart, s.sim.g().view_center_y);
    EXPECT_EQ(scene->depth, -10);
    EXPECT_TRUE(v->triggered);
    s.sim.run(100);
    EXPECT_EQ(v->alarm[0], 60) << "frozen with the room while the conversation runs";
    s.end_scene();
    EXPECT_EQ(s.scenes(), 0);
    // the swing held on all along: nothing more until the lock has run its 60 frames
    int awake = 0;
    while (s.scenes() == 0 && awake < 100) {
        s.sim.run(1);
        ++awake;
    }
    EXPECT_EQ(awake, 60) << "alarm 0 fires in its 60th awake frame, before that frame's Step";
    EXPECT_EQ(s.scenes(), 1);
}

TEST(Talk, HeartsThirtyFramesAfterAConversationThatGrantedThem) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "not granted");
        Rig s;
        auto* v = s.start("obj_npc_jorla");
        s.sim.run(1);
        s.swing();
        s.sim.run(1);
        ASSERT_EQ(s.scene(), cs_presklin_area2_1::number);
        s.unswing();
        s.sim.g().health_event = granted; // as a granting conversation leaves it
        s.end_scene();
        s.sim.run(29);
        EXPECT_EQ(s.count(obj_lifeup_cs::number), 0) << "not before alarm 0 is down to 30";
        s.sim.run(1);
        EXPECT_EQ(s.count(obj_lifeup_cs::number), granted ? 1 : 0);
        EXPECT_EQ(s.count(obj_collect_pause::number), granted ? 1 : 0);
        EXPECT_EQ(s.sim.g().event_pause, granted);
        if (granted) {
            const eng::Instance* hearts = s.first(obj_lifeup_cs::number);
            EXPECT_EQ(hearts->xstart, v->x);
            EXPECT_EQ(hearts->ystart, v->y);
            EXPECT_EQ(hearts->depth, -200);
            EXPECT_FALSE(s.sim.g().health_event) << "taken by the display: one show a grant";
        }
        s.sim.run(200);
        EXPECT_LE(s.count(obj_lifeup_cs::number), 1);
    }
}

// The story's flags as a case sets them, then one strike.
struct Choice {
    const char* villager;
    std::function<void(Globals&)> story;
    int scene; // -1: no conversation
};

TEST(Talk, AStrikeOpensTheConversationTheStoryCallsFor) {
    const auto none = [](Globals&) {};
    const Choice cases[] = {
        {"obj_npc_jorla", none, cs_presklin_area2_1::number},
        {"obj_npc_emrit", none, cs_presklin_area6_1::number},
        {"obj_npc_emrit", [](Globals& g) { g.item_unlocked_book_of_velmora = true; },
         cs_presklin_area6_2::number},
        {"obj_npc_iseth", none, cs_caldry_lighthouse_area2_1::number},
        {"obj_npc_iseth", [](Globals& g) { g.item_unlocked_necklace = true; },
         cs_caldry_lighthouse_area2_3::number},
        {"obj_npc_iseth",
         [](Globals& g) {
             g.item_unlocked_necklace = true;
             g.item_unlocked_canteen = true;
         },
         cs_caldry_lighthouse_area2_2::number},
        {"obj_npc_dovrins_daughter", none, cs_wrenscar_area2_1::number},
        {"obj_npc_dovrins_daughter",
         [](Globals& g) {
             g.daughter_life = true;
             g.swordtype = 2;
         },
         cs_wrenscar_area2_1::number},
        {"obj_npc_dovrins_daughter",
         [](Globals& g) {
             g.daughter_life = true;
             g.swordtype = 3;
         },
         cs_wrenscar_area2_2::number},
        {"obj_npc_dovrins_daughter", [](Globals& g) { g.swordtype = 3; },
         cs_wrenscar_area2_1::number},
        {"obj_npc_sorvik", none, cs_quolmar_area3_1::number},
        {"obj_npc_dovrin", none, cs_wrenscar_area3_1::number},
        {"obj_dovrin_chains", none, -1},
        {"obj_dovrin_chains", [](Globals& g) { g.item_unlocked_fire_diamond = true; },
         cs_wrenscar_area3_2::number},
        {"obj_dovrin_chains",
         [](Globals& g) {
             g.item_unlocked_fire_diamond = true;
             g.swordtype = 2;
         },
         cs_wrenscar_area3_2::number},
        {"obj_dovrin_chains",
         [](Globals& g) {
             g.item_unlocked_fire_diamond = true;
             g.swordtype = 3;
         },
         -1},
        {"obj_npc_ressa", none, cs_emberwick_area3_1::number},
        {"obj_npc_ressa", [](Globals& g) { g.swordtype = 2; }, cs_emberwick_area3_2::number},
        {"obj_npc_tessik", none, cs_caldry_lighthouse_area4_1::number},
        {"obj_npc_tessik", [](Globals& g) { g.lanterntype = 1; },
         cs_caldry_lighthouse_area4_2::number},
        {"obj_npc_fentiro", none, cs_quibbard_bazaar_area5_1::number},
        {"obj_npc_fentiro", [](Globals& g) { g.item_unlocked_ice_crystal = true; },
         cs_quibbard_bazaar_area5_2::number},
        {"obj_npc_fish_lady", none, cs_emberwick_area2_1::number},
        {"obj_npc_ressas_crab", none, -1},
        {"obj_npc_fairy_a", none, cs_quillmere_falls_area4_1::number},
        {"obj_npc_fairy_b", [](Globals& g) { g.fairy_life = true; },
         cs_quillmere_falls_area4_2::number},
        {"obj_npc_pelgan", none, cs_dashvel_area2_1::number},
    };
    for (const Choice& k : cases) {
        Rig s;
        s.sim.g().swordtype = 1;
        s.sim.g().lanterntype = 0;
        k.story(s.sim.g());
        SCOPED_TRACE(std::string(k.villager) + " swordtype " + std::to_string(s.sim.g().swordtype));
        const eng::Instance* v = s.start(k.villager);
        ASSERT_NE(v, nullptr);
        // asked afresh, as the progression check asks, the villager names the same conversation
        const std::unique_ptr<eng::Instance> fresh =
            s.sim.world().registry.find(v->object_index)->factory();
        fresh->object_index = v->object_index;
        auto* talker = dynamic_cast<Talker*>(fresh.get());
        EXPECT_EQ(talker ? talker->conversation(s.sim.g(), 900) : -1, k.scene);
        s.swing();
        s.sim.run(1);
        EXPECT_EQ(s.scene(), k.scene);
        EXPECT_LE(s.scenes(), 1);
    }
}

// Jorla, Iseth, Emrit, Dovrin and the chains answer only while the hero exists; the others do not
// ask.
TEST(Talk, SomeAnswerOnlyWhileTheHeroExists) {
    const std::pair<const char*, bool> cases[] = {
        {"obj_npc_jorla", true},      {"obj_npc_iseth", true},
        {"obj_npc_emrit", true},      {"obj_npc_dovrin", true},
        {"obj_dovrin_chains", true},  {"obj_npc_dovrins_daughter", false},
        {"obj_npc_sorvik", false},    {"obj_npc_ressa", false},
        {"obj_npc_tessik", false},    {"obj_npc_fentiro", false},
        {"obj_npc_fish_lady", false},
    };
    for (const auto& [villager, needs_hero] : cases) {
        SCOPED_TRACE(villager);
        Rig s;
        s.sim.g().item_unlocked_fire_diamond = true;
        s.sim.g().swordtype = 1;
        ASSERT_NE(s.start(villager, false), nullptr);
        s.swing(); // made after the villager: it is still there at the villager's Step
        s.sim.run(1);
        EXPECT_EQ(s.scenes(), needs_hero ? 0 : 1);
    }
}

// The sword comes first: a straight firestone shot opens the healing conversation only where no
// sword box meets him, swing or not, and only while the hero exists. In a swing's first frame the
// box is out while the swing shows to others only from the next.
TEST(Talk, JorlaAnswersTheStraightFirestoneWhenTheSwordIsNotOnHim) {
    enum class Sword { none, swinging, first_frame };
    struct Case {
        const char* what;
        bool hero;
        Sword sword;
        int scene;
    };
    const Case cases[] = {
        {"shot alone", true, Sword::none, cs_presklin_area2_2::number},
        {"shot in a swing", true, Sword::swinging, cs_presklin_area2_1::number},
        {"shot in the swing's first frame", true, Sword::first_frame, -1},
        {"shot without the hero", false, Sword::none, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Rig s;
        s.sim.g().flipped = 1;
        s.start("obj_npc_jorla", k.hero);
        s.sim.run(1);
        if (k.sword == Sword::swinging) s.swing();
        if (k.sword == Sword::first_frame) s.sim.g().key_attack = true;
        s.sim.create<obj_firestone_hurt_straight>(villager_test::at_x - 4, villager_test::at_y);
        s.sim.run(1);
        EXPECT_EQ(s.scene(), k.scene);
        EXPECT_LE(s.scenes(), 1);
    }
}

TEST(Talk, IsethShowsHerFirstConversationOncePerStay) {
    Rig s;
    auto* v = s.start("obj_npc_iseth");
    EXPECT_EQ(v->image_speed, 0.05);
    std::vector<int> heard;
    auto strike = [&] {
        s.swing();
        s.sim.run(1);
        heard.push_back(s.scene());
        s.unswing();
        s.end_scene();
        s.sim.run(61);
    };
    strike();
    strike();
    strike();
    s.start("obj_npc_iseth"); // the room entered anew
    strike();
    const std::vector<int> expected{
        cs_caldry_lighthouse_area2_1::number, cs_caldry_lighthouse_area2_2::number,
        cs_caldry_lighthouse_area2_2::number, cs_caldry_lighthouse_area2_1::number};
    EXPECT_EQ(heard, expected);
}

} // namespace
