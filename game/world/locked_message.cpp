#include "game/common/locked_message.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/fonts.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

namespace game {

void freeze_for_message() {
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(input_controller_object::number);
    eng::instance_activate_object(obj_dark_room::number);
}

void close_message_on_jump(eng::Instance& box) {
    if (global().key_jump) {
        eng::instance_activate_all();
        box.instance_destroy();
    }
}

void obj_locked_message::create() {
    freeze_for_message();
}

// A notice in the menus' font; the drawing state after it is the one the box always left: the
// menus' font, left aligned, the middle alignment in Russian.
void obj_locked_message::draw() {
    const Globals& g = global();
    const double vx = g.view_center_x, vy = g.view_center_y;
    draw_notice(vx + 100, vy + 80, vx + 270, vy + 150, static_cast<int>(g.font),
                eng::string_hash_to_newline(g.txt_locked));
    eng::draw_set_halign(eng::fa_left);
    if (eng::eq(g.lang, 6)) eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_font(static_cast<int>(g.font));
    close_message_on_jump(*this);
}

} // namespace game
