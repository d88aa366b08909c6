/*
 * Slides the game's menus into and out of the view and sets the shared flags that pass control
 * from one menu to the next. A container creates its lines as separate instances at fixed offsets
 * from a table, then falls at 5 pixels a frame for 40 frames; only its alarm ends the slide and
 * turns menu input on. Each Step reads the flags in Globals (main_menu_open, next_menu, menu_back,
 * play_intro), and leaving is the same slide in reverse, with input off. The outside_view event
 * finishes the job: it writes the flags that decide what comes next, then destroys the container.
 * SubMenu holds that course once, and its subclasses supply their line table and, where needed,
 * on_open and on_closed.
 */
#include "game/common/menus.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/selector.hpp"

namespace game {

namespace {

using Shown = MenuLine::Shown;

// Answers from the unlock and first-run flags as they stand at the call. The paired cases are
// exact opposites, so of two rows marked extras and no_extras one and only one is made: the main
// menu gets a single End Game entry, at 5 below the extras entry or at -15 in its place.
bool shown(Shown when) {
    const Globals& g = global();
    switch (when) {
    case Shown::always:
        return true;
    case Shown::first_run:
        return g.first_run;
    case Shown::later_run:
        return !g.first_run;
    case Shown::extras:
        return g.extras_unlocked == true;
    case Shown::no_extras:
        return !(g.extras_unlocked == true);
    case Shown::hero_mode:
        return g.hero_mode_unlocked == true;
    case Shown::cheats:
        return g.cheats_unlocked == true;
    case Shown::no_cheats:
        return !(g.cheats_unlocked == true);
    }
    // A value that no case names hides its line.
    return false;
}

// The lines of a layout, in its order (the order of creation is the order of their passes).
void make_lines(const eng::Instance& menu, std::span<const MenuLine> lines) {
    // The conditions are tested once, at creation, so a flag that changes while the menu is open
    // neither adds nor removes a line. Since lines are created in table order, the selector,
    // listed before the entries it can stand on, also takes its Step before them.
    for (const MenuLine& l : lines)
        if (shown(l.when))
            eng::instance_create_depth(menu.x + l.dx, menu.y + l.dy, l.depth, l.object);
}

// clang-format off
constexpr MenuLine main_menu_lines[] = {
    {obj_mm_title::number,      -65, -165},
    {obj_mm_game_menu::number,  -40, -140},
    {obj_mm_select::number,     -40, -115},
    {obj_mm_start_game::number, -40, -115, Shown::first_run},
    {obj_mm_continue::number,   -40, -115, Shown::later_run},
    {obj_mm_load::number,       -40,  -95},
    {obj_mm_save::number,       -40,  -75},
    {obj_mm_new::number,        -40,  -55},
    {obj_mm_options::number,    -40,  -35},
    {obj_mm_extras::number,     -40,  -15, Shown::extras},
    {obj_mm_end_game::number,   -40,    5, Shown::extras},
    {obj_mm_end_game::number,   -40,  -15, Shown::no_extras},
};
// The selector shares its offset with the first slot, so it starts on that entry. The entries lie
// 20 pixels apart because the selector moves by 20 and steps only where a line lies; a wider gap
// would stop it there.
constexpr MenuLine save_menu_lines[] = {
    {obj_mm_title::number,      -65, -165},
    {obj_mm_save_title::number, -40, -135},
    {obj_mm_select::number,     -40, -100},
    {obj_mm_game_one::number,   -40, -100},
    {obj_mm_game_two::number,   -40,  -80},
    {obj_mm_game_three::number, -40,  -60},
    {obj_mm_back::number,       -40,  -40},
};
// Uses the same three slot types as the save menu, so the selector reports the same menuSelect
// values (14 to 16) in both. The save_menu and load_menu flags, set in on_open, are what differs.
constexpr MenuLine load_menu_lines[] = {
    {obj_mm_title::number,      -65, -165},
    {obj_mm_load_title::number, -40, -135},
    {obj_mm_select::number,     -40, -100},
    {obj_mm_game_one::number,   -40, -100},
    {obj_mm_game_two::number,   -40,  -80},
    {obj_mm_game_three::number, -40,  -60},
    {obj_mm_back::number,       -40,  -40},
};
// The selector starts on the remastered entry's second line; the last two rows stand in front.
constexpr MenuLine options_menu_lines[] = {
    {obj_mm_title::number,         -65, -170},
    {obj_mm_options_title::number, -40, -145},
    {obj_mm_select::number,        -40, -100},
    {obj_mm_remastered::number,    -40, -120},
    {obj_mm_fullscreen::number,    -40,  -80},
    {obj_mm_aspect::number,        -40,  -60},
    {obj_mm_subtitles::number,     -40,  -40},
    {obj_mm_autosave::number,      -40,  -20, Shown::always, -55},
    {obj_mm_back::number,          -40,    0, Shown::always, -55},
};
// The selector starts on Yes. No has no row of its own in menuSelect: it reports back.
constexpr MenuLine endgame_menu_lines[] = {
    {obj_mm_title::number,         -65, -155},
    {obj_mm_endgame_title::number, -40, -125},
    {obj_mm_select::number,        -40,  -90},
    {obj_mm_yes::number,           -40,  -90},
    {obj_mm_no::number,            -40,  -70},
};
// This Yes is a type of its own, so it reports yes_new (17) where the end-game Yes reports yes_end
// (8). The conditional entry comes last, so leaving it out opens no gap in the 20-pixel spacing.
constexpr MenuLine newgame_menu_lines[] = {
    {obj_mm_title::number,         -65, -165},
    {obj_mm_newgame_title::number, -40, -135},
    {obj_mm_select::number,        -40, -100},
    {obj_mm_yes_new::number,       -40, -100},
    {obj_mm_no::number,            -40,  -80},
    {obj_mm_hero_m::number,        -40,  -60, Shown::hero_mode},
};
// The selector starts 20 pixels below the character entry, on its second line.
constexpr MenuLine extras_menu_lines[] = {
    {obj_mm_title::number,                  -65, -170},
    {obj_mm_extras_title::number,           -40, -165},
    {obj_mm_select::number,                 -40, -100},
    {obj_mm_char_select::number,            -40, -120},
    {obj_mm_god_toggle::number,             -40,  -80, Shown::cheats},
    {obj_mm_unlimited_items_toggle::number, -40,  -60, Shown::cheats},
    {obj_mm_back::number,                   -40,  -40, Shown::cheats, -55},
    {obj_mm_back::number,                   -40,  -80, Shown::no_cheats, -55},
};
// clang-format on

void destroy_selectors() {
    // Called in every Step of a leaving menu, so from the second call on there is normally no
    // selector left to destroy.
    eng::instance_destroy(obj_mm_select::number);
}

// Frame 0 of a container's picture is English, frame 1 every other language.
void language_frame(eng::Instance& menu) {
    // The frames are languages, not an animation: a running image_speed would move the picture off
    // the frame chosen below.
    menu.image_speed = 0;
    menu.image_index = eng::eq(global().lang, 0) ? 0 : 1;
}

} // namespace

void par_main_menu::create() {
    image_speed = 0;
}

// ---- the main menu -----------------------------------------------------------------------------

void obj_main_menu::create() {
    // Everything that the lines read in their first Step has to be in place before make_lines,
    // above all the flags on which a selector destroys itself.
    Globals& g = global();
    // Outside the main menu room the container removes itself. The return matters: without it the
    // rest of Create would still run and leave lines behind with no container.
    if (eng::room() != rooms::main_menu) {
        instance_destroy();
        return;
    }
    language_frame(*this);
    if (!eng::instance_exists<version_bot>())
        eng::instance_create_depth(x, y, -1000, version_bot::number);
    // Counted in Steps, and only while the window has focus and this is not a first run.
    idle_timer = 7200;
    // A selector destroys itself when main_menu_open is false or menu_back is set, so both are put
    // right before it exists.
    g.main_menu_open = true;
    g.mm_closed = false;
    g.menu_back = false;
    eng::instance_activate_object(input_controller_object::number);
    eng::draw_set_font(static_cast<int>(g.font));
    eng::instance_deactivate_object(obj_glimstar_cursor::number);
    make_lines(*this, main_menu_lines);
    // 5 pixels for 40 frames brings the container 200 pixels down. The selector sets the same
    // speed and alarm in its own Create, so a change here has to be made there too or the two
    // drift apart.
    vspeed = 5;
    alarm[0] = 40;
}

void obj_main_menu::alarm_event(int n) {
    if (n != 0) return;
    // Input starts only now, when the lines have stopped on the rows the selector tests.
    global().menu_control = true;
    vspeed = 0;
}

void obj_main_menu::step() {
    Globals& g = global();
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_font(static_cast<int>(g.font));
    // The menu key closes the menu only at rest, so a press during the slide does nothing, and on
    // a first run it is ignored altogether.
    if (!g.first_run && eng::eq(vspeed, 0) && g.key_menu) g.main_menu_open = false;
    // Rising: the alarm is held off every frame until the menu is out of view.
    auto rise = [&] {
        // Input goes off at once, so no entry can be chosen while the lines move away.
        g.menu_control = false;
        vspeed = -5;
        // If this alarm ran out, alarm_event would stop the menu halfway and turn input back on.
        alarm[0] = 60;
        destroy_selectors();
    };
    // Two separate reasons to leave: next_menu makes way for a sub-menu with main_menu_open still
    // true, while a false main_menu_open closes the menu. When both hold, the second call merely
    // sets the same values again.
    if (g.next_menu) rise();
    if (!g.main_menu_open) rise();
    if (!g.first_run) {
        // The test against zero keeps the timer from running below it, so the expiry below goes on
        // holding once reached.
        if (eng::window_has_focus() && !eng::eq(idle_timer, 0)) idle_timer -= 1;
        // When the timer goes from 1 to 0, the flags are set in that same Step, but the rise
        // starts in the next one, since its tests stand above. Clearing next_menu is needed for
        // outside_view to take the intro route.
        if (eng::eq(idle_timer, 0)) {
            g.main_menu_open = false;
            g.next_menu = false;
            g.play_intro = true;
        }
    }
    // A selector step restarts the full wait. The null test covers the time after the selector has
    // been destroyed.
    if (const obj_mm_select* s = eng::first<obj_mm_select>(); s && s->moving) idle_timer = 7200;
}

void obj_main_menu::outside_view(int view) {
    if (view != 0) return;
    Globals& g = global();
    // The instances are woken only for a plain close. On the way to a sub-menu main_menu_open is
    // still true, and on the way to the intro play_intro is set, so in both cases this is skipped.
    if (!g.main_menu_open && !g.play_intro) eng::instance_activate_all(); // back to play
    g.mm_closed = true;
    // The fade is made only when no sub-menu is about to open, and never twice.
    if (!g.next_menu && g.play_intro && !eng::instance_exists<obj_fade_intro>())
        eng::instance_create_depth(x, y, -1000, obj_fade_intro::number);
    instance_destroy();
}

// ---- the sub-menus -----------------------------------------------------------------------------

void SubMenu::create() {
    // Same guard as the main menu's: remove itself and return before any line is made.
    if (eng::room() != rooms::main_menu) {
        instance_destroy();
        return;
    }
    language_frame(*this);
    // A selector destroys itself while next_menu is set, so the request has to be cleared before
    // the new one takes its first Step.
    global().next_menu = false;
    // Runs before the lines are created, so a flag such as save_menu already stands when their
    // Create events run.
    on_open();
    make_lines(*this, lines());
    // The same 200-pixel slide as the main menu's, in step with the selector.
    vspeed = 5;
    alarm[0] = 40;
}

void SubMenu::alarm_event(int n) {
    if (n != 0) return;
    global().menu_control = true;
    vspeed = 0;
}

// A sub-menu leaves only by going back; next_menu does not move it.
void SubMenu::step() {
    Globals& g = global();
    if (g.menu_back) {
        g.menu_control = false;
        vspeed = -5;
        // Re-armed for as long as menu_back holds. Even after the last time, 60 frames at 5 pixels
        // is 300 pixels, more than the 200 the menu came down.
        alarm[0] = 60;
        destroy_selectors();
    }
}

void SubMenu::outside_view(int view) {
    if (view != 0) return;
    // A virtual call: the flags are settled by the subclass before the container goes.
    on_closed();
    instance_destroy();
}

// mm_closed false with menu_back set brings the main menu back (the controller's upkeep); after a
// loaded slot main_menu_open is false and the menus close instead.
void SubMenu::on_closed() {
    Globals& g = global();
    g.mm_closed = false;
    g.next_menu = false;
}

void obj_save_menu::on_open() {
    global().save_menu = true;
}
void obj_save_menu::on_closed() {
    // The shared flags are handled by the base; an override that skipped this call would leave
    // next_menu and mm_closed as they were.
    SubMenu::on_closed();
    global().save_menu = false;
}
std::span<const MenuLine> obj_save_menu::lines() const {
    return save_menu_lines;
}

void obj_load_menu::on_open() {
    global().load_menu = true;
}
void obj_load_menu::on_closed() {
    SubMenu::on_closed();
    global().load_menu = false;
}
std::span<const MenuLine> obj_load_menu::lines() const {
    return load_menu_lines;
}

std::span<const MenuLine> obj_options_menu::lines() const {
    return options_menu_lines;
}

std::span<const MenuLine> obj_endgame_menu::lines() const {
    return endgame_menu_lines;
}

std::span<const MenuLine> obj_newgame_menu::lines() const {
    return newgame_menu_lines;
}

// A new game hands over to the intro fade and keeps the main menu away; No brings it back.
void obj_newgame_menu::on_closed() {
    Globals& g = global();
    // SubMenu::on_closed is not called here, because it would clear mm_closed in every case; this
    // version clears next_menu itself and lets play_intro decide the other flag.
    g.next_menu = false;
    if (g.play_intro) {
        if (!eng::instance_exists<obj_fade_intro>())
            eng::instance_create_depth(x, y, -1000, obj_fade_intro::number);
        g.mm_closed = true;
    } else {
        g.mm_closed = false;
    }
}

std::span<const MenuLine> obj_extras_menu::lines() const {
    return extras_menu_lines;
}

} // namespace game
