// A table that the game reads from a folder of the data package (the texts, the subtitles).
#pragma once

#include "engine/core/log.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The table read(dir, errors) reads, each fault told on stderr under `what`: a broken file
// leaves what could be read, and the game goes on with it.
template <class Table, class Read>
std::shared_ptr<const Table> read_package_table(std::string_view what, const std::string& dir,
                                                Read read) {
    std::vector<std::string> errors;
    auto table = std::make_shared<const Table>(read(dir, errors));
    for (const std::string& e : errors)
        eng::log_warn(std::string(what) + ": " + e);
    return table;
}

} // namespace game
