// What the fairies, the crone, Ilvane and the gong open when struck, what their conversations
// grant in their rooms, and the hearts, the money and the ending that follow.
#include "game/common/collect_pause.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/lifeup.hpp"
#include "game/common/pickups.hpp"
#include "game/common/story_scenes.hpp"
#include "game/villagers/givers.hpp"
#include "tests/game/villagers/villager_rig.hpp"

#include <vector>

namespace {

using namespace game;
using villager_test::Rig;

constexpr int falls = 29, crone_room = 32, caves = 36;

// One strike with the lock run out before it: the conversation it opened (-1: none), ended.
int strike(Rig& s) {
    s.swing();
    s.sim.run(1);
    const int heard = s.scene();
    s.unswing();
    if (heard >= 0) s.end_scene();
    s.sim.run(61);
    return heard;
}

// ---- the fairies --------------------------------------------------------------------------

// The heart first, the canteen after, each followed by the hearts; the struck fairy hides the
// other until the conversation has ended.
TEST(Fairies, TheHeartThenTheCanteenEachWithTheHearts) {
    Rig s;
    Globals& g = s.sim.g();
    g.lifeup = 0;
    g.fairy_life = false;
    g.canteen_full = false;
    auto* a = s.start("obj_npc_fairy_a", true, "instance obj_npc_fairy_b 600 60\n", falls);
    const int b = s.villager("obj_npc_fairy_b")->id;
    s.sim.run(1);
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scene(), cs_quillmere_falls_area4_1::number);
    EXPECT_EQ(s.first(par_cutscene::number)->depth, -10);
    EXPECT_EQ(g.lifeup, 1);
    EXPECT_TRUE(g.fairy_life == true);
    EXPECT_FALSE(s.sim.world().find(b)->active()) << "the other fairy hidden";
    s.unswing();
    s.end_scene();
    EXPECT_TRUE(s.sim.world().find(b)->active()) << "back with the rest of the room";
    s.sim.run(29);
    EXPECT_EQ(s.count(obj_lifeup_cs::number), 0);
    s.sim.run(1);
    EXPECT_EQ(s.count(obj_lifeup_cs::number), 1) << "30 awake frames after the strike";
    EXPECT_EQ(s.count(obj_collect_pause::number), 1);
    EXPECT_EQ(s.first(obj_lifeup_cs::number)->xstart, a->x - 1) << "before its drift";
    EXPECT_TRUE(g.event_pause);
    s.sim.run(400); // the hearts shown and gone
    ASSERT_EQ(s.count(obj_lifeup_cs::number), 0);
    a->x = villager_test::at_x; // drifted off meanwhile
    a->y = villager_test::at_y;
    EXPECT_EQ(strike(s), cs_quillmere_falls_area4_2::number);
    EXPECT_TRUE(g.canteen_full == true);
    EXPECT_EQ(g.lifeup, 1);
}

// All hearts already: no heart and the flag left unset, so the first conversation comes again;
// the hearts still show after it.
TEST(Fairies, WithEveryHeartTheFirstConversationGivesNothingAndStays) {
    Rig s;
    Globals& g = s.sim.g();
    g.lifeup = 3;
    g.fairy_life = false;
    auto* f = s.start("obj_npc_fairy_a", true, "", falls);
    s.sim.run(1);
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scene(), cs_quillmere_falls_area4_1::number);
    s.unswing();
    s.end_scene();
    EXPECT_EQ(g.lifeup, 3);
    EXPECT_TRUE(g.fairy_life == false);
    s.sim.run(30);
    EXPECT_EQ(s.count(obj_lifeup_cs::number), 1);
    s.sim.run(400);
    f->x = villager_test::at_x;
    f->y = villager_test::at_y;
    EXPECT_EQ(strike(s), cs_quillmere_falls_area4_1::number);
}

// Struck while locked: nothing opens, the other fairy hides all the same, and stays hidden.
TEST(Fairies, AStrikeUnderTheLockOpensNothingButHidesTheOther) {
    Rig s;
    auto* a = s.start("obj_npc_fairy_a", true, "instance obj_npc_fairy_b 600 60\n", falls);
    auto* fa = static_cast<npc_fairy*>(a);
    const int b = s.villager("obj_npc_fairy_b")->id;
    s.sim.run(1);
    fa->triggered = true;
    fa->alarm[0] = 50;
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scenes(), 0);
    EXPECT_FALSE(s.sim.world().find(b)->active());
    s.unswing();
    s.sim.run(5);
    EXPECT_FALSE(s.sim.world().find(b)->active()) << "until every instance is woken";
}

// A sword box on it without a hero: no talk and the other fairy stays.
TEST(Fairies, NoHeroNoTalk) {
    Rig s;
    s.start("obj_npc_fairy_a", false, "instance obj_npc_fairy_b 600 60\n", falls);
    const int b = s.villager("obj_npc_fairy_b")->id;
    s.sim.run(1);
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scenes(), 0);
    EXPECT_TRUE(s.sim.world().find(b)->active());
}

// ---- the crone and Ilvane -----------------------------------------------------------------

TEST(Crone, HerTaleOnceAStayThenTheGlovesWhileMissing) {
    Rig s;
    Globals& g = s.sim.g();
    g.item_unlocked_pomvel_berries = false;
    g.item_unlocked_gloves_of_power = false;
    auto* c = s.start("obj_npc_crone", true, "", crone_room);
    EXPECT_EQ(c->image_speed, 0.05);
    s.sim.run(1);
    std::vector<int> heard{strike(s), strike(s)};
    s.start("obj_npc_crone", true, "", crone_room); // the room entered anew
    s.sim.run(1);
    heard.push_back(strike(s));
    g.item_unlocked_pomvel_berries = true;
    heard.push_back(strike(s));
    EXPECT_TRUE(g.item_unlocked_gloves_of_power == true) << "given in her room";
    heard.push_back(strike(s));
    EXPECT_EQ(heard, (std::vector<int>{
                         cs_quillmere_falls_area7_1::number, cs_quillmere_falls_area7_2::number,
                         cs_quillmere_falls_area7_1::number, cs_quillmere_falls_area7_3::number,
                         cs_quillmere_falls_area7_2::number}));
}

// The crystal's conversation raises the shield; in the first frame after it she leaves the money
// where she stood and is gone.
TEST(Ilvane, TheShieldThenTheMoneyInTheFrameSheGoes) {
    Rig s;
    Globals& g = s.sim.g();
    g.shieldtype = 1;
    g.item_unlocked_crystal_of_reflection = false;
    auto* v = s.start("obj_npc_ilvane", true, "", caves);
    const int id = v->id;
    EXPECT_EQ(v->image_speed, 0.1);
    s.sim.run(1);
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scene(), cs_wexmoor_caves_area4_1::number);
    EXPECT_EQ(s.first(par_cutscene::number)->depth, -300);
    s.unswing();
    s.end_scene();
    s.sim.run(61);
    EXPECT_EQ(g.shieldtype, 1);

    g.item_unlocked_crystal_of_reflection = true;
    s.swing();
    s.sim.run(1);
    EXPECT_EQ(s.scene(), cs_wexmoor_caves_area4_2::number);
    EXPECT_EQ(s.first(par_cutscene::number)->depth, -300);
    EXPECT_EQ(g.shieldtype, 2);
    EXPECT_EQ(s.count(obj_rubie_10::number), 0);
    s.unswing();
    s.end_scene();
    for (int frame = 0; s.sim.world().find(id) && frame < 3; ++frame) {
        EXPECT_EQ(s.count(obj_rubie_10::number), 0) << "not while she stands";
        s.sim.run(1);
    }
    EXPECT_EQ(s.sim.world().find(id), nullptr) << "gone in her first Step awake";
    ASSERT_EQ(s.count(obj_rubie_10::number), 1) << "in the frame she went";
    const eng::Instance* money = s.first(obj_rubie_10::number);
    EXPECT_EQ(money->x, villager_test::at_x);
    EXPECT_EQ(money->y, villager_test::at_y);
    EXPECT_EQ(money->depth, -200);
    s.sim.run(5);
    ASSERT_EQ(s.count(obj_rubie_10::number), 1);
    EXPECT_EQ(s.first(obj_rubie_10::number)->image_alpha, 1) << "made after the conversation: seen";
}

TEST(Ilvane, WithTheShieldRaisedSheIsNeverThere) {
    Rig s;
    s.sim.g().shieldtype = 2;
    EXPECT_EQ(s.start("obj_npc_ilvane", true, "", caves), nullptr);
    s.sim.run(2);
    EXPECT_EQ(s.count(obj_rubie_10::number), 0);
}

TEST(CroneAndIlvane, NeitherAnswersWithoutTheHero) {
    for (const char* who : {"obj_npc_crone", "obj_npc_ilvane"}) {
        SCOPED_TRACE(who);
        Rig s;
        s.sim.g().shieldtype = 1;
        s.start(who, false);
        s.sim.run(1);
        s.swing();
        s.sim.run(2);
        EXPECT_EQ(s.scenes(), 0);
    }
}

// ---- the gong -----------------------------------------------------------------------------

// The ending stays where it was made: the test sees the gong after it. It is an ending still,
// for the gong makes it as one.
class StillScene : public cs_ending {
public:
    void create() override {}
    void step() override {}
    void animation_end() override {}
};

TEST(Gong, TheFirstStrikeWithTheHeroStartsTheEndingOnce) {
    Rig s;
    eng::ObjectInfo info = *s.sim.world().registry.find(cs_ending::number);
    info.factory = [] { return std::unique_ptr<eng::Instance>(new StillScene()); };
    s.sim.world().registry.add(std::move(info));

    s.start("obj_ardwyn_gong", false);
    s.sim.run(1);
    s.swing();
    s.sim.run(3);
    EXPECT_EQ(s.count(cs_ending::number), 0) << "no hero, no ending";
    s.unswing();

    auto* gong = static_cast<obj_ardwyn_gong*>(s.start("obj_ardwyn_gong"));
    s.sim.run(1);
    s.swing();
    s.sim.run(1);
    ASSERT_EQ(s.count(cs_ending::number), 1);
    const eng::Instance* ending = s.first(cs_ending::number);
    EXPECT_EQ(ending->xstart, s.sim.g().view_center_x);
    EXPECT_EQ(ending->ystart, s.sim.g().view_center_y);
    EXPECT_EQ(ending->depth, -10);
    EXPECT_EQ(gong->alarm[0], -1) << "no lock to run out";
    s.unswing();
    eng::instance_destroy(cs_ending::number);
    s.sim.run(100);
    s.swing();
    s.sim.run(3);
    EXPECT_EQ(s.count(cs_ending::number), 0) << "spent for the stay";
}

} // namespace
