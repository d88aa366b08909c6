// The name of the program the runner runs, which the program gives at its start: the prefix of
// every log line and the name of the save folder. "runner" until given.
#pragma once

#include <string>
#include <string_view>

namespace eng {

void set_program_name(std::string_view name);
const std::string& program_name();

// SIGINT and SIGTERM. At first they keep their default and end the process at once, so that a
// start that takes long can always be stopped: nothing is open yet that a stop could harm. From
// catch_stop_signals() on (as the frame loop starts) they only raise stop_requested(), which the
// window takes for its close button: the game ends normally and closes its saves.
void catch_stop_signals();
bool stop_requested();

} // namespace eng
