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

// One entry of the credits (credits.txt describes the kinds): its words and, for a part made
// by others, the Debian packages it comes from.
struct CreditEntry {
    enum class Kind { title, heading, line, part, licence, end };
    Kind kind = Kind::line;
    std::string text;
    std::vector<std::string> packages;
};

// Reads the credits' entries in file order; faults go to errors as "origin:line: message" and
// the bad line is skipped. A part without a licence after it is a fault.
std::vector<CreditEntry> parse_credits(std::string_view text, const std::string& origin,
                                       std::vector<std::string>& errors);

// The texts of the data package.
struct TextTables {
    TextTable game_text;     // game_text.txt: the short texts (scr_game_text)
    TextTable worldname_sub; // worldname_sub.txt: the region names (scr_worldname_sub)
    TextTable lang_screen;   // lang_screen.txt: the language screen's lines and language names
    TextTable hints;         // hints.txt: the hint screen's rows (scr_hints)
    std::vector<CreditEntry> credits; // credits.txt: what the credits draw, top to bottom
};

// A text global and the key it is stored under.
struct TextGlobal {
    std::string_view name;
    std::string Globals::*member;
};
// The row of a global of a text list (GLIMSTAR_GLOBALS_GAME_TEXTS, ..._REGION_NAMES): its name is
// its key.
#define GLIMSTAR_TEXT_GLOBAL(type, name, ...) TextGlobal{#name, &Globals::name},

// The short texts, GLIMSTAR_GLOBALS_GAME_TEXTS in its order, the order scr_game_text assigns them.
std::span<const TextGlobal> game_text_globals();

// Reads the five files of dir (normally the data package's "texts" folder) and checks that every
// language holds each key of its table: faults go to errors.
TextTables read_texts(const std::string& dir, std::vector<std::string>& errors);

// Makes the texts of dir the running game's; faults are reported.
void load_texts(const std::string& dir);

// The running game's texts. Loaded on first use from the texts folder of the build's data
// package unless load_texts came first; faults are reported once.
const TextTables& text_tables();

// The text of key in the running game's table, "" when it is missing (the load reported that).
const std::string& text_of(const TextTable& table, int lang, std::string_view key);

// Fills the short texts' globals with the texts of language lang; a lang outside 0 to 6 leaves them
// as they were.
void scr_game_text();

} // namespace game
