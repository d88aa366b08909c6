// Decodes a rendered Ogg Vorbis file whole, for the checks of the audio the build makes.
#pragma once

#include <map>
#include <string>
#include <vector>

struct OggFile {
    long rate = 0;
    int channels = 0;
    std::map<std::string, std::string> comments; // by upper-case key
    std::vector<float> samples;                  // interleaved
    std::size_t frames() const;
    float at(std::size_t frame, int channel) const;
    // The largest magnitude over channels within seconds [from, to), clipped to the file.
    float peak(double from, double to) const;
};

// Reads path into out; returns an error text, empty on success.
std::string decode_ogg(const std::string& path, OggFile& out);
