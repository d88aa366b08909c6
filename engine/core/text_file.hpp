// Reads a whole file of the data package into memory.
#pragma once

#include <string>

namespace eng {

// False (and out empty) when the file cannot be read.
bool read_text_file(const std::string& path, std::string& out);

} // namespace eng
