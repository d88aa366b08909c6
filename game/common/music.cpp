/*
 * Ties each music track's name to the global that holds its handle, and opens and fades the tracks
 * through that table. A row pairs the name with a pointer to a member of Globals, so one loop can
 * fill every handle without a line of code per track. The opening pass has to run before other
 * code uses those handles, since it is what writes them here. The fade does not go through the
 * table: it reads music_playing from the same globals and acts on whichever sound that names. A
 * new track needs a field in Globals, a row here and a sound file named after the row.
 */
#include "game/common/music.hpp"

#include "engine/audio/audio.hpp"

#include <string>

namespace game {

namespace {
// clang-format off
constexpr MusicStream streams[] = {
    {"m_main_menu", &Globals::m_main_menu},
    {"m_presklin_area_1", &Globals::m_presklin_area_1},
    {"m_presklin_area_2", &Globals::m_presklin_area_2},
    {"m_presklin_area_3", &Globals::m_presklin_area_3},
    {"m_presklin_area_4", &Globals::m_presklin_area_4},
    {"m_presklin_area_5", &Globals::m_presklin_area_5},
    {"m_presklin_area_6", &Globals::m_presklin_area_6},
    {"m_emberwick_area_1", &Globals::m_emberwick_area_1},
    {"m_emberwick_area_2_and_3", &Globals::m_emberwick_area_2_and_3},
    {"m_emberwick_area_4", &Globals::m_emberwick_area_4},
    {"m_dashvel_area_1", &Globals::m_dashvel_area_1},
    {"m_dashvel_area_2", &Globals::m_dashvel_area_2},
    {"m_dashvel_area_3", &Globals::m_dashvel_area_3},
    {"m_dashvel_area_4", &Globals::m_dashvel_area_4},
    {"m_ashmere_area_1", &Globals::m_ashmere_area_1},
    {"m_ashmere_area_2", &Globals::m_ashmere_area_2},
    {"m_caldry_lighthouse_area_1", &Globals::m_caldry_lighthouse_area_1},
    {"m_caldry_lighthouse_area_2", &Globals::m_caldry_lighthouse_area_2},
    {"m_caldry_lighthouse_area_3", &Globals::m_caldry_lighthouse_area_3},
    {"m_caldry_lighthouse_area_4", &Globals::m_caldry_lighthouse_area_4},
    {"m_quillmere_falls_area_1", &Globals::m_quillmere_falls_area_1},
    {"m_quillmere_falls_area_2", &Globals::m_quillmere_falls_area_2},
    {"m_quillmere_falls_area_3", &Globals::m_quillmere_falls_area_3},
    {"m_quillmere_falls_area_4", &Globals::m_quillmere_falls_area_4},
    {"m_quillmere_falls_area_5", &Globals::m_quillmere_falls_area_5},
    {"m_quillmere_falls_area_6", &Globals::m_quillmere_falls_area_6},
    {"m_quillmere_falls_area_7", &Globals::m_quillmere_falls_area_7},
    {"m_wexmoor_caves_area_1", &Globals::m_wexmoor_caves_area_1},
    {"m_wexmoor_caves_area_2", &Globals::m_wexmoor_caves_area_2},
    {"m_wexmoor_caves_area_3", &Globals::m_wexmoor_caves_area_3},
    {"m_wexmoor_caves_area_4", &Globals::m_wexmoor_caves_area_4},
    {"m_fortress_dolvane_area_1", &Globals::m_fortress_dolvane_area_1},
    {"m_fortress_dolvane_area_2", &Globals::m_fortress_dolvane_area_2},
    {"m_fortress_dolvane_area_3_and_5", &Globals::m_fortress_dolvane_area_3_and_5},
    {"m_fortress_dolvane_area_4_and_6", &Globals::m_fortress_dolvane_area_4_and_6},
    {"m_quibbard_bazaar_area_1", &Globals::m_quibbard_bazaar_area_1},
    {"m_quibbard_bazaar_area_2", &Globals::m_quibbard_bazaar_area_2},
    {"m_quibbard_bazaar_area_3", &Globals::m_quibbard_bazaar_area_3},
    {"m_quibbard_bazaar_area_4", &Globals::m_quibbard_bazaar_area_4},
    {"m_quibbard_bazaar_area_5", &Globals::m_quibbard_bazaar_area_5},
    {"m_quibbard_bazaar_area_6", &Globals::m_quibbard_bazaar_area_6},
    {"m_brassgar_area_1", &Globals::m_brassgar_area_1},
    {"m_brassgar_area_2", &Globals::m_brassgar_area_2},
    {"m_brassgar_area_3", &Globals::m_brassgar_area_3},
    {"m_brassgar_area_4", &Globals::m_brassgar_area_4},
    {"m_wrenscar_area_1", &Globals::m_wrenscar_area_1},
    {"m_wrenscar_area_2", &Globals::m_wrenscar_area_2},
    {"m_wrenscar_area_3", &Globals::m_wrenscar_area_3},
    {"m_quolmar_area_1_and_2", &Globals::m_quolmar_area_1_and_2},
    {"m_quolmar_area_3", &Globals::m_quolmar_area_3},
    {"m_quolmar_area_4", &Globals::m_quolmar_area_4},
    {"m_quolmar_area_5", &Globals::m_quolmar_area_5},
    {"m_quolmar_area_6", &Globals::m_quolmar_area_6},
    {"m_quolmar_area_7", &Globals::m_quolmar_area_7},
    {"m_ostrel_area_1", &Globals::m_ostrel_area_1},
    {"m_ostrel_area_2", &Globals::m_ostrel_area_2},
    {"m_ostrel_area_3", &Globals::m_ostrel_area_3},
    {"m_ostrel_area_4", &Globals::m_ostrel_area_4},
    {"m_ostrel_area_5", &Globals::m_ostrel_area_5},
    {"m_lonmere_area_1", &Globals::m_lonmere_area_1},
    {"m_lonmere_area_2", &Globals::m_lonmere_area_2},
    {"m_morvaks_lair_area_1", &Globals::m_morvaks_lair_area_1},
    {"m_morvaks_lair_area_2", &Globals::m_morvaks_lair_area_2},
    {"m_morvaks_lair_area_3", &Globals::m_morvaks_lair_area_3},
    {"m_morvaks_lair_area_4", &Globals::m_morvaks_lair_area_4},
    {"m_morvaks_lair_area_5", &Globals::m_morvaks_lair_area_5},
    {"m_morvaks_lair_area_6", &Globals::m_morvaks_lair_area_6},
    {"m_morvaks_lair_area_7", &Globals::m_morvaks_lair_area_7},
};
// clang-format on
} // namespace

// The span looks straight into the constant table, which lives as long as the program, so a caller
// may keep it and nothing is copied. Its length follows the table when a row is added or removed.
std::span<const MusicStream> music_streams() {
    return streams;
}

// Works down the table in order. The row "m_main_menu", for example, opens "music/m_main_menu.ogg"
// and puts the handle in Globals::m_main_menu. The compiler checks the member pointer but not the
// text, so the two halves of a row must be kept in step by hand. The name is made a std::string
// first because a string_view cannot be joined to a literal with +. A second call would open every
// stream again and overwrite the handles of the first.
void scr_music_audio() {
    Globals& g = global();
    for (const MusicStream& s : streams)
        g.*s.handle = eng::audio_create_stream("music/" + std::string(s.name) + ".ogg");
}

// The handle is read once, so the test and the fade act on the same sound. A gain asked for while
// that sound is not playing is dropped, not kept for later: music started afterwards does not pick
// it up from here, and the caller has to ask again.
void music_playing_gain(double gain, double ms) {
    const double music = global().music_playing;
    if (eng::audio_is_playing(music)) eng::audio_sound_gain(music, gain, ms);
}

} // namespace game
