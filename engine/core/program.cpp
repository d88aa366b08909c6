#include "engine/core/program.hpp"

#include <csignal>

namespace eng {

namespace {
// Process-wide, like the command line: set once before anything logs or saves.
std::string& name() {
    static std::string n = "runner";
    return n;
}

volatile std::sig_atomic_t stop_signal = 0;

extern "C" void note_stop(int /*signal*/) {
    stop_signal = 1;
}
} // namespace

void set_program_name(std::string_view n) {
    name() = std::string(n);
}

const std::string& program_name() {
    return name();
}

void catch_stop_signals() {
    struct sigaction act {};
    act.sa_handler = note_stop;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &act, nullptr);
    ::sigaction(SIGTERM, &act, nullptr);
}

bool stop_requested() {
    return stop_signal != 0;
}

} // namespace eng
