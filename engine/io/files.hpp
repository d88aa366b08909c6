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

// Writes bytes to a new file beside link, flushes it to disk and renames it over link, so link
// holds either its old bytes or all the new ones, never a part. Makes the parent folder when it
// is missing. A symbolic link is written through: the new file replaces its target, beside it.
// A path that is not a regular file, or one its owner made read-only, is refused and kept.
// Returns an empty string on success, else what went wrong.
std::string write_file_atomically(const std::filesystem::path& link, std::string_view bytes);

// Where a chain of symbolic links from path ends (path itself when it is no link).
std::filesystem::path link_target(const std::filesystem::path& path);

// Removes the temporary files that write_file_atomically left in dir when its process was
// killed mid-write (those of live processes stay). Returns how many went.
int remove_stale_temp_files(const std::filesystem::path& dir);

} // namespace eng
