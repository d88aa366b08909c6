// The name of the program the runner runs, which the program gives at its start: the prefix of
// every log line and the name of the save folder. "runner" until given.
#pragma once

#include <string>
#include <string_view>

namespace eng {

void set_program_name(std::string_view name);
const std::string& program_name();

} // namespace eng
