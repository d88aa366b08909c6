/*
 * Puts a still hero over a chosen instance and holds the door key for a single frame.
 */
#include "tests/game/world/world_fixture.hpp"

#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/player.hpp"
#include "game/objects.hpp"

namespace worldtest {

StillHero* WorldTest::hero_on(const eng::Instance& at) {
    stand_in<StillHero>(game::obj_player::number);
    auto* h = static_cast<StillHero*>(make(game::obj_player::number, 0, 0, -400));
    centre_on(*h, at);
    put(*h, h->x, h->y);
    // An EXPECT, so a hero whose box misses the instance fails the test but is still returned.
    EXPECT_TRUE(at.place_meeting(at.x, at.y, game::obj_player::number));
    return h;
}

void WorldTest::press_door() {
    g.doorkey = true;
    sim.run(1);
    g.doorkey = false;
}

} // namespace worldtest
