#include "game/common/texts.hpp"

#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "game/common/hints.hpp"
#include "game/common/worldnames.hpp"

#include <filesystem>
#include <memory>

#ifndef GLIMSTAR_DATA_DIR
#define GLIMSTAR_DATA_DIR "data"
#endif

namespace game {

namespace {

// clang-format off
constexpr TextGlobal game_texts[] = {
    {"txt_aspectog", &Globals::txt_aspectog},
    {"txt_aspect43", &Globals::txt_aspect43},
    {"txt_aspectwide", &Globals::txt_aspectwide},
    {"txt_autosave_on", &Globals::txt_autosave_on},
    {"txt_autosave_off", &Globals::txt_autosave_off},
    {"txt_back", &Globals::txt_back},
    {"txt_char_tarro", &Globals::txt_char_tarro},
    {"txt_char_ardwyn", &Globals::txt_char_ardwyn},
    {"txt_char_tovr", &Globals::txt_char_tovr},
    {"txt_m_continue", &Globals::txt_m_continue},
    {"txt_endgame", &Globals::txt_endgame},
    {"txt_extras", &Globals::txt_extras},
    {"txt_fs_on", &Globals::txt_fs_on},
    {"txt_fs_off", &Globals::txt_fs_off},
    {"txt_game_menu", &Globals::txt_game_menu},
    {"txt_game_one", &Globals::txt_game_one},
    {"txt_game_one_hm", &Globals::txt_game_one_hm},
    {"txt_game_two", &Globals::txt_game_two},
    {"txt_game_two_hm", &Globals::txt_game_two_hm},
    {"txt_game_three", &Globals::txt_game_three},
    {"txt_game_three_hm", &Globals::txt_game_three_hm},
    {"txt_godmode_on", &Globals::txt_godmode_on},
    {"txt_godmode_off", &Globals::txt_godmode_off},
    {"txt_heromode", &Globals::txt_heromode},
    {"txt_loadgame", &Globals::txt_loadgame},
    {"txt_newgame", &Globals::txt_newgame},
    {"txt_no", &Globals::txt_no},
    {"txt_options", &Globals::txt_options},
    {"txt_remast_on", &Globals::txt_remast_on},
    {"txt_reamst_off", &Globals::txt_reamst_off}, // sic: the remastered-off label's own name
    {"txt_savegame", &Globals::txt_savegame},
    {"txt_startgame", &Globals::txt_startgame},
    {"txt_subs_on", &Globals::txt_subs_on},
    {"txt_subs_off", &Globals::txt_subs_off},
    {"txt_gametitle", &Globals::txt_gametitle},
    {"txt_cheat_unlitems_on", &Globals::txt_cheat_unlitems_on},
    {"txt_cheat_unlitems_off", &Globals::txt_cheat_unlitems_off},
    {"txt_yes", &Globals::txt_yes},
    {"txt_locked", &Globals::txt_locked},
    {"txt_no_money", &Globals::txt_no_money},
    {"txt_no_money_remast", &Globals::txt_no_money_remast},
    {"txt_game_over", &Globals::txt_game_over},
    {"txt_book_of_velmora", &Globals::txt_book_of_velmora},
    {"txt_bell", &Globals::txt_bell},
    {"txt_cor_topline", &Globals::txt_cor_topline},
    {"txt_cor_bottomline", &Globals::txt_cor_bottomline},
    {"txt_cov", &Globals::txt_cov},
    {"txt_firediamond", &Globals::txt_firediamond},
    {"txt_pomvelberries", &Globals::txt_pomvelberries},
    {"txt_icecrystal", &Globals::txt_icecrystal},
    {"txt_necklace", &Globals::txt_necklace},
    {"txt_wingedhelm", &Globals::txt_wingedhelm},
};
// clang-format on

constexpr std::string_view lang_screen_keys[] = {"heading", "loading", "name_0", "name_1", "name_2",
                                                 "name_3",  "name_4",  "name_5", "name_6"};

bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Every language block (or the [-] block) holds exactly the keys given.
template <class Keys>
void check_keys(const TextTable& table, const std::string& origin, const Keys& keys,
                bool per_language, std::vector<std::string>& errors) {
    const int first = per_language ? 0 : TextTable::every_language;
    const int last = per_language ? language_count - 1 : TextTable::every_language;
    for (int lang = first; lang <= last; ++lang) {
        const std::string where =
            origin + ": " +
            (per_language ? "language " + std::to_string(lang) : std::string("[-]")) + ": ";
        for (const auto& key : keys)
            if (!table.find(lang, key))
                errors.push_back(where + "no text '" + std::string(key) + "'");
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
        if (line[0] == '[') {
            current = nullptr;
            if (line == "[-]") {
                current = &blocks_[0];
            } else if (line.size() == 3 && line[2] == ']' && line[1] >= '0' &&
                       line[1] < '0' + language_count) {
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
        if (current->texts.count(key)) {
            in.fail("'" + key + "' given twice");
            continue;
        }
        current->texts.emplace(key, std::string(line.substr(open + 1, close - open - 1)));
        current->order.push_back(std::move(key));
    }
}

const TextTable::Block* TextTable::block(int lang) const {
    if (lang < every_language || lang >= language_count) return nullptr;
    const int index = lang - every_language; // [-] is block 0
    return &blocks_[static_cast<std::size_t>(index)];
}

const std::string* TextTable::find(int lang, std::string_view key) const {
    const Block* b = block(lang);
    if (!b) return nullptr;
    auto it = b->texts.find(key);
    return it == b->texts.end() ? nullptr : &it->second;
}

const std::vector<std::string>& TextTable::keys(int lang) const {
    static const std::vector<std::string> none;
    const Block* b = block(lang);
    return b ? b->order : none;
}

// ---- the running game's texts -----------------------------------------------------------------

std::span<const TextGlobal> game_text_globals() {
    return game_texts;
}

TextTables read_texts(const std::string& dir, std::vector<std::string>& errors) {
    const std::filesystem::path root(dir);
    TextTables t;
    bool read = false;
    std::vector<std::string_view> names;
    t.game_text = read_table(root / "game_text.txt", errors, read);
    for (const TextGlobal& g : game_texts)
        names.push_back(g.name);
    if (read) check_keys(t.game_text, "game_text.txt", names, true, errors);
    t.worldname_sub = read_table(root / "worldname_sub.txt", errors, read);
    names.clear();
    for (const TextGlobal& g : worldname_globals())
        names.push_back(g.name);
    if (read) check_keys(t.worldname_sub, "worldname_sub.txt", names, true, errors);
    t.lang_screen = read_table(root / "lang_screen.txt", errors, read);
    if (read) check_keys(t.lang_screen, "lang_screen.txt", lang_screen_keys, false, errors);
    t.hints = read_table(root / "hints.txt", errors, read);
    std::vector<std::string> rows;
    for (int row = 1; row <= hint_rows; ++row)
        rows.push_back(hint_key(row));
    if (read) check_keys(t.hints, "hints.txt", rows, true, errors);
    return t;
}

void load_texts(const std::string& dir) {
    std::vector<std::string> errors;
    auto tables = std::make_shared<TextTables>(read_texts(dir, errors));
    for (const std::string& e : errors)
        eng::log_warn("texts: " + e);
    global().text_tables = std::move(tables);
}

const TextTables& text_tables() {
    Globals& g = global();
    if (!g.text_tables) load_texts((std::filesystem::path(GLIMSTAR_DATA_DIR) / "texts").string());
    return *g.text_tables;
}

const std::string& text_of(const TextTable& table, int lang, std::string_view key) {
    static const std::string empty;
    const std::string* s = table.find(lang, key);
    return s ? *s : empty;
}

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
