#include "game/common/subtitles.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/fade.hpp"
#include "game/common/fonts.hpp"
#include "game/common/scene_table.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"
#include "game/subtitles/lines.hpp"

namespace game {

void obj_subtitles::create() {
    sub_text = "";
    duration = 0;
    eng::instance_activate_object(input_controller_object::number);
}

// A destroy does not end the Step: the second test still runs after the first one has destroyed
// the object, and the timeline has run once more in this Step.
void obj_subtitles::step() {
    const Globals& g = global();
    scr_subtitles(*this);
    if (eng::instance_exists<obj_fade>()) {
        eng::draw_set_font(static_cast<int>(g.font));
        instance_destroy();
    }
    if (!eng::instance_exists<par_cutscene>()) {
        eng::draw_set_font(static_cast<int>(g.font));
        instance_destroy();
    }
}

// The place of the line: the middle of the view in each aspect, the 4:3 mode deciding first.
void obj_subtitles::draw_gui() {
    const Globals& g = global();
    if (!(g.subtitles_enabled == true)) return;
    eng::draw_set_font(static_cast<int>(g.txt_font));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    double at_x = 192, at_y = 180, width = 360;
    if (g.camera_changed == true) {
        at_x = 160, at_y = 150, width = 310;
    } else if (g.widescreen_on) {
        at_x = 214;
    }
    draw_text_outlined(at_x, at_y, 0, 16777215, sub_text, 30, width);
}

std::optional<Timeline> timeline_named(std::string_view name) {
    constexpr std::string_view prefix = "cs_sub_";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    name.remove_prefix(prefix.size());
    for (std::size_t lang = 0; lang < language_codes.size(); ++lang) {
        const std::string_view code = language_codes[lang];
        if (name.size() <= code.size() || name.substr(0, code.size()) != code ||
            name[code.size()] != '_')
            continue;
        const int row = scene_row_of(name.substr(code.size() + 1));
        if (row >= 0) return Timeline{static_cast<int>(lang), row};
    }
    return std::nullopt;
}

std::string timeline_name(Timeline t) {
    return "cs_sub_" + std::string(language_codes[static_cast<std::size_t>(t.lang)]) + "_" +
           std::string(scenes()[static_cast<std::size_t>(t.row)].key);
}

// The stop is a test for equality with the scene's own last frame, not for passing it: a count
// that a second timeline carries past it goes on rising.
void run_timeline(obj_subtitles& self, Timeline t) {
    const Scene& scene = scenes()[static_cast<std::size_t>(t.row)];
    if (eng::window_has_focus() && !eng::eq(self.duration, scene.last_frame)) self.duration += 1;
    for (const Cue& c : subtitle_lines().cues(t.lang, t.row))
        if (eng::eq(self.duration, c.frame)) {
            self.sub_text = c.line;
            break;
        }
}

// Every row is tested: two scenes that exist at once both run, on the one counter and line.
void scr_subtitles(obj_subtitles& self) {
    const double lang = global().lang;
    for (int k = 0; k < static_cast<int>(language_codes.size()); ++k) {
        if (!eng::eq(lang, k)) continue;
        const std::span<const Scene> table = scenes();
        for (std::size_t row = 0; row < table.size(); ++row)
            if (eng::instance_exists(table[row].number))
                run_timeline(self, {k, static_cast<int>(row)});
    }
}

} // namespace game
