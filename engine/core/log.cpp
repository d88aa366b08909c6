/*
 * Writes messages to stderr with their unsafe bytes escaped. The level functions differ only in
 * the word they hand to emit, which keeps the raw message and the finished line under one mutex,
 * even while quiet. log_warn_once puts a set of seen keys in front of that path.
 */
#include "engine/core/log.hpp"

#include "engine/core/line_reader.hpp"
#include "engine/core/program.hpp"

#include <algorithm>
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
    // Built on the first call, so logging works even while other static objects are still being
    // set up.
    static LogState s;
    return s;
}
void emit(const char* level, std::string_view msg) {
    auto& s = state();
    // Done before the lock, since it touches no shared state.
    const std::string text = printable(msg);
    std::lock_guard lock(s.mutex);
    s.last.assign(msg);
    s.last_line = program_name() + ": " + level + ": " + text;
    if (!s.quiet) std::fprintf(stderr, "%s\n", s.last_line.c_str());
}

void escape(std::string& out, unsigned char byte) {
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\x%02X", byte);
    out += buf;
}
} // namespace

std::string printable(std::string_view msg) {
    std::string out;
    out.reserve(msg.size());
    while (!msg.empty()) {
        const std::size_t valid = utf8_valid_prefix(msg);
        for (std::size_t i = 0; i < valid; ++i) {
            const auto c = static_cast<unsigned char>(msg[i]);
            // In UTF-8 these controls are 0xC2 and a byte below 0xA0; both are escaped, as in
            // \xC2\x9B.
            const bool c1 = c == 0xC2 && i + 1 < valid &&
                            static_cast<unsigned char>(msg[i + 1]) < 0xA0; // U+0080..U+009F
            if (c < 0x20 || c == 0x7F || c1) {
                escape(out, c);
                if (c1) escape(out, static_cast<unsigned char>(msg[++i]));
            } else {
                out += static_cast<char>(c);
            }
        }
        if (valid < msg.size()) escape(out, static_cast<unsigned char>(msg[valid]));
        // Steps over the one bad byte and scans again, so good text after it is kept. min covers a
        // message that was valid to its end.
        msg.remove_prefix(std::min(msg.size(), valid + 1));
    }
    return out;
}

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
