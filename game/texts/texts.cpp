/*
 * Reads the game's text files into tables of keyed texts by language, checks them against the keys
 * the code expects, and serves them to the running game. read_texts takes each file through
 * read_table and TextTable::parse and then check_keys; the credits have a parser of their own,
 * because their order matters. Faults are gathered as messages and the good lines are kept.
 * load_texts stores the result in the globals, text_tables loads it on first use, and
 * scr_game_text copies the current language's texts from it into the globals.
 */
#include "game/common/texts.hpp"

#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "game/common/hints.hpp"
#include "game/common/worldnames.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

#ifndef GLIMSTAR_DATA_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define GLIMSTAR_DATA_DIR "data"
#endif

namespace game {

namespace {

// Each entry pairs a key with a member of Globals. read_texts checks the file against the same
// list that scr_game_text assigns from, so the two cannot drift apart.
constexpr TextGlobal game_texts[] = {GLIMSTAR_GLOBALS_GAME_TEXTS(GLIMSTAR_TEXT_GLOBAL)};

constexpr std::string_view lang_screen_keys[] = {"heading", "loading", "name_0", "name_1", "name_2",
                                                 "name_3",  "name_4",  "name_5", "name_6"};

// Takes capitals as well, unlike the scene keys of the subtitle files.
bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Every language block (or the [-] block) holds exactly the keys given.
template <class Keys>
void check_keys(const TextTable& table, const std::string& origin, const Keys& keys,
                bool per_language, std::vector<std::string>& errors) {
    // Without per_language both ends are every_language, so the loop runs once, on the [-] block.
    const int first = per_language ? 0 : TextTable::every_language;
    const int last = per_language ? language_count - 1 : TextTable::every_language;
    for (int lang = first; lang <= last; ++lang) {
        const std::string where =
            origin + ": " +
            (per_language ? "language " + std::to_string(lang) : std::string("[-]")) + ": ";
        for (const auto& key : keys)
            if (!table.find(lang, key))
                errors.push_back(where + "no text '" + std::string(key) + "'");
        // The loop above finds keys missing from the file; this one finds keys in the file that
        // nobody expects, such as a misspelt name, which is then reported by both loops.
        for (const std::string& key : table.keys(lang)) {
            bool known = false;
            for (const auto& k : keys)
                known = known || key == k;
            if (!known) errors.push_back(where + "unknown key '" + key + "'");
        }
    }
}

// The table of a file, and whether the file could be read: one that cannot is one report, not
// one for each of its texts.
TextTable read_table(const std::filesystem::path& path, std::vector<std::string>& errors,
                     bool& read) {
    TextTable table;
    std::string text;
    read = eng::read_data_file(path, eng::file_kind::data, text, errors);
    if (read) table.parse(text, path.string(), errors);
    return table;
}

} // namespace

// ---- TextTable --------------------------------------------------------------------------------

void TextTable::parse(std::string_view text, const std::string& origin,
                      std::vector<std::string>& errors) {
    Block* current = nullptr;
    eng::LineReader in(text, origin, errors);
    while (in.next()) {
        const std::string_view line = in.text();
        // Reading line[0] relies on the reader passing over blank lines.
        if (line[0] == '[') {
            // Cleared before the header is judged, so the texts under a bad header are refused and
            // do not slip into the block before it.
            current = nullptr;
            if (line == "[-]") {
                current = &blocks_[0];
            } else if (line.size() == 3 && line[2] == ']' && line[1] >= '0' &&
                       line[1] < '0' + language_count) {
                // Block 0 belongs to [-], so [2] goes to blocks_[3]; block() has to use the same
                // shift. A header given again goes on filling its block.
                current = &blocks_[static_cast<std::size_t>(line[1] - '0') + 1];
            } else {
                in.fail("a block is [-] or [0] to [6]");
            }
            continue;
        }
        std::size_t k = 0;
        while (k < line.size() && is_key_char(line[k]))
            ++k;
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        // In start "Go" the key ends at 5, open is 6 and close is 9, which leaves the 2 characters
        // from 7 as the text. A lone quote makes open equal close and is refused.
        if (k == 0 || open == std::string_view::npos || open == close ||
            line.find_first_not_of(' ', k) != open ||
            line.find_first_not_of(' ', close + 1) != std::string_view::npos) {
            in.fail("expected KEY \"TEXT\"");
            continue;
        }
        if (!current) {
            in.fail("a text outside any block");
            continue;
        }
        std::string key(line.substr(0, k));
        // The first text given for a key stays.
        if (current->texts.count(key)) {
            in.fail("'" + key + "' given twice");
            continue;
        }
        // The key is copied into the map first and moved into order afterwards; the other way
        // round, the map would get a moved-from string.
        current->texts.emplace(key, std::string(line.substr(open + 1, close - open - 1)));
        current->order.push_back(std::move(key));
    }
}

const TextTable::Block* TextTable::block(int lang) const {
    if (lang < every_language || lang >= language_count) return nullptr;
    const int index = lang - every_language; // [-] is block 0
    return &blocks_[static_cast<std::size_t>(index)];
}

// Null means that the key or the language is missing, which a caller can tell from a text that is
// present but empty.
const std::string* TextTable::find(int lang, std::string_view key) const {
    const Block* b = block(lang);
    if (!b) return nullptr;
    auto it = b->texts.find(key);
    return it == b->texts.end() ? nullptr : &it->second;
}

// The keys come in the order of the file; a language out of range gives an empty list.
const std::vector<std::string>& TextTable::keys(int lang) const {
    static const std::vector<std::string> none;
    const Block* b = block(lang);
    return b ? b->order : none;
}

// ---- the credits ------------------------------------------------------------------------------

std::vector<CreditEntry> parse_credits(std::string_view text, const std::string& origin,
                                       std::vector<std::string>& errors) {
    using Kind = CreditEntry::Kind;
    struct KindName {
        std::string_view name;
        Kind kind;
    };
    constexpr KindName kinds[] = {{"title", Kind::title},     {"heading", Kind::heading},
                                  {"line", Kind::line},       {"part", Kind::part},
                                  {"licence", Kind::licence}, {"end", Kind::end}};
    std::vector<CreditEntry> out;
    int open_part = 0; // the line of a part still waiting for its licence
    eng::LineReader in(text, origin, errors);
    // Reports a part still waiting for its licence, then records the line of the new part, or 0
    // for none.
    const auto close_part = [&](int line) {
        if (open_part) in.fail_at(open_part, "a part without a licence after it");
        open_part = line;
    };
    while (in.next()) {
        const std::string_view line = in.text();
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        const Kind* kind = nullptr;
        for (const KindName& k : kinds)
            if (in[0] == k.name) kind = &k.kind;
        if (!kind || open == std::string_view::npos || open == close ||
            line.find_first_not_of(' ', close + 1) != std::string_view::npos) {
            in.fail("expected title, heading, line, part PACKAGES, licence or end, then \"TEXT\"");
            continue;
        }
        CreditEntry e{.kind = *kind,
                      .text = std::string(line.substr(open + 1, close - open - 1)),
                      .packages = {}};
        // What stands between the kind word and the first quote. The offset holds only because the
        // word starts the line.
        const std::string_view middle = line.substr(in[0].size(), open - in[0].size());
        const std::size_t first = middle.find_first_not_of(' ');
        const std::string_view names =
            first == std::string_view::npos
                ? std::string_view()
                : middle.substr(first, middle.find_last_not_of(' ') - first + 1);
        // True in two cases: a part with no names, and any other kind that has some.
        if ((e.kind == Kind::part) == names.empty()) {
            in.fail(e.kind == Kind::part ? "a part names its Debian packages before its text"
                                         : "only a part names packages");
            continue;
        }
        // For liba,libb the first pass takes 0 to 4 and sets s to 5, the second takes 5 to 9 and
        // sets s to 10, past the size of 9, which ends the loop. The test for empty names keeps
        // the other kinds from getting one empty package.
        for (std::size_t s = 0; s <= names.size() && !names.empty();) {
            const std::size_t comma = std::min(names.find(',', s), names.size());
            e.packages.emplace_back(names.substr(s, comma - s));
            s = comma + 1;
        }
        // A new part also closes the one before it, so two parts in a row report the first.
        if (e.kind == Kind::part) close_part(in.line());
        if (e.kind == Kind::licence) {
            // Several licences may follow one part, but only directly after each other. A line
            // entry may stand between a part and its first licence, since it leaves open_part
            // alone; title, heading and end do not. An entry with a fault in this order is
            // reported and still stored.
            if (!open_part && (out.empty() || out.back().kind != Kind::licence))
                in.fail("a licence without its part before it");
            open_part = 0;
        } else if (e.kind != Kind::line && e.kind != Kind::part) {
            close_part(0);
        }
        out.push_back(std::move(e));
    }
    // Catches a part at the end of the file, which no later entry would close.
    close_part(0);
    return out;
}

// ---- the running game's texts -----------------------------------------------------------------

std::span<const TextGlobal> game_text_globals() {
    return game_texts;
}

TextTables read_texts(const std::string& dir, std::vector<std::string>& errors) {
    const std::filesystem::path root(dir);
    TextTables t;
    // Overwritten by each read_table call, so every check has to run before the next file is read.
    bool read = false;
    std::vector<std::string_view> names;
    t.game_text = read_table(root / "game_text.txt", errors, read);
    for (const TextGlobal& g : game_texts)
        names.push_back(g.name);
    if (read) check_keys(t.game_text, "game_text.txt", names, true, errors);
    t.worldname_sub = read_table(root / "worldname_sub.txt", errors, read);
    // The list is reused; names left from game_text would be reported as missing from this file.
    names.clear();
    for (const TextGlobal& g : worldname_globals())
        names.push_back(g.name);
    if (read) check_keys(t.worldname_sub, "worldname_sub.txt", names, true, errors);
    t.lang_screen = read_table(root / "lang_screen.txt", errors, read);
    if (read) check_keys(t.lang_screen, "lang_screen.txt", lang_screen_keys, false, errors);
    t.hints = read_table(root / "hints.txt", errors, read);
    std::vector<std::string> rows;
    // The keys come from hint_key, as in scr_hints: row 4 is "hint_04" and row 12 is "hint_12".
    for (int row = 1; row <= hint_rows; ++row)
        rows.push_back(hint_key(row));
    if (read) check_keys(t.hints, "hints.txt", rows, true, errors);
    const std::filesystem::path credits = root / "credits.txt";
    if (std::string bytes; eng::read_data_file(credits, eng::file_kind::data, bytes, errors))
        t.credits = parse_credits(bytes, credits.string(), errors);
    return t;
}

void load_texts(const std::string& dir) {
    std::vector<std::string> errors;
    auto tables = std::make_shared<TextTables>(read_texts(dir, errors));
    for (const std::string& e : errors)
        eng::log_warn("texts: " + e);
    // Stored even when files failed, so text_tables does not load again. References taken from the
    // earlier tables should not be kept across this call.
    global().text_tables = std::move(tables);
}

const TextTables& text_tables() {
    Globals& g = global();
    if (!g.text_tables) load_texts((std::filesystem::path(GLIMSTAR_DATA_DIR) / "texts").string());
    return *g.text_tables;
}

// A missing text reads as empty, so callers need no null test. The result refers into the table or
// to the static string and is no copy.
const std::string& text_of(const TextTable& table, int lang, std::string_view key) {
    static const std::string empty;
    const std::string* s = table.find(lang, key);
    return s ? *s : empty;
}

// A key missing from the language's block sets its member to the empty text instead of leaving the
// old one. A later change of g.lang does not by itself alter the members; this has to run again.
void scr_game_text() {
    Globals& g = global();
    const TextTables& t = text_tables();
    // one test per language, not an else-chain: a lang outside 0 to 6 assigns nothing
    for (int k = 0; k < language_count; ++k)
        if (eng::eq(g.lang, k))
            for (const TextGlobal& text : game_texts)
                g.*text.member = text_of(t.game_text, k, text.name);
}

} // namespace game
