// The music streams of the world map and the area rooms.
#pragma once

#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

struct MusicStream {
    std::string_view name; // the global's name; the file is "music/" + name + ".ogg"
    double Globals::*handle;
};

// The 68 streams in the order they are opened (the regions' room order).
std::span<const MusicStream> music_streams();

// Opens every stream and keeps its handle in its global. Called once, at boot.
void scr_music_audio();

// The gain of the music the controller started (music_playing) moves to gain over ms. Until the
// first music plays, music_playing holds its start value 0, no sound instance: then nothing.
void music_playing_gain(double gain, double ms);

} // namespace game
