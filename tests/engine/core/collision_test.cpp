// Masks and place tests: inclusive integer edges, scaling and mirroring, precise ramps, the grid.
#include "engine/world/contact.hpp"
#include "tests/support/fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks how instances meet each other: by bounding box, by precise mask and through the grid that
// holds terrain. The fixture registers a few sprites and object types and opens an empty room;
// each of its tests then creates instances and asks whether one would meet another at a given
// position. Terrain that has been moved or mirrored must be passed to refresh_terrain() before a
// query, while other instances are simply moved. The pixel rounding test needs no fixture.
struct Mover : eng::Instance {
    static constexpr int number = 1;
};
struct Wall : eng::Instance {
    static constexpr int number = 2;
};
struct Ramp : eng::Instance {
    static constexpr int number = 3;
};
// The parent is given twice, as the C++ base here and as .parent in SetUp, and both must name
// Wall. Its own number hides the inherited 2.
struct SubWall : Wall {
    static constexpr int number = 4;
};
struct Thing : eng::Instance {
    static constexpr int number = 5; // not terrain
};

class Collision : public ::testing::Test {
protected:
    // Sprites 1, 3 and 4 belong to the objects registered below; 2 and 5 belong to none and are
    // put on a mover by the tests that need them.
    void SetUp() override {
        sim.sprite(1, 16, 32); // mover: 16 by 32 box
        eng::SpriteInfo origin;
        origin.number = 2;
        origin.name = "spr_centred";
        origin.width = 16;
        origin.height = 32;
        // The origin is centred and one row below the last row, 31, so y is where the feet stand.
        // Seen from x the box covers the pixels -4 to 3.
        origin.xorig = 8;
        origin.yorig = 32;
        origin.bbox_left = 4;
        origin.bbox_right = 11;
        origin.bbox_top = 0;
        origin.bbox_bottom = 31;
        sim.sprite(origin);
        sim.sprite(3, 16, 16); // wall tile
        eng::SpriteInfo ramp;
        ramp.number = 4;
        ramp.name = "spr_ramp";
        ramp.width = ramp.height = 16;
        // Edges are inclusive: a box that fills 16 pixels ends at 15.
        ramp.bbox_right = ramp.bbox_bottom = 15;
        ramp.precise = true;
        ramp.shape = eng::MaskShape::RampRight;
        sim.sprite(ramp);
        sim.sprite(5, 1, 1); // one pixel
        sim.object<Mover>("obj_mover", {.sprite = 1})
            .object<Wall>("obj_wall", {.sprite = 3, .terrain = true})
            .object<Ramp>("obj_slope", {.sprite = 4, .terrain = true})
            .object<SubWall>("obj_subwall", {.parent = Wall::number, .sprite = 3, .terrain = true})
            .object<Thing>("obj_thing", {.sprite = 3});
        sim.empty_room(1024, 512);
    }
    support::Sim sim;
};

TEST_F(Collision, BoxesHaveInclusiveIntegerEdges) {
    auto* m = sim.create<Mover>(10, 20);
    EXPECT_EQ(m->bbox_left(), 10);
    // 10 + 16 - 1 = 25, as the right edge is the last pixel covered and not the one after it.
    EXPECT_EQ(m->bbox_right(), 25);
    EXPECT_EQ(m->bbox_top(), 20);
    EXPECT_EQ(m->bbox_bottom(), 51);
    m->sprite_index = 2; // origin at the feet, box 4..11
    // Position less origin plus box edge: 10 - 8 + 4 = 6 and 10 - 8 + 11 = 13 across, 20 - 32 + 0
    // = -12 and 20 - 32 + 31 = 19 down.
    EXPECT_EQ(m->bbox_left(), 6);
    EXPECT_EQ(m->bbox_right(), 13);
    EXPECT_EQ(m->bbox_top(), -12);
    EXPECT_EQ(m->bbox_bottom(), 19);
}

TEST_F(Collision, MirroredAndScaledBoxes) {
    auto* m = sim.create<Mover>(100, 100);
    m->sprite_index = 2;
    m->image_xscale = -1; // mirrored about the origin; this box is centred on it
    // Scaling works on the outer borders of the pixels, here -4 and +4 from x. Mirroring swaps
    // them, so the box is still 96..103; negating the inclusive edges -4 and 3 would shift it by
    // one.
    EXPECT_EQ(m->bbox_left(), 96);
    EXPECT_EQ(m->bbox_right(), 103);
    m->sprite_index = 1; // box 0..15 from x mirrored: -16..-1 from x
    EXPECT_EQ(m->bbox_left(), 84);
    EXPECT_EQ(m->bbox_right(), 99);
    m->sprite_index = 2;
    m->image_xscale = 2;
    // Borders -8 and +8 give 92..107, again 16 whole pixels.
    EXPECT_EQ(m->bbox_left(), 92);
    EXPECT_EQ(m->bbox_right(), 107);
    m->image_yscale = 0.5;
    // The top border is 32 above y and shrinks to 16, so 84; the bottom border lies on y itself
    // and the last row stays 99.
    EXPECT_EQ(m->bbox_top(), 84);
    EXPECT_EQ(m->bbox_bottom(), 99);
}

TEST_F(Collision, PlaceMeetingAtOnePixelOverlap) {
    sim.create<Wall>(100, 100); // 100..115
    auto* m = sim.create<Mover>(0, 100);
    struct Case {
        double x, y;
        bool hit;
    };
    // At x = 84.5 the mover's right border is 100.5, exactly the centre of column 100, which does
    // not count yet; at 84.6 it has passed the centre. The mover is 32 high, so y = 68 puts its
    // last row at 99.
    const Case cases[] = {
        {84, 100, false},                                      // right edge 99, touches nothing
        {85, 100, true},                                       // right edge 100 overlaps one column
        {116, 100, false}, {115, 100, true}, {100, 68, false}, // bottom edge 99
        {100, 69, true},                                       // bottom edge 100
        {100, 116, false}, {100, 115, true}, {84.5, 100, false},
        {84.6, 100, true}, // a pixel counts when its centre is covered
    };
    for (const auto& c : cases)
        EXPECT_EQ(m->place_meeting<Wall>(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(Collision, PlaceMeetingNeverMatchesSelfAndMatchesChildren) {
    auto* t = sim.create<Thing>(0, 0);
    // The only Thing is the one asking, so a match here could only be itself.
    EXPECT_FALSE(t->place_meeting<Thing>(0, 0));
    auto* sub = sim.create<SubWall>(0, 0);
    EXPECT_TRUE(t->place_meeting<Wall>(0, 0)) << "a child type matches its parent";
    EXPECT_EQ(t->instance_place<Wall>(0, 0), sub);
    EXPECT_FALSE(t->place_meeting<Mover>(0, 0));
    // Found through the SubWall, since the caller never counts.
    EXPECT_TRUE(t->place_meeting(0, 0, eng::all));
}

TEST_F(Collision, DeactivatedAndDestroyedAreInvisible) {
    // One terrain object and one that is not, so that both ways of finding an instance are
    // covered.
    auto* w = sim.create<Wall>(0, 0);
    auto* t = sim.create<Thing>(0, 0);
    auto* m = sim.create<Mover>(0, 0);
    sim.world().deactivate(*w);
    sim.world().deactivate(*t);
    EXPECT_FALSE(m->place_meeting<Wall>(0, 0));
    EXPECT_FALSE(m->place_meeting<Thing>(0, 0));
    sim.world().activate_all();
    EXPECT_TRUE(m->place_meeting<Wall>(0, 0));
    // The wall must be gone for queries at once, with no step of the game in between.
    w->instance_destroy();
    EXPECT_FALSE(m->place_meeting<Wall>(0, 0));
}

TEST_F(Collision, PreciseRampRisesOnePixelPerPixel) {
    sim.create<Ramp>(0, 100); // low on the left, high on the right
    auto* dot = sim.create<Mover>(0, 0);
    // With a one-pixel sprite each query tests exactly one pixel of the ramp.
    dot->sprite_index = 5;
    // At column c the ramp's surface is row 15 - c of the tile.
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        // Column 0 has its surface at row 115 and column 15 at row 100; below the surface the ramp
        // is solid down to 115.
        EXPECT_TRUE(dot->place_meeting<Ramp>(c, 100 + 15 - c));
        EXPECT_FALSE(dot->place_meeting<Ramp>(c, 100 + 15 - c - 1)) << "just above the slope";
        EXPECT_TRUE(dot->place_meeting<Ramp>(c, 115));
    }
    // the box alone would say yes
    EXPECT_FALSE(dot->place_meeting<Ramp>(0, 100));
    // The first flag asks for the precise mask: pixel (0, 100) is inside the ramp's box but above
    // its slope.
    EXPECT_NE(eng::collision_point(0, 100, Ramp::number, false, false), nullptr);
    EXPECT_EQ(eng::collision_point(0, 100, Ramp::number, true, false), nullptr);
}

TEST_F(Collision, MirroredRampFallsToTheRight) {
    // Mirroring turns 0..15 from x into -16..-1, so x = 16 covers columns 0 to 15.
    auto* r = sim.create<Ramp>(16, 100);
    r->image_xscale = -1; // drawn from x 0 to 15
    sim.world().refresh_terrain(*r);
    auto* dot = sim.create<Mover>(0, 0);
    dot->sprite_index = 5;
    EXPECT_TRUE(dot->place_meeting<Ramp>(0, 100));
    // Column 15 is now the low end with its surface at row 115, so row 110 is in the air.
    EXPECT_FALSE(dot->place_meeting<Ramp>(15, 110));
    EXPECT_TRUE(dot->place_meeting<Ramp>(15, 115));
}

TEST_F(Collision, RectangleLineAndPoint) {
    sim.create<Wall>(100, 100);
    auto* t = sim.create<Thing>(300, 300);
    // The rectangle's last pixel (100, 100) is the wall's first; ending at 99 it misses.
    EXPECT_NE(eng::collision_rectangle(90, 90, 100, 100, Wall::number, false, false), nullptr);
    EXPECT_EQ(eng::collision_rectangle(90, 90, 99, 120, Wall::number, false, false), nullptr);
    EXPECT_NE(eng::collision_line(0, 0, 200, 200, Wall::number, false, false), nullptr);
    EXPECT_EQ(eng::collision_line(0, 50, 200, 50, Wall::number, false, false), nullptr);
    EXPECT_NE(eng::collision_line(108, 0, 108, 100, Wall::number, false, false), nullptr)
        << "ends on the top edge";
    EXPECT_TRUE(eng::position_meeting(115, 115, Wall::number));
    EXPECT_FALSE(eng::position_meeting(116, 115, Wall::number));
    EXPECT_EQ(eng::instance_position(301, 301, Thing::number), t);
    EXPECT_TRUE(eng::point_in_rectangle(5, 5, 0, 0, 5, 5));
    // Coordinates are compared as they are here, without rounding to pixels: 5 is inside and 5.1
    // is not.
    EXPECT_FALSE(eng::point_in_rectangle(5.1, 5, 0, 0, 5, 5));
}

TEST_F(Collision, DistanceBetweenBoxes) {
    auto* a = sim.create<Thing>(0, 0);  // 0..15
    auto* b = sim.create<Mover>(20, 0); // 20..35
    // Measured between inclusive edges, 20 - 15 = 5, although only 4 empty columns lie between the
    // boxes.
    EXPECT_DOUBLE_EQ(a->distance_to_object<Mover>(), 5);
    b->x = 10;
    EXPECT_DOUBLE_EQ(a->distance_to_object<Mover>(), 0);
    EXPECT_DOUBLE_EQ(a->distance_to_object<Wall>(), 1000000) << "none";
}

TEST_F(Collision, TerrainGridAgreesWithBruteForce) {
    // a field of tiles with holes; every probe position must agree with a direct box test
    std::vector<eng::Instance*> tiles;
    for (int ty = 0; ty < 20; ++ty)
        for (int tx = 0; tx < 40; ++tx)
            if ((tx * 7 + ty * 3) % 5 != 0) tiles.push_back(sim.create<Wall>(tx * 16, ty * 16));
    auto* m = sim.create<Mover>(0, 0);
    // The probes start outside the field and run past its 640 by 320 pixels. Steps of 7 and 11
    // share no factor with 16, so the mover meets the tiles at many different offsets.
    for (int py = -40; py < 340; py += 7) {
        for (int px = -40; px < 660; px += 11) {
            bool brute = false;
            const eng::BBox mb = m->bbox_at(px, py);
            for (auto* t : tiles)
                brute = brute || eng::boxes_overlap(mb, t->bbox());
            ASSERT_EQ(m->place_meeting<Wall>(px, py), brute) << px << "," << py;
        }
    }
}

TEST_F(Collision, RefreshedTerrainIsFoundAtItsNewPlace) {
    auto* w = sim.create<Wall>(0, 0);
    auto* m = sim.create<Mover>(500, 0);
    w->x = 500;
    // Assigning x alone tells the world nothing; this call moves the wall's entry in the grid.
    sim.world().refresh_terrain(*w);
    EXPECT_TRUE(m->place_meeting<Wall>(500, 0));
    EXPECT_FALSE(m->place_meeting<Wall>(0, 0));
}

TEST_F(Collision, TerrainSurvivesDeactivationAndRoomReentry) {
    auto* w = sim.create<Wall>(0, 0);
    auto* m = sim.create<Mover>(0, 0);
    sim.world().deactivate(*w);
    sim.world().activate_all();
    EXPECT_TRUE(m->place_meeting<Wall>(0, 0));
    // Both are kept over the change of room, so w and m still point to live instances afterwards.
    w->persistent = true;
    m->persistent = true;
    sim.empty_room(64, 64); // the grid is rebuilt for the new room's size
    EXPECT_TRUE(m->place_meeting<Wall>(0, 0));
    EXPECT_FALSE(m->place_meeting<Wall>(40, 40));
}

TEST_F(Collision, MoveSnap) {
    auto* m = sim.create<Mover>(13, 25);
    m->move_snap(16, 16);
    // 13 and 25 lie past the middle of their 16-pixel cells and go on to the next multiples, 16
    // and 32.
    EXPECT_EQ(m->x, 16);
    EXPECT_EQ(m->y, 32);
}

TEST(PixelOf, DoublesBecomePixelsWithinTheLimitAlways) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr int lim = eng::pixel_limit;
    // Converting a NaN or a double beyond the int range to int is undefined in C++, so such values
    // must be caught first. NaN gives the lower limit from both functions.
    const struct {
        double v;
        int floor, ceil;
    } cases[] = {
        {2.5, 2, 3},          {-2.5, -3, -2},     {7, 7, 7},
        {3e9, lim, lim},      {-3e9, -lim, -lim}, {1e308, lim, lim},
        {-1e308, -lim, -lim}, {inf, lim, lim},    {-inf, -lim, -lim},
        {nan, -lim, -lim},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(eng::pixel_floor(c.v), c.floor);
        EXPECT_EQ(eng::pixel_ceil(c.v), c.ceil);
    }
}

// A position no room holds (a hand-edited save, say) is far away from everything, never
// everywhere at once, and a NaN position is nowhere.
TEST_F(Collision, FarAndNonFiniteCoordinatesMeetNothingHere) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto* near = sim.create<Wall>(0, 0);
    auto* m = sim.create<Mover>(0, 0);
    // Shows that the wall is found at all; without this the misses below would prove nothing.
    ASSERT_TRUE(m->place_meeting<Wall>(0, 0));
    const double far[] = {3e9, -3e9, 1e308, -1e308, inf, -inf, nan};
    for (const double v : far) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(m->place_meeting<Wall>(v, 0));
        EXPECT_FALSE(m->place_meeting<Wall>(0, v));
        EXPECT_EQ(eng::collision_point(v, v, Wall::number, true, false), nullptr);
        EXPECT_EQ(eng::collision_rectangle(v, v, v, v, Wall::number, true, false), nullptr);
        // a wall sent there leaves the room's terrain grid whole
        near->x = v;
        near->y = v;
        sim.world().refresh_terrain(*near);
        EXPECT_FALSE(m->place_meeting<Wall>(0, 0));
        // A mover here covers 1000..1015 by 480..511, the far corner of the room, and would hit a
        // wall wrongly filed in the last cells of the grid.
        EXPECT_FALSE(m->place_meeting<Wall>(1000, 480));
        // The wall goes home and is filed again, because the next round starts by querying around
        // it there.
        near->x = near->y = 0;
        sim.world().refresh_terrain(*near);
        EXPECT_TRUE(m->place_meeting<Wall>(0, 0));
    }
    EXPECT_TRUE(m->bbox_at(nan, 0).empty());
}

} // namespace
