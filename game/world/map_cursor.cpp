#include "game/common/map_cursor.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/faces.hpp"
#include "game/common/fade.hpp"
#include "game/common/fonts.hpp"
#include "game/common/menus.hpp"
#include "game/common/music.hpp"
#include "game/common/terrain.hpp"
#include "game/common/verbs.hpp"
#include "game/common/worldnames.hpp"
#include "game/globals.hpp"
#include "game/world/textures.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

// The label under the cursor: tested in this order, the last that overlaps wins.
struct Label {
    int object;
    std::string Globals::*text; // nullptr: no label
};
constexpr Label labels[] = {
    {obj_face_emberwick::number, &Globals::txt_emberwick},
    {obj_face_ashmere::number, &Globals::txt_ashmere},
    {obj_face_fortress_dolvane::number, &Globals::txt_fdolv},
    {obj_face_morvaks_lair::number, &Globals::txt_morvaks_lair},
    {obj_face_quolmar::number, &Globals::txt_quolmar},
    {obj_face_dashvel::number, &Globals::txt_dashvel},
    {obj_face_quibbard_bazaar::number, &Globals::txt_qbzr},
    {obj_face_lonmere::number, &Globals::txt_lmere},
    {obj_face_ostrel::number, &Globals::txt_ostrel},
    {obj_face_brassgar::number, &Globals::txt_brassgar},
    {obj_face_presklin::number, &Globals::txt_presklin},
    {obj_face_wexmoor_caves::number, &Globals::txt_wexmoor_caves},
    {obj_face_wrenscar::number, &Globals::txt_wscar},
    {obj_face_quillmere_falls::number, &Globals::txt_qfish_falls},
    {obj_face_caldry_lighthouse::number, &Globals::txt_caldry_lhouse},
    {obj_map_blank::number, nullptr},
};

// The free whole pixels, up to `want`, before the cursor's box would touch a border.
int free_steps(const eng::Instance& self, double px, double py, double dx, double dy, int want) {
    int k = 0;
    while (k < want && !self.place_meeting<obj_map_border>(px + dx * (k + 1), py + dy * (k + 1)))
        ++k;
    return k;
}

} // namespace

void obj_glimstar_cursor::create() {
    par_moveable::create();
    eng::instance_activate_object(input_controller_object::number);
    music_playing_gain(1, 0);
    sub_text = "";
    moving = false;
    cursor_move = true;
    hortmove = false;
    vertmove = false;
    scr_textures_flush();
}

void obj_glimstar_cursor::step() {
    Globals& g = global();
    if (cursor_move) {
        // a later key wins on its axis: left over right, down over up
        if (g.key_right) {
            hspd = 2;
            hortmove = true;
            moving = true;
        }
        if (g.key_left) {
            hspd = -2;
            hortmove = true;
            moving = true;
        }
        if (g.key_up) {
            vspd = -3;
            vertmove = true;
            moving = true;
        }
        if (g.key_down) {
            vspd = 3;
            vertmove = true;
            moving = true;
        }
    }
    if (place_meeting<obj_map_border>(x, y)) hspd = vspd = 0;
    if (!moving) hspd = vspd = 0;
    if (!vertmove) vspd = 0;
    if (!hortmove) hspd = 0;
    vertmove = hortmove = moving = false;
    if (!eng::instance_exists<par_cutscene>() && !eng::instance_exists<obj_fade>() &&
        !eng::instance_exists<par_main_menu>() && !eng::instance_exists<obj_main_menu>() &&
        g.key_menu) {
        eng::instance_create_depth(g.view_center_x + 192, g.view_center_y, -10,
                                   obj_main_menu::number);
        g.main_menu_open = true;
        g.mm_closed = false;
        g.next_menu = false;
        g.menu_back = false;
    }
    if (eng::instance_exists<obj_fade>()) cursor_move = false;
}

// The move is cut short at the border's edge, so no key can take the cursor into a border (where
// its speeds would stay 0 for good); the rest of the move is the mover's.
void obj_glimstar_cursor::end_step() {
    const double sx = eng::round(hspd), sy = eng::round(vspd);
    const int nx = free_steps(*this, x, y, eng::sign(sx), 0.0, static_cast<int>(std::fabs(sx)));
    hspd = eng::sign(sx) * nx;
    const int ny =
        free_steps(*this, x + hspd, y, 0, eng::sign(sy), static_cast<int>(std::fabs(sy)));
    vspd = eng::sign(sy) * ny;
    par_moveable::end_step();
}

void obj_glimstar_cursor::draw_gui() {
    Globals& g = global();
    scr_worldname_sub();
    eng::draw_set_font(static_cast<int>(g.txt_font));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    double gx = 192, gy = 180, w = 360;
    if (g.camera_changed == true) {
        gx = 160;
        gy = 150;
        w = 310;
    } else if (g.widescreen_on) {
        gx = 214;
    }
    draw_text_outlined(gx, gy, 0, 16777215, sub_text, 30, w);
    // chosen now, shown from the next frame
    for (const Label& l : labels)
        if (place_meeting(x, y, l.object)) sub_text = l.text ? g.*l.text : std::string();
}

} // namespace game
