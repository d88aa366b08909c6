/*
 * Opens the item pouch as a pause: almost everything else is put to sleep, the owned items are
 * laid out in ten slots, and the whole set slides in with a cursor on the item chosen last. The
 * pouch's create settles the default item, then the slots, then the panels, which read both.
 * Pouch, panels and cursor move separately but with the same speed and alarm, and the cursor obeys
 * the direction keys only once the pouch sets control. The choice leaves through the globals
 * invSelect and last_item, and last_item carries it to the next opening. Leaving view 0 ends the
 * pause.
 */
#include "game/common/pouch.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"
#include "game/inventory/panels.hpp"

namespace game {

namespace {

// The fill order, with what makes each item owned.
struct Ownership {
    // The cell's object and its selection number; select() writes that number to invSelect, and
    // scr_magic_pouch picks name and icon by it, so the two must agree.
    PouchItem item;
    double Globals::*amount = nullptr; // the ammunition: owned while not 0
    Value Globals::*flag = nullptr;    // owned while true
};
// clang-format off
constexpr Ownership ownership[pouch_items] = {
    {{obj_inv_snowballs::number,       1}, &Globals::snowball_amt},
    {{obj_inv_firestones::number,      2}, &Globals::firestone_amt},
    {{obj_inv_rope::number,            3}, &Globals::rope_amt},
    {{obj_inv_bombs::number,           4}, &Globals::bomb_amt},
    {{obj_inv_power_glove::number,     5}, nullptr, &Globals::item_unlocked_gloves_of_power},
    {{obj_inv_bell::number,            6}, nullptr, &Globals::item_unlocked_bell},
    {{obj_inv_lantern::number,         7}, &Globals::lanterntype},
    {{obj_inv_winged_helmet::number,   8}, nullptr, &Globals::item_unlocked_winged_helmet},
    {{obj_inv_book_of_velmora::number, 9}, nullptr, &Globals::item_unlocked_book_of_velmora},
    {{obj_inv_canteen::number,        10}, nullptr, &Globals::item_unlocked_canteen},
};
// clang-format on
constexpr int ammunition = 4; // the first four: they fill only slots 1 to 4

// Each row needs one of the two pointers set, because a row without an amount reads its flag
// unchecked. The lantern goes by amount too: its level 0 means not owned, levels 1 to 3 owned.
bool owned(const Globals& g, const Ownership& o) {
    return o.amount ? eng::ne(g.*o.amount, 0) : g.*o.flag == true;
}

// The first ammunition item of the list with an amount, else obj_none.
double first_with_amount(const Globals& g, std::initializer_list<int> objects) {
    for (int obj : objects)
        for (int i = 0; i < ammunition; ++i)
            if (ownership[i].item.slot_object == obj && owned(g, ownership[i])) return obj;
    return obj_none::number;
}

// The quest icons: their flags and places from the pouch.
struct QuestPanel {
    int object;
    Value Globals::*flag;
    // Offsets in pixels: three columns 45 apart, two rows 27 apart.
    double dx, dy;
};
// clang-format off
constexpr QuestPanel quest_panels[] = {
    {obj_inv_necklace::number,              &Globals::item_unlocked_necklace,              60,  -45},
    {obj_inv_pomvel_berries::number,        &Globals::item_unlocked_pomvel_berries,        105, -45},
    {obj_inv_crystal_of_vision::number,     &Globals::item_unlocked_crystal_of_vision,     150, -45},
    {obj_inv_crystal_of_reflection::number, &Globals::item_unlocked_crystal_of_reflection, 60,  -18},
    {obj_inv_fire_diamond::number,          &Globals::item_unlocked_fire_diamond,          105, -18},
    {obj_inv_ice_crystal::number,           &Globals::item_unlocked_ice_crystal,           150, -18},
};
// clang-format on

constexpr double panel_depth = -2000;

} // namespace

const std::array<PouchItem, pouch_items>& pouch_item_order() {
    // Built once from the ownership table, so the cursor's scan and the slot filling share one
    // order.
    static const std::array<PouchItem, pouch_items> order = [] {
        std::array<PouchItem, pouch_items> out{};
        for (int i = 0; i < pouch_items; ++i)
            out[static_cast<std::size_t>(i)] = ownership[i].item;
        return out;
    }();
    return order;
}

void obj_magic_pouch::create() {
    Globals& g = global();
    // the press that opened the pouch must not close it
    g.key_menu = false;
    image_speed = 0;
    image_index = eng::eq(g.lang, 0) ? 0 : 1;
    // Must come before the panels and the cursor are created, or they would be put to sleep as
    // well; true leaves the pouch itself awake.
    eng::instance_deactivate_all(true);
    // a dark area stays dark; the verbs keep coming
    eng::instance_activate_object(obj_dark_room::number);
    eng::instance_activate_object(input_controller_object::number);
    control = false;
    eng::audio_sound_gain(g.music, 0.4, 0);
    g.rumble = false;
    if (eng::eq(g.lang, 6)) {
        eng::draw_set_halign(eng::fa_left);
        eng::draw_set_valign(eng::fa_middle);
    }
    eng::draw_set_font(static_cast<int>(g.font));
    // fill_slots takes only slots that hold obj_none, so all ten are emptied first.
    for (int n = 1; n <= 10; ++n)
        slot(n) = obj_none::number;
    choose_default_item();
    fill_slots();
    create_panels();
    // 37 frames at 6 pixels make a slide of about 222 pixels. PouchPanel and the cursor repeat
    // both numbers, so a change here must be made there too or the parts drift apart.
    vspeed = 6;
    alarm[0] = 37;
}

// The cursor goes back to the item chosen last, or to some ammunition when that ran out.
void obj_magic_pouch::choose_default_item() {
    Globals& g = global();
    if (eng::eq(g.last_item, obj_none::number))
        g.last_item = first_with_amount(g, {obj_inv_snowballs::number, obj_inv_firestones::number,
                                            obj_inv_rope::number, obj_inv_bombs::number});
    struct Replacement {
        int item;
        double Globals::*amount;
        std::initializer_list<int> list;
    };
    const Replacement replacements[] = {
        {obj_inv_snowballs::number,
         &Globals::snowball_amt,
         {obj_inv_rope::number, obj_inv_bombs::number, obj_inv_firestones::number}},
        {obj_inv_firestones::number,
         &Globals::firestone_amt,
         {obj_inv_rope::number, obj_inv_bombs::number, obj_inv_snowballs::number}},
        {obj_inv_rope::number,
         &Globals::rope_amt,
         {obj_inv_snowballs::number, obj_inv_bombs::number, obj_inv_firestones::number}},
        {obj_inv_bombs::number,
         &Globals::bomb_amt,
         {obj_inv_snowballs::number, obj_inv_rope::number, obj_inv_firestones::number}},
    };
    // At most one replacement happens: its result has an amount or is obj_none, so no later row
    // matches. With the rope chosen last, no ropes, no snowballs and 3 bombs, the rope row gives
    // bombs, and the bomb row then leaves them alone.
    for (const Replacement& r : replacements)
        if (eng::eq(g.last_item, r.item) && eng::eq(g.*r.amount, 0))
            g.last_item = first_with_amount(g, r.list);
}

void obj_magic_pouch::fill_slots() {
    const Globals& g = global();
    for (int i = 0; i < pouch_items; ++i) {
        if (!owned(g, ownership[i])) continue;
        // Ammunition comes first in the table and has four kinds, so it always fits in slots 1 to
        // 4. Other items take the first gap from slot 1 on: with only bombs, the bell and a
        // lantern owned, these land in slots 1, 2 and 3.
        const int last_slot = i < ammunition ? 4 : 10;
        for (int n = 1; n <= last_slot; ++n) {
            if (eng::eq(slot(n), obj_none::number)) {
                slot(n) = ownership[i].item.slot_object;
                break;
            }
        }
    }
}

void obj_magic_pouch::create_panels() {
    Globals& g = global();
    eng::instance_create_depth<obj_hearts_amt>(x + 50, y - 132, panel_depth);
    eng::instance_create_depth<obj_rubies_amt>(x + 50, y - 108, panel_depth);
    eng::instance_create_depth<obj_lampoil_amt>(x + 50, y - 85, panel_depth);
    eng::instance_create_depth<obj_inv_sword>(x + 138, y - 135, panel_depth);
    eng::instance_create_depth<obj_inv_shield>(x + 150, y - 90, panel_depth);
    eng::instance_create_depth<obj_selection_text>(x + 25, y - 175, panel_depth);
    for (const QuestPanel& q : quest_panels)
        if (g.*q.flag == true)
            eng::instance_create_depth(x + q.dx, y + q.dy, panel_depth, q.object);
    const bool none = eng::eq(g.last_item, obj_none::number);
    eng::Instance* chosen = nullptr;
    for (int n = 1; n <= 10; ++n) {
        // Empty slots get an instance too, of obj_none.
        eng::Instance* made = eng::instance_create_depth(slot_x(n), slot_y(n), panel_depth,
                                                         static_cast<int>(slot(n)));
        if (!none && !chosen && eng::eq(slot(n), g.last_item)) chosen = made;
    }
    // A choice the fill did not place (only a saved game at odds with itself) starts as none.
    if (!chosen) g.last_item = obj_none::number;
    // The cursor stands 30 pixels left of its item, which is why its own tests look at x + 30.
    if (chosen)
        eng::instance_create_depth<obj_inv_select>(chosen->x - 30, chosen->y, -1500);
    else
        eng::instance_create_depth<obj_inv_select>(x - 130, y - 162, -1500);
}

void obj_magic_pouch::alarm_event(int n) {
    if (n != 0) return;
    control = true;
    vspeed = 0;
}

void obj_magic_pouch::step() {
    Globals& g = global();
    if (g.key_menu) {
        vspeed = -6;
        // Restarting the alarm matters when the menu verb comes during the slide in: pressed after
        // 30 frames, the old alarm would stop the pouch 7 frames into its way out.
        alarm[0] = 37;
    }
    if (!eng::instance_exists<obj_player>() && g.rumble == true) g.rumble = false;
}

// Back at its starting height above the view: the pause ends.
void obj_magic_pouch::outside_view(int view) {
    if (view != 0) return;
    Globals& g = global();
    g.inven_open = false;
    g.crouch = false;
    // Undoes the deactivation made in create; the gain of 1 likewise replaces the 0.4 set there.
    eng::instance_activate_all();
    eng::audio_sound_gain(g.music, 1, 0);
    instance_destroy();
}

// ---- the cursor -----------------------------------------------------------------------------

void obj_inv_select::create() {
    pressed = false;
    vspeed = 6;
    alarm[0] = 37;
}

void obj_inv_select::alarm_event(int n) {
    if (n == 0) vspeed = 0;
}

// Selection is read before the move, so invSelect and last_item follow a step of the cursor one
// frame later.
void obj_inv_select::step() {
    Globals& g = global();
    debounce_reset();
    // only beside an empty slot 1, in the first frames of the slide
    if (place_meeting<obj_none>(x, y)) g.invSelect = 0;
    image_alpha = place_meeting<par_inv_cell>(x + 30, y) ? 1 : 0;
    select();
    const auto* pouch = eng::first<obj_magic_pouch>();
    if (pouch && pouch->control) move();
    if (g.key_menu) instance_destroy();
    if (!eng::instance_exists<obj_magic_pouch>()) instance_destroy();
}

// With a pad the stick's rest frees the next step; without one, any key's release.
void obj_inv_select::debounce_reset() {
    if (eng::gamepad_is_connected(0)) {
        // The deadzone turns small stick values into exactly 0, which the comparison below relies
        // on.
        eng::gamepad_set_axis_deadzone(0, 0.5);
        if (eng::gamepad_axis_value(0, eng::gp_axislv) == 0) pressed = false;
    } else if (eng::keyboard_check_released(eng::vk_anykey)) {
        pressed = false;
    }
}

// A later match overrides an earlier one.
void obj_inv_select::select() {
    Globals& g = global();
    // An obj_none cell is not in this list, so over an empty slot both globals keep their values.
    for (const PouchItem& item : pouch_item_order()) {
        if (place_meeting(x + 30, y, item.slot_object)) {
            g.invSelect = item.item;
            g.last_item = item.slot_object;
        }
    }
}

// One step a press, down before up before left before right; only onto a cell.
void obj_inv_select::move() {
    // Setting pressed blocks the remaining branches as well, so down and left in the same frame
    // move only down.
    const Globals& g = global();
    if (place_meeting<par_inv_cell>(x + 30, y + 30) && g.menu_key_down && !pressed) {
        y += 30;
        pressed = true;
    }
    if (place_meeting<par_inv_cell>(x + 30, y - 30) && g.menu_key_up && !pressed) {
        y -= 30;
        pressed = true;
    }
    // The probe and the step differ sideways. From x = 100, with the item at 130, left probes at
    // 70 and moves to 31, putting the item spot at 61; right probes at 180 and moves to 169,
    // putting it at 199. A new column spacing needs both numbers changed.
    if (place_meeting<par_inv_cell>(x - 30, y) && g.menu_key_left && !pressed) {
        x -= 69;
        pressed = true;
    }
    if (place_meeting<par_inv_cell>(x + 80, y) && g.menu_key_right && !pressed) {
        x += 69;
        pressed = true;
    }
}

} // namespace game
