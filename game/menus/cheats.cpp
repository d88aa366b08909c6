#include "game/menus/cheats.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/amounts.hpp"
#include "game/common/faces.hpp"
#include "game/common/fonts.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace game {

namespace {

bool verb_flag(CheatVerb v) {
    const Globals& g = global();
    switch (v) {
    case CheatVerb::up:
        return g.key_up;
    case CheatVerb::down:
        return g.key_down;
    case CheatVerb::left:
        return g.key_left;
    case CheatVerb::right:
        return g.key_right;
    case CheatVerb::attack:
        return g.key_attack;
    case CheatVerb::use:
        return g.key_use;
    }
    return false;
}

void play(int sound) {
    eng::audio_play_sound(sound, 1, false);
}

} // namespace

void obj_cheat::create() {
    h_ind = w_ind = u_ind = q_ind = 0;
    cheat_counter = 0;
}

void obj_cheat::step() {
    Globals& g = global();
    // 1. Progress: one step a frame per code; a stray verb neither advances nor cancels a code.
    for (const CheatCode& c : cheat_codes) {
        double& k = this->*c.progress;
        if (!eng::lt(k, c.steps)) continue;
        const int next = static_cast<int>(k);
        if (verb_flag(c.sequence[next])) {
            k += 1;
            if (next == 0 && eng::eq(cheat_counter, 0))
                cheat_counter = c.window; // one window for all
        }
    }
    // 2. Completion: the first complete code takes the window, so a second one in the same frame
    // finds it closed.
    for (int n = 0; n < 4; ++n) {
        const CheatCode& c = cheat_codes[n];
        double& k = this->*c.progress;
        if (!eng::eq(k, c.steps) || eng::eq(cheat_counter, 0)) continue;
        if (g.hero_mode == true) {
            play(snd_refuse);
            eng::instance_create_depth(x, y, -5000, obj_no_cheat::number);
        } else if (n == 0) {
            g.health_toggle = !g.health_toggle;
            play(g.health_toggle ? snd_cheat_on : snd_cheat_off);
        } else if (n == 1) {
            if (!g.worldunlock) {
                cheat_world();
                g.worldunlock = true;
                play(snd_cheat_on);
            }
        } else if (n == 2) {
            if (!g.allunlock) {
                cheat_items();
                g.allunlock = true;
                play(snd_cheat_on);
            }
        } else if (!g.brelvocheat) {
            g.brelvocheat = true;
            eng::instance_create_depth(x, y, -4000, obj_vurazezodedi::number);
            play(snd_cheat_on);
        } else {
            g.brelvocheat = false;
            play(snd_cheat_off);
        }
        k = 0;
        cheat_counter = 0;
    }
    // 3. Expiry.
    if (eng::eq(cheat_counter, 0)) h_ind = w_ind = u_ind = q_ind = 0;
    // 4. Countdown.
    if (!eng::eq(cheat_counter, 0)) cheat_counter -= 1;
}

// The count shows only while a code's window runs: at 0 it would be debug text on the title,
// the menus and the map.
void obj_cheat::draw_gui() {
    if (!(cheat_counter > 0)) return;
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    constexpr std::string_view label = "cheattime:";
    eng::draw_text(6, 8, label);
    // The spot at 45 fits a narrow font; the menus' font would run the count into the label.
    const double count_x = std::max(45.0, 6 + eng::string_width(label));
    eng::draw_text(count_x, 8, std::to_string(static_cast<long>(cheat_counter)));
}

// Every lockable face of the world map opens.
void cheat_world() {
    Globals& g = global();
    for (const FaceDesc& f : face_table())
        if (f.flag) g.*f.flag = true;
}

// The quest items are left alone.
void cheat_items() {
    Globals& g = global();
    g.lifeup = 3;
    g.health_cap = spr_hearts_6;
    g.health_amt = 12;
    g.max_health = 12;
    g.swordtype = 3;
    g.shieldtype = 2;
    g.lanterntype = 3;
    fill_canteen(g);
    for (const AmountCap& c : amount_caps)
        fill_amount(g, c.amount);
    g.fairy_life = g.dashvel_life = g.daughter_life = true;
}

// Everything else freezes; the verbs keep coming through the input library's object.
void obj_no_cheat::create() {
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(input_controller_object::number);
}

void obj_no_cheat::draw() {
    const Globals& g = global();
    const double vx = g.view_center_x, vy = g.view_center_y;
    draw_notice(vx + 100, vy + 80, vx + 270, vy + 150, static_cast<int>(g.font),
                "No  cheating  in\n   Hero  Mode!");
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_font(static_cast<int>(g.font));
    if (g.key_jump) {
        eng::instance_activate_all();
        if (g.main_menu_open) eng::instance_deactivate_object(obj_glimstar_cursor::number);
        instance_destroy();
    }
}

} // namespace game
