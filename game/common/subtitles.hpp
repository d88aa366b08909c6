// The subtitle object: made by every scene that speaks, it runs the timeline of the running scene
// in the player's language once a frame and draws the line due, white on a black outline in the
// lower part of the screen. It goes when a room-change fade starts or no scene is left.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace game {

#define OWN_VARS(X)                                                                                \
    X(std::string, sub_text) /* the line shown now; "" shows nothing */                            \
    X(double, duration)      /* focused frames a timeline has counted, up to the last frame */
class obj_subtitles : public eng::Instance {
public:
    static constexpr int number = 593;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw_gui() override;
};
#undef OWN_VARS

// A timeline, cs_sub_<language code>_<scene key>: the lines of one scene in one language over
// the scene table's last frame.
struct Timeline {
    int lang = 0;
    int row = 0; // in the scene table
};

// The timeline of that name; none for a name outside the 364.
std::optional<Timeline> timeline_named(std::string_view name);
std::string timeline_name(Timeline t);

// One call of a timeline on a subtitle object: counts a focused frame up to the scene's last
// frame, then shows the line of the cue that stands on the count, if one does.
void run_timeline(obj_subtitles& self, Timeline t);

// For the language in lang, the timeline of every scene of the table whose object exists, in
// table order; a lang outside 0 to 6 runs none.
void scr_subtitles(obj_subtitles& self);

} // namespace game
