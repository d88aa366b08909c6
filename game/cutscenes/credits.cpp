#include "game/cutscenes/credits.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/display.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

constexpr double scroll_speed = -1.3;

// The closing picture by language; every other language shows the English one.
struct ClosingPicture {
    int lang, sprite;
};
constexpr ClosingPicture closing_pictures[] = {{2, 501}, {3, 472}, {4, 495}};

// Once a fade leaves the credits, no other starts.
bool leaving() {
    return eng::instance_exists<obj_fade_message>() || eng::instance_exists<obj_fade>();
}

// The way out. After an ending, the fade to its unlock message or the map. A replay from the
// viewer passes both by (the message records an ending as seen): the room-change fade takes the
// hero back to where the viewer was opened.
void leave(const eng::Instance& from, double depth) {
    Globals& g = global();
    if (g.credits_replay) {
        g.credits_replay = false;
        eng::instance_create_depth<obj_fade>(from.x, from.y, depth);
        return;
    }
    eng::instance_create_depth<obj_fade_message>(from.x, from.y, depth);
    g.first_run_trigger = true;
}

} // namespace

void credits_piece::create() {
    credit_timer = 100;
}

// Counts with or without the focus.
void credits_piece::count_delay() {
    if (!eng::instance_exists<obj_fade_ending>() && !eng::eq(credit_timer, 0)) credit_timer -= 1;
}

void credits_piece::step() {
    count_delay();
    if (eng::window_has_focus()) {
        if (eng::eq(credit_timer, 0)) vspeed = scroll_speed;
        eng::audio_resume_all();
    } else {
        vspeed = 0;
        eng::audio_pause_all();
    }
    if (const cs_credits_3* last = eng::first<cs_credits_3>(); last && eng::eq(last->end_timer, 0))
        instance_destroy();
}

void cs_credits_0::create() {
    credits_piece::create();
    eng::audio_stop_all();
    eng::audio_play_sound(snd_credits_music, 10, false);
}

void cs_credits_3::create() {
    credits_piece::create();
    end_timer = 4462;
    fade_timer = 300;
    eng::instance_activate_object(input_controller_object::number);
}

void cs_credits_3::step() {
    Globals& g = global();
    count_delay();
    if (eng::window_has_focus()) {
        if (!eng::eq(end_timer, 0)) {
            if (eng::eq(credit_timer, 0)) vspeed = scroll_speed;
        } else {
            vspeed = 0;
            if (!eng::eq(fade_timer, 0)) fade_timer -= 1;
        }
        if (!eng::eq(end_timer, 0)) end_timer -= 1;
        eng::audio_resume_all();
    } else {
        vspeed = 0;
        eng::audio_pause_all();
    }
    // the skip does not wait for the focus
    if (g.key_jump && !leaving()) {
        leave(*this, -1000);
        eng::instance_activate_object(input_controller_object::number);
        eng::audio_stop_sound(snd_credits_music);
    }
    if (eng::eq(fade_timer, 0) && !eng::instance_exists<obj_fade_ending_2>())
        eng::instance_create_depth<obj_fade_ending_2>(x, y, -1000);
}

void cs_credits_4::create() {
    const Globals& g = global();
    copy_room_timer = 540;
    lang_copy_sprite = spr_credits_end_en;
    for (const ClosingPicture& p : closing_pictures)
        if (eng::eq(g.lang, p.lang)) lang_copy_sprite = p.sprite;
    eng::instance_activate_object(obj_controller::number);
    eng::instance_activate_object(input_controller_object::number);
}

// Outside the credits room (a replay) it only shows its picture. The natural end leaves the
// music playing; only the skip stops it.
void cs_credits_4::step() {
    Globals& g = global();
    sprite_index = static_cast<int>(lang_copy_sprite);
    if (eng::room() != rooms::credits) return;
    if (!eng::instance_exists<cs_credits_3>() && !eng::eq(copy_room_timer, 0)) copy_room_timer -= 1;
    auto end = [&](bool skipped) {
        leave(*this, -10000);
        eng::instance_activate_object(input_controller_object::number);
        eng::instance_activate_object(obj_controls::number);
        if (skipped) eng::audio_stop_sound(snd_credits_music);
    };
    if (eng::eq(copy_room_timer, 0) && !leaving()) end(false);
    if (g.key_jump && !leaving()) end(true);
}

} // namespace game
