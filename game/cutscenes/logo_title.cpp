/*
 * Shows two timed screens, each run by its own frame count: the logo counts down in Step, the
 * title counts up in Draw, and both counts stand still without the focus. Create sets the count,
 * starts the sound and clears pressed. The count or the jump verb then makes a fade object, and
 * pressed keeps the jump verb from making another. No pointer links screen and fade: Step looks
 * the fade up and removes the screen once fade_begin is set, which happens at full darkness.
 */
#include "game/cutscenes/logo_title.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

// Sprites of the title sequence; its last two pictures come by language.
struct TitlePictures {
    int lang, c, d;
};
// Languages missing here (0, 1, 5 and 6) keep the English pictures that the title's Create sets
// first.
constexpr TitlePictures title_pictures[] = {{2, 459, 191}, {3, 469, 524}, {4, 500, 344}};

} // namespace

void cs_vusk_logo::create() {
    duration = 577;
    eng::audio_play_sound(snd_logo_jingle, 1, false);
    pressed = false;
}

void cs_vusk_logo::step() {
    const bool focus = eng::window_has_focus();
    if (focus) {
        image_speed = 1;
        eng::audio_resume_all();
    } else {
        image_speed = 0;
        eng::audio_pause_all();
    }
    // The test for 0 holds the count there, so it cannot run past the value that the time-out
    // waits for.
    if (focus && !eng::eq(duration, 0)) duration -= 1;
    if (!pressed && global().key_jump) {
        pressed = true;
        eng::audio_stop_sound(snd_logo_jingle);
        eng::instance_create_depth<obj_fade_bootup>(x, y, -1000);
    }
    // at the time-out the jingle plays out under the fade
    if (eng::eq(duration, 0) && !pressed) {
        pressed = true;
        eng::instance_create_depth<obj_fade_bootup>(x, y, -1000);
    }
    // Also finds a fade made a few lines above. The boot fade makes the title before it sets
    // fade_begin, so the logo goes only when its successor exists.
    if (const obj_fade_bootup* f = eng::first<obj_fade_bootup>()) {
        pressed = true;
        if (f->fade_begin) instance_destroy();
    }
}

void cs_opening_title::create() {
    Globals& g = global();
    g.anim_opening_c = spr_title_c_en;
    g.anim_opening_d = spr_title_d_en;
    for (const TitlePictures& p : title_pictures)
        if (eng::eq(g.lang, p.lang)) {
            g.anim_opening_c = p.c;
            g.anim_opening_d = p.d;
        }
    // Draw adds one before it looks for a cue, so the first focused Draw already reaches cue 1.
    duration = 0;
    eng::audio_play_sound(snd_title_music, 1, false);
    pressed = false;
}

// Regaining the focus leaves the animation stopped: nothing sets image_speed back.
void cs_opening_title::step() {
    if (eng::window_has_focus()) {
        eng::audio_resume_all();
    } else {
        eng::audio_pause_all();
        image_speed = 0;
    }
    if (!pressed && global().key_jump) {
        pressed = true;
        eng::audio_stop_sound(snd_title_music);
        eng::instance_create_depth<obj_fade_opening>(x, y, -200);
    }
    if (const obj_fade_opening* f = eng::first<obj_fade_opening>()) {
        pressed = true;
        if (f->fade_begin) instance_destroy();
    }
    if (eng::room() == rooms::main_menu) instance_destroy();
}

// A cue's picture shows from the next Draw on, since this Draw has already drawn.
void cs_opening_title::draw() {
    if (sprite_index >= 0) eng::draw_sprite(sprite_index, image_index, x, y);
    if (eng::window_has_focus() && !eng::eq(duration, 3486)) duration += 1;
    const Globals& g = global();
    // The switch needs an int; the test after it lets only whole counts through.
    const int t = static_cast<int>(eng::round(duration));
    if (!eng::eq(duration, t)) return;
    switch (t) {
    case 1:
        sprite_index = spr_title_open;
        break;
    case 140:
        eng::instance_create_depth<obj_fade_cs>(x, y, -200);
        break;
    case 160:
        sprite_index = spr_title_island;
        break;
    case 180:
        sprite_index = spr_title_hero;
        break;
    case 250:
        // The animation is held from here on: the pictures set at 300 and 650 each stay on their
        // frame 0.
        image_index = 19;
        image_speed = 0;
        break;
    case 290:
        eng::instance_create_depth<obj_fade_cs2>(x, y, -200);
        break;
    case 300:
        sprite_index = static_cast<int>(g.anim_opening_c);
        image_index = 0;
        break;
    case 640:
        eng::instance_create_depth<obj_fade_cs3>(x, y, -200);
        break;
    case 650:
        sprite_index = static_cast<int>(g.anim_opening_d);
        image_index = 0;
        break;
    // pressed is not set here; the next Step finds this fade and sets it. The music plays on, as
    // only a skip stops it.
    case 960:
        eng::instance_create_depth<obj_fade_opening>(x, y, -200);
        break;
    default:
        break;
    }
}

void cs_opening_title::key_press(int key) {
    if (key == 'R') eng::game_restart();
}

} // namespace game
