#include "tests/game/world/world_fixture.hpp"

#include "game/hero/boxes.hpp"
#include "game/hero/player.hpp"
#include "game/hero/sword.hpp"
#include "game/objects.hpp"

namespace worldtest {

namespace {
double mid(int a, int b) {
    return (a + b) / 2.0;
}
} // namespace

WorldTest::WorldTest() {
    eng::log_set_quiet(true);
    EXPECT_TRUE(sim.data_faults().empty());
}

int WorldTest::number(std::string_view name) const {
    const int n = game::object_number(name);
    EXPECT_GE(n, 0) << name;
    return n;
}

eng::Instance* WorldTest::make(std::string_view name, double x, double y, double depth) {
    return make(number(name), x, y, depth);
}

eng::Instance* WorldTest::make(int object, double x, double y, double depth) {
    return sim.world().create(object, x, y, depth);
}

StillHero* WorldTest::hero_on(const eng::Instance& at) {
    stand_in<StillHero>(game::obj_player::number);
    const eng::BBox b = at.bbox();
    auto* h = static_cast<StillHero*>(make(game::obj_player::number, 0, 0, -400));
    // put the hero's box centre on the target's box centre
    const eng::BBox hb = h->bbox();
    h->x = mid(b.left, b.right) - (mid(hb.left, hb.right) - h->x);
    h->y = mid(b.top, b.bottom) - (mid(hb.top, hb.bottom) - h->y);
    sim.world().for_each(obj_player_mask::number, [h](eng::Instance& m) {
        m.x = h->x;
        m.y = h->y;
    });
    EXPECT_TRUE(at.place_meeting(at.x, at.y, game::obj_player::number));
    return h;
}

eng::Instance* WorldTest::strike(const eng::Instance& at) {
    g.attack = true; // the swing is on: the sword box stays while it lasts
    const eng::BBox b = at.bbox();
    eng::Instance* s = make(obj_player_attack::number, 0, 0, -200);
    const eng::BBox sb = s->bbox();
    EXPECT_FALSE(sb.empty()) << "the sword box needs a mask";
    s->x = mid(b.left, b.right) - (mid(sb.left, sb.right) - s->x);
    s->y = mid(b.top, b.bottom) - (mid(sb.top, sb.bottom) - s->y);
    EXPECT_TRUE(at.place_meeting(at.x, at.y, obj_player_attack::number));
    return s;
}

void WorldTest::press_door() {
    g.doorkey = true;
    sim.run(1);
    g.doorkey = false;
}

} // namespace worldtest
