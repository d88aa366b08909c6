// A piece of a test run in a child process: for what would end, stop or hang the test itself
// (a signal, a file-size limit, a read that waits, giving up root). Header only, so that any
// suite can use it whatever it links.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace support {

// Runs body in a forked child, which SIGALRM stops after `seconds`: the child's exit code (what
// body returned), or minus the signal that ended it (-14 for the alarm: it hung).
inline int in_child(const std::function<int()>& body, unsigned seconds = 10) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1000;
    if (pid == 0) {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// In a child run as root, becomes nobody, so that file permissions hold; false when it cannot.
inline bool drop_root() {
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

} // namespace support
