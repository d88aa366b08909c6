// Crash-safe whole-file writes and the lock of the save folder (reads: engine/core/file_read.hpp).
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

// An advisory lock on a folder (flock on its lock file), so that two copies of a program on one
// save folder read, change and write its files one after the other. The lock file is there only
// while the lock is held.
class FolderLock {
public:
    // Waits up to wait_ms for another holder to let go. The folder must exist.
    FolderLock(const std::filesystem::path& dir, int wait_ms);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another holder kept it all the wait long (else, when not held, the lock file failed).
    bool busy() const { return busy_; }
    const std::string& error() const { return error_; }

    static constexpr const char* file_name = ".lock";

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool busy_ = false;
    std::string error_;
};

// Removes the temporary files that write_file_atomically left in dir when its process was
// killed mid-write (those of live processes stay). Returns how many went.
int remove_stale_temp_files(const std::filesystem::path& dir);

} // namespace eng
