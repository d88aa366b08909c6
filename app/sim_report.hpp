// What glimstar-sim prints and writes about a run: trace lines and JSON dumps.
#pragma once

#include "engine/runner.hpp"

#include <string>
#include <vector>

namespace app {

// The header of the trace: "frame,room,A,B,...".
std::string trace_header(const std::vector<std::string>& names);
// One CSV line: frame, room, then each name: a global, OBJ.var (the first instance's variable,
// empty when there is none) or count(OBJ).
std::string trace_line(eng::Runner& runner, long frame, const std::vector<std::string>& names);
// False with the reason when a name can never be resolved (an unknown object, field or global).
bool check_trace_name(eng::Runner& runner, const std::string& name, std::string& error);

// JSON of the frame: frame, room, every global, every instance.
std::string dump_json(eng::Runner& runner, long frame);

} // namespace app
