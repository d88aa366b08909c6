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
// msg as it may reach a terminal: control characters (an escape sequence from a data file or a
// script), C1 controls and bytes that are not UTF-8 written as \xNN, so none is acted on.
// Every log line goes through it; so do the programs' other messages to stderr.
std::string printable(std::string_view msg);
// Tests silence or capture the log.
void log_set_quiet(bool quiet);
const std::string& log_last();
// The last line as it goes to stderr: "program: level: message".
const std::string& log_last_line();

} // namespace eng
