// The controller's music and rooms: each room's music and whether its view may be wide.
#include "game/common/controller.hpp"

#include "engine/audio/audio.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/fade.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/menus.hpp"
#include "game/common/music.hpp"
#include "game/globals.hpp"

#include <algorithm>

namespace game {

// The room's music loops; a room-change fade fades it out over 400 ms, and the fade's stop of all
// sound lets the new room's music start from its beginning. The credits play their own (the
// controller sees them only in a replay from the viewer).
void obj_controller::music_duty() {
    Globals& g = global();
    // During a cutscene nothing is faded or started here, so a loop already playing goes on at the
    // volume it has.
    if (eng::instance_exists<par_cutscene>() || eng::room() == rooms::credits) return;
    if (eng::instance_exists<obj_fade>()) {
        // While the fade exists this branch also keeps a loop from starting, even once the old one
        // has stopped, so the new room's music waits until the fade is gone.
        music_playing_gain(0, 400);
    } else if (!eng::audio_is_playing(g.music)) {
        // The test above asks about the sound in g.music, while the handle kept here names this
        // one playing instance, which is what the gain call below acts on.
        g.music_playing = eng::audio_play_sound(g.music, 1, true);
        eng::audio_sound_gain(g.music_playing, 1, 0);
    }
}

namespace {

// Each area room's music.
struct RoomEntry {
    // The numbers run from 6 to 76, each once, so at most one row matches a room and the order of
    // rows does not matter.
    int room;
    // A pointer to the member, not its value: the table is constexpr, while the sound is read from
    // the globals at run time. Rooms may share a member, as 13 and 14 do.
    double Globals::*music;
};
// clang-format off
constexpr RoomEntry room_entries[] = {
    {6, &Globals::m_presklin_area_1},                {7, &Globals::m_presklin_area_2},
    {8, &Globals::m_presklin_area_3},                {9, &Globals::m_presklin_area_4},
    {10, &Globals::m_presklin_area_5},               {11, &Globals::m_presklin_area_6},
    {12, &Globals::m_emberwick_area_1},              {13, &Globals::m_emberwick_area_2_and_3},
    {14, &Globals::m_emberwick_area_2_and_3},        {15, &Globals::m_emberwick_area_4},
    {16, &Globals::m_dashvel_area_1},                {17, &Globals::m_dashvel_area_2},
    {18, &Globals::m_dashvel_area_3},                {19, &Globals::m_dashvel_area_4},
    {20, &Globals::m_ashmere_area_1},                {21, &Globals::m_ashmere_area_2},
    {22, &Globals::m_caldry_lighthouse_area_1},      {23, &Globals::m_caldry_lighthouse_area_2},
    {24, &Globals::m_caldry_lighthouse_area_3},      {25, &Globals::m_caldry_lighthouse_area_4},
    {26, &Globals::m_quillmere_falls_area_1},        {27, &Globals::m_quillmere_falls_area_2},
    {28, &Globals::m_quillmere_falls_area_3},        {29, &Globals::m_quillmere_falls_area_4},
    {30, &Globals::m_quillmere_falls_area_5},        {31, &Globals::m_quillmere_falls_area_6},
    {32, &Globals::m_quillmere_falls_area_7},        {33, &Globals::m_wexmoor_caves_area_1},
    {34, &Globals::m_wexmoor_caves_area_2},          {35, &Globals::m_wexmoor_caves_area_3},
    {36, &Globals::m_wexmoor_caves_area_4},          {37, &Globals::m_fortress_dolvane_area_1},
    {38, &Globals::m_fortress_dolvane_area_2},       {39, &Globals::m_fortress_dolvane_area_3_and_5},
    {40, &Globals::m_fortress_dolvane_area_4_and_6}, {41, &Globals::m_fortress_dolvane_area_3_and_5},
    {42, &Globals::m_fortress_dolvane_area_4_and_6}, {43, &Globals::m_quibbard_bazaar_area_1},
    {44, &Globals::m_quibbard_bazaar_area_2},        {45, &Globals::m_quibbard_bazaar_area_3},
    {46, &Globals::m_quibbard_bazaar_area_4},        {47, &Globals::m_quibbard_bazaar_area_5},
    {48, &Globals::m_quibbard_bazaar_area_6},        {49, &Globals::m_brassgar_area_1},
    {50, &Globals::m_brassgar_area_2},               {51, &Globals::m_brassgar_area_3},
    {52, &Globals::m_brassgar_area_4},               {53, &Globals::m_wrenscar_area_1},
    {54, &Globals::m_wrenscar_area_2},               {55, &Globals::m_wrenscar_area_3},
    {56, &Globals::m_quolmar_area_1_and_2},          {57, &Globals::m_quolmar_area_1_and_2},
    {58, &Globals::m_quolmar_area_3},                {59, &Globals::m_quolmar_area_4},
    {60, &Globals::m_quolmar_area_5},                {61, &Globals::m_quolmar_area_6},
    {62, &Globals::m_quolmar_area_7},                {63, &Globals::m_ostrel_area_1},
    {64, &Globals::m_ostrel_area_2},                 {65, &Globals::m_ostrel_area_3},
    {66, &Globals::m_ostrel_area_4},                 {67, &Globals::m_ostrel_area_5},
    {68, &Globals::m_lonmere_area_1},                {69, &Globals::m_lonmere_area_2},
    {70, &Globals::m_morvaks_lair_area_1},           {71, &Globals::m_morvaks_lair_area_2},
    {72, &Globals::m_morvaks_lair_area_3},           {73, &Globals::m_morvaks_lair_area_4},
    {74, &Globals::m_morvaks_lair_area_5},           {75, &Globals::m_morvaks_lair_area_6},
    {76, &Globals::m_morvaks_lair_area_7},
};
// clang-format on

} // namespace

// The room's music and wide view; the title menu opens on the first arrival on the world map.
void obj_controller::room_table() {
    Globals& g = global();
    const int r = eng::room();
    auto wide_allowed = [&] {
        // This only raises the flag. With the setting off, the flag keeps whatever value it had;
        // wide_off is what lowers it.
        if (g.widescreen == true && !widescreen) widescreen = true;
    };
    auto wide_off = [&] { widescreen = false; };
    if (r == rooms::main_menu) {
        g.music = g.m_main_menu;
        wide_allowed();
    } else {
        autosave = false;
    }
    // first_run_trigger is a latch: without it, every call made on the world map would create
    // another menu.
    if (r == rooms::main_menu && !g.first_run_trigger) {
        g.first_run_trigger = true;
        // Despite its name, view_center_x is set by display_mode to the view's left edge, or 22
        // right of it when wide. The offset therefore runs from the left: 192 is half of the 384
        // view.
        const double dx = g.widescreen == false ? 192 : 214;
        eng::instance_create_depth(g.view_center_x + dx, g.view_center_y, -10,
                                   obj_main_menu::number);
    }
    // A room without a row passes through unchanged, keeping the music and the wide flag it came
    // with.
    for (const RoomEntry& e : room_entries) {
        if (e.room != r) continue;
        // This only chooses the sound; music_duty starts it once no fade or cutscene holds it
        // back.
        g.music = g.*e.music;
        // A room missing from the list loses the wide view even when the player's setting is on.
        if (std::find(std::begin(island::wide_rooms), std::end(island::wide_rooms), r) !=
            std::end(island::wide_rooms))
            wide_allowed();
        else
            wide_off();
    }
    // Comes after the table so that it has the last word, whatever flag the previous room left.
    if (r == rooms::credits) wide_off();
}

} // namespace game
