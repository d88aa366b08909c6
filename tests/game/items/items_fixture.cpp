/*
 * Builds the item tests' rooms as room-file text and steps the game through them, one frame with
 * its keys per call. The helpers share the simulated game and its globals g; room() comes before
 * anything is placed, and hero() runs a frame of its own.
 */
#include "tests/game/items/items_fixture.hpp"

#include "game/common/terrain.hpp"

#include <sstream>

namespace itemtest {

ItemTest::ItemTest() {
    eng::log_set_quiet(true);
    EXPECT_TRUE(sim.data_faults().empty());
    sim.runner().gfx.draw_log.enabled = true;
    sim.object<Maker>("test_maker");
}

void ItemTest::make_in_next_step(int obj, double x, double y, double depth) {
    auto* m = sim.create<Maker>(0, 0, 0);
    // The Maker destroys itself in its first Step, so obj is made once; until then made keeps its
    // old value.
    m->on_step = [this, obj, x, y, depth](Maker& self) {
        made = sim.world().create(obj, x, y, depth)->id;
        self.instance_destroy();
    };
}

void ItemTest::room(int w, int h, const std::string& lines, bool floor) {
    std::ostringstream text;
    text << "room 900 item_test\nsize " << w << ' ' << h
         << "\nbackground 0x336699\nview 0 384 240 at=0,0\n";
    if (floor) text << shape(game::obj_solid::number, 0, floor_top, w, 16);
    text << lines;
    sim.room_text(text.str());
}

std::string ItemTest::shape(int kind, int x, int y, int w, int h) {
    std::ostringstream line;
    // A shape is 16 pixels square at scale 1, so a floor 640 wide gets xscale 40.
    line << "instance " << kind << ' ' << x << ' ' << y << " xscale=" << w / 16.0
         << " yscale=" << h / 16.0 << '\n';
    return line.str();
}

game::obj_controller* ItemTest::controller() {
    return sim.create<game::obj_controller>(16, 16);
}

game::obj_player* ItemTest::hero(double x) {
    auto* h = sim.create<game::obj_player>(x, hero_y, -400);
    frame();
    return h;
}

void ItemTest::frame(bool strike, bool jump) {
    // Both keys are overwritten on each call, so a test that sets g.key_attack itself loses it;
    // the press has to be passed in.
    g.key_attack = strike;
    g.key_jump = jump;
    sim.run(1);
    g.key_attack = false;
    g.key_jump = false;
}

std::vector<eng::DrawCall> ItemTest::calls_of(int id) {
    std::vector<eng::DrawCall> out;
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        if (c.instance == id) out.push_back(c);
    return out;
}

double ItemTest::priority_of(int sound) {
    double p = -1;
    for (const auto& v : sim.runner().audio.voices())
        if (v.sound == sound) p = v.priority;
    return p;
}

} // namespace itemtest
