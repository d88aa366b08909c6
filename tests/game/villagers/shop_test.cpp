// The shop's goods bought with the sword, the refusals of a visit, and the box of a price not met.
#include "tests/game/villagers/villager_fixture.hpp"
#include "tests/game/villagers/villager_rig.hpp"

#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/draw_log.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/fonts.hpp"
#include "game/common/lifeup.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/texts.hpp"
#include "game/common/verbs.hpp"
#include "game/villagers/shop.hpp"
#include "tests/support/text_box.hpp"

#include <gtest/gtest.h>

namespace villagertest {
namespace {

using game::obj_not_enough_money, game::ShopGood;

// The object numbers serve both to make a good and to look up its price and pouch with good_of.
constexpr int lamp_oil = game::obj_shop_lamp_oil::number, rope = game::obj_shop_rope::number,
              bombs = game::obj_shop_bombs::number;

// The fixture for goods struck with the sword: good() puts one in the room with the hero on it,
// and buy() strikes it for a single frame. A test that runs several cases calls floor_room again
// before each, and good() then replaces the hero pointer.
class Shop : public VillagerTest {
public:
    Shop() { floor_room(game::rooms::dashvel_area_2); }
    ShopGood* good(int kind) {
        auto* s = static_cast<ShopGood*>(make(kind, 200, 180));
        hero = hero_on(*s);
        return s;
    }
    // One frame with the sword box over the good, then the box gone.
    void buy(ShopGood& s) {
        // The box lasts one frame, so later frames show the good's rest and not another strike. It
        // is destroyed here because the test made it and the good does not remove it.
        eng::Instance* box = strike(s);
        sim.run(1);
        eng::instance_destroy(box);
    }
    worldtest::StillHero* hero = nullptr;
};

// Having exactly the price is enough: 5 rubies for lamp oil leave 0, and the 4 carried become 7.
TEST_F(Shop, ExactlyThePriceBuysThreeAndLeavesNothing) {
    struct Case {
        int kind;
        double price;
        // A pointer to member lets one loop read and write a different pouch for each good.
        double game::Globals::*amount;
    };
    const Case cases[] = {{lamp_oil, 5, &game::Globals::lampoil_amt},
                          {rope, 10, &game::Globals::rope_amt},
                          {bombs, 20, &game::Globals::bomb_amt}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        floor_room(game::rooms::dashvel_area_2);
        g.rubie_amt = k.price;
        g.*k.amount = 4;
        ShopGood* s = good(k.kind);
        // The count runs on over the cases, so only the difference across the purchase is checked.
        const std::size_t jingles = sounds(game::snd_pickup);
        buy(*s);
        EXPECT_EQ(g.rubie_amt, 0);
        EXPECT_EQ(g.*k.amount, 7);
        EXPECT_EQ(sounds(game::snd_pickup) - jingles, 1U);
        EXPECT_FALSE(s->can_collect);
        EXPECT_EQ(s->image_alpha, 0) << "gone from the frame of the purchase";
        // 80 frames of rest, the purchase's own included
        sim.run(78);
        // The purchase was frame 1, so these 78 bring the rest to frame 79; the next frame is the
        // 80th, and the good is back.
        EXPECT_EQ(s->image_alpha, 0);
        sim.run(1);
        EXPECT_TRUE(s->can_collect);
        EXPECT_EQ(s->image_alpha, 1);
    }
}

// Checked in the frame of the purchase: the three stop at the cap there, not a frame later.
TEST_F(Shop, AFullPouchBuysNothingAndThreeMoreStopAtTheCap) {
    struct Case {
        double carried, after;
    };
    // 97 and 98 would become 100 and 101 and are cut to 99. A pouch already at 99 or above is
    // refused and left as it is, so 100 is not lowered to the cap.
    for (const int kind : {lamp_oil, rope, bombs})
        for (const Case k : {Case{99, 99}, Case{100, 100}, Case{97, 99}, Case{98, 99}}) {
            SCOPED_TRACE(testing::Message() << "good " << kind << ", carried " << k.carried);
            floor_room(game::rooms::dashvel_area_2);
            const game::Good& d = game::good_of(kind);
            // More than the dearest good costs, so a refusal here can come only from the full
            // pouch.
            g.rubie_amt = 50;
            g.*d.amount = k.carried;
            ShopGood* s = good(kind);
            const std::size_t jingles = sounds(game::snd_pickup);
            buy(*s);
            EXPECT_EQ(g.*d.amount, k.after);
            const bool sold = k.after != k.carried;
            // The full price is taken even when the cap leaves room for fewer than three: from 98
            // the hero gains one and still pays for all.
            EXPECT_EQ(g.rubie_amt, sold ? 50 - d.price : 50);
            EXPECT_EQ(sounds(game::snd_pickup) - jingles, sold ? 1U : 0U);
            EXPECT_EQ(s->can_collect, !sold);
            // A full pouch is refused silently, with neither the conversation nor the box, and the
            // good stays ready for another strike.
            EXPECT_EQ(count(game::par_cutscene::number) + count(obj_not_enough_money::number), 0);
        }
}

TEST_F(Shop, AnUnknownGoodIsAWarningAndTheFirstGoodStandsIn) {
    // Quiet does not stop the line from being kept: it is still read back below. The setting is
    // global, so it is undone at the end for the tests that follow.
    eng::log_set_quiet(true);
    EXPECT_EQ(game::good_of(12345).number, lamp_oil);
    EXPECT_NE(eng::log_last_line().find(": warning: shop: no good numbered 12345"),
              std::string::npos)
        << eng::log_last_line();
    eng::log_set_quiet(false);
}

// Too poor: the shopkeeper says so once a visit, the box every later time; money is asked before
// the pouch.
TEST_F(Shop, RefusalsAreTheConversationOnceAVisitThenTheBox) {
    // One ruby short of the rope's 10, with the pouch full as well. Had the pouch been asked
    // first, the strike would have passed in silence, so the conversation proves the order.
    g.rubie_amt = 9;
    g.rope_amt = 99;
    ShopGood* s = good(rope);
    buy(*s);
    ASSERT_EQ(count(game::cs_dashvel_area2_2::number), 1);
    EXPECT_EQ(count(obj_not_enough_money::number), 0);
    const eng::Instance* scene = sim.world().first(game::cs_dashvel_area2_2::number);
    EXPECT_EQ(scene->depth, -10);
    EXPECT_TRUE(g.shop_cs_played);
    EXPECT_FALSE(s->can_collect);
    // the conversation ends; the good's 20 frames run after it
    eng::instance_destroy(scene->id);
    eng::instance_activate_all();
    // With the frame of the refusal counted, these 18 make 19, and the good is still resting; the
    // next frame is the 20th and frees it.
    sim.run(18);
    EXPECT_FALSE(s->can_collect);
    sim.run(1);
    ASSERT_TRUE(s->can_collect);
    // Twice, to show that the box does not use up the visit's flag or give way to the conversation
    // again.
    for (int second = 0; second < 2; ++second) {
        SCOPED_TRACE(second);
        buy(*s);
        EXPECT_EQ(count(game::par_cutscene::number), 0);
        ASSERT_EQ(count(obj_not_enough_money::number), 1);
        const eng::Instance* box = sim.world().first(obj_not_enough_money::number);
        EXPECT_EQ(box->x, s->x);
        EXPECT_EQ(box->y, s->y);
        EXPECT_EQ(box->depth, -1000);
        g.key_jump = true;
        sim.run(1);
        g.key_jump = false;
        EXPECT_EQ(count(obj_not_enough_money::number), 0);
        // The good's rest has to run out before the next strike, or that strike would be ignored.
        sim.run(20);
    }
    EXPECT_EQ(g.rubie_amt, 9);
    EXPECT_EQ(g.rope_amt, 99);
    // a new visit: the exit door clears the flag (the doors' suite shows it)
    g.shop_cs_played = false;
    buy(*s);
    EXPECT_EQ(count(game::cs_dashvel_area2_2::number), 1);
}

TEST_F(Shop, BoxFreezesTheWorldButTheVerbsAndTheDarkUntilJump) {
    eng::Instance* other = make(lamp_oil, 100, 180);
    make(game::obj_dark_room::number, 0, 0);
    make(obj_not_enough_money::number, 200, 180, -1000);
    // No frame has run since the box was made: its Create puts the room to sleep at once.
    EXPECT_FALSE(other->active());
    EXPECT_TRUE(eng::world().first(game::obj_dark_room::number)->active());
    // The box does not close by itself; it waits for jump.
    sim.run(5);
    EXPECT_EQ(count(obj_not_enough_money::number), 1);
    g.key_jump = true;
    sim.run(1);
    EXPECT_EQ(count(obj_not_enough_money::number), 0);
    EXPECT_TRUE(other->active());
}

// The refusal is a notice: its words by mode and language in the middle of the box, inside it in
// every font option; after it the state the box always left (the middle alignment in Russian).
TEST_F(Shop, BoxTextByModeAndLanguage) {
    struct Case {
        double lang;
        bool remastered;
        const char* text;
        eng::VAlign after;
    };
    const Case cases[] = {
        {0, false, "Not enough rubies!", eng::VAlign::Top},
        {0, true, "Not enough dravels!", eng::VAlign::Top},
        {3, false, "Nicht genug Rubine!", eng::VAlign::Top},
        {4, true, "Niet genoeg dravels!", eng::VAlign::Top},
        {6, false, "Недостаточно рубинов!", eng::VAlign::Middle},
        {1, false, "¡No tienes suficientes rubíes!", eng::VAlign::Top},
    };
    // The checks below read the recorded drawing calls, so recording must be on before the first
    // box is drawn.
    sim.runner().gfx.draw_log.enabled = true;
    // A view centre away from zero shows that the box and its words follow the view: the text is
    // expected at 40 + 185 = 225 and 16 + 115 = 131.
    g.view_center_x = 40;
    g.view_center_y = 16;
    for (double option : {0.0, 1.0, 2.0})
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.text << ", font option " << option);
            // Cleared for each case, since the Russian one leaves Middle behind and the next would
            // inherit it.
            eng::draw_set_valign(eng::fa_top);
            g.lang = k.lang;
            g.font_type = option;
            // The language and font option must be set before this call and the mode before
            // scr_game_text, so that the font and the words belong to this case.
            game::scr_font();
            g.remastered = k.remastered;
            game::scr_game_text();
            const int id = make(obj_not_enough_money::number, 0, 0, -1000)->id;
            sim.run(1);
            std::vector<eng::DrawCall> rects, texts;
            for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls) {
                if (c.instance != id) continue;
                if (c.kind == eng::DrawKind::Rectangle) rects.push_back(c);
                if (c.kind == eng::DrawKind::Text) texts.push_back(c);
            }
            ASSERT_EQ(rects.size(), 2U);
            EXPECT_TRUE(rects[0].outline);
            EXPECT_EQ(rects[0].colour, 8421504);
            EXPECT_FALSE(rects[1].outline);
            EXPECT_EQ(rects[1].colour, 0);
            for (const eng::DrawCall& r : rects) {
                // The box may grow beyond its least size to hold longer words but may not shrink,
                // so the near edges have only an upper bound.
                EXPECT_LE(r.x, 40 + 95);
                EXPECT_LE(r.y, 16 + 80);
                // The two edges add up to twice the middle: 450 / 2 = 225 across and 262 / 2 = 131
                // down, the very point the text is drawn at. However far the box grows, it must
                // grow evenly.
                EXPECT_EQ(r.x + r.x2, 80 + 95 + 275) << "about the box's middle";
                EXPECT_EQ(r.y + r.y2, 32 + 80 + 150);
            }
            ASSERT_EQ(texts.size(), 1U);
            EXPECT_EQ(texts[0].text, k.text);
            EXPECT_EQ(texts[0].x, 40 + 185);
            EXPECT_EQ(texts[0].y, 16 + 115);
            EXPECT_EQ(texts[0].sep, 20);
            EXPECT_EQ(texts[0].colour, 16777215);
            EXPECT_EQ(texts[0].font, static_cast<int>(g.font));
            EXPECT_EQ(texts[0].halign, eng::HAlign::Center);
            EXPECT_EQ(texts[0].valign, eng::VAlign::Middle);
            // The letters as drawn are measured, since the text's position alone would not show
            // words running over the edge.
            const auto ink = support::ink_box(sim.runner().gfx.fonts, texts[0]);
            ASSERT_TRUE(ink);
            EXPECT_TRUE(ink->inside({rects[1].x, rects[1].y, rects[1].x2, rects[1].y2}, 3));
            EXPECT_NEAR(ink->centre_x(), 40 + 185, 2);
            EXPECT_EQ(eng::draw_get_valign(), static_cast<int>(k.after));
            // Each box is closed before the next case, so one box at a time is drawn and the room
            // is awake again.
            g.key_jump = true;
            sim.run(1);
            g.key_jump = false;
        }
}

// A jump pressed in the very frame of the refusal closes the box in its first drawing.
TEST_F(Shop, JumpOfTheRefusalFrameClosesTheBoxAtOnce) {
    g.rubie_amt = 0;
    // With the visit's conversation already spent, this refusal goes straight to the box.
    g.shop_cs_played = true;
    ShopGood* s = good(bombs);
    // buy() runs its frame itself, so the strike is made by hand here to have jump down in that
    // same frame.
    eng::Instance* box = strike(*s);
    g.key_jump = true;
    sim.run(1);
    g.key_jump = false;
    eng::instance_destroy(box);
    EXPECT_EQ(count(obj_not_enough_money::number), 0);
    EXPECT_TRUE(s->active());
}

// He talks with or without the hero there, always the same conversation, and gives no hearts.
TEST(Shopkeeper, TalksHeroOrNotAndGivesNoHearts) {
    for (const bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "hero" : "no hero");
        villager_test::Rig s;
        s.start("obj_npc_pelgan", hero);
        s.swing();
        s.sim.run(1);
        EXPECT_EQ(s.scene(), game::cs_dashvel_area2_1::number);
        s.unswing();
        // Raised during the conversation as a request for hearts would be; it must still stand at
        // the end, which shows that he leaves it alone.
        s.sim.g().health_event = true;
        s.end_scene();
        // Longer than the 30 frames after which the fairies' hearts appear, so hearts on that
        // delay would have shown by now.
        s.sim.run(40);
        EXPECT_EQ(s.count(game::obj_lifeup_cs::number), 0);
        EXPECT_TRUE(s.sim.g().health_event);
    }
}

} // namespace
} // namespace villagertest
