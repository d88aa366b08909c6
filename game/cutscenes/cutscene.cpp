#include "game/common/cutscene.hpp"

#include "engine/audio/audio.hpp"
#include "engine/gfx/display.hpp"
#include "engine/world/world.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/subtitles.hpp"
#include "game/common/verbs.hpp"
#include "game/common/voices.hpp"

namespace game {

void par_cutscene::step() {
    Globals& g = global();
    if (g.rumble) g.rumble = false;
}

void story_cutscene::create() {
    eng::audio_stop_all();
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(input_controller_object::number);
    eng::instance_create_depth<obj_subtitles>(x, y, -1000);
    if (keeps_darkness()) eng::instance_activate_object(obj_dark_room::number);
    // neither the handle nor the sound started is checked: a silent scene still ends
    play_voice(global().*voice_, 1);
    story_effects();
}

// Both pause calls run on every frame of their state, not only when the focus changes.
void story_cutscene::step() {
    if (!eng::window_has_focus()) {
        image_speed = 0;
        eng::audio_pause_all();
    } else {
        image_speed = 1;
        eng::audio_resume_all();
    }
    if (global().key_jump) {
        on_skip();
        stop_voice(global().*voice_);
        eng::instance_activate_all();
        eng::audio_resume_all();
        end_actions();
        instance_destroy();
    }
}

// The voice is not stopped here: a track longer than the picture plays out.
void story_cutscene::animation_end() {
    eng::instance_activate_all();
    eng::audio_resume_all();
    end_actions();
    instance_destroy();
}

} // namespace game
