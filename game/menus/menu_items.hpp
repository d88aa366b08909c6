// The lines of the menus: one object type per line. Every line slides in with its menu (5 pixels
// a frame for 40 frames), slides out while one of its exit flags holds (and 60 frames after), and
// removes itself once it lies outside the view after the menus have closed. Entries light up
// while the selector touches them; headings draw their backing picture and never light up.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <string>

namespace game {

// The menus' hit boxes. The data package gives the lines and the selector no masks, so they carry
// their own: a 110 by 16 box at the line's corner, rows 20 pixels apart. An entry of two lines
// (the remastered and character entries) is touched on its second line, where the selector rests.
inline constexpr int menu_box_width = 110;
inline constexpr int menu_box_height = 16;

// The box of a menu line or the selector placed at (px, py); empty for headings and for
// instances of other types.
eng::BBox menu_box_at(const eng::Instance& inst, double px, double py);
// Whether inst, placed at (px, py), touches an active instance of obj (a menu line type or the
// selector, or one of their parents) by the boxes above.
bool menu_meeting(const eng::Instance& inst, double px, double py, int obj);

// The exit flags a line watches: next_menu, menu_back, main_menu_open false.
enum MenuExit : unsigned { exit_next = 1, exit_back = 2, exit_closed = 4 };

// The template of every line: par_menu_item, the parent of their rows.
#define OWN_VARS(X)                                                                                \
    X(int, color)                                                                                  \
    X(int, title_color, title_brown)                                                               \
    X(int, select_color, select_beige)
class MenuItem : public eng::Instance {
public:
    static constexpr int number = 589;            // par_menu_item
    static constexpr int title_brown = 924499;    // red 83, green 27, blue 14
    static constexpr int select_beige = 10472677; // red 229, green 204, blue 159
    static constexpr int title_red = 1512551;     // red 103, green 20, blue 23

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    explicit MenuItem(unsigned exits, bool heading = false) : exits_(exits), heading_(heading) {}

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;

    bool heading() const { return heading_; }
    // Top of the hit box below the line's corner.
    virtual int box_top() const { return 0; }

private:
    unsigned exits_;
    bool heading_;
};
#undef OWN_VARS
// The name its row goes by, as the parent of the lines' rows.
using par_menu_item = MenuItem;

// A line the selector stands on: its label in the resting or the lit colour.
class MenuEntry : public MenuItem {
public:
    using MenuItem::MenuItem;
    void draw() override;
    // The label of this frame; drawn = false draws nothing.
    virtual std::string label(bool& drawn) const = 0;
    // Wrapped at 110 pixels, 20 pixels between lines.
    virtual bool wrapped() const { return false; }
};

// A heading: frame 1 of its picture 10 pixels below, its label in title_color.
class MenuHeading : public MenuItem {
public:
    MenuHeading(unsigned exits, int picture, double text_dx);
    void create() override;
    void draw() override;
    virtual std::string label() const = 0;
    virtual double text_dx() const { return text_dx_; }

private:
    int picture_;
    double text_dx_;
};

// ---- headings ------------------------------------------------------------------------------

class obj_mm_title : public MenuHeading {
public:
    static constexpr int number = 683;
    obj_mm_title() : MenuHeading(exit_next | exit_back | exit_closed, 462, 0) {}
    void create() override;
    std::string label() const override;
    double text_dx() const override; // 16 further left in Dutch
};

#define GLIMSTAR_HEADING(NAME, NUMBER, EXITS, DX)                                                  \
    class NAME : public MenuHeading {                                                              \
    public:                                                                                        \
        static constexpr int number = NUMBER;                                                      \
        NAME() : MenuHeading(EXITS, 463, DX) {}                                                    \
        std::string label() const override;                                                        \
    }

GLIMSTAR_HEADING(obj_mm_game_menu, 674, exit_next | exit_back | exit_closed, 0);
GLIMSTAR_HEADING(obj_mm_options_title, 675, exit_next | exit_back, 15);
GLIMSTAR_HEADING(obj_mm_save_title, 676, exit_next | exit_back, 5);
GLIMSTAR_HEADING(obj_mm_load_title, 677, exit_next | exit_back, 5);
GLIMSTAR_HEADING(obj_mm_endgame_title, 678, exit_next | exit_back, 10);
GLIMSTAR_HEADING(obj_mm_newgame_title, 679, exit_next | exit_back, 10);
GLIMSTAR_HEADING(obj_mm_extras_title, 491, exit_next | exit_back, 15);
#undef GLIMSTAR_HEADING

// ---- entries with one label -----------------------------------------------------------------

#define GLIMSTAR_ENTRY(NAME, NUMBER, EXITS)                                                        \
    class NAME : public MenuEntry {                                                                \
    public:                                                                                        \
        static constexpr int number = NUMBER;                                                      \
        NAME() : MenuEntry(EXITS) {}                                                               \
        std::string label(bool& drawn) const override;                                             \
    }

// the game menu
GLIMSTAR_ENTRY(obj_mm_start_game, 682, exit_next | exit_closed);
GLIMSTAR_ENTRY(obj_mm_continue, 656, exit_next | exit_back | exit_closed);
GLIMSTAR_ENTRY(obj_mm_load, 657, exit_next | exit_back | exit_closed);
GLIMSTAR_ENTRY(obj_mm_save, 658, exit_next | exit_back | exit_closed);
GLIMSTAR_ENTRY(obj_mm_new, 662, exit_next | exit_back | exit_closed);
GLIMSTAR_ENTRY(obj_mm_options, 680, exit_next | exit_closed);
GLIMSTAR_ENTRY(obj_mm_extras, 663, exit_next | exit_back | exit_closed);
GLIMSTAR_ENTRY(obj_mm_end_game, 673, exit_next | exit_back | exit_closed);
// answers and back
GLIMSTAR_ENTRY(obj_mm_yes, 664, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_yes_new, 665, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_no, 666, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_back, 672, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_hero_m, 7, exit_next | exit_back);
// option toggles: the label shows the option's present state
GLIMSTAR_ENTRY(obj_mm_fullscreen, 668, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_aspect, 669, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_subtitles, 670, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_autosave, 671, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_god_toggle, 548, exit_next | exit_back);
GLIMSTAR_ENTRY(obj_mm_unlimited_items_toggle, 285, exit_next | exit_back);
#undef GLIMSTAR_ENTRY

// Two-line entries: the value stands on the second line, where the selector rests.
class obj_mm_remastered : public MenuEntry {
public:
    static constexpr int number = 667;
    obj_mm_remastered() : MenuEntry(exit_next | exit_back) {}
    std::string label(bool& drawn) const override;
    bool wrapped() const override { return true; }
    int box_top() const override { return 20; }
};

class obj_mm_char_select : public MenuEntry {
public:
    static constexpr int number = 4;
    obj_mm_char_select() : MenuEntry(exit_next | exit_back) {}
    std::string label(bool& drawn) const override; // nothing for a character outside 0 to 2
    bool wrapped() const override { return true; }
    int box_top() const override { return 20; }
};

// ---- the save slots, shown by the save and the load menu ---------------------------------------

// Reads the slot's hero-mode key once, at creation: the label shows the file as it was when the
// menu opened.
#define OWN_VARS(X) X(eng::Value, hero)
class MenuSlot : public MenuEntry {
public:
    GLIMSTAR_VARS(MenuEntry, OWN_VARS);
    MenuSlot(int slot) : MenuEntry(exit_next | exit_back | exit_closed), slot_(slot) {}
    void create() override;
    std::string label(bool& drawn) const override;

private:
    int slot_;
};
#undef OWN_VARS

class obj_mm_game_one : public MenuSlot {
public:
    static constexpr int number = 659;
    obj_mm_game_one() : MenuSlot(1) {}
};
class obj_mm_game_two : public MenuSlot {
public:
    static constexpr int number = 660;
    obj_mm_game_two() : MenuSlot(2) {}
};
class obj_mm_game_three : public MenuSlot {
public:
    static constexpr int number = 661;
    obj_mm_game_three() : MenuSlot(3) {}
};

} // namespace game
