#include "engine/audio/sound_file.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::int64_t le64(const unsigned char* p) {
    return static_cast<std::int64_t>(std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32);
}

std::vector<unsigned char> read_at(std::ifstream& in, std::uint64_t at, std::size_t count) {
    std::vector<unsigned char> buf(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(count));
    buf.resize(static_cast<std::size_t>(in.gcount()));
    return buf;
}

std::optional<double> wav_seconds(std::ifstream& in, std::uint64_t size, std::string& why) {
    std::uint64_t at = 12;
    std::uint32_t rate = 0, block = 0;
    while (at + 8 <= size) {
        auto head = read_at(in, at, 8);
        if (head.size() < 8) break;
        std::uint32_t len = le32(&head[4]);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            auto fmt = read_at(in, at + 8, 16);
            if (fmt.size() < 16) break;
            rate = le32(&fmt[4]);
            block = le16(&fmt[12]);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (rate == 0 || block == 0) break;
            std::uint64_t bytes = std::min<std::uint64_t>(len, size - (at + 8));
            const std::uint64_t frames = bytes / block; // whole sample frames
            return static_cast<double>(frames) / rate;
        }
        at += 8 + len + (len & 1);
    }
    why = "not a readable WAV file";
    return std::nullopt;
}

// The first page holds the Vorbis identification header (sample rate); the granule position of
// the stream's last page is its length in samples.
std::optional<double> ogg_seconds(std::ifstream& in, std::uint64_t size, std::string& why) {
    auto first = read_at(in, 0, 27 + 255 + 30);
    why = "not an Ogg Vorbis file";
    if (first.size() < 28) return std::nullopt;
    std::size_t segs = first[26];
    std::size_t data = 27 + segs;
    if (first.size() < data + 16) return std::nullopt;
    const unsigned char* id = &first[data];
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return std::nullopt;
    std::uint32_t serial = le32(&first[14]);
    std::uint32_t rate = le32(id + 12);
    if (rate == 0) return std::nullopt;

    // Pages are at most 65307 bytes, so the last one starts inside this tail.
    std::uint64_t tail_len = std::min<std::uint64_t>(size, 65536 + 27);
    auto tail = read_at(in, size - tail_len, static_cast<std::size_t>(tail_len));
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
        if (le32(&tail[i + 14]) != serial) continue;
        std::int64_t granule = le64(&tail[i + 6]);
        if (granule < 0) continue; // a page on which no packet ends
        why.clear();
        return static_cast<double>(granule) / rate;
    }
    why = "Ogg file without an end";
    return std::nullopt;
}

} // namespace

std::optional<double> sound_file_seconds(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "no such file or not readable";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    auto size = static_cast<std::uint64_t>(in.tellg());
    auto magic = read_at(in, 0, 12);
    if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0)
        return ogg_seconds(in, size, why);
    if (magic.size() >= 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 &&
        std::memcmp(&magic[8], "WAVE", 4) == 0)
        return wav_seconds(in, size, why);
    why = size == 0 ? "empty file" : "neither Ogg Vorbis nor WAV";
    return std::nullopt;
}

} // namespace eng
