/*
 * Creates objects of the loaded package by name or number and lays them over one another by their
 * mask boxes.
 */
#include "tests/support/package_test.hpp"

#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/objects.hpp"

namespace support {

PackageTest::PackageTest(double depth) : depth_(depth) {
    eng::log_set_quiet(true);
    EXPECT_TRUE(sim.data_faults().empty());
}

int PackageTest::number(std::string_view name) const {
    const int n = game::object_number(name);
    EXPECT_GE(n, 0) << name;
    return n;
}

eng::Instance* PackageTest::make(std::string_view name, double x, double y, double depth) {
    return make(number(name), x, y, depth);
}

eng::Instance* PackageTest::make(int object, double x, double y, double depth) {
    return sim.world().create(object, x, y, depth);
}

// The origin may lie off the box's centre, so that offset is taken out: x 4 with its own centre at
// 8 and a target centre of 50 gives 50 - 4 = 46.
void PackageTest::centre_on(eng::Instance& i, const eng::Instance& at) {
    const auto mid = [](int a, int b) { return (a + b) / 2.0; };
    const eng::BBox b = at.bbox();
    const eng::BBox own = i.bbox();
    i.x = mid(b.left, b.right) - (mid(own.left, own.right) - i.x);
    i.y = mid(b.top, b.bottom) - (mid(own.top, own.bottom) - i.y);
}

void PackageTest::put(StillHero& h, double x, double y) {
    h.x = x;
    h.y = y;
    // The contact box is an instance of its own and would stay behind if only the hero moved.
    sim.world().for_each(game::obj_player_mask::number, [&](eng::Instance& m) {
        m.x = x;
        m.y = y;
    });
}

eng::Instance* PackageTest::strike(const eng::Instance& at) {
    g.attack = true; // the swing is on: the sword box stays while it lasts
    // The position 0, 0 is provisional: centre_on needs an existing box to measure before it can
    // place it.
    eng::Instance* s = make(game::obj_player_attack::number, 0, 0, -200);
    EXPECT_FALSE(s->bbox().empty()) << "the sword box needs a mask";
    centre_on(*s, at);
    EXPECT_TRUE(at.place_meeting(at.x, at.y, game::obj_player_attack::number));
    return s;
}

} // namespace support
