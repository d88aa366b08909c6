// Place and collision tests among moving instances find exactly what a test of every instance
// finds, however the boxes change: moves by the instance itself, by another instance's event and
// by code outside any event; new scales, sprites and masks; instances made, destroyed,
// deactivated; sprites given anew.
#include "engine/collision/masks.hpp"
#include "engine/world/contact.hpp"
#include "tests/support/fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

struct Roamer;
struct Checker {
    std::mt19937* rng = nullptr;
    int checks = 0;
    // Queries from where self stands against a test of every instance.
    void check(eng::Instance& self, const std::string& where);
};

struct Roamer : eng::Instance {
    static constexpr int number = 10;
    Checker* checker = nullptr;
    void step() override;
};
struct Scout : Roamer { // a child type: tests against Roamer see it too
    static constexpr int number = 11;
};
struct Stranger : eng::Instance {
    static constexpr int number = 12;
};
struct Block : eng::Instance {
    static constexpr int number = 13;
};

double roll(std::mt19937& rng, double lo, double hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(rng);
}
int pick(std::mt19937& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// The lowest-id active instance of obj's family other than self for which hit holds.
template <class Hit> eng::Instance* every_instance(int obj, const eng::Instance* self, Hit&& hit) {
    eng::World& w = eng::world();
    eng::Instance* best = nullptr;
    for (eng::Instance* i : w.all_instances())
        if (i->active() && i != self && w.registry.is_a(i->object_index, obj) && hit(*i) &&
            (!best || i->id < best->id))
            best = i;
    return best;
}

void Checker::check(eng::Instance& self, const std::string& where) {
    std::mt19937& r = *rng;
    for (int obj : {Roamer::number, Scout::number, Stranger::number, eng::all}) {
        SCOPED_TRACE(where + ", object " + std::to_string(obj));
        const double px = self.x + roll(r, -24, 24), py = self.y + roll(r, -24, 24);
        eng::Instance* want = every_instance(obj, &self, [&](eng::Instance& o) {
            return eng::masks_overlap(self, px, py, o, true);
        });
        ASSERT_EQ(self.instance_place(px, py, obj), want) << "instance_place " << px << "," << py;
        ASSERT_EQ(self.place_meeting(px, py, obj), want != nullptr);

        const double x1 = px - roll(r, 0, 40), y1 = py - roll(r, 0, 40);
        const double x2 = px + roll(r, 0, 40), y2 = py + roll(r, 0, 40);
        const eng::BBox rect{eng::pixel_floor(x1), eng::pixel_floor(y1), eng::pixel_floor(x2),
                             eng::pixel_floor(y2)};
        want = every_instance(
            obj, nullptr, [&](eng::Instance& o) { return eng::mask_meets_rect(o, rect, true); });
        ASSERT_EQ(eng::collision_rectangle(x1, y1, x2, y2, obj, true, false), want) << "rectangle";
        want = every_instance(obj, nullptr, [&](eng::Instance& o) {
            return eng::mask_covers_point(o, px, py, true);
        });
        ASSERT_EQ(eng::collision_point(px, py, obj, true, false), want) << "point";
        // whole numbers put line ends on box edges now and then
        const double lx1 = std::round(x1), ly1 = std::round(y1);
        const double lx2 = std::round(pick(r, 2) ? x2 : x1), ly2 = std::round(y2);
        if (obj != eng::all) { // terrain keeps its own grid's reach
            want = every_instance(obj, nullptr, [&](eng::Instance& o) {
                return !o.bbox().empty() && eng::segment_meets_box(lx1, ly1, lx2, ly2, o.bbox());
            });
            ASSERT_EQ(eng::collision_line(lx1, ly1, lx2, ly2, obj, false, false), want) << "line";
        }
        ++checks;
    }
}

void Roamer::step() {
    std::mt19937& r = *checker->rng;
    eng::World& w = world();
    switch (pick(r, 12)) {
    case 0:
        image_xscale = -image_xscale;
        break;
    case 1:
        image_yscale = pick(r, 2) ? 2 : 1;
        break;
    case 2:
        sprite_index = 1 + pick(r, 3); // a box, a precise ramp, or a one-pixel one
        break;
    case 3:
        mask_index = pick(r, 2) ? -1 : 3;
        break;
    case 4: { // moves another
        const auto others = w.instances_of(Roamer::number);
        eng::Instance* o =
            others[static_cast<std::size_t>(pick(r, static_cast<int>(others.size())))];
        o->x += roll(r, -90, 90);
        o->y = std::round(o->y + roll(r, -90, 90));
        break;
    }
    case 5:
        if (w.count(Roamer::number) > 8) {
            const auto others = w.instances_of(Roamer::number);
            w.destroy(*others[static_cast<std::size_t>(pick(r, 8))]);
        }
        break;
    case 6: {
        auto* made = static_cast<Roamer*>(w.create(pick(r, 2) ? Roamer::number : Scout::number,
                                                   x + roll(r, -30, 30), y + roll(r, -30, 30)));
        made->checker = checker;
        break;
    }
    case 7:
        for (eng::Instance* s : w.instances_of(Stranger::number))
            if (pick(r, 3) == 0) w.deactivate(*s);
        break;
    default:
        x += std::round(roll(r, -12, 12) * 2) / 2;
        y += roll(r, -12, 12);
        break;
    }
    checker->check(*this, "step of " + std::to_string(id));
}

// Spread over a room, and crowded into four cells, where each cell's lists are long and an
// instance leaves from anywhere in them.
TEST(MoverGrid, QueriesAgreeWithATestOfEveryInstance) {
    struct Room {
        int w, h;
    };
    for (const Room room : {Room{640, 480}, Room{128, 128}}) {
        SCOPED_TRACE("room " + std::to_string(room.w) + "x" + std::to_string(room.h));
        support::Sim sim;
        sim.sprite(1, 16, 24);
        eng::SpriteInfo ramp;
        ramp.number = 2;
        ramp.name = "spr_ramp";
        ramp.width = ramp.height = 16;
        ramp.xorig = 8;
        ramp.bbox_right = ramp.bbox_bottom = 15;
        ramp.precise = true;
        ramp.shape = eng::MaskShape::RampRight;
        sim.sprite(ramp);
        sim.sprite(3, 1, 1);
        sim.sprite(4, 16, 16);
        sim.object<Roamer>("obj_roamer", {.sprite = 1})
            .object<Scout>("obj_scout", {.parent = Roamer::number, .sprite = 2})
            .object<Stranger>("obj_stranger", {.sprite = 4})
            .object<Block>("obj_block", {.sprite = 4, .terrain = true});
        sim.empty_room(room.w, room.h);
        std::mt19937 rng(7);
        Checker checker{&rng};
        for (int k = 0; k < 40; ++k) {
            auto* m =
                k % 4 ? sim.create<Roamer>(roll(rng, -40, room.w + 40), roll(rng, -40, room.h + 40))
                      : sim.create<Scout>(roll(rng, 0, room.w), roll(rng, 0, room.h));
            m->checker = &checker;
        }
        for (int k = 0; k < 15; ++k)
            sim.create<Stranger>(pick(rng, room.w / 16) * 16, pick(rng, room.h / 16) * 16);
        for (int k = 0; k < 30; ++k)
            sim.create<Block>(pick(rng, room.w / 16) * 16, pick(rng, room.h / 16) * 16);
        for (int frame = 0; frame < 40; ++frame) {
            sim.run(1);
            // between frames: moved and changed from outside any event
            eng::World& w = sim.world();
            const auto all = w.all_instances();
            for (int n = 0; n < 5; ++n) {
                eng::Instance* i =
                    all[static_cast<std::size_t>(pick(rng, static_cast<int>(all.size())))];
                if (w.registry.is_terrain(i->object_index)) continue;
                i->x = roll(rng, -60, room.w + 60);
                i->image_xscale *= -1;
            }
            if (frame % 10 == 5) w.activate_all();
            if (frame == 20) { // the sprite table given anew: every box may change
                eng::SpriteInfo taller = *w.sprites.find(1);
                taller.height = 40;
                taller.bbox_bottom = 39;
                w.sprites.add(taller);
            }
            auto* probe = w.first(Roamer::number);
            ASSERT_NE(probe, nullptr);
            checker.check(*probe, "after frame " + std::to_string(frame));
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(checker.checks, 4000);
    }
}

TEST(MoverGrid, ALineTouchingAFarEdgeInTheNextCellMeetsIt) {
    support::Sim sim;
    sim.sprite(1, 16, 16);
    sim.object<Stranger>("obj_stranger", {.sprite = 1});
    sim.empty_room(640, 480);
    auto* s = sim.create<Stranger>(48, 8); // box 48..63: the last column of the first cell
    EXPECT_EQ(eng::collision_line(64, 0, 64, 30, Stranger::number, false, false), s);
    EXPECT_EQ(eng::collision_line(64, 30, 90, 30, Stranger::number, false, false), nullptr);
    EXPECT_EQ(eng::collision_line(70, 30, 64, 23, Stranger::number, false, false), s);
}

} // namespace
