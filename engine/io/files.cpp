#include "engine/io/files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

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

// ".NAME.tmp", the start of our temporary files beside path.
std::string temp_file_prefix(const std::filesystem::path& path) {
    return (path.parent_path() / ("." + path.filename().string())).string() + ".tmp";
}

// The pid in a name of the form ".NAME.tmpPID-N", else nothing.
std::optional<pid_t> temp_file_pid(std::string_view name) {
    const auto at = name.rfind(".tmp");
    if (name.size() < 2 || name.front() != '.' || at == std::string_view::npos || at < 2)
        return std::nullopt;
    std::string_view rest = name.substr(at + 4);
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    auto all_digits = [](std::string_view d) {
        return d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!all_digits(rest.substr(0, dash)) || !all_digits(rest.substr(dash + 1)) || dash > 9)
        return std::nullopt;
    pid_t pid = 0;
    for (const char c : rest.substr(0, dash))
        pid = pid * 10 + (c - '0');
    return pid;
}

// Under a file-size limit the kernel sends SIGXFSZ, whose default kills the process; ignored, the
// write fails with EFBIG and is reported like a full disk. A handler the program set is kept.
void ignore_file_size_signal() {
    struct sigaction old {};
    if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// Makes the rename itself durable; a failure here loses nothing already on disk.
void sync_dir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

std::filesystem::path link_target(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    for (int depth = 0; depth < 40; ++depth) { // as many links as the kernel follows
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const auto next = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

std::string write_file_atomically(const std::filesystem::path& link, std::string_view bytes,
                                  bool make_folder) {
    ignore_file_size_signal();
    const auto link_dir = link.parent_path();
    if (!link_dir.empty() && make_folder) {
        std::error_code ec;
        std::filesystem::create_directories(link_dir, ec);
        if (ec) return "cannot make folder " + link_dir.string() + ": " + ec.message();
    }
    // A player who links the file elsewhere keeps the link: the new file replaces its target.
    const auto path = link_target(link);
    const auto dir = path.parent_path();

    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return not_regular_text(old.st_mode);
    // Renaming needs only the folder's permission; a file its owner made read-only is kept.
    if (exists && (old.st_mode & S_IWUSR) == 0) return "the file is read-only";

    // A hidden name beside the target: same file system, so the rename is atomic. The pid and
    // a retry count keep two runs, or a stale file left by a crash, from colliding.
    const std::string base = temp_file_prefix(path) + std::to_string(::getpid()) + "-";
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
    if (exists) ::fchmod(fd.get(), old.st_mode & 07777);

    if (!write_all(fd.get(), bytes, err)) return fail("cannot write", err);
    if (::fsync(fd.get()) != 0) return fail("cannot flush", errno);
    if (fd.close() != 0) return fail("cannot write", errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace the old file", errno);
    sync_dir(dir);
    return {};
}

FolderLock::FolderLock(const std::filesystem::path& dir, int wait_ms) : path_(dir / file_name) {
    constexpr long poll_ms = 5;
    for (long waited = 0;;) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            error_ = errno_text(("cannot make the lock file " + path_.string()).c_str(), errno);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us removes the file as it lets go: the lock counts only on the
            // file that still stands at the path.
            struct stat mine {
            }, there{};
            if (::fstat(fd, &mine) == 0 && ::stat(path_.c_str(), &there) == 0 &&
                mine.st_ino == there.st_ino && mine.st_dev == there.st_dev) {
                fd_ = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK && err != EINTR) {
            error_ = errno_text(("cannot lock " + path_.string()).c_str(), err);
            return;
        }
        if (waited >= wait_ms) {
            busy_ = true;
            error_ = "another copy is saving in " + dir.string();
            return;
        }
        const timespec pause{0, poll_ms * 1'000'000};
        ::nanosleep(&pause, nullptr);
        waited += poll_ms;
    }
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    // Removed while still held, so nobody can lock the old file after us and believe it theirs.
    ::unlink(path_.c_str());
    ::close(fd_);
}

int remove_stale_temp_files(const std::filesystem::path& dir) {
    std::error_code ec;
    int removed = 0;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto pid = temp_file_pid(name);
        if (!pid) continue;
        // A live writer's file stays; our own pid can only be a dead run's, as we start.
        const bool live = *pid != ::getpid() && (::kill(*pid, 0) == 0 || errno == EPERM);
        struct stat st {};
        if (live || ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace eng
