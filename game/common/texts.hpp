// The game's texts by language. The words live in data/texts (their format is described at the
// top of each file); this loads them and fills the text globals of the chosen language.
#pragma once

#include "game/globals.hpp"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int language_count = 7; // 0 English .. 6 Russian

// One text file: per language (and for every language) its texts by key.
class TextTable {
public:
    static constexpr int every_language = -1; // the [-] block

    // Reads the file's text; faults go to errors as "origin:line: message" and the bad line is
    // skipped.
    void parse(std::string_view text, const std::string& origin, std::vector<std::string>& errors);
    // The text of key in language lang (every_language for [-]); nullptr when absent.
    const std::string* find(int lang, std::string_view key) const;
    // The keys of one block in file order (empty for a block the file lacks).
    const std::vector<std::string>& keys(int lang) const;

private:
    struct Block {
        std::map<std::string, std::string, std::less<>> texts;
        std::vector<std::string> order;
    };
    const Block* block(int lang) const;
    std::array<Block, language_count + 1> blocks_; // [-] first, then languages 0 to 6
};

// The texts of the data package.
struct TextTables {
    TextTable game_text;     // game_text.txt: the 52 short texts (scr_game_text)
    TextTable worldname_sub; // worldname_sub.txt: the 15 region names (scr_worldname_sub)
    TextTable lang_screen;   // lang_screen.txt: the language screen's lines and language names
    TextTable hints;         // hints.txt: the hint screen's rows (scr_hints)
};

// A text global and the key it is stored under.
struct TextGlobal {
    std::string_view name;
    std::string Globals::*member;
};

// The 52 short texts, in the order scr_game_text assigns them.
std::span<const TextGlobal> game_text_globals();

// Reads the four files of dir (normally the data package's "texts" folder) and checks that every
// language holds each key of its table: faults go to errors.
TextTables read_texts(const std::string& dir, std::vector<std::string>& errors);

// Makes the texts of dir the running game's; faults are reported.
void load_texts(const std::string& dir);

// The running game's texts. Loaded on first use from the texts folder of the build's data
// package unless load_texts came first; faults are reported once.
const TextTables& text_tables();

// The text of key in the running game's table, "" when it is missing (the load reported that).
const std::string& text_of(const TextTable& table, int lang, std::string_view key);

// Fills the 52 text globals with the texts of language lang; a lang outside 0 to 6 leaves them
// as they were.
void scr_game_text();

} // namespace game
