/*
 * Moves the state of one game between the global variables and a section of the settings file, and
 * sets the same state up for a new game. One table, slot_rows, ties each stored key to a member of
 * Globals and to the rules for reading it; saving, loading and starting anew are loops over that
 * table. Saving and loading work on the shared global() and reach the file between ini_open and
 * ini_close, while new_game fills the Globals it is given and touches no file. The functions
 * outside the anonymous namespace only choose the section, by fixed slot or by slot number.
 */
#include "game/saves/slots.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/io/ini.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/items.hpp"
#include "game/common/settings_keys.hpp"
#include "game/globals.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

namespace game {

namespace {

// The form of a row decides which ini call stores it, whether a load reads it back, and which type
// of global it must name. A new form needs a case in both save_section and load_section and a
// branch in new_game.
enum class Form {
    number, // ini_write_real / ini_read_real with the row's default
    flag,   // ini_write_string as "1"/"0" / ini_read_string with the default false
    digits, // ini_write_string of a number as its digits; never read back
};

// One stored key and the global behind it. The global is a pointer to member, so the table can be
// constexpr and work on whichever Globals object is handed in. Fields a row leaves out keep the
// defaults below, which switch limit and range off.
struct SlotRow {
    std::string_view key;
    Form form;
    std::variant<double Globals::*, Value Globals::*> global;
    // A new game's value: for number rows also what a load gives for a missing key; for the
    // digits row only the new game's, as a load leaves it. Flags start false.
    double def = 0;
    // Number rows that place something: a value beyond +-limit (no room is a tenth as large)
    // is no place the game ever stored, and reads as def; 0 for no limit.
    double limit = 0;
    // Number rows that index a table: a load clamps them into [lo, hi]; hi 0 for none.
    double lo = 0, hi = 0;
};

// The bound for the two cursor rows. It is inclusive: read_number keeps 100000 and -100000, and
// gives up only what lies beyond.
constexpr double far_position = 100000;

using G = Globals;
using F = Form;

// Every slot holds these keys; a save writes them and a load reads them in this order. The key
// names are the stored form and must not change, odd spellings included ("wunlock_quillmere"
// alone has an underscore; "wunlock firestone" is the face of Ashmere).
// clang-format off
constexpr SlotRow slot_rows[] = {
    {.key = "continues",          .form = F::number, .global = &G::continues,      .def = 3},
    {.key = "cursor_spawn_x",     .form = F::number, .global = &G::cursor_spawn_x, .def = island::start_map_x, .limit = far_position},
    {.key = "cursor_spawn_y",     .form = F::number, .global = &G::cursor_spawn_y, .def = island::start_map_y, .limit = far_position},
    {.key = "wunlock_quillmere",  .form = F::flag,   .global = &G::face_unlocked_quillmere_falls},
    {.key = "wunlock caldry",     .form = F::flag,   .global = &G::face_unlocked_caldry_lighthouse},
    {.key = "wunlock firestone",  .form = F::flag,   .global = &G::face_unlocked_ashmere},
    {.key = "wunlock wrensk",     .form = F::flag,   .global = &G::face_unlocked_wrenscar},
    {.key = "wunlock wexmoor",    .form = F::flag,   .global = &G::face_unlocked_wexmoor_caves},
    {.key = "wunlock fortdol",    .form = F::flag,   .global = &G::face_unlocked_fortress_dolvane},
    {.key = "wunlock morvak",     .form = F::flag,   .global = &G::face_unlocked_morvaks_lair},
    {.key = "wunlock quibbard",   .form = F::flag,   .global = &G::face_unlocked_quibbard_bazaar},
    {.key = "wunlock brassgar",   .form = F::flag,   .global = &G::face_unlocked_brassgar},
    {.key = "wunlock quolmar",    .form = F::flag,   .global = &G::face_unlocked_quolmar},
    {.key = "wunlock ostrel",     .form = F::flag,   .global = &G::face_unlocked_ostrel},
    {.key = "wunlock lonmr",      .form = F::flag,   .global = &G::face_unlocked_lonmere},
    {.key = "inv_select",         .form = F::number, .global = &G::invSelect,      .def = 0, .lo = 0, .hi = 10},
    {.key = "lifeup",             .form = F::number, .global = &G::lifeup,         .def = 0, .lo = 0, .hi = 3},
    // The hearts sprite is stored but never read: the controller derives it from lifeup in
    // every frame, before anything draws it.
    {.key = "health_cap",         .form = F::digits, .global = &G::health_cap,     .def = spr_hearts_3},
    {.key = "health_amt",         .form = F::number, .global = &G::health_amt,     .def = 6},
    {.key = "max_health",         .form = F::number, .global = &G::max_health,     .def = 6},
    {.key = "rubies",             .form = F::number, .global = &G::rubie_amt,      .def = 0},
    {.key = "swordtype",          .form = F::number, .global = &G::swordtype,      .def = 1, .lo = 1, .hi = 3},
    {.key = "shieldtype",         .form = F::number, .global = &G::shieldtype,     .def = 1, .lo = 1, .hi = 2},
    {.key = "lanterntype",        .form = F::number, .global = &G::lanterntype,    .def = 0, .lo = 0, .hi = 3},
    {.key = "canteen_full",       .form = F::flag,   .global = &G::canteen_full},
    {.key = "snowball_amt",       .form = F::number, .global = &G::snowball_amt,   .def = 0},
    {.key = "firestone_amt",      .form = F::number, .global = &G::firestone_amt,  .def = 0},
    {.key = "lampoil_amt",        .form = F::number, .global = &G::lampoil_amt,    .def = 0},
    {.key = "rope_amt",           .form = F::number, .global = &G::rope_amt,       .def = 0},
    {.key = "bomb_amt",           .form = F::number, .global = &G::bomb_amt,       .def = 0},
    {.key = "ilock_pvb",          .form = F::flag,   .global = &G::item_unlocked_pomvel_berries},
    {.key = "ilock_fd",           .form = F::flag,   .global = &G::item_unlocked_fire_diamond},
    {.key = "ilock_neck",         .form = F::flag,   .global = &G::item_unlocked_necklace},
    {.key = "ilock_pglove",       .form = F::flag,   .global = &G::item_unlocked_gloves_of_power},
    {.key = "ilock_canteen",      .form = F::flag,   .global = &G::item_unlocked_canteen},
    {.key = "ilock_ic",           .form = F::flag,   .global = &G::item_unlocked_ice_crystal},
    {.key = "ilock_cor",          .form = F::flag,   .global = &G::item_unlocked_crystal_of_reflection},
    {.key = "ilock_bell",         .form = F::flag,   .global = &G::item_unlocked_bell},
    {.key = "ilock_wh",           .form = F::flag,   .global = &G::item_unlocked_winged_helmet},
    {.key = "ilock_book",         .form = F::flag,   .global = &G::item_unlocked_book_of_velmora},
    {.key = "ilock_cov",          .form = F::flag,   .global = &G::item_unlocked_crystal_of_vision},
    {.key = "script_quol1dead",   .form = F::flag,   .global = &G::quolmar_1_dead},
    {.key = "script_quol2dead",   .form = F::flag,   .global = &G::quolmar_2_dead},
    {.key = "script_quib2dead",   .form = F::flag,   .global = &G::quibbard_2_dead},
    {.key = "script_brg2dead",    .form = F::flag,   .global = &G::brassgar_2_dead},
    {.key = "boulder_dashvel",    .form = F::flag,   .global = &G::dashvel_boulder_destroyed},
    {.key = "boulder_amere",      .form = F::flag,   .global = &G::amere_boulder_destroyed},
    {.key = "boulder_qfish",      .form = F::flag,   .global = &G::qfish_boulder_destroyed},
    {.key = "boulder_wexmoor",    .form = F::flag,   .global = &G::wexmoor_boulder_destroyed},
    {.key = "boulder_brassgar",   .form = F::flag,   .global = &G::brassgar_boulder_destroyed},
    {.key = "boulder_quolmar",    .form = F::flag,   .global = &G::quolmar_boulder_destroyed},
    {.key = "skullwall_fdolv",    .form = F::flag,   .global = &G::fdolv_skullwall_destroyed},
    {.key = "skullwall_brassgar", .form = F::flag,   .global = &G::brassgar_skullwall_destroyed},
    {.key = "skullwall_quolmar",  .form = F::flag,   .global = &G::quolmar_skullwall_destroyed},
    {.key = "skullwall_morvak",   .form = F::flag,   .global = &G::morvak_skullwall_destroyed},
    {.key = "fairy_life",         .form = F::flag,   .global = &G::fairy_life},
    {.key = "dashvel_life",       .form = F::flag,   .global = &G::dashvel_life},
    {.key = "daughter_life",      .form = F::flag,   .global = &G::daughter_life},
    {.key = "keylock_presk_5",    .form = F::flag,   .global = &G::presklin_area_5_key},
    {.key = "keylock_ewick_2",    .form = F::flag,   .global = &G::emberwick_area_2_key},
    {.key = "keylock_ewick_4",    .form = F::flag,   .global = &G::emberwick_area_4_key},
    {.key = "keylock_clhouse_2",  .form = F::flag,   .global = &G::caldry_lighthouse_area_2_key},
    {.key = "keylock_qffalls_7",  .form = F::flag,   .global = &G::quillmere_falls_area_7_key},
    {.key = "keylock_fdolv_4",    .form = F::flag,   .global = &G::fortress_dolvane_area_4_key},
    {.key = "keylock_qbzr_5",     .form = F::flag,   .global = &G::quibbard_bazaar_area_5_key},
    {.key = "keylock_wscar_2",    .form = F::flag,   .global = &G::wrenscar_area_2_key},
    {.key = "keylock_quolmar_3",  .form = F::flag,   .global = &G::quolmar_area_3_key},
    {.key = "keylock_ostrel_4",   .form = F::flag,   .global = &G::ostrel_area_4_key},
    {.key = "keylock_morvak_7",   .form = F::flag,   .global = &G::morvaks_lair_area_7_key},
    {.key = settings::slot_key_hero_mode, .form = F::flag, .global = &G::hero_mode},
};
// clang-format on

// Number and digits rows name a double, flag rows a Value; flags start false.
constexpr bool rows_are_consistent() {
    // Runs at compile time, so a mistyped row stops the build instead of throwing from std::get
    // during a save or load.
    for (const SlotRow& row : slot_rows) {
        const bool names_number = std::holds_alternative<double Globals::*>(row.global);
        // Equal means a mismatch: a flag row that names a double gives true == true, and a number
        // or digits row that names a Value gives false == false. Both are refused.
        if ((row.form == Form::flag) == names_number) return false;
        // new_game and load_section use a literal false for flags and never look at def, so
        // another default would be silently ignored.
        if (row.form == Form::flag && row.def != 0) return false;
        // Only read_number looks at limit, and only number rows pass through it.
        if (row.form != Form::number && row.limit != 0) return false;
        // A row without .global holds the variant's first alternative, a null pointer to a double
        // member. get_if gives null when the other alternative is held, so the first half of the
        // test guards the dereference.
        if (std::get_if<double Globals::*>(&row.global) &&
            *std::get_if<double Globals::*>(&row.global) == nullptr)
            return false;
        if (std::get_if<Value Globals::*>(&row.global) &&
            *std::get_if<Value Globals::*>(&row.global) == nullptr)
            return false;
    }
    return true;
}
// Adding or removing a row must change this count too, so a row cannot be lost or doubled
// unnoticed in an edit.
static_assert(std::size(slot_rows) == 70);
// number_of and flag_of rely on this: once it holds, the std::get that fits a row's form finds the
// alternative it asks for.
static_assert(rows_are_consistent());

// For number and digits rows. Returns a reference into g, so the same call serves to read the
// global for a save and to assign it in a load.
double& number_of(Globals& g, const SlotRow& row) {
    return g.*std::get<double Globals::*>(row.global);
}
// The counterpart for flag rows; on a row that names a double, std::get would throw
// std::bad_variant_access.
Value& flag_of(Globals& g, const SlotRow& row) {
    return g.*std::get<Value Globals::*>(row.global);
}

// Writes every row, digits rows included, from the globals as they stand. No limit or range is
// applied here; those are checked when the value is read back. `slot` must be the number that
// belongs to `section`, as it is recorded as the slot saved last.
void save_section(std::string_view section, int slot) {
    Globals& g = global();
    // All slots share this one file and differ only by section, so the same keys can be written
    // for each without clashing.
    eng::ini_open(settings::file_name);
    for (const SlotRow& row : slot_rows) {
        switch (row.form) {
        case Form::number:
            eng::ini_write_real(section, row.key, number_of(g, row));
            break;
        case Form::flag:
            eng::ini_write_string(section, row.key, flag_of(g, row));
            break;
        case Form::digits:
            // The global is a double here, but it goes through the string call, so it is stored as
            // text, unlike the number rows.
            eng::ini_write_string(section, row.key, number_of(g, row));
            break;
        }
    }
    // The next start loads the slot saved last.
    settings::write(settings::last_sslot, slot);
    // A file that cannot be written is reported by the store, which keeps the old file whole.
    eng::ini_close();
}

// A number of the slot; the store already gives def for one beyond a double.
double read_number(std::string_view section, const SlotRow& row) {
    // A missing key gives def, which lies inside the range of every row that has one, so it passes
    // the checks below without a warning.
    const double v = eng::ini_read_real(section, row.key, row.def);
    // hi decides whether there is a range at all, since lo is 0 in several rows that have one. For
    // swordtype, with range 1 to 3, a stored 7 is read as 3 and a stored 0 as 1; both ends
    // themselves are kept.
    if (row.hi != 0 && (v < row.lo || v > row.hi)) {
        const double clamped = std::clamp(v, row.lo, row.hi);
        // The first argument names both section and key, so a bad value in one slot does not
        // silence the warning for the same key in another.
        eng::log_warn_once("slot-range:" + std::string(section) + "/" + std::string(row.key),
                           "savedata.ini: [" + std::string(section) + "] \"" +
                               std::string(row.key) + "\" is out of its range; read as " +
                               eng::to_string(clamped));
        return clamped;
    }
    // Unlike the range above, a value beyond the limit is not pulled to the nearest bound but
    // dropped for def: a cursor_spawn_x of 250000 becomes island::start_map_x, not 100000, which
    // would still be outside every room.
    if (row.limit == 0 || std::fabs(v) <= row.limit) return v;
    eng::log_warn_once("slot-far:" + std::string(section) + "/" + std::string(row.key),
                       "savedata.ini: [" + std::string(section) + "] \"" + std::string(row.key) +
                           "\" is no place in any room; read as " + std::to_string(int(row.def)));
    return row.def;
}

// Overwrites the globals of all number and flag rows, so nothing of the game played before stays
// in them. From a section without any keys this gives the values of new_game, apart from the
// digits row, which keeps what it held.
void load_section(std::string_view section) {
    Globals& g = global();
    eng::ini_open(settings::file_name);
    for (const SlotRow& row : slot_rows) {
        switch (row.form) {
        case Form::number:
            number_of(g, row) = read_number(section, row);
            break;
        case Form::flag:
            // The false is what a missing key reads as, so a flag that the section lacks counts as
            // not yet set.
            flag_of(g, row) = eng::ini_read_string(section, row.key, false);
            break;
        case Form::digits:
            break;
        }
    }
    // last_item has no row in the table, so it is reset by hand; otherwise the item of the game
    // played before would carry over into the loaded one.
    g.last_item = obj_none::number;
    eng::ini_close();
}

} // namespace

// Brings every global of the table to its starting value without reading or writing the file, so
// the stored slots stay as they are until the next save.
void new_game(Globals& g) {
    for (const SlotRow& row : slot_rows) {
        // Everything that is not a flag takes def, the digits row included: this is where
        // health_cap gets spr_hearts_3, which a load does not do.
        if (row.form == Form::flag)
            flag_of(g, row) = false;
        else
            number_of(g, row) = row.def;
    }
    g.last_item = obj_none::number;
}

// The three fixed saves pair a section with its slot number. The two must agree, because the
// number is what the file keeps as the last slot saved.
void gameone_save() {
    save_section(settings::section_game_one, 1);
}
void gametwo_save() {
    save_section(settings::section_game_two, 2);
}
void gamethree_save() {
    save_section(settings::section_game_three, 3);
}

// The fixed loads need no slot number: loading leaves the record of the slot saved last unchanged.
void gameone_load() {
    load_section(settings::section_game_one);
}
void gametwo_load() {
    load_section(settings::section_game_two);
}
void gamethree_load() {
    load_section(settings::section_game_three);
}

// Saves into a slot chosen at run time. The section is looked up before the file is opened, so a
// number without a section logs a warning and changes neither the slots nor the last slot
// recorded.
void save_slot(int slot) {
    const std::string_view section = settings::slot_section(slot);
    if (section.empty()) {
        eng::log_warn_once("save-slot:" + std::to_string(slot),
                           "save into slot " + std::to_string(slot) + ": no such slot");
        return;
    }
    save_section(section, slot);
}

// Loads a slot chosen at run time. With a number that has no section it returns before any global
// is assigned, so the running game keeps its state.
void load_slot(int slot) {
    const std::string_view section = settings::slot_section(slot);
    if (section.empty()) {
        eng::log_warn_once("load-slot:" + std::to_string(slot),
                           "load of slot " + std::to_string(slot) + ": no such slot");
        return;
    }
    load_section(section);
}

} // namespace game
