#include "engine/io/files.hpp"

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

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closing can report a delayed write error (NFS, quota); it must be checked.
    int close() {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes, int& err) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already on disk.
void sync_dir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

FileRead read_whole_file(const std::filesystem::path& path) {
    FileRead out;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file or a missing save folder both mean "nothing saved yet".
        if (errno == ENOENT || errno == ENOTDIR) return out;
        out.status = FileRead::Status::failed;
        out.error = errno_text("cannot open", errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        out.status = FileRead::Status::failed;
        out.error = "not a regular file";
        return out;
    }
    if (static_cast<std::size_t>(st.st_size) > max_save_file_size) {
        out.status = FileRead::Status::failed;
        out.error = "too large for a save file";
        return out;
    }
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.status = FileRead::Status::failed;
            out.error = errno_text("cannot read", errno);
            out.bytes.clear();
            return out;
        }
        if (n == 0) break;
        out.bytes.append(buf, static_cast<std::size_t>(n));
        if (out.bytes.size() > max_save_file_size) { // grew while we read it
            out.status = FileRead::Status::failed;
            out.error = "too large for a save file";
            out.bytes.clear();
            return out;
        }
    }
    out.status = FileRead::Status::ok;
    return out;
}

std::string write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
    const auto dir = path.parent_path();
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) return "cannot make folder " + dir.string() + ": " + ec.message();
    }

    // A hidden name beside the target: same file system, so the rename is atomic. The pid and
    // a retry count keep two runs, or a stale file left by a crash, from colliding.
    const std::string base = (dir / ("." + path.filename().string())).string() + ".tmp" +
                             std::to_string(::getpid()) + "-";
    std::string tmp;
    int fd_raw = -1;
    int err = 0;
    for (int attempt = 0; attempt < 100 && fd_raw < 0; ++attempt) {
        tmp = base + std::to_string(attempt);
        fd_raw = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        err = errno;
        if (fd_raw < 0 && err != EEXIST) break;
    }
    if (fd_raw < 0) return errno_text("cannot create a temporary file", err);
    Fd fd(fd_raw);

    auto fail = [&](const char* what, int e) {
        if (fd.get() >= 0) fd.close();
        ::unlink(tmp.c_str());
        return errno_text(what, e);
    };

    // Keep the permissions the player gave the old file.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd.get(), old.st_mode & 07777);

    if (!write_all(fd.get(), bytes, err)) return fail("cannot write", err);
    if (::fsync(fd.get()) != 0) return fail("cannot flush", errno);
    if (fd.close() != 0) return fail("cannot write", errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace the old file", errno);
    sync_dir(dir);
    return {};
}

} // namespace eng
