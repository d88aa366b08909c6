// Whole-file reads and crash-safe whole-file writes for the save folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

struct FileRead {
    enum class Status { ok, absent, failed };
    Status status = Status::absent;
    std::string bytes;
    std::string error; // why it failed, for the report
};

// Files larger than this are not save files; they are refused rather than loaded.
inline constexpr std::size_t max_save_file_size = 16u << 20;

FileRead read_whole_file(const std::filesystem::path& path);

// Writes bytes to a new file beside path, flushes it to disk and renames it over path, so path
// holds either its old bytes or all the new ones, never a part. Makes the parent folder when it
// is missing. Returns an empty string on success, else what went wrong.
std::string write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace eng
