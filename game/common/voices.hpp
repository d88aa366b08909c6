// The cutscenes' voice tracks: one handle per scene, bound for the chosen language. English,
// Spanish, Italian and Russian stream the English recordings from "voice/"; French, German and
// Dutch play dubbed sounds of the data package.
#pragma once

#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

struct VoiceTrack {
    std::string_view name; // the global's name; the stream is "voice/" + name + ".ogg"
    double Globals::*handle;
    int french, german, dutch; // the dubs' sound numbers
};

// The 52 voice globals in the order they are bound.
std::span<const VoiceTrack> voice_tracks();

// Binds every voice global for lang: streams for 0, 1, 5 and 6, sound numbers for 2, 3 and 4;
// any other lang binds nothing. Called once, by the language screen.
void scr_cutscene_audio();

// Plays a voice handle once at the given priority. A handle that names no sound (never bound,
// or a dub the data package lacks) plays nothing and reports nothing; returns -1 then.
int play_voice(double handle, double priority);
// Stops a voice handle; one that names no sound is left alone.
void stop_voice(double handle);

} // namespace game
