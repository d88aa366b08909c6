// Crash-safe whole-file writes for the save folder (reads: engine/core/file_read.hpp).
#pragma once

#include "engine/core/file_read.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Writes bytes to a new file beside link, flushes it to disk and renames it over link, so link
// holds either its old bytes or all the new ones, never a part. Makes the parent folder when it
// is missing, unless told not to (a picture asked for in a folder that is not there). A symbolic
// link is written through: the new file replaces its target, beside it. A path that is not a
// regular file, or one its owner made read-only, is refused and kept. Returns an empty string on
// success, else what went wrong. A file-size limit (ulimit -f) fails the write as a full disk does:
// the process ignores SIGXFSZ from the first write on.
std::string write_file_atomically(const std::filesystem::path& link, std::string_view bytes,
                                  bool make_folder = true);

// Where a chain of symbolic links from path ends (path itself when it is no link).
std::filesystem::path link_target(const std::filesystem::path& path);

// Removes the temporary files that write_file_atomically left in dir when its process was
// killed mid-write (those of live processes stay). Returns how many went.
int remove_stale_temp_files(const std::filesystem::path& dir);

} // namespace eng
