#include "game/common/intro_ending.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/display.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/settings_keys.hpp"
#include "game/common/subtitles.hpp"
#include "game/common/verbs.hpp"
#include "game/common/voices.hpp"

namespace game {

namespace {

// The focus pause of the intro and the ending, on every frame of its state.
void hold_without_focus(eng::Instance& self) {
    if (eng::window_has_focus()) {
        self.image_speed = 1;
        eng::audio_resume_all();
    } else {
        self.image_speed = 0;
        eng::audio_pause_all();
    }
}

} // namespace

void cs_intro::create() {
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(input_controller_object::number);
    eng::instance_activate_object(cs_intro_bg::number);
    eng::instance_activate_object(obj_controller::number);
    // the intro fade is still running the Draw that made this intro
    eng::instance_activate_object(obj_fade_intro::number);
    Globals& g = global();
    eng::instance_create_depth<obj_subtitles>(g.widescreen == true ? x + 22 : x, y, -1000);
    eng::audio_stop_all();
    play_voice(g.csa_intro, 10);
    pressed = false;
    g.play_intro = false;
    g.first_run = false;
    // the next new game applies the new-game values afresh
    eng::for_each<obj_controller>([](obj_controller& c) { c.new_variable_set = false; });
}

void cs_intro::step() {
    Globals& g = global();
    hold_without_focus(*this);
    if (!pressed && g.key_jump) {
        pressed = true;
        stop_voice(g.csa_intro);
        g.room_destination = rooms::main_menu;
        eng::instance_create_depth<obj_fade>(x, y, -1000);
    }
    if (const obj_fade* f = eng::first<obj_fade>()) {
        pressed = true;
        if (f->fade_begin) instance_destroy();
    }
}

// Neither the voice nor room_destination is touched here; the fade stops all sound at its end.
void cs_intro::animation_end() {
    eng::instance_create_depth<obj_fade>(x, y, -1000);
    pressed = true;
    instance_destroy();
}

void cs_intro_bg::create() {
    duration = 0;
}

void cs_intro_bg::step() {
    image_speed = 0;
    if (eng::window_has_focus() && !eng::eq(duration, 3486)) duration += 1;
    if (eng::instance_exists<cs_intro>()) {
        struct Cue {
            int at;
            int picture; // -1: the background goes
        };
        // clang-format off
        constexpr Cue timeline[] = {
            {1, 0}, {210, 1}, {462, 0}, {606, 2}, {1086, 1}, {1248, 2}, {1470, 0}, {1614, 2},
            {1836, 0}, {2106, -1},
        };
        // clang-format on
        for (const Cue& c : timeline) {
            if (!eng::eq(duration, c.at)) continue;
            if (c.picture < 0)
                instance_destroy();
            else
                image_index = c.picture;
        }
    } else {
        instance_destroy();
    }
}

void apply_ending_unlocks() {
    Globals& g = global();
    if (eng::eq(g.game_beaten, 0)) g.hero_mode_unlocked = true;
    if (g.hero_mode == true) {
        g.extras_unlocked = true;
        if (!eng::eq(g.game_beaten, 5) && !eng::eq(g.game_beaten, 4) && !eng::eq(g.game_beaten, 3))
            g.game_beaten = 2;
    }
    if (eng::eq(g.character, 2)) {
        if (!eng::eq(g.game_beaten, 5)) g.game_beaten = 4;
        g.cheats_unlocked = true;
    }
}

void cs_ending::create() {
    Globals& g = global();
    eng::room_goto(rooms::credits);
    eng::instance_destroy(obj_controller::number);
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(obj_controls::number);
    eng::instance_activate_object(input_controller_object::number);
    // The ending makes no subtitle object of its own; this one, made after the freeze, is kept
    // through the change to the credits room and goes by the usual rules.
    eng::instance_create_depth<obj_subtitles>(x, y, -1000)->persistent = true;
    eng::audio_stop_all();
    play_voice(g.csa_ending, 10);
    apply_ending_unlocks();
    // stored at once: skipping the ending never loses an unlock
    eng::ini_open(settings::file_name);
    settings::write(settings::hmode, g.hero_mode_unlocked);
    settings::write(settings::unlocked, g.extras_unlocked);
    settings::write(settings::cheats_u, g.cheats_unlocked);
    settings::write(settings::gbeat, g.game_beaten);
    eng::ini_close();
    pressed = false;
}

void cs_ending::step() {
    hold_without_focus(*this);
    if (!pressed && global().key_jump) {
        pressed = true;
        stop_voice(global().csa_ending);
        eng::instance_create_depth<obj_fade_ending>(x, y, -1000);
        instance_destroy();
    }
}

void cs_ending::animation_end() {
    stop_voice(global().csa_ending);
    pressed = true;
    eng::instance_create_depth<obj_fade_ending>(x, y, -1000);
    instance_destroy();
}

void cs_ending_bg::step() {
    if (!eng::instance_exists<cs_ending>()) instance_destroy();
}

} // namespace game
