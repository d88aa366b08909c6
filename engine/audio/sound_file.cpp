#include "engine/audio/sound_file.hpp"

#include "engine/core/file_read.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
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

// A file or a whole file's bytes, read a part at a time.
struct Source {
    std::uint64_t size = 0;
    std::function<std::size_t(std::uint64_t at, unsigned char* out, std::size_t count)> read;

    std::vector<unsigned char> at(std::uint64_t from, std::size_t count) const {
        if (from >= size) return {};
        std::vector<unsigned char> buf(
            static_cast<std::size_t>(std::min<std::uint64_t>(count, size - from)));
        buf.resize(read(from, buf.data(), buf.size()));
        return buf;
    }
};

// A WAV file holds a few chunks before its samples (format, list, fact); a file of millions of
// empty ones is no sound, and is not walked to its end.
constexpr int max_wav_chunks = 4096;

std::optional<double> wav_seconds(const Source& in, std::string& why) {
    std::uint64_t at = 12;
    std::uint32_t rate = 0, block = 0;
    for (int chunk = 0; chunk < max_wav_chunks && at + 8 <= in.size; ++chunk) {
        auto head = in.at(at, 8);
        if (head.size() < 8) break;
        // 64-bit steps: a chunk length near 4 GiB must move past the end, not wrap to no step
        const std::uint64_t len = le32(&head[4]);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            auto fmt = in.at(at + 8, 16);
            if (fmt.size() < 16) break;
            rate = le32(&fmt[4]);
            block = le16(&fmt[12]);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (rate == 0 || block == 0) break;
            const std::uint64_t bytes = std::min<std::uint64_t>(len, in.size - (at + 8));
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
std::optional<double> ogg_seconds(const Source& in, std::string& why) {
    auto first = in.at(0, 27 + 255 + 30);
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
    std::uint64_t tail_len = std::min<std::uint64_t>(in.size, 65536 + 27);
    auto tail = in.at(in.size - tail_len, static_cast<std::size_t>(tail_len));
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

std::optional<double> seconds_of(const Source& in, std::string& why) {
    auto magic = in.at(0, 12);
    if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return ogg_seconds(in, why);
    if (magic.size() >= 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 &&
        std::memcmp(&magic[8], "WAVE", 4) == 0)
        return wav_seconds(in, why);
    why = in.size == 0 ? "empty file" : "neither Ogg Vorbis nor WAV";
    return std::nullopt;
}

} // namespace

std::optional<double> sound_file_seconds(const std::string& path, std::string& why) {
    OpenFile file(path, file_kind::sound);
    if (!file.ok()) {
        why = file.status() == FileRead::Status::absent ? "no such file" : file.error();
        return std::nullopt;
    }
    Source in;
    in.size = file.size();
    in.read = [&file](std::uint64_t at, unsigned char* out, std::size_t count) {
        return file.read_at(at, out, count);
    };
    auto seconds = seconds_of(in, why);
    if (!file.ok()) {
        why = file.error();
        return std::nullopt;
    }
    return seconds;
}

std::optional<double> sound_bytes_seconds(std::string_view bytes, std::string& why) {
    Source in;
    in.size = bytes.size();
    in.read = [bytes](std::uint64_t at, unsigned char* out, std::size_t count) {
        std::memcpy(out, bytes.data() + at, count); // at and count lie inside, as Source asks
        return count;
    };
    return seconds_of(in, why);
}

} // namespace eng
