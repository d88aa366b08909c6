/*
 * Copies a file's bytes unchanged, without translating line endings; an empty file counts as read.
 */
#include "engine/core/text_file.hpp"

#include <fstream>
#include <sstream>

namespace eng {

bool read_text_file(const std::string& path, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace eng
