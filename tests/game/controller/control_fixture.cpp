#include "tests/game/controller/control_fixture.hpp"

#include "engine/audio/sound_table.hpp"
#include "game/common/leave_room.hpp"

namespace control_test {

void Hero::outside_room() {
    if (leaves_by_script) game::scr_oob_fix();
}

std::string room_text(int number, int w, int h, double view_x, double view_y) {
    // The view position is cut to whole pixels, so 10.7 becomes 10.
    return "room " + std::to_string(number) + " test_room_" + std::to_string(number) + "\nsize " +
           std::to_string(w) + " " + std::to_string(h) +
           "\nview 0 384 240 at=" + std::to_string(static_cast<int>(view_x)) + "," +
           std::to_string(static_cast<int>(view_y)) + "\n";
}

ControlSim::ControlSim() {
    object<Hero>("obj_player", {.parent = 588, .depth = -400});
    object<Prop>("test_prop");
    runner().gfx.draw_log.enabled = true;
}

game::obj_controller* ControlSim::play_room(double view_x, double view_y) {
    add_room(control_test::room_text(4, 704, 432));
    add_room(control_test::room_text(7));
    // The member room_text hides the free function of that name, so the inner call needs its
    // namespace.
    room_text(control_test::room_text(6, 640, 240, view_x, view_y));
    controller_ = create<game::obj_controller>(16, 16);
    return controller_;
}

Hero* ControlSim::hero(double x, double y) {
    return create<Hero>(x, y, -400);
}

Prop* ControlSim::prop(double x, double y, double depth) {
    return create<Prop>(x, y, depth);
}

void ControlSim::add_sound(int n) {
    add_tone(n, 0.5);
}

int ControlSim::loop_sound(int n) {
    // The sound must be in the table before it is played.
    add_sound(n);
    return eng::audio_play_sound(n, 1, true);
}

std::vector<eng::DrawCall> ControlSim::calls_of(int instance_id) {
    std::vector<eng::DrawCall> out;
    for (const eng::DrawCall& c : runner().gfx.draw_log.calls)
        if (c.instance == instance_id) out.push_back(c);
    return out;
}

} // namespace control_test
