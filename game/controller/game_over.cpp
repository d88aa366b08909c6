#include "game/controller/game_over.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/controller.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/fade.hpp"
#include "game/common/fonts.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

// The character's poses by `character` 0 hero, 1 princess, 2 king.
struct Pose {
    int waiting, pressed, continuing;
};
constexpr Pose poses[] = {{spr_char0_stand, spr_char0_continue, spr_char0_attack},
                          {spr_char1_stand, spr_char1_continue, spr_char1_attack},
                          {spr_char2_stand, spr_char2_continue, spr_char2_continue}};

const Pose* pose_of(double character) {
    for (int c = 0; c < 3; ++c)
        if (eng::eq(character, c)) return &poses[c];
    return nullptr;
}

// The countdown digit's spot, an offset from the view's reference corner.
double digit_x() {
    return eng::eq(global().lang, 6) ? 250 : 260;
}
constexpr double digit_y = 115;

// The return to the world map of the screen: a fade of its own, then the map's values.
void screen_returns_to_map(const eng::Instance& screen) {
    eng::instance_create_depth<obj_fade>(screen.x, screen.y, -100);
    return_to_map_values();
}

} // namespace

void return_to_map_values() {
    Globals& g = global();
    g.room_destination = 4;
    g.cursor_spawn_x = g.last_area_x;
    g.cursor_spawn_y = g.last_area_y;
    g.game_over = false;
    g.health_amt = g.max_health;
    g.continues = 3;
    g.dashvel_trap_active = true;
    g.scripted_cs_trigger = false;
    g.morvak_sp_fix = false;
}

// ---- obj_game_over -------------------------------------------------------------------------

void obj_game_over::create() {
    // the room stands still; the controller, the verbs and the darkness go on
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(obj_controller::number);
    eng::instance_activate_object(input_controller_object::number);
    eng::instance_activate_object(obj_dark_room::number);
    countdown = 5;
    attack = false;
    goClock = 360;
}

void obj_game_over::alarm_event(int n) {
    if (n != 0) return;
    Globals& g = global();
    eng::instance_create_depth<obj_fade>(x, y, -100);
    g.game_over = false;
    g.health_amt = g.max_health;
    instance_destroy();
}

// Destroying itself never ends this event: the steps after a destroy still run in the frame.
void obj_game_over::draw() {
    Globals& g = global();
    if (eng::instance_exists<obj_fade>()) instance_destroy();
    // No continue left: drawn invisibly from here on (the alpha is never set back by this
    // screen), and the map is entered at once.
    if (g.remastered == false && eng::eq(g.continues, 0)) {
        eng::draw_set_alpha(0);
        screen_returns_to_map(*this);
        instance_destroy();
    }
    const Pose* pose = pose_of(g.character);
    if (pose) sprite_index = attack ? pose->continuing : pose->waiting;

    constexpr double marks[] = {360, 300, 240, 180, 120, 60};
    for (int k = 0; k < 6; ++k) {
        if (!eng::eq(goClock, marks[k])) continue;
        countdown = 5 - k;
        eng::instance_create_depth<obj_goclock>(g.view_center_x + 245, g.view_center_y + 105,
                                                -2000);
    }

    const double vx = g.view_center_x, vy = g.view_center_y;
    draw_message_box(vx + 100, vy + 80, vx + 270, vy + 150);
    eng::draw_set_font(static_cast<int>(g.font));
    eng::draw_set_halign(eng::fa_left);
    const bool russian = eng::eq(g.lang, 6);
    if (russian) eng::draw_set_valign(eng::fa_middle); // other languages keep the current one
    eng::draw_text(vx + 115, vy + 115, eng::string_hash_to_newline(g.txt_game_over));
    eng::draw_sprite(sprite_index, 1, vx + 220, vy + 115);
    eng::draw_text(vx + digit_x(), vy + digit_y,
                   eng::string_hash_to_newline(eng::to_string(countdown)));

    // every press counts, also after the first: it restarts the delay and plays the sound again
    if (g.key_jump) {
        alarm[0] = 10;
        attack = true;
        if (pose) eng::draw_sprite(pose->pressed, 1, vx + 220, vy + 115);
        eng::audio_play_sound(snd_swing, 1, false); // the continue sounds as a swing
        g.health_amt = g.max_health;
        g.room_destination = eng::room();
        g.player_spawn_x = g.checkpoint_x;
        g.player_spawn_y = g.checkpoint_y;
    }
    if (!eng::eq(goClock, 0)) goClock -= 1;
    if (eng::eq(goClock, 0) && !attack) {
        screen_returns_to_map(*this);
        instance_destroy();
    }
}

// ---- obj_goclock ---------------------------------------------------------------------------

void obj_goclock::create() {
    a = 0;
    clock = 60;
}

void obj_goclock::step() {
    const obj_game_over* screen = eng::first<obj_game_over>();
    if (!screen || screen->attack) instance_destroy();
}

void obj_goclock::draw() {
    a += 0.03;
    if (!eng::eq(clock, 0)) clock -= 1;
    if (eng::eq(clock, 0)) instance_destroy(); // the square is still drawn this frame
    // The 20-pixel square fits a narrow font: in the game's font it reaches over the whole digit
    // as the screen drew it this frame (in its font and alignment), or a sliver of the digit
    // would stay lit. Beyond the digit it is black over the screen's black box.
    double top = y, right = x + 20, bottom = y + 20;
    if (const obj_game_over* screen = eng::first<obj_game_over>()) {
        const Globals& g = global();
        const std::string digit = eng::string_hash_to_newline(eng::to_string(screen->countdown));
        const double h = eng::string_height(digit);
        const int valign = eng::draw_get_valign();
        const double digit_top = g.view_center_y + digit_y -
                                 (valign == eng::fa_middle   ? h / 2
                                  : valign == eng::fa_bottom ? h
                                                             : 0);
        top = std::min(top, digit_top);
        right = std::max(right, g.view_center_x + digit_x() + eng::string_width(digit) - 1);
        bottom = std::max(bottom, digit_top + h - 1);
    }
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(a);
    eng::draw_rectangle(x, top, right, bottom, false);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

} // namespace game
