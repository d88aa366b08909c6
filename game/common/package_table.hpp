// A table that the game reads from a folder of the data package (the texts, the subtitles).
#pragma once

#include "engine/core/log.hpp"

#include <memory>
#include <optional>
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

// A line KEY ... "TEXT" of such a table: the key (its characters those key_char takes), what
// stands between it and the first quote, and the text up to the last quote, after which only
// blanks may follow; nullopt for a line of any other form.
struct QuotedLine {
    std::string_view key, between, text;
};
std::optional<QuotedLine> quoted_line(std::string_view line, bool (*key_char)(char));

} // namespace game
