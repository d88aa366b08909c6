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

// The screen's layout, from the view's reference corner: the box, the row through its middle,
// the figure in it, the question in the part left of the figure and the countdown in the part
// right of it, each in the middle of its part.
struct Part {
    double left, right;
    double middle() const { return (left + right) / 2; }
};
constexpr double box_left = 100, box_top = 80, box_right = 270, box_bottom = 150;
constexpr double row_y = (box_top + box_bottom) / 2;
constexpr double figure_x = 220, figure_half = 12; // the figure's ink, about its origin
constexpr double pad = 8, gap = 6;
constexpr Part question_part{box_left + pad, figure_x - figure_half - gap};
constexpr Part digit_part{figure_x + figure_half, box_right - pad};
// The clock's bar under the digit: as wide as a digit when the second starts.
constexpr double bar_width = 14, bar_below = 10;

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

    // The question in the middle of its part (a question too long for it widens the box to
    // the left), the countdown in the middle of its own; the alignment after them is the one
    // found, but for Russian, which leaves the middle one as it always has.
    const double vx = g.view_center_x, vy = g.view_center_y;
    const std::string question = eng::string_hash_to_newline(g.txt_game_over);
    {
        const OwnTextState state(static_cast<int>(g.font), eng::fa_center, eng::fa_middle);
        const double width = eng::string_width(question);
        const double left = std::min(box_left, question_part.right - width - pad);
        const Part part{left + pad, question_part.right};
        draw_message_box(vx + left, vy + box_top, vx + box_right, vy + box_bottom);
        eng::draw_text(vx + part.middle(), vy + row_y, question);
        eng::draw_sprite(sprite_index, 1, vx + figure_x, vy + row_y);
        eng::draw_text(vx + digit_part.middle(), vy + row_y,
                       eng::string_hash_to_newline(eng::to_string(countdown)));
    }
    if (eng::eq(g.lang, 6)) eng::draw_set_valign(eng::fa_middle);

    // every press counts, also after the first: it restarts the delay and plays the sound again
    if (g.key_jump) {
        alarm[0] = 10;
        attack = true;
        if (pose) eng::draw_sprite(pose->pressed, 1, vx + figure_x, vy + row_y);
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

// Each second of the countdown: a bar under the digit that runs out with the second, so the
// digit itself stays whole and bright.
void obj_goclock::draw() {
    a += 0.03;
    if (!eng::eq(clock, 0)) clock -= 1;
    if (eng::eq(clock, 0)) instance_destroy(); // the bar is still drawn this frame
    const Globals& g = global();
    const double half = bar_width * clock / 60 / 2;
    const double cx = g.view_center_x + digit_part.middle();
    const double top = g.view_center_y + row_y + bar_below;
    eng::draw_set_colour(eng::c_white);
    if (half > 0) eng::draw_rectangle(cx - half, top, cx + half - 1, top + 1, false);
}

} // namespace game
