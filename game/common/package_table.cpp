/*
 * Splits one table line into three views of the caller's buffer, which must outlive them.
 */
#include "game/common/package_table.hpp"

namespace game {

std::optional<QuotedLine> quoted_line(std::string_view line, bool (*key_char)(char)) {
    std::size_t k = 0;
    while (k < line.size() && key_char(line[k]))
        ++k;
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // A lone quote makes open equal close and fails; inner quotes stay, so A "b"c" yields the text
    // b"c.
    if (k == 0 || open == std::string_view::npos || open == close ||
        line.find_first_not_of(' ', close + 1) != std::string_view::npos)
        return std::nullopt;
    return QuotedLine{line.substr(0, k), line.substr(k, open - k),
                      line.substr(open + 1, close - open - 1)};
}

} // namespace game
