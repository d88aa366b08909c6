/*
 * Reads regular files within a byte limit over a POSIX descriptor. The OpenFile constructor opens
 * the path, checks type and size, and leaves the outcome in status_; the reading methods do
 * nothing unless that is ok. read_all loops over read_at, read_file gathers the outcome in a
 * FileRead, and read_data_file turns that into a bool and a report. A fault while reading also
 * changes status_ and is not undone, so the status counts after the last read, not just after
 * opening.
 */
#include "engine/core/file_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {
std::string errno_text(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}
} // namespace

// Only exact multiples get the larger unit, so a limit is not rounded: 16777216 gives "16 MiB",
// but 1536 stays "1536 bytes".
std::string size_text(std::uint64_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string not_regular_text(unsigned mode) {
    return std::string("not a regular file (") + kind_of(static_cast<mode_t>(mode)) + ")";
}

OpenFile::OpenFile(const std::filesystem::path& path, const FileKind& kind)
    : limit_(kind.max_bytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // status_ still holds its initial absent here, so a bare return is enough to report a missing
    // file.
    if (fd_ < 0) {
        // A missing file or a missing folder both mean "not there".
        if (errno == ENOENT || errno == ENOTDIR) return;
        status_ = FileRead::Status::failed;
        error_ = errno_text("cannot open", errno);
        return;
    }
    struct stat st {};
    // Asks the descriptor, not the path, so the file checked is the one read later even if the
    // path is replaced in between.
    if (::fstat(fd_, &st) != 0) {
        status_ = FileRead::Status::failed;
        error_ = errno_text("cannot read", errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        status_ = FileRead::Status::failed;
        error_ = not_regular_text(st.st_mode);
        return;
    }
    stamp_.device = st.st_dev;
    stamp_.inode = st.st_ino;
    stamp_.size = static_cast<std::uint64_t>(st.st_size);
    // Widened to 64 bits before multiplying, so a narrower time type cannot overflow; 2 s and 5 ns
    // give 2000000005.
    stamp_.changed_ns = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    // A file of exactly limit_ bytes passes. The stamp is already filled, so a file that is too
    // large still has one.
    if (stamp_.size > limit_) {
        status_ = FileRead::Status::too_large;
        error_ = "larger than the " + size_text(limit_) + " that " + std::string(kind.name) +
                 " may hold";
        return;
    }
    status_ = FileRead::Status::ok;
}

OpenFile::~OpenFile() {
    // A file refused after opening keeps its descriptor until here; fd_ is negative only when the
    // open itself failed.
    if (fd_ >= 0) ::close(fd_);
}

std::size_t OpenFile::read_at(std::uint64_t at, void* buf, std::size_t n) {
    if (!ok()) return 0;
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r =
            ::pread(fd_, static_cast<char*>(buf) + got, n - got, static_cast<off_t>(at + got));
        // A signal interrupted the call before any byte came; the same range is asked for again.
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            status_ = FileRead::Status::failed;
            error_ = errno_text("cannot read", errno);
            return 0;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

bool OpenFile::read_all(std::string& out) {
    out.clear();
    if (!ok()) return false;
    out.reserve(static_cast<std::size_t>(stamp_.size));
    char buf[16384];
    for (;;) {
        // The bytes gathered so far double as the next offset, so the loop runs to the real end of
        // the file, whatever size was seen at opening.
        const std::size_t n = read_at(out.size(), buf, sizeof buf);
        if (!ok()) {
            out.clear();
            return false;
        }
        if (n == 0) return true;
        if (out.size() + n > limit_) { // grew while we read it
            status_ = FileRead::Status::too_large;
            error_ = "grew beyond " + size_text(limit_) + " while it was read";
            out.clear();
            return false;
        }
        out.append(buf, n);
    }
}

FileRead read_file(const std::filesystem::path& path, const FileKind& kind) {
    FileRead out;
    OpenFile file(path, kind);
    file.read_all(out.bytes);
    out.status = file.status();
    out.error = file.error();
    out.stamp = file.stamp();
    return out;
}

bool read_data_file(const std::filesystem::path& path, const FileKind& kind, std::string& out,
                    std::vector<std::string>& errors) {
    FileRead r = read_file(path, kind);
    if (r.status == FileRead::Status::ok) {
        out = std::move(r.bytes);
        return true;
    }
    out.clear();
    errors.push_back(path.string() + ": cannot be read (" +
                     (r.status == FileRead::Status::absent ? "no such file" : r.error) + ")");
    return false;
}

} // namespace eng
