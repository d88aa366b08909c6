#include "engine/core/program.hpp"

namespace eng {

namespace {
// Process-wide, like the command line: set once before anything logs or saves.
std::string& name() {
    static std::string n = "runner";
    return n;
}
} // namespace

void set_program_name(std::string_view n) {
    name() = std::string(n);
}

const std::string& program_name() {
    return name();
}

} // namespace eng
