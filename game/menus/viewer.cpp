#include "game/menus/viewer.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/text.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/player.hpp"
#include "game/common/scene_table.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"

namespace game {

namespace {

constexpr int credits_entry = 2;
constexpr int credits_number = 5; // what the list keeps for the credits; never created

// Lines that slide in from above the view are not out of it yet: the viewer is opened at the
// view's top edge in a playing room, where the menus' rule would take them in their first frame.
bool leaves_view(const eng::Instance& i) {
    const Globals& g = global();
    return !g.first_run && !g.main_menu_open && !eng::gt(i.vspeed, 0);
}

} // namespace

// ---- the list's entries ------------------------------------------------------------------------

// The scene table's order with the credits after the intro and the ending.
const std::array<int, viewer_entries>& viewer_list() {
    static const std::array<int, viewer_entries> list = [] {
        std::array<int, viewer_entries> out{};
        const std::span<const Scene> table = scenes();
        std::size_t i = 0;
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (i == credits_entry) out[i++] = credits_number;
            out[i++] = table[row].number;
        }
        return out;
    }();
    return list;
}

std::string_view viewer_title(int index) {
    if (index == credits_entry) return "Credits";
    const int row = index < credits_entry ? index : index - 1;
    if (row < 0 || row >= scene_count) return {};
    return scenes()[static_cast<std::size_t>(row)].title;
}

// The route the ending takes to the credits, without its unlocks: the sound stops, and the ending
// fade, kept through the change to the credits room, puts up the pieces there at full darkness.
// The controller stays (a new one would load the slot again, dropping the game in play), and the
// way back is a door's: this room, the hero where he stands, his facing.
void start_viewer_credits() {
    Globals& g = global();
    g.room_destination = eng::room();
    if (const eng::Instance* hero = eng::first<obj_player>()) {
        g.player_spawn_x = hero->x;
        g.player_spawn_y = hero->y;
    }
    g.fade_flipped = g.flipped;
    g.credits_replay = true;
    eng::room_goto(rooms::credits);
    eng::audio_stop_all();
    auto* fade =
        eng::instance_create_depth<obj_fade_ending>(g.view_center_x, g.view_center_y, -1000);
    fade->persistent = true;
}

// ---- the container -----------------------------------------------------------------------------

// Flags left by an earlier menu would send the new viewer away at once: it starts without them.
void cs_viewer::create() {
    Globals& g = global();
    g.menu_back = false;
    g.next_menu = false;
    eng::instance_create_depth<cs_select>(x - 40, y - 90, -300);
    eng::instance_create_depth<obj_mm_back>(x - 40, y - 40, -300);
    eng::instance_create_depth<cs_viewer_select>(x - 40, y - 90, -300);
    vspeed = 5;
    alarm[0] = 40;
}

void cs_viewer::alarm_event(int n) {
    if (n != 0) return;
    global().menu_control = true;
    vspeed = 0;
}

// While menu_back holds, the alarm is re-armed every Step and the container keeps rising.
void cs_viewer::step() {
    Globals& g = global();
    if (g.menu_back) {
        g.menu_control = false;
        vspeed = -5;
        alarm[0] = 60;
    }
}

void cs_viewer::outside_view(int view) {
    if (view == 0 && leaves_view(*this)) instance_destroy();
}

// ---- the list ----------------------------------------------------------------------------------

void cs_select::create() {
    color = 0;
    title_color = 128;
    select_color = 65535;
    vspeed = 5;
    alarm[0] = 40;
    alarm[1] = 0; // not running
    triggered = false;
    list = viewer_list();
    a = 0;
}

void cs_select::alarm_event(int n) {
    if (n == 0) vspeed = 0;
    if (n == 1) triggered = false;
}

bool cs_select::selected() const {
    return menu_meeting(*this, x, y, obj_mm_select::number);
}

void cs_select::step() {
    Globals& g = global();
    if (eng::eq(vspeed, 0)) {
        // The menu verb's default keys, read from the devices: the list's own back.
        if (eng::keyboard_check_pressed(67) ||
            eng::gamepad_button_check_pressed(0, eng::gp_face4)) {
            vspeed = -5;
            alarm[0] = 60;
        }
        if (selected()) {
            color = select_color;
            // held flags: one entry a Step, and left and right together cancel
            if (g.key_left && --a < 0) a = viewer_entries - 1;
            if (g.key_right && ++a > viewer_entries - 1) a = 0;
            if (g.key_jump && !triggered) {
                // The scene's Create freezes the world inside this call; the rest of the Step runs.
                const int obj = list[static_cast<std::size_t>(a)];
                if (obj == credits_number)
                    start_viewer_credits();
                else
                    eng::instance_create_depth(g.view_center_x, g.view_center_y, -10, obj);
                triggered = true;
                alarm[1] = 60;
            }
        } else {
            color = title_color;
        }
    }
    if (g.menu_back) {
        vspeed = -5;
        alarm[0] = 60;
    }
    cs_text = std::string(viewer_title(static_cast<int>(a)));
}

void cs_select::outside_view(int view) {
    if (view == 0 && leaves_view(*this)) instance_destroy();
}

// Neither font nor alignment is set: the title takes the ones the last drawer left.
void cs_select::draw() {
    color = selected() ? select_color : title_color;
    const int c = color;
    eng::draw_text_color(x, y, eng::string_hash_to_newline(cs_text), c, c, c, c, 1);
}

// ---- the viewer's selector ---------------------------------------------------------------------

void cs_viewer_select::step() {
    Globals& g = global();
    let_go();
    const bool resting = eng::eq(vspeed, 0);
    if (resting) report_row();
    bool moved = false;
    if (resting && g.menu_control && !pressed) {
        const eng::Instance* back = eng::world().first(obj_mm_back::number);
        const eng::Instance* list = eng::world().first(cs_select::number);
        if (g.menu_key_down && back && back->y > y) {
            y = back->y;
            moved = true;
        } else if (g.menu_key_up && list && list->y < y) {
            y = list->y;
            moved = true;
        }
        if (moved) pressed = true;
    }
    moving = moved;
    if (g.next_menu) instance_destroy();
    if (g.menu_back) instance_destroy();
    if (eng::instance_exists<obj_fade>()) {
        g.menu_control = false;
        instance_destroy();
    }
}

void cs_viewer_select::outside_view(int view) {
    if (view == 0 && leaves_view(*this)) instance_destroy();
}

} // namespace game
