// The menu selector: slides in with its menu, steps one row (20 pixels) per press of the menu
// direction verbs while the menu takes input, and reports the entry under it in menuSelect.
#pragma once

#include "engine/world/instance.hpp"
#include "game/menus/menu_items.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, pressed) /* a move was made and its input not yet let go */                            \
    X(bool, moving)  /* moved in its latest Step */
class obj_mm_select : public eng::Instance {
public:
    static constexpr int number = 681;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;

protected:
    void let_go();     // the next move waits until the input that made the last one is let go
    void report_row(); // menuSelect: the row of the entry under it
};
#undef OWN_VARS

// The rows the selector reports in menuSelect, one for each entry it can stand on (No goes back
// as Back does); the controller acts on each. The numbers are menuSelect's values.
enum class MenuRow {
    start_game = 0,
    continue_game = 1,
    load_game = 2,
    save_game = 3,
    options = 4,
    end_game = 5,
    remastered = 6,
    back = 7,
    yes_end = 8,
    fullscreen = 9,
    new_game = 10,
    extras = 11,
    aspect = 12,
    subtitles = 13,
    game_one = 14,
    game_two = 15,
    game_three = 16,
    yes_new = 17,
    autosave = 18,
    hero_mode = 19,
    character = 20,
    god_mode = 21,
    unlimited_items = 22,
};
// menuSelect with the selector on no row.
inline constexpr double no_menu_row = 100;

// The row of each entry type, in the order the selector tests them (a later match wins).
struct EntryRow {
    int object;
    MenuRow row;
};
// clang-format off
inline constexpr EntryRow entry_rows[] = {
    {obj_mm_start_game::number, MenuRow::start_game},
    {obj_mm_continue::number, MenuRow::continue_game},
    {obj_mm_load::number, MenuRow::load_game},
    {obj_mm_save::number, MenuRow::save_game},
    {obj_mm_options::number, MenuRow::options},
    {obj_mm_end_game::number, MenuRow::end_game},
    {obj_mm_remastered::number, MenuRow::remastered},
    {obj_mm_back::number, MenuRow::back},
    {obj_mm_no::number, MenuRow::back},
    {obj_mm_yes::number, MenuRow::yes_end},
    {obj_mm_fullscreen::number, MenuRow::fullscreen},
    {obj_mm_new::number, MenuRow::new_game},
    {obj_mm_extras::number, MenuRow::extras},
    {obj_mm_aspect::number, MenuRow::aspect},
    {obj_mm_subtitles::number, MenuRow::subtitles},
    {obj_mm_game_one::number, MenuRow::game_one},
    {obj_mm_game_two::number, MenuRow::game_two},
    {obj_mm_game_three::number, MenuRow::game_three},
    {obj_mm_yes_new::number, MenuRow::yes_new},
    {obj_mm_autosave::number, MenuRow::autosave},
    {obj_mm_hero_m::number, MenuRow::hero_mode},
    {obj_mm_char_select::number, MenuRow::character},
    {obj_mm_god_toggle::number, MenuRow::god_mode},
    {obj_mm_unlimited_items_toggle::number, MenuRow::unlimited_items},
};
// clang-format on

} // namespace game
