/*
 * Binds one voice handle per scene to the current language and plays or stops voices through these
 * handles. The handles live in Globals, and each table row reaches its own through a member
 * pointer. scr_cutscene_audio has to run after lang is set and before a scene starts, because a
 * scene passes whatever its global holds at that moment to play_voice, and again to stop_voice
 * when it is skipped. Some languages stream a file named after the global; the others use numbered
 * sounds from the data package.
 */
#include "game/common/voices.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"

#include <string>

namespace game {

namespace {

// Scenes in binding order. The two Presklin area 6 globals have an underscore before the 6
// that their objects (cs_presklin_area6_1, _2) lack; their files follow the globals.
// clang-format off
constexpr VoiceTrack tracks[] = {
    //  global                         handle                                 French German Dutch
    {"csa_intro",                     &Globals::csa_intro,                     102,  73, 114},
    {"csa_ending",                    &Globals::csa_ending,                     41, 115, 103},
    {"csa_caldry_lighthouse_area2_2", &Globals::csa_caldry_lighthouse_area2_2,  32,  59,  39},
    {"csa_presklin_area2_1",          &Globals::csa_presklin_area2_1,            1, 113, 116},
    {"csa_presklin_area2_2",          &Globals::csa_presklin_area2_2,           91, 158,  52},
    {"csa_presklin_area_6_1",         &Globals::csa_presklin_area_6_1,         141, 138,  16},
    {"csa_presklin_area_6_2",         &Globals::csa_presklin_area_6_2,           9,  40,  37},
    {"csa_emberwick_area3_1",         &Globals::csa_emberwick_area3_1,          10, 164,  76},
    {"csa_emberwick_area3_2",         &Globals::csa_emberwick_area3_2,          20,  58,  45},
    {"csa_emberwick_area2_1",         &Globals::csa_emberwick_area2_1,          84,  88,  98},
    {"csa_dashvel_area2_1",           &Globals::csa_dashvel_area2_1,           146,  36, 110},
    {"csa_dashvel_area2_2",           &Globals::csa_dashvel_area2_2,            54,  83,  53},
    {"csa_dashvel_area3_1",           &Globals::csa_dashvel_area3_1,           150, 134,  85},
    {"csa_dashvel_area4_1",           &Globals::csa_dashvel_area4_1,            22,  93,   8},
    {"csa_dashvel_area4_2",           &Globals::csa_dashvel_area4_2,           109,  21,  57},
    {"csa_quillmere_falls_area7_2",   &Globals::csa_quillmere_falls_area7_2,    82, 166, 133},
    {"csa_caldry_lighthouse_area2_1", &Globals::csa_caldry_lighthouse_area2_1, 105,  87,  92},
    {"csa_caldry_lighthouse_area2_3", &Globals::csa_caldry_lighthouse_area2_3, 144, 119,  44},
    {"csa_caldry_lighthouse_area4_1", &Globals::csa_caldry_lighthouse_area4_1,  28,  81,   5},
    {"csa_caldry_lighthouse_area4_2", &Globals::csa_caldry_lighthouse_area4_2, 137, 160,  55},
    {"csa_quillmere_falls_area4_1",   &Globals::csa_quillmere_falls_area4_1,   136,   6, 106},
    {"csa_quillmere_falls_area4_2",   &Globals::csa_quillmere_falls_area4_2,    18, 154,  51},
    {"csa_quillmere_falls_area7_1",   &Globals::csa_quillmere_falls_area7_1,   111, 171, 125},
    {"csa_quillmere_falls_area7_3",   &Globals::csa_quillmere_falls_area7_3,    42, 167,  79},
    {"csa_quibbard_bazaar_area1_1",   &Globals::csa_quibbard_bazaar_area1_1,    86,  43,   4},
    {"csa_morvaks_lair_area7_1",      &Globals::csa_morvaks_lair_area7_1,      163,  31,  60},
    {"csa_quibbard_bazaar_area4_1",   &Globals::csa_quibbard_bazaar_area4_1,   149, 131,  78},
    {"csa_quibbard_bazaar_area4_2",   &Globals::csa_quibbard_bazaar_area4_2,   118,  46,  80},
    {"csa_quibbard_bazaar_area5_1",   &Globals::csa_quibbard_bazaar_area5_1,    34, 120, 122},
    {"csa_quibbard_bazaar_area5_2",   &Globals::csa_quibbard_bazaar_area5_2,   168,   7, 161},
    {"csa_ashmere_area2_1",           &Globals::csa_ashmere_area2_1,           169,  11, 107},
    {"csa_wexmoor_caves_area4_1",     &Globals::csa_wexmoor_caves_area4_1,     165, 139, 172},
    {"csa_wexmoor_caves_area4_2",     &Globals::csa_wexmoor_caves_area4_2,      35, 156,  94},
    {"csa_brassgar_area1_1",          &Globals::csa_brassgar_area1_1,          153,  56, 145},
    {"csa_brassgar_area4_1",          &Globals::csa_brassgar_area4_1,           13, 157, 117},
    {"csa_brassgar_area4_2",          &Globals::csa_brassgar_area4_2,            2,  49,  33},
    {"csa_wrenscar_area2_1",          &Globals::csa_wrenscar_area2_1,          151,  30, 170},
    {"csa_wrenscar_area2_2",          &Globals::csa_wrenscar_area2_2,          143, 121,  25},
    {"csa_wrenscar_area3_1",          &Globals::csa_wrenscar_area3_1,           26,  15,  47},
    {"csa_wrenscar_area3_2",          &Globals::csa_wrenscar_area3_2,           95, 162, 140},
    {"csa_morvaks_lair_area7_2",      &Globals::csa_morvaks_lair_area7_2,        0, 130, 147},
    {"csa_fortress_dolvane6_1",       &Globals::csa_fortress_dolvane6_1,       126, 123,  96},
    {"csa_quolmar_area1_1",           &Globals::csa_quolmar_area1_1,            17, 108, 142},
    {"csa_quolmar_area3_1",           &Globals::csa_quolmar_area3_1,           100,  27,  97},
    {"csa_quolmar_area5_1",           &Globals::csa_quolmar_area5_1,            38, 148,  75},
    {"csa_quolmar_area5_2",           &Globals::csa_quolmar_area5_2,           159,  90,  48},
    {"csa_ostrel_area1_1",            &Globals::csa_ostrel_area1_1,            128,  89, 152},
    {"csa_ostrel_area4_1",            &Globals::csa_ostrel_area4_1,              3, 104,  24},
    {"csa_ostrel_area5_1",            &Globals::csa_ostrel_area5_1,            129,  50, 127},
    {"csa_ostrel_area5_2",            &Globals::csa_ostrel_area5_2,            155,  14,  74},
    {"csa_lonmere_area2_1",           &Globals::csa_lonmere_area2_1,            12,  99,  23},
    {"csa_morvaks_lair_area3_1",      &Globals::csa_morvaks_lair_area3_1,      132, 101,  29},
};
// clang-format on

constexpr int french = 2, german = 3, dutch = 4;

} // namespace

// The rows are static constants, so the span stays valid for the whole run. Their order is the
// binding order and differs from that of the scene table, so an index into one does not fit the
// other.
std::span<const VoiceTrack> voice_tracks() {
    return tracks;
}

// Languages 0, 1, 5 and 6 share one set of recordings, since the file name is built from the
// global's name alone: csa_intro becomes voice/csa_intro.ogg for all four. For any other number
// outside 2 to 4 the handles keep what they held before the call.
void scr_cutscene_audio() {
    Globals& g = global();
    const double lang = g.lang;
    // one test per language, not an else-chain: any other lang binds nothing
    for (int k : {0, 1, 5, 6})
        if (eng::eq(lang, k))
            for (const VoiceTrack& t : tracks)
                g.*t.handle = eng::audio_create_stream("voice/" + std::string(t.name) + ".ogg");
    // The dubbed languages take their sound number from the row: csa_intro gets 102 for lang 2, 73
    // for lang 3 and 114 for lang 4.
    for (int k : {french, german, dutch}) {
        if (!eng::eq(lang, k)) continue;
        int missing = 0;
        for (const VoiceTrack& t : tracks) {
            // Dutch is the fall-through case, so another dubbed language would need its own column
            // and its own test here, or it would get the Dutch numbers.
            const int sound = k == french ? t.french : k == german ? t.german : t.dutch;
            // The number is stored even if the sound does not exist; play_voice and stop_voice
            // test for that later. 0 is an ordinary sound number here (the French
            // csa_morvaks_lair_area7_2), so it must not be read as "no voice".
            g.*t.handle = sound;
            if (!eng::audio_exists(sound)) ++missing;
        }
        // The gaps are counted first and reported in one line. The language number is part of the
        // warning's key, so a gap in one language does not silence the warning for another.
        if (missing > 0)
            eng::log_warn_once("voices-missing-" + std::to_string(k),
                               "voices: " + std::to_string(missing) +
                                   " dubbed voice sounds of language " + std::to_string(k) +
                                   " are not in the data package; those scenes play no voice");
    }
}

// Returns -1 when the handle names no sound, and otherwise what the audio engine returns for the
// sound started. The intro and the ending pass priority 10, the story scenes 1.
int play_voice(double handle, double priority) {
    if (!eng::audio_exists(handle)) return -1;
    return eng::audio_play_sound(handle, priority, false);
}

// Takes the handle from the global, not the result of play_voice. The global must still hold the
// value the voice was started with: if the language were bound again in the middle of a scene,
// this would address the new sound and the old one would play on.
void stop_voice(double handle) {
    // The same test as in play_voice, so a scene whose voice never started can be skipped without
    // a special case.
    if (eng::audio_exists(handle)) eng::audio_stop_sound(handle);
}

} // namespace game
