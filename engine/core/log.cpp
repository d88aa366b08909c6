#include "engine/core/log.hpp"

#include "engine/core/program.hpp"

#include <cstdio>
#include <mutex>
#include <set>

namespace eng {

namespace {
struct LogState {
    std::mutex mutex; // audio threads may report too
    std::set<std::string, std::less<>> once;
    std::string last;
    std::string last_line;
    bool quiet = false;
};
LogState& state() {
    static LogState s;
    return s;
}
void emit(const char* level, std::string_view msg) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.last.assign(msg);
    s.last_line = program_name() + ": " + level + ": " + s.last;
    if (!s.quiet) std::fprintf(stderr, "%s\n", s.last_line.c_str());
}
} // namespace

void log_info(std::string_view msg) {
    emit("info", msg);
}
void log_warn(std::string_view msg) {
    emit("warning", msg);
}
void log_error(std::string_view msg) {
    emit("error", msg);
}

void log_warn_once(std::string_view key, std::string_view msg) {
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        if (!s.once.emplace(key).second) return;
    }
    log_warn(msg);
}

void log_set_quiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

const std::string& log_last() {
    return state().last;
}

const std::string& log_last_line() {
    return state().last_line;
}

} // namespace eng
