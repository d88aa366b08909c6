/*
 * Turns written names into input codes by searching small tables. A single character takes a path
 * of its own, while longer names are first lowered and freed from their prefix, so the tables need
 * only bare lower-case names. Buttons and axes get their code from their place in a table, which
 * ties the order of the entries to the order of the codes. A name that matches nothing gives -1.
 */
#include "engine/input/names.hpp"

#include "engine/input/codes.hpp"

#include <array>
#include <cctype>
#include <string>

namespace eng {

namespace {

struct NamedCode {
    std::string_view name;
    int code;
};

// clang-format off
constexpr NamedCode key_names[] = {
    {"nokey", vk_nokey},         {"anykey", vk_anykey},     {"backspace", vk_backspace},
    {"tab", vk_tab},             {"enter", vk_enter},       {"return", vk_return},
    {"shift", vk_shift},         {"control", vk_control},   {"alt", vk_alt},
    {"pause", vk_pause},         {"escape", vk_escape},     {"space", vk_space},
    {"pageup", vk_pageup},       {"pagedown", vk_pagedown}, {"end", vk_end},
    {"home", vk_home},           {"left", vk_left},         {"up", vk_up},
    {"right", vk_right},         {"down", vk_down},         {"printscreen", vk_printscreen},
    {"insert", vk_insert},       {"delete", vk_delete},     {"multiply", vk_multiply},
    {"add", vk_add},             {"subtract", vk_subtract}, {"decimal", vk_decimal},
    {"divide", vk_divide},       {"lshift", vk_lshift},     {"rshift", vk_rshift},
    {"lcontrol", vk_lcontrol},   {"rcontrol", vk_rcontrol}, {"lalt", vk_lalt},
    {"ralt", vk_ralt},
};

// Punctuation keys of a US layout by their characters.
constexpr NamedCode punctuation[] = {
    {";", vk_semicolon}, {"=", vk_equals},     {",", vk_comma},    {"-", vk_minus},
    {".", vk_period},    {"/", vk_slash},      {"`", vk_backquote}, {"[", vk_lbracket},
    {"\\", vk_backslash}, {"]", vk_rbracket}, {"'", vk_quote},
};

// The position is the code's offset from gp_face1: "shoulderl" stands at index 4 and gives
// gp_face1 + 4. Moving an entry therefore changes the button that its name selects.
constexpr std::array<std::string_view, gamepad_button_count> button_names = {
    "face1", "face2", "face3", "face4", "shoulderl", "shoulderr", "shoulderlb", "shoulderrb",
    "select", "start", "stickl", "stickr", "padu", "padd", "padl", "padr",
};
constexpr std::array<std::string_view, gamepad_axis_count> axis_names = {
    "axislh", "axislv", "axisrh", "axisrv",
};
// clang-format on

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The prefix is cut only when something follows it, so a bare "vk_" stays whole and matches no
// entry.
std::string strip(std::string_view name, std::string_view prefix) {
    std::string s = lower(name);
    if (s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0)
        s.erase(0, prefix.size());
    return s;
}

} // namespace

int key_code_from_name(std::string_view name) {
    // This comes before the named keys, so "f" is the letter key and not an unfinished function
    // key. "a" and "A" both give 65, "7" gives 55.
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::toupper(c);
        if (std::isdigit(c)) return c;
        for (const NamedCode& p : punctuation)
            if (p.name == name) return p.code;
        return -1;
    }
    const std::string s = strip(name, "vk_");
    for (const NamedCode& k : key_names)
        if (k.name == s) return k.code;
    // "numpad7" gives vk_numpad0 + 7; "numpad10" is one character too long and ends at -1.
    if (s.size() == 7 && s.compare(0, 6, "numpad") == 0 &&
        std::isdigit(static_cast<unsigned char>(s[6])))
        return vk_numpad0 + (s[6] - '0');
    // "f12" builds n as 1, then 12, and gives vk_f1 + 11. "f0" and "f13" fail the range test,
    // while "f01" passes as f1. The length limit keeps n to two digits.
    if (s.size() >= 2 && s.size() <= 3 && s[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
            n = n * 10 + (s[i] - '0');
        }
        if (n >= 1 && n <= 12) return vk_f1 + n - 1;
    }
    return -1;
}

int pad_button_from_name(std::string_view name) {
    const std::string s = strip(name, "gp_");
    for (std::size_t i = 0; i < button_names.size(); ++i)
        if (button_names[i] == s) return gp_face1 + static_cast<int>(i);
    return -1;
}

int pad_axis_from_name(std::string_view name) {
    const std::string s = strip(name, "gp_");
    for (std::size_t i = 0; i < axis_names.size(); ++i)
        if (axis_names[i] == s) return gp_axislh + static_cast<int>(i);
    return -1;
}

} // namespace eng
