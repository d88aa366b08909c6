/*
 * Start-up runs in two stages: create loads the saved options once, then step applies them frame
 * after frame until a countdown ends. The globals carry the display flags from one to the other,
 * while the fullscreen choice travels in the object's own variable. When the countdown reaches
 * zero, the object creates its successor and destroys itself.
 */
#include "game/controller/boot.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/music.hpp"
#include "game/common/settings_keys.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "game/globals.hpp"

#include <algorithm>

namespace game {

// All reads must stay between the open and the close. Fullscreen is the one setting not put into a
// global, so the caller has to keep and apply it.
eng::Value read_start_settings() {
    Globals& g = global();
    eng::ini_open(settings::file_name);
    g.camera_changed = settings::read(settings::aspect);
    g.widescreen = settings::read(settings::wide);
    // A hand-edited scale outside 1 to 4 is brought back into it (text that is no number
    // reads as 0, so as 1).
    g.window_scale = std::clamp(settings::read(settings::window_scale), 1.0, 4.0);
    eng::Value fullscreen = settings::read(settings::fullscreen);
    g.remastered = settings::read(settings::remastered);
    g.autosave = settings::read(settings::autosave);
    g.subtitles_enabled = settings::read(settings::subtitles);
    g.skip_intro = settings::read(settings::intro_skip);
    g.extras_unlocked = settings::read(settings::unlocked);
    g.hero_mode_unlocked = settings::read(settings::hmode);
    g.cheats_unlocked = settings::read(settings::cheats_u);
    g.character = settings::read(settings::character);
    // only the three characters exist: any other number plays the hero
    if (!eng::eq(g.character, 0) && !eng::eq(g.character, 1) && !eng::eq(g.character, 2))
        g.character = 0;
    g.game_beaten = settings::read(settings::gbeat);
    eng::ini_close();
    return fullscreen;
}

void sprite_loader::create() {
    fullscreen = read_start_settings();
    scr_music_audio();
    eng::surface_depth_disable(true);
    load_time = 30;
    eng::sprite_prefetch(40);
}

void sprite_loader::step() {
    const Globals& g = global();
    // the base size of the display mode; the controller takes over once it runs
    auto base = [](int w) {
        eng::camera_set_view_size(eng::view_camera[0], w, 240);
        eng::view_set_wport(0, w);
        eng::view_set_hport(0, 240);
        eng::window_set_size(w, 240);
        eng::surface_resize(eng::application_surface, w, 240);
    };
    // Wide is tested first, so it wins if both flags are set: the width is then 428, not 320.
    if (g.widescreen == true) {
        base(428);
    } else if (g.camera_changed == false) {
        base(384);
    } else if (g.camera_changed == true) {
        eng::view_set_wport(0, 320);
        eng::window_set_size(320, 240);
        eng::surface_resize(eng::application_surface, 320, 240);
    }
    if (fullscreen == true) eng::window_set_fullscreen(true);
    // From 30, the thirtieth step brings this to 0, and the successor is created in that same
    // step.
    if (load_time != 0) load_time -= 1;
    if (load_time == 0) {
        if (g.skip_intro == true)
            eng::instance_create_depth(x, y, -200, obj_fade_opening::number);
        else
            eng::instance_create_depth(x, y - 20, 0, cs_vusk_logo::number);
        // The counter stays at 0, so without this each later step would create another successor.
        instance_destroy();
    }
}

} // namespace game
