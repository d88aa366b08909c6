// Small sound files written by the tests themselves: a WAV of silence-free samples and a
// minimal Ogg Vorbis skeleton (headers only), enough for length probing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace audiotest {

inline void put_le(std::vector<char>& b, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i, v >>= 8)
        b.push_back(static_cast<char>(v & 0xff));
}

inline void write_file(const std::filesystem::path& p, const std::vector<char>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Mono 16-bit WAV of the given number of samples (a quiet square wave).
inline void write_wav(const std::filesystem::path& p, int rate, std::size_t samples) {
    std::vector<char> b;
    auto data = static_cast<std::uint32_t>(samples * 2);
    for (char c : std::string("RIFF"))
        b.push_back(c);
    put_le(b, 36 + data, 4);
    for (char c : std::string("WAVEfmt "))
        b.push_back(c);
    put_le(b, 16, 4);
    put_le(b, 1, 2);
    put_le(b, 1, 2);
    put_le(b, static_cast<std::uint32_t>(rate), 4);
    put_le(b, static_cast<std::uint32_t>(rate) * 2, 4);
    put_le(b, 2, 2);
    put_le(b, 16, 2);
    for (char c : std::string("data"))
        b.push_back(c);
    put_le(b, data, 4);
    for (std::size_t i = 0; i < samples; ++i)
        put_le(b, static_cast<std::uint16_t>((i / 50) % 2 ? 3000 : -3000), 2);
    write_file(p, b);
}

inline void ogg_page(std::vector<char>& b, int type, std::int64_t granule, std::uint32_t serial,
                     std::uint32_t seq, const std::vector<char>& data) {
    for (char c : std::string("OggS"))
        b.push_back(c);
    b.push_back(0);
    b.push_back(static_cast<char>(type));
    put_le(b, static_cast<std::uint64_t>(granule), 8);
    put_le(b, serial, 4);
    put_le(b, seq, 4);
    put_le(b, 0, 4); // checksum: not checked by the probe
    b.push_back(1);
    b.push_back(static_cast<char>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
}

// An Ogg stream with a Vorbis identification header and a last page at `samples`.
inline void write_ogg(const std::filesystem::path& p, std::uint32_t rate, std::int64_t samples,
                      std::size_t padding_pages = 0) {
    std::vector<char> id;
    id.push_back(1);
    for (char c : std::string("vorbis"))
        id.push_back(c);
    put_le(id, 0, 4); // version
    id.push_back(2);  // channels
    put_le(id, rate, 4);
    put_le(id, 0, 12); // bitrates
    id.push_back(static_cast<char>(0xb8));
    id.push_back(1); // framing
    std::vector<char> b;
    const std::uint32_t serial = 0x5eed;
    ogg_page(b, 2, 0, serial, 0, id);
    std::vector<char> filler(200, 'x');
    for (std::size_t i = 0; i < padding_pages; ++i)
        ogg_page(b, 0, static_cast<std::int64_t>(i) * 100, serial, std::uint32_t(1 + i), filler);
    ogg_page(b, 0, -1, serial, std::uint32_t(1 + padding_pages), filler); // no packet ends here
    // The last page that ends a packet gives the length.
    std::vector<char> last(1, 0);
    ogg_page(b, 4, samples, serial, std::uint32_t(2 + padding_pages), last);
    ogg_page(b, 0, -1, serial, std::uint32_t(3 + padding_pages), filler);
    write_file(p, b);
}

inline std::filesystem::path temp_dir(const std::string& name) {
    auto d = std::filesystem::temp_directory_path() /
             ("glimstar_audio_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

} // namespace audiotest
