// Quest items: taken by a sword strike only, with the flag, the sound and the freeze whose
// picture shows the name box; the name boxes in every language; the helmet's wait, the bell's
// hang, fall and extra heart; two items struck in one frame.
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/bosses.hpp"
#include "game/common/collect_pause.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fonts.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/terrain.hpp"
#include "game/common/texts.hpp"
#include "game/objects.hpp"
#include "tests/game/items/items_fixture.hpp"
#include "tests/support/text_box.hpp"

#include <array>

namespace itemtest {
namespace {

using game::Globals;

constexpr int sword_box = game::obj_player_attack::number;

struct Item {
    int number;
    eng::Value Globals::*flag;
    bool clears_latch;
};
const Item all_items[] = {
    {game::obj_pomvel_berries::number, &Globals::item_unlocked_pomvel_berries, false},
    {game::obj_fire_diamond::number, &Globals::item_unlocked_fire_diamond, false},
    {game::obj_ice_crystal::number, &Globals::item_unlocked_ice_crystal, false},
    {game::obj_crystal_of_reflection::number, &Globals::item_unlocked_crystal_of_reflection, true},
    {game::obj_collectable_bell::number, &Globals::item_unlocked_bell, true},
    {game::obj_necklace::number, &Globals::item_unlocked_necklace, false},
    {game::obj_crystal_of_vision::number, &Globals::item_unlocked_crystal_of_vision, false},
    {game::obj_book_of_velmora::number, &Globals::item_unlocked_book_of_velmora, true},
    {game::obj_winged_helmet::number, &Globals::item_unlocked_winged_helmet, false},
};

class QuestItems : public ItemTest {
protected:
    QuestItems() { room(); }
    // Sword boxes that lie still where a test puts them (the real one leaves without a hero).
    void bare_sword_boxes() { stand_in<game::Unbuilt>(sword_box); }
    // The rectangles and texts an item drew this frame.
    std::vector<eng::DrawCall> box_calls(int id) {
        std::vector<eng::DrawCall> out;
        for (const eng::DrawCall& c : calls_of(id))
            if (c.kind != eng::DrawKind::Sprite) out.push_back(c);
        return out;
    }
};

TEST_F(QuestItems, AStrikeTakesItAndFreezesOnThePictureOfTheFrameBefore) {
    for (const bool remastered : {false, true}) {
        SCOPED_TRACE(remastered ? "remastered" : "classic");
        room();
        auto* c = controller();
        g.remastered = remastered;
        g.item_unlocked_necklace = false;
        auto* h = hero(200);
        const double front = h->x + 12 * g.flipped;
        // walking into it takes nothing
        const int touched = place(game::obj_necklace::number, h->x, h->y - 4, -500);
        frames(40);
        EXPECT_TRUE(alive(touched));
        EXPECT_EQ(g.item_unlocked_necklace, false);
        find(touched)->instance_destroy();
        frame();
        // frame A: the hero's Step makes the sword box after the item's Step; the item's Draw
        // sees it and draws its name box
        const int item = place(game::obj_necklace::number, front, h->y, -500);
        frame();
        const std::size_t sounds = plays(game::snd_pickup);
        strike();
        EXPECT_TRUE(alive(item));
        EXPECT_EQ(box_calls(item).size(), 3u) << "outline, fill and name";
        EXPECT_FALSE(g.event_pause);
        // frame A + 1: taken and frozen at once
        frame();
        EXPECT_FALSE(alive(item));
        EXPECT_EQ(g.item_unlocked_necklace, true);
        EXPECT_EQ(plays(game::snd_pickup) - sounds, 1u);
        EXPECT_EQ(priority_of(game::snd_pickup), 3);
        EXPECT_TRUE(g.event_pause);
        EXPECT_TRUE(g.paused);
        ASSERT_EQ(count(game::obj_collect_pause::number), 1);
        const auto* overlay = eng::first<game::obj_collect_pause>();
        EXPECT_EQ(overlay->x, front);
        EXPECT_EQ(overlay->y, h->y);
        EXPECT_EQ(overlay->depth, -300);
        EXPECT_FALSE(h->active()) << "the hero does not step on";
        // the picture is frame A's: the name box is in it, black over the room's blue (the
        // fill drawn after the outline covers it)
        ASSERT_GE(c->pause_sprite, 0);
        const auto* pic = sim.runner().gfx.sprite_frames(static_cast<int>(c->pause_sprite));
        ASSERT_NE(pic, nullptr);
        const eng::Rgba inside = pic->at(0).at(140, 100), outside = pic->at(0).at(133, 100);
        EXPECT_EQ(inside.r + inside.g + inside.b, 0);
        EXPECT_EQ(outside.b, 0x99) << "the room's background";
        // it ends after 300 frames of the overlay
        frames(299);
        EXPECT_TRUE(g.paused) << "frame 299 of the overlay";
        frame();
        EXPECT_FALSE(g.paused);
        EXPECT_FALSE(g.event_pause);
        EXPECT_TRUE(h->active());
        frame();
        c->instance_destroy();
        h->instance_destroy();
        frame();
    }
}

TEST_F(QuestItems, TheJumpVerbEndsTheFreeze) {
    controller();
    auto* h = hero(200);
    const int item = place(game::obj_book_of_velmora::number, h->x + 12 * g.flipped, h->y, -500);
    strike();
    frame();
    ASSERT_FALSE(alive(item));
    ASSERT_TRUE(g.paused);
    frames(10);
    frame(false, true);
    EXPECT_FALSE(g.event_pause);
    frame();
    EXPECT_FALSE(g.paused);
    EXPECT_TRUE(h->active());
}

TEST_F(QuestItems, EachSetsItsFlagAndGoesForGoodOnceTaken) {
    bare_sword_boxes();
    place(game::obj_dashvel_2::number, 0, 0); // the bell hangs where it is put
    for (const Item& it : all_items) {
        SCOPED_TRACE(testing::Message() << "object " << it.number);
        g.*it.flag = false;
        g.scripted_cs_trigger = true;
        const int item = place(it.number, 300, 150, -500);
        // the helmet waits 30 Steps first
        frames(40);
        place(sword_box, 300, 150, -200);
        frame(); // the Draw sees the box
        EXPECT_TRUE(alive(item));
        frame(); // the Step takes it
        EXPECT_FALSE(alive(item));
        EXPECT_EQ(g.*it.flag, true);
        EXPECT_EQ(g.scripted_cs_trigger, !it.clears_latch);
        EXPECT_TRUE(g.event_pause);
        EXPECT_EQ(count(game::obj_collect_pause::number), 1);
        // a later instance destroys itself in its Create
        const int again = place(it.number, 300, 150, -500);
        EXPECT_FALSE(alive(again));
        eng::instance_destroy(sword_box);
        eng::instance_destroy(game::obj_collect_pause::number);
        g.event_pause = false;
        frame();
    }
}

TEST_F(QuestItems, TwoStruckInOneFrameAreBothTakenUnderOneFreeze) {
    bare_sword_boxes();
    controller();
    g.item_unlocked_necklace = false;
    g.item_unlocked_crystal_of_vision = false;
    const int a = place(game::obj_necklace::number, 300, 150, -500);
    const int b = place(game::obj_crystal_of_vision::number, 304, 150, -500);
    frame();
    const std::size_t sounds = plays(game::snd_pickup);
    place(sword_box, 300, 150, -200);
    frame();
    frame();
    EXPECT_FALSE(alive(a));
    EXPECT_FALSE(alive(b));
    EXPECT_EQ(g.item_unlocked_necklace, true);
    EXPECT_EQ(g.item_unlocked_crystal_of_vision, true);
    EXPECT_EQ(plays(game::snd_pickup) - sounds, 2u);
    EXPECT_EQ(count(game::obj_collect_pause::number), 1);
    EXPECT_TRUE(g.paused);
    frames(300);
    EXPECT_FALSE(g.paused);
    frames(5);
    EXPECT_FALSE(g.paused) << "nothing left to freeze the world again";
    EXPECT_FALSE(g.event_pause);
}

TEST_F(QuestItems, TheHelmetWaitsThirtyStepsAndForThePuffToGo) {
    bare_sword_boxes();
    g.item_unlocked_winged_helmet = false;
    auto* helmet = make<game::obj_winged_helmet>(300, 150, -450);
    const int id = helmet->id;
    EXPECT_DOUBLE_EQ(helmet->spawn_clock, 30);
    place(sword_box, 300, 150, -200);
    for (int f = 1; f <= 30; ++f) {
        frame();
        ASSERT_TRUE(alive(id)) << "Step " << f;
        EXPECT_EQ(box_calls(id).size(), 3u) << "its name shows all the same, Step " << f;
    }
    EXPECT_DOUBLE_EQ(helmet->spawn_clock, 0);
    EXPECT_FALSE(g.event_pause);
    // a death puff holds it back for as long as it lasts
    const int puff = place(game::obj_enemy_destroyed::number, 0, 0, -200);
    frames(5);
    EXPECT_TRUE(alive(id));
    find(puff)->instance_destroy();
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(g.item_unlocked_winged_helmet, true);
}

TEST_F(QuestItems, TheHelmetIsFirstTakenInItsThirtyFirstStep) {
    bare_sword_boxes();
    g.item_unlocked_winged_helmet = false;
    const int id = place(game::obj_winged_helmet::number, 300, 150, -450);
    place(sword_box, 300, 150, -200);
    frames(30);
    ASSERT_TRUE(alive(id));
    frame();
    EXPECT_FALSE(alive(id));
}

TEST_F(QuestItems, TheBerriesAreNotTakenDuringGameOver) {
    bare_sword_boxes();
    g.item_unlocked_pomvel_berries = false;
    g.item_unlocked_necklace = false;
    g.game_over = true;
    const int berries = place(game::obj_pomvel_berries::number, 300, 150, -500);
    const int necklace = place(game::obj_necklace::number, 200, 150, -500);
    place(sword_box, 300, 150, -200);
    place(sword_box, 200, 150, -200);
    frames(3);
    EXPECT_TRUE(alive(berries));
    EXPECT_FALSE(alive(necklace)) << "only the berries test it";
    g.game_over = false;
    frames(2);
    EXPECT_FALSE(alive(berries));
}

TEST_F(QuestItems, AnimationSpeedAtCreateForAllButThree) {
    for (const Item& it : all_items) {
        g.*it.flag = false;
        const int item = place(it.number, 300, 150, -500);
        const bool slow = it.number == game::obj_pomvel_berries::number ||
                          it.number == game::obj_fire_diamond::number ||
                          it.number == game::obj_ice_crystal::number;
        EXPECT_DOUBLE_EQ(find(item)->image_speed, slow ? 1 : 0.1) << "object " << it.number;
        frame();
        EXPECT_DOUBLE_EQ(find(item)->image_speed, 0.1) << "the Draw sets it, object " << it.number;
        find(item)->instance_destroy();
    }
}

// The bell: it hangs while the second Dashvel boss lives, then falls onto a floor of kind 16.
class Bell : public QuestItems {
protected:
    Bell() {
        // a piece of kind 16 in the floor under the bell, upside down so its top is flat at
        // y 200, as the rooms lay it
        room(640, 240, "instance obj_slope_solid 288 216 xscale=2 yscale=-1\n");
        g.item_unlocked_bell = false;
    }
};

TEST_F(Bell, HangsWhileItsBossLivesThenFallsFourPixelsAFrame) {
    const int boss = place(game::obj_dashvel_2::number, 100, 150, -200);
    auto* bell = make<game::obj_collectable_bell>(304, 100, -500);
    frames(20);
    EXPECT_EQ(bell->y, 100);
    find(boss)->instance_destroy();
    frame();
    EXPECT_EQ(bell->y, 104);
    // the box's bottom is 7 below the origin: it stops once kind 16 lies within 10 below
    int falling = 1;
    while (bell->vspeed != 0 && falling < 100) {
        frame();
        ++falling;
    }
    EXPECT_EQ(bell->y, 184) << "stopped where 16 lies within 10 pixels below";
    EXPECT_EQ(falling, 22);
    frames(10);
    EXPECT_EQ(bell->y, 184);
}

TEST_F(Bell, FallsThroughAFloorOfOtherKinds) {
    auto* bell = make<game::obj_collectable_bell>(100, 100, -500);
    frames(40);
    EXPECT_GT(bell->y, 240) << "the floor of kind 9 does not hold it";
}

TEST_F(Bell, GivesTheExtraHeartOnceTheSceneAfterItsFightIsOver) {
    auto* c = controller();
    g.lifeup = 1;
    g.health_event = true;
    g.item_unlocked_bell = true; // taken already: the bell stays for the heart in this test
    auto* bell = make<game::obj_collectable_bell>(304, 184, -500);
    ASSERT_FALSE(bell->alive()) << "a taken bell is gone at once";
    g.item_unlocked_bell = false;
    bell = make<game::obj_collectable_bell>(304, 184, -500);
    const int scene = place(game::object_number("cs_dashvel_area4_2"), 0, 0, -500);
    frames(5);
    EXPECT_FALSE(g.event_pause) << "not while the scene runs";
    // the scene's end: the world it froze awake again, the scene gone
    eng::Instance* running = find(scene);
    eng::instance_activate_all();
    running->instance_destroy();
    frame();
    EXPECT_TRUE(bell->hevent);
    EXPECT_TRUE(g.lifeup_event);
    EXPECT_TRUE(g.event_pause);
    EXPECT_TRUE(g.paused) << "frozen in the same frame";
    ASSERT_EQ(count(game::obj_lifeup_cs::number), 1);
    ASSERT_EQ(count(game::obj_collect_pause::number), 1);
    EXPECT_EQ(eng::first<game::obj_collect_pause>()->depth, -200);
    EXPECT_EQ(eng::first<game::obj_lifeup_cs>()->depth, -200);
    EXPECT_FALSE(g.health_event) << "the animation takes the request";
    EXPECT_GE(c->pause_sprite, 0);
    // the animation ends the freeze; the bell asks no second time
    int n = 0;
    while (g.paused && n < 400) {
        frame();
        ++n;
    }
    EXPECT_FALSE(g.paused);
    g.health_event = true;
    frames(3);
    EXPECT_FALSE(g.event_pause) << "once per bell";
    EXPECT_EQ(count(game::obj_lifeup_cs::number), 0);
}

// The name box: its frame and colours, and the name in its middle in every language.
struct BoxCase {
    int number;
    double lang;
    std::array<double, 4> box; // left, top, right, bottom offsets
    const char* name;          // the name drawn, its lines split as given
};

class NameBoxes : public QuestItems {
protected:
    NameBoxes() { bare_sword_boxes(); }
    // One frame with the sword box over the item; its rectangles and texts.
    std::vector<eng::DrawCall> drawn(int number) {
        for (const Item& it : all_items)
            g.*it.flag = false;
        const int item = place(number, 300, 150, -500);
        const int box = place(sword_box, 300, 150, -200);
        frame();
        std::vector<eng::DrawCall> calls = box_calls(item);
        find(box)->instance_destroy();
        if (alive(item)) find(item)->instance_destroy();
        g.event_pause = false;
        eng::instance_destroy(game::obj_collect_pause::number);
        frame();
        return calls;
    }
};

TEST_F(NameBoxes, FrameColoursAndTextByLanguage) {
    using game::obj_crystal_of_reflection, game::obj_crystal_of_vision, game::obj_ice_crystal;
    const BoxCase cases[] = {
        {game::obj_pomvel_berries::number, 0, {111, 96, 268, 140}, "Pomvel Berries"},
        {obj_ice_crystal::number, 5, {111, 96, 278, 140}, nullptr},
        {obj_crystal_of_reflection::number, 0, {130, 92, 270, 150}, "Crystal of\nReflection"},
        {game::obj_collectable_bell::number, 0, {135, 96, 250, 140}, nullptr},
        {game::obj_necklace::number, 1, {135, 96, 250, 140}, "Necklace"},
        {obj_crystal_of_vision::number, 0, {111, 96, 268, 140}, nullptr},
        {obj_crystal_of_vision::number, 4, {86, 96, 283, 140}, nullptr},
        // any other language takes the German box
        {obj_crystal_of_vision::number, 9, {86, 96, 283, 140}, nullptr},
    };
    g.txt_pomvelberries = "Pomvel Berries";
    g.txt_necklace = "Necklace";
    g.txt_cor_topline = "Crystal of";
    g.txt_cor_bottomline = "Reflection";
    g.view_center_x = 40; // as the controller would set it
    g.view_center_y = 8;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.number << " lang " << c.lang);
        g.lang = c.lang;
        const auto calls = drawn(c.number);
        ASSERT_EQ(calls.size(), 3u);
        const eng::DrawCall &edge = calls[0], &fill = calls[1], &text = calls[2];
        EXPECT_EQ(edge.kind, eng::DrawKind::Rectangle);
        EXPECT_TRUE(edge.outline);
        EXPECT_EQ(edge.colours, (std::array<int, 4>{8421504, 8421504, 8421504, 8421504}));
        EXPECT_FALSE(fill.outline);
        EXPECT_EQ(fill.colours, (std::array<int, 4>{0, 0, 0, 0}));
        for (const eng::DrawCall* r : {&edge, &fill}) {
            EXPECT_LE(r->x, 40 + c.box[0]);
            EXPECT_LE(r->y, 8 + c.box[1]);
            EXPECT_GE(r->x2, 40 + c.box[2]);
            EXPECT_GE(r->y2, 8 + c.box[3]);
            EXPECT_EQ(r->x + r->x2, 80 + c.box[0] + c.box[2]) << "about the box's middle";
            EXPECT_EQ(r->y + r->y2, 16 + c.box[1] + c.box[3]);
        }
        EXPECT_EQ(text.kind, eng::DrawKind::Text);
        if (c.name) {
            EXPECT_EQ(text.text, c.name);
        }
        EXPECT_EQ(text.x, 40 + (c.box[0] + c.box[2]) / 2);
        EXPECT_EQ(text.y, 8 + (c.box[1] + c.box[3]) / 2);
        EXPECT_EQ(text.colour, eng::c_white);
        EXPECT_EQ(text.halign, eng::HAlign::Center);
        EXPECT_EQ(text.valign, eng::VAlign::Middle);
    }
}

// Every item's name in every language and font option stands inside its box, in its middle.
TEST_F(NameBoxes, EveryNameInsideItsBoxInItsMiddle) {
    g.view_center_x = 40;
    g.view_center_y = 8;
    for (double option : {0.0, 1.0, 2.0})
        for (double lang = 0; lang < 7; ++lang) {
            g.font_type = option;
            g.lang = lang;
            game::scr_font();
            game::scr_game_text();
            for (const Item& it : all_items) {
                SCOPED_TRACE(testing::Message() << "font option " << option << ", language " << lang
                                                << ", object " << it.number);
                const auto calls = drawn(it.number);
                ASSERT_EQ(calls.size(), 3u);
                const support::Box box{calls[1].x, calls[1].y, calls[1].x2, calls[1].y2};
                const auto ink = support::ink_box(sim.runner().gfx.fonts, calls[2]);
                ASSERT_TRUE(ink);
                EXPECT_TRUE(ink->inside(box, 3)) << calls[2].text;
                EXPECT_NEAR(ink->centre_x(), box.centre_x(), 2) << calls[2].text;
                EXPECT_NEAR(ink->centre_y(), box.centre_y(), 3) << calls[2].text;
                EXPECT_EQ(calls[2].font, g.font);
            }
        }
}

// The name gives the alignment it found back; Russian leaves the middle one, as it always did.
TEST_F(NameBoxes, RussianLeavesTheMiddleAlignment) {
    for (double lang : {6.0, 0.0}) {
        g.lang = lang;
        for (const Item& it : all_items) {
            SCOPED_TRACE(testing::Message() << "object " << it.number << " lang " << lang);
            eng::draw_set_valign(eng::fa_bottom); // left by earlier drawing
            drawn(it.number);
            EXPECT_EQ(eng::draw_get_valign(), lang == 6 ? eng::fa_middle : eng::fa_bottom);
        }
    }
}

TEST_F(NameBoxes, NoneWithoutTheSwordBox) {
    for (const Item& it : all_items)
        g.*it.flag = false;
    const int item = place(game::obj_necklace::number, 300, 150, -500);
    frame();
    EXPECT_TRUE(box_calls(item).empty());
    ASSERT_EQ(calls_of(item).size(), 1u);
    EXPECT_EQ(calls_of(item)[0].kind, eng::DrawKind::Sprite) << "itself only";
}

} // namespace
} // namespace itemtest
