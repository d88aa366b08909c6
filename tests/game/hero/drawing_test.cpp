// The hero's figure by state and character, its facing, and the hearts display.
#include "game/common/controller.hpp"
#include "game/common/fade.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/hero/hero_fixture.hpp"

#include <vector>

namespace herotest {
namespace {

// The figures of the three characters, column by column as the design lists them.
enum Role {
    // The order is that of the columns in the figure table below, so a role added or moved here
    // needs the same change in all three rows. The last enumerator gives the row length.
    hurt,
    stand,
    run,
    attack,
    crouch,
    crouch_move,
    attack_crouch,
    attack_air,
    rise,
    fall,
    rope,
    ladder,
    ladder_zone,
    ladder_end,
    roles
};
// The row is g.character and the column a Role: figure[1][run] is 509 and figure[0][fall] is 343.
constexpr int figure[3][roles] = {
    {345, 346, 352, 350, 341, 342, 348, 349, 347, 343, 351, 339, 340, 338},
    {496, 503, 509, 511, 519, 471, 480, 502, 57, 518, 474, 489, 444, 497},
    {244, 488, 529, 171, 476, 486, 58, 493, 514, 473, 477, 505, 535, 491},
};
constexpr double base_speed[3] = {0.2, 0.17, 0.2};

// The hero's state as its Draw event reads it.
struct State {
    const char* name;
    // The cases fill these fields with designated initialisers, which C++ accepts only in
    // declaration order, so moving a field means reordering the cases that name it.
    double hurtClock = 0, hspd = 0, vspd = 0;
    bool on_ground = true, crouch = false, attacking = false, rope_throw = false;
    bool on_ladder = false, ladder_end = false, in_zone = false;
    Role expected = stand;
    // A negative value marks the default because 0 is itself a real expectation: a hero holding
    // still on a ladder stops its animation.
    double speed = -1; // -1: the character's base speed
};

class Drawing : public HeroTest {
protected:
    // Prepares a hero for a direct call to draw(). No frame runs in here, so no Step can recompute
    // the values before the Draw event reads them. hurtClock is a global, not a field of the hero,
    // and is written on each call, even when it is 0.
    game::obj_player* placed(const State& s) {
        // The zone covers x 0 to 99 over the full height. A hero at x 50 has its box on columns 44
        // to 55, inside it; at x 200 the box covers 194 to 205, well clear.
        room(400, 240, "", shape(obj_climb_sprite_zone::number, 0, 0, 100, 240));
        auto* h = hero(s.in_zone ? 50 : 200, 100);
        g.hurtClock = s.hurtClock;
        h->hspd = s.hspd;
        h->vspd = s.vspd;
        h->on_ground = s.on_ground;
        h->crouch = s.crouch;
        h->attacking = s.attacking;
        h->rope_throw = s.rope_throw;
        h->on_ladder = s.on_ladder;
        h->ladder_end = s.ladder_end;
        return h;
    }
};

// Where several conditions hold at once, the cases fix which one wins: attacking beats running,
// falling beats both crouching and being hurt, the rope throw beats running and falling, and the
// ladder beats being hurt.
TEST_F(Drawing, FigureByStateForEveryCharacter) {
    const State states[] = {
        {.name = "standing", .expected = stand},
        {.name = "running", .hspd = 2, .expected = run},
        {.name = "attacking", .attacking = true, .expected = attack},
        {.name = "running while attacking", .hspd = 1, .attacking = true, .expected = attack},
        {.name = "crouching", .crouch = true, .expected = crouch},
        {.name = "crouch-walking",
         .hspd = 1,
         .crouch = true,
         .expected = crouch_move,
         .speed = 0.1},
        {.name = "attacking crouched",
         .crouch = true,
         .attacking = true,
         .expected = attack_crouch,
         .speed = 0.1},
        {.name = "attacking in the air",
         .vspd = 2,
         .on_ground = false,
         .attacking = true,
         .expected = attack_air},
        {.name = "rising", .vspd = -3, .on_ground = false, .expected = rise},
        {.name = "falling", .vspd = 2, .on_ground = false, .expected = fall},
        {.name = "level in the air", .on_ground = false, .expected = stand},
        {.name = "crouching in the air",
         .vspd = 2,
         .on_ground = false,
         .crouch = true,
         .expected = fall},
        {.name = "vspd -0.2 on the ground", .vspd = -0.2, .expected = stand},
        {.name = "throwing the rope", .hspd = 2, .rope_throw = true, .expected = rope},
        {.name = "rope in the air",
         .vspd = 2,
         .on_ground = false,
         .rope_throw = true,
         .expected = rope},
        {.name = "hurt", .hurtClock = 20, .expected = hurt},
        {.name = "hurt and falling",
         .hurtClock = 20,
         .vspd = 2,
         .on_ground = false,
         .expected = fall},
        {.name = "on a ladder", .vspd = -2, .on_ladder = true, .expected = ladder},
        {.name = "on a ladder, hurt",
         .hurtClock = 20,
         .vspd = -2,
         .on_ladder = true,
         .expected = ladder},
        {.name = "on a ladder in the zone",
         .vspd = 2,
         .on_ladder = true,
         .in_zone = true,
         .expected = ladder_zone},
        {.name = "still on a ladder", .on_ladder = true, .expected = ladder, .speed = 0},
        {.name = "at the ladder's end",
         .vspd = -2,
         .on_ladder = true,
         .ladder_end = true,
         .expected = ladder_end},
        {.name = "still at the ladder's end",
         .on_ladder = true,
         .ladder_end = true,
         .expected = ladder_end,
         .speed = 0},
    };
    for (int c = 0; c < 3; ++c) {
        for (const State& s : states) {
            SCOPED_TRACE(testing::Message() << "character " << c << ", " << s.name);
            g.character = c;
            auto* h = placed(s);
            h->draw();
            // For character 1, running expects sprite 509 at speed 0.17, while crouch-walking
            // expects 471 at 0.1, a speed that is the same for all three characters.
            EXPECT_EQ(h->sprite_index, figure[c][s.expected]);
            EXPECT_DOUBLE_EQ(h->image_speed, s.speed < 0 ? base_speed[c] : s.speed);
        }
    }
}

TEST_F(Drawing, RisingOnTheGroundKeepsTheLastFigure) {
    // vspd -0.5 with ground found: no ground figure, no air figure
    auto* h = placed({.name = "", .vspd = -0.5});
    // 343 is the first character's falling figure. Standing would give 346 and rising 347, so
    // finding 343 afterwards shows that neither branch was taken.
    h->sprite_index = 343;
    h->draw();
    EXPECT_EQ(h->sprite_index, 343);
}

TEST_F(Drawing, OtherCharacterValuesChangeNothing) {
    auto* h = placed({.name = "", .hspd = 2});
    // These values differ from what a known character would get: hspd 2 calls for a running figure
    // at its base speed, alpha 2 and facing 1. An early partial write in draw() would therefore
    // show up.
    h->sprite_index = 341;
    h->image_speed = 0.5;
    h->image_alpha = 0.25;
    // Valid characters are 0 to 2, so 3 is the first value past the figure table.
    g.character = 3;
    g.flipped = -1;
    h->draw();
    EXPECT_EQ(h->sprite_index, 341);
    EXPECT_DOUBLE_EQ(h->image_speed, 0.5);
    EXPECT_DOUBLE_EQ(h->image_alpha, 0.25);
    EXPECT_EQ(g.flipped, -1) << "nor the facing";
}

TEST_F(Drawing, Facing) {
    const struct {
        const char* name;
        // before is the facing when draw() starts and after the one it must leave. An active
        // stance takes the facing from lastDir even against the movement: hspd 1 with lastDir -1
        // turns 1 into -1. A running hurtClock overrides the stance as well, so the facing stays.
        double hspd, stanceClock, hurtClock, lastDir, before, after;
        bool on_ladder = false;
    } cases[] = {
        {"moving right", 1, 0, 0, -1, -1, 1},
        {"moving left", -0.5, 0, 0, 1, 1, -1},
        {"standing keeps it", 0, 0, 0, 1, -1, -1},
        {"tiny speed counts as none", 0.000001, 0, 0, 1, -1, -1},
        {"stance follows lastDir", 1, 3, 0, -1, 1, -1},
        {"hurt keeps it", 1, 5, 12, 1, -1, -1},
        {"on a ladder keeps it", 1, 0, 0, 1, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = placed({.name = "", .hspd = c.hspd, .on_ladder = c.on_ladder});
        h->stanceClock = c.stanceClock;
        h->lastDir = c.lastDir;
        // This has to follow placed(), which writes the State's own hurtClock, here the default 0,
        // into the same global.
        g.hurtClock = c.hurtClock;
        g.flipped = c.before;
        h->draw();
        EXPECT_EQ(g.flipped, c.after);
    }
}

// Draw writes alpha 0 while climb_up is set and 2 otherwise, but leaves it alone on a ladder.
TEST_F(Drawing, AlphaHidesTheHeroWhileARopePullsIt) {
    auto* h = placed({.name = ""});
    h->climb_up = true;
    h->draw();
    EXPECT_DOUBLE_EQ(h->image_alpha, 0);
    h->climb_up = false;
    h->draw();
    EXPECT_DOUBLE_EQ(h->image_alpha, 2);
    // 0.5 is neither of the two values Draw writes, so it can only survive if the ladder case
    // skips the assignment.
    h->image_alpha = 0.5;
    h->on_ladder = true;
    h->draw();
    EXPECT_DOUBLE_EQ(h->image_alpha, 0.5) << "on a ladder the alpha is not touched";
}

// In a real frame: one draw of the figure, mirrored by the facing, at the hero's place.
TEST_F(Drawing, DrawsTheFigureMirroredByTheFacing) {
    // The floor's top is 200, so a hero at y 184 stands exactly on it. The first frame lets it
    // settle before logging starts.
    room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16));
    auto* h = hero(200, 184);
    frame();
    sim.runner().gfx.draw_log.enabled = true;
    frames(2, left);
    // Keeps the last matching call and skips the instance's GUI draws. The pointer leads into the
    // log's own storage, so no further frame may run before the checks below.
    const eng::DrawCall* figure_call = nullptr;
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        if (c.instance == h->id && !c.gui) figure_call = &c;
    ASSERT_NE(figure_call, nullptr);
    // 352 is figure[0][run]: two frames of holding left have given the hero speed.
    EXPECT_EQ(figure_call->sprite, 352);
    // Compared with the hero's own x because walking has moved it; y is still the starting 184.
    EXPECT_EQ(figure_call->x, h->x);
    EXPECT_EQ(figure_call->y, 184);
    EXPECT_EQ(figure_call->xscale, -1);
    EXPECT_EQ(figure_call->alpha, 2);
}

// The hearts: sprite health_cap, frame health_amt.
class Hearts : public HeroTest {
protected:
    // The base fixture registers no heart sprites, so they are built here, after its constructor
    // has made sim ready. Sprite 359 has 7 frames and is 36 pixels wide, 362 has 13 and is 72
    // wide. Frames count from 0, which makes health 6 the last frame of the first and 12 the last
    // of the fourth.
    Hearts() {
        const int frames[] = {7, 9, 11, 13};
        for (int i = 0; i < 4; ++i) {
            eng::SpriteInfo s;
            s.number = 359 + i;
            s.name = "spr_hearts";
            s.frames = frames[i];
            s.width = 36 + 12 * i;
            s.height = 11;
            s.bbox_right = s.width - 1;
            s.bbox_bottom = 10;
            sim.sprite(s);
        }
        room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16));
        sim.runner().gfx.draw_log.enabled = true;
    }
    // Filters by sprite alone, not by instance or GUI flag, so a second copy drawn in the other
    // layer would raise the count. The calls are returned by value and stay valid when later
    // frames change the log.
    std::vector<eng::DrawCall> hearts() {
        std::vector<eng::DrawCall> out;
        for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
            if (c.sprite >= 359 && c.sprite <= 362) out.push_back(c);
        return out;
    }
};

class Fade : public eng::Instance {
public:
    static constexpr int number = obj_fade::number;
};
// With create and step emptied, the controller does no work of its own in these events, and
// widescreen stays as the test sets it.
class Controller : public game::obj_controller {
public:
    void create() override {}
    void step() override {}
};

TEST_F(Hearts, InTheGuiBySpriteAndHealth) {
    const struct {
        double cap, health;
    } cases[] = {{359, 6}, {360, 3}, {361, 7}, {362, 12}, {359, 0}};
    hero(200, 184);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprite " << c.cap << " health " << c.health);
        g.health_cap = c.cap;
        g.health_amt = c.health;
        frame();
        const auto calls = hearts();
        // The loop does not clear the log between passes, so a count of 1 relies on the log
        // holding just the latest frame's draws. Health 0 must still draw one call, with frame 0.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].gui);
        EXPECT_EQ(calls[0].sprite, c.cap);
        EXPECT_EQ(calls[0].frame, c.health);
        EXPECT_EQ(calls[0].x, 32);
        EXPECT_EQ(calls[0].y, 24);
        EXPECT_EQ(calls[0].xscale, 1);
    }
}

TEST_F(Hearts, NarrowerInTheFourThreeViewAndHiddenOnTheRope) {
    auto* h = hero(200, 184);
    g.camera_changed = true;
    g.health_cap = 361;
    g.health_amt = 7;
    frame();
    auto calls = hearts();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].xscale, 0.85);
    EXPECT_EQ(calls[0].frame, 7);
    EXPECT_EQ(calls[0].alpha, 2);
    // The hearts are still drawn during the climb, but with the alpha 0 that the hero's Draw sets.
    h->climb_up = true;
    frame();
    calls = hearts();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].alpha, 0) << "with the hero's alpha";
    // a flag read back from the settings file as text behaves the same
    g.camera_changed = "1";
    frame();
    EXPECT_DOUBLE_EQ(hearts().at(0).xscale, 0.85);
}

TEST_F(Hearts, NoHeroNoHearts) {
    frame();
    EXPECT_TRUE(hearts().empty());
}

TEST_F(Hearts, DuringAFadeInTheRoomAtTheViewCorner) {
    // Both factories are replaced before the instances are created, so that the plain versions are
    // built.
    stand_in<Fade>(obj_fade::number);
    stand_in<Controller>(obj_controller::number);
    hero(200, 184);
    auto* controller = sim.create<Controller>(0, 0);
    sim.create<Fade>(0, 0);
    g.view_center_x = 100;
    g.view_center_y = 16;
    g.health_cap = 360;
    g.health_amt = 5;
    const struct {
        bool four_three, wide;
        // dx is the distance from view_center_x: 32 gives x 132, and y is 16 + 24 = 40 in each
        // case. The 4:3 flag outranks widescreen, as both of its rows give 40, and here it shifts
        // the hearts without narrowing them.
        double dx;
    } cases[] = {{false, false, 32}, {false, true, 10}, {true, false, 40}, {true, true, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "4:3 " << c.four_three << " wide " << c.wide);
        g.camera_changed = c.four_three;
        controller->widescreen = c.wide;
        frame();
        const auto calls = hearts();
        ASSERT_EQ(calls.size(), 1u) << "no GUI copy while the fade exists";
        EXPECT_FALSE(calls[0].gui);
        EXPECT_EQ(calls[0].sprite, 360);
        EXPECT_EQ(calls[0].frame, 5);
        EXPECT_EQ(calls[0].x, 100 + c.dx);
        EXPECT_EQ(calls[0].y, 40);
        EXPECT_EQ(calls[0].xscale, 1);
    }
}

TEST_F(Hearts, BackInTheGuiOnceTheFadeIsGone) {
    stand_in<Fade>(obj_fade::number);
    hero(200, 184);
    auto* fade = sim.create<Fade>(0, 0);
    frame();
    // at(0) throws when no hearts were drawn, so a missing call fails the test instead of reading
    // past the end.
    ASSERT_FALSE(hearts().at(0).gui);
    fade->instance_destroy();
    frame();
    EXPECT_TRUE(hearts().at(0).gui);
}

} // namespace
} // namespace herotest
