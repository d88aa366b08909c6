// The one logging entry point: problems go to stderr once, where they happen. A condition the
// program runs through (a missing file, a sound device that cannot open, a wrong value) is a
// warning; an error is what fails the program or the run asked of it (no window, an output not
// written).
#pragma once

#include <string>
#include <string_view>

namespace eng {

void log_info(std::string_view msg);
void log_warn(std::string_view msg);
void log_error(std::string_view msg);
// Reports msg only the first time key is seen in this process (a missing file, say).
void log_warn_once(std::string_view key, std::string_view msg);
// Tests silence or capture the log.
void log_set_quiet(bool quiet);
const std::string& log_last();
// The last line as it goes to stderr: "program: level: message".
const std::string& log_last_line();

} // namespace eng
