// The fairies' flight (drift, rise and sink toward the hero, the turn outside the room, the bell)
// and the princess the sword glances off.
#include "game/assets/sounds.hpp"
#include "game/villagers/givers.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <vector>

namespace {

using enemytest::obj_block_fx, enemytest::obj_player_attack;
using game::npc_fairy, game::obj_npc_fairy_a, game::obj_npc_fairy_b;

class Flight : public enemytest::EnemyTest {
protected:
    Flight() {
        stand_in<enemytest::StillWeapon>(
            obj_player_attack::number); // a swing held as long as asked
        room(640, 240, "");
    }
    npc_fairy* fairy(int type, double x, double y) {
        return dynamic_cast<npc_fairy*>(make(type, x, y));
    }
    // Where the fairy stands after each of the next frames.
    struct Pos {
        double x, y;
        bool operator==(const Pos&) const = default;
    };
    std::vector<Pos> path(npc_fairy& f, int frames) {
        std::vector<Pos> p;
        for (int i = 0; i < frames; ++i) {
            sim.run(1);
            p.push_back({f.x, f.y});
        }
        return p;
    }
};

TEST_F(Flight, FairiesSetOffSinkingEachItsOwnWay) {
    for (const auto& [type, dx] :
         {std::pair{obj_npc_fairy_a::number, 1}, std::pair{obj_npc_fairy_b::number, -1}}) {
        SCOPED_TRACE(type);
        auto* f = fairy(type, 300, 60);
        EXPECT_EQ(path(*f, 3),
                  (std::vector<Pos>{{300.0 + dx, 61}, {300.0 + 2 * dx, 62}, {300.0 + 3 * dx, 63}}));
        EXPECT_EQ(f->image_xscale, dx);
        EXPECT_EQ(f->image_speed, 0.1);
        eng::instance_destroy(f);
    }
}

// Level with the hero in the very frame the sight line meets its box; a hero above starts the
// rise only from the next frame, and rising wins while the sinking from the Create is still set.
TEST_F(Flight, RisesAndSinksTowardTheHeroUntilLevel) {
    auto* h = hero(400, 100);
    auto* f = fairy(obj_npc_fairy_a::number, 300, 100);
    EXPECT_EQ(path(*f, 2), (std::vector<Pos>{{301, 100}, {302, 100}})) << "level at once";
    EXPECT_TRUE(f->line_sight);

    put(*h, 400, 40); // in the upper box, off the sight line
    EXPECT_EQ(path(*f, 3), (std::vector<Pos>{{303, 100}, {304, 99}, {305, 98}}))
        << "the vspeed of the level flight stays for one frame";
    EXPECT_TRUE(f->ascending);

    put(*h, 400, 200); // below: sinking set too, rising still wins
    EXPECT_EQ(path(*f, 2), (std::vector<Pos>{{306, 97}, {307, 96}}));
    EXPECT_TRUE(f->descending);
    EXPECT_TRUE(f->ascending);
}

TEST_F(Flight, AHeroAboveAtTheStartMakesItRise) {
    hero(300, 30);
    auto* f = fairy(obj_npc_fairy_b::number, 300, 100);
    EXPECT_EQ(path(*f, 3), (std::vector<Pos>{{299, 101}, {298, 100}, {297, 99}}));
}

TEST_F(Flight, WithoutAHeroItKeepsItsFlags) {
    auto* f = fairy(obj_npc_fairy_a::number, 300, 100);
    f->descending = false;
    f->ascending = true;
    f->line_sight = false;
    EXPECT_EQ(path(*f, 2), (std::vector<Pos>{{301, 99}, {302, 98}}));
    f->ascending = false; // neither set: the last vspeed goes on
    EXPECT_EQ(path(*f, 2), (std::vector<Pos>{{303, 97}, {304, 96}}));
}

// Out through the bottom: back rising and the other way; out at a side while level: one turn.
TEST_F(Flight, LeavingTheRoomTurnsItBackOnce) {
    auto* f = fairy(obj_npc_fairy_a::number, 300, 230);
    int frames = 0;
    while (f->flipped == 1 && frames++ < 60)
        sim.run(1);
    EXPECT_GE(f->bbox_top(), 240) << "turned once its box was wholly below the room";
    EXPECT_TRUE(f->ascending);
    EXPECT_FALSE(f->descending);
    const Pos out{f->x, f->y};
    const auto back = path(*f, 40);
    EXPECT_EQ(back[0], (Pos{out.x - 1, out.y - 1}));
    EXPECT_EQ(back[39], (Pos{out.x - 40, out.y - 40})) << "no second turn on the way back";

    eng::instance_destroy(f);
    hero(400, 120);
    auto* level = fairy(obj_npc_fairy_a::number, 630, 120);
    sim.run(20);
    EXPECT_EQ(level->flipped, -1);
    EXPECT_FALSE(level->ascending);
    EXPECT_FALSE(level->descending);
    EXPECT_EQ(level->y, 120);
    const double turned_at = level->x;
    sim.run(10);
    EXPECT_EQ(level->x, turned_at - 10);
    EXPECT_EQ(level->flipped, -1);
}

TEST_F(Flight, TheBellHoldsItStillWithAFrozenFrame) {
    auto* f = fairy(obj_npc_fairy_a::number, 300, 100);
    sim.run(1);
    g.bell_timer = 5;
    EXPECT_EQ(path(*f, 2), (std::vector<Pos>{{301, 101}, {301, 101}}));
    EXPECT_EQ(f->image_speed, 0);
    const double frame = f->image_index;
    sim.run(1);
    EXPECT_EQ(f->image_index, frame);
    g.bell_timer = 0;
    EXPECT_EQ(path(*f, 1), (std::vector<Pos>{{302, 102}}));
    EXPECT_EQ(f->image_speed, 0.1);
}

// A held swing: one sound while it plays, one spark while it shows; no hero needed.
TEST_F(Flight, TheSwordGlancesOffThePrincess) {
    auto* p = make(game::obj_npc_ardwyn::number, 300, 136);
    EXPECT_EQ(p->image_speed, 0.01);
    strike(*p);
    g.attack = false;
    sim.run(1);
    EXPECT_EQ(played(game::snd_deflect), 0u) << "no swing, no glance";
    EXPECT_EQ(count(obj_block_fx::number), 0);

    g.attack = true;
    sim.run(1);
    EXPECT_EQ(played(game::snd_deflect), 1u);
    EXPECT_EQ(priority_of(game::snd_deflect), 1);
    ASSERT_EQ(count(obj_block_fx::number), 1);
    const eng::Instance* spark = eng::first<obj_block_fx>();
    EXPECT_EQ(spark->x, 300);
    EXPECT_EQ(spark->y, 136);
    EXPECT_EQ(spark->depth, -205);
    sim.run(1);
    EXPECT_EQ(played(game::snd_deflect), 1u) << "still sounding";
    EXPECT_EQ(count(obj_block_fx::number), 1) << "still showing";

    int frames = 0;
    while (eng::audio_is_playing(game::snd_deflect) && frames++ < 120)
        sim.run(1);
    sim.run(1);
    EXPECT_EQ(played(game::snd_deflect), 2u) << "again once the sound has ended";
    const int first_spark = spark->id;
    while (alive(first_spark) && frames++ < 240)
        sim.run(1);
    if (count(obj_block_fx::number) == 0) sim.run(1);
    ASSERT_EQ(count(obj_block_fx::number), 1) << "a new spark once the last has gone";
    EXPECT_NE(eng::first<obj_block_fx>()->id, first_spark);
    EXPECT_EQ(p->x, 300) << "never moved";
    EXPECT_EQ(p->y, 136);
}

} // namespace
