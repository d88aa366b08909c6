/*
 * Reads a whole Ogg Vorbis stream into memory with libvorbisfile and answers questions about its
 * samples by frame, a frame being one sample per channel. The decoder sets rate and channels
 * before it appends samples, so the frame count already works when an error text needs it halfway.
 */
#include "tests/data/ogg_file.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>

std::size_t OggFile::frames() const {
    // A default OggFile has channels 0; dividing by at least 1 gives it 0 frames.
    return samples.size() / std::size_t(std::max(channels, 1));
}

float OggFile::at(std::size_t frame, int channel) const {
    return samples[frame * std::size_t(channels) + std::size_t(channel)];
}

float OggFile::peak(double from, double to) const {
    const auto frame = [&](double t) {
        // At 44100 Hz, 0.5 s is frame 22050; times outside the file clamp to its ends.
        return std::size_t(std::clamp(std::lround(t * double(rate)), 0L, long(frames())));
    };
    float worst = 0;
    for (std::size_t i = frame(from) * std::size_t(channels); i < frame(to) * std::size_t(channels);
         ++i)
        worst = std::max(worst, std::abs(samples[i]));
    return worst;
}

std::string decode_ogg(const std::string& path, OggFile& out) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return "not an Ogg Vorbis file";
    const vorbis_info* info = ov_info(&vf, -1);
    out.rate = info->rate;
    out.channels = info->channels;
    const vorbis_comment* vc = ov_comment(&vf, -1);
    for (int i = 0; vc && i < vc->comments; ++i) {
        const std::string entry(vc->user_comments[i], std::size_t(vc->comment_lengths[i]));
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos) continue;
        std::string key = entry.substr(0, eq);
        for (char& c : key)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        out.comments[key] = entry.substr(eq + 1);
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // The decoder returns one array per channel and n frames, 0 at the end, negative on error.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&vf);
            return "decoding failed at frame " + std::to_string(out.frames());
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c)
                out.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return "";
}
