// Bounded reads of whole files. Every file the engine or the game reads (the data package, the
// saves, input scripts) goes through here: only a regular file is read, never a pipe or a device
// that would wait or run without end, and never beyond the limit of its kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What a file is, for its size limit and for reports.
struct FileKind {
    std::string_view name;
    std::uint64_t max_bytes;
};

namespace file_kind {
// clang-format off
inline constexpr FileKind save    {"a save file",     16u << 20}; // the INI files of the save folder
inline constexpr FileKind data    {"a data file",      8u << 20}; // rooms, tables, fonts, texts
inline constexpr FileKind picture {"a picture",       64u << 20};
inline constexpr FileKind sound   {"a sound file",   256u << 20}; // sounds and music streams
inline constexpr FileKind script  {"an input script",  4u << 20};
// clang-format on
} // namespace file_kind

// "16 MiB": a limit as reports give it.
std::string size_text(std::uint64_t bytes);
// "not a regular file (a pipe)", for a file of that st_mode.
std::string not_regular_text(unsigned mode);

// Which file stood at a path and when it last changed: a file replaced or rewritten since gets
// another stamp. All zero for no file.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FileRead {
    enum class Status { ok, absent, too_large, failed };
    Status status = Status::absent;
    std::string bytes;
    std::string error; // why it was not read ("not a regular file (a pipe)"), for the report
    FileStamp stamp;
};

// A regular file within its kind's limit, open for reading parts of it (the headers of a long
// sound). Opening never waits: a pipe or a device is refused at once.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, const FileKind& kind);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    FileRead::Status status() const { return status_; }
    bool ok() const { return status_ == FileRead::Status::ok; }
    const std::string& error() const { return error_; }
    std::uint64_t size() const { return stamp_.size; }
    const FileStamp& stamp() const { return stamp_; }
    // Up to n bytes from at into buf: fewer at the end of the file, none on a fault (which
    // error() then tells).
    std::size_t read_at(std::uint64_t at, void* buf, std::size_t n);
    // The whole file, within the kind's limit even if the file grows meanwhile.
    bool read_all(std::string& out);

private:
    int fd_ = -1;
    FileRead::Status status_ = FileRead::Status::absent;
    std::string error_;
    FileStamp stamp_;
    std::uint64_t limit_ = 0;
};

// The whole file at path (absent when there is none: a missing file or folder).
FileRead read_file(const std::filesystem::path& path, const FileKind& kind);

// A file of the data package: true with its bytes in out; else false, out empty, and
// "PATH: cannot be read (WHY)" in errors, for a missing file too.
bool read_data_file(const std::filesystem::path& path, const FileKind& kind, std::string& out,
                    std::vector<std::string>& errors);

} // namespace eng
