// The save slots: what a save puts into "savedata.ini", byte for byte, and what a load takes
// back out of it.
#include "game/saves/slots.hpp"

#include "engine/core/log.hpp"
#include "engine/io/ini_document.hpp"
#include "game/common/controller.hpp"
#include "game/globals.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <string>

namespace {

using eng::Value;
using game::Globals;

// The slot's keys and the globals they hold, written out again here (not taken from the game)
// so that a wrong key or a wrong global in the game's table shows.
struct NumberRow {
    const char* key;
    // A pointer to a member, not to a value: g.*row.global reads the field from whichever Globals
    // object is given, so one row serves the running game and a saved copy alike.
    double Globals::*global;
    // What a load must give when the key is missing from the section. NeverSavedSlotGivesANewGame
    // also compares it with what default_variables() sets.
    double def;
};
// Has no default column, because a missing flag reads as the text "0" for all of them.
struct FlagRow {
    const char* key;
    // A Value and not a bool, since a flag may hold a boolean, a number or a text, and the tests
    // tell these apart.
    Value Globals::*global;
};

// The hearts sprite, "health_cap", is absent on purpose of the tests: it is saved but not read
// back, so it cannot follow the same rule as these rows.
const NumberRow number_rows[] = {
    {"continues", &Globals::continues, 3},
    {"cursor_spawn_x", &Globals::cursor_spawn_x, 192},
    {"cursor_spawn_y", &Globals::cursor_spawn_y, 100},
    {"inv_select", &Globals::invSelect, 0},
    {"lifeup", &Globals::lifeup, 0},
    {"health_amt", &Globals::health_amt, 6},
    {"max_health", &Globals::max_health, 6},
    {"rubies", &Globals::rubie_amt, 0},
    {"swordtype", &Globals::swordtype, 1},
    {"shieldtype", &Globals::shieldtype, 1},
    {"lanterntype", &Globals::lanterntype, 0},
    {"snowball_amt", &Globals::snowball_amt, 0},
    {"firestone_amt", &Globals::firestone_amt, 0},
    {"lampoil_amt", &Globals::lampoil_amt, 0},
    {"rope_amt", &Globals::rope_amt, 0},
    {"bomb_amt", &Globals::bomb_amt, 0},
};

// Keys must match to the letter, and they are not uniform: "wunlock_quillmere" has an underscore
// where "wunlock caldry" has a space, and "wunlock firestone" belongs to the Ashmere global.
// Tidying a key here would make it miss the one in the file.
const FlagRow flag_rows[] = {
    {"wunlock_quillmere", &Globals::face_unlocked_quillmere_falls},
    {"wunlock caldry", &Globals::face_unlocked_caldry_lighthouse},
    {"wunlock firestone", &Globals::face_unlocked_ashmere},
    {"wunlock wrensk", &Globals::face_unlocked_wrenscar},
    {"wunlock wexmoor", &Globals::face_unlocked_wexmoor_caves},
    {"wunlock fortdol", &Globals::face_unlocked_fortress_dolvane},
    {"wunlock morvak", &Globals::face_unlocked_morvaks_lair},
    {"wunlock quibbard", &Globals::face_unlocked_quibbard_bazaar},
    {"wunlock brassgar", &Globals::face_unlocked_brassgar},
    {"wunlock quolmar", &Globals::face_unlocked_quolmar},
    {"wunlock ostrel", &Globals::face_unlocked_ostrel},
    {"wunlock lonmr", &Globals::face_unlocked_lonmere},
    {"canteen_full", &Globals::canteen_full},
    {"ilock_pvb", &Globals::item_unlocked_pomvel_berries},
    {"ilock_fd", &Globals::item_unlocked_fire_diamond},
    {"ilock_neck", &Globals::item_unlocked_necklace},
    {"ilock_pglove", &Globals::item_unlocked_gloves_of_power},
    {"ilock_canteen", &Globals::item_unlocked_canteen},
    {"ilock_ic", &Globals::item_unlocked_ice_crystal},
    {"ilock_cor", &Globals::item_unlocked_crystal_of_reflection},
    {"ilock_bell", &Globals::item_unlocked_bell},
    {"ilock_wh", &Globals::item_unlocked_winged_helmet},
    {"ilock_book", &Globals::item_unlocked_book_of_velmora},
    {"ilock_cov", &Globals::item_unlocked_crystal_of_vision},
    {"script_quol1dead", &Globals::quolmar_1_dead},
    {"script_quol2dead", &Globals::quolmar_2_dead},
    {"script_quib2dead", &Globals::quibbard_2_dead},
    {"script_brg2dead", &Globals::brassgar_2_dead},
    {"boulder_dashvel", &Globals::dashvel_boulder_destroyed},
    {"boulder_amere", &Globals::amere_boulder_destroyed},
    {"boulder_qfish", &Globals::qfish_boulder_destroyed},
    {"boulder_wexmoor", &Globals::wexmoor_boulder_destroyed},
    {"boulder_brassgar", &Globals::brassgar_boulder_destroyed},
    {"boulder_quolmar", &Globals::quolmar_boulder_destroyed},
    {"skullwall_fdolv", &Globals::fdolv_skullwall_destroyed},
    {"skullwall_brassgar", &Globals::brassgar_skullwall_destroyed},
    {"skullwall_quolmar", &Globals::quolmar_skullwall_destroyed},
    {"skullwall_morvak", &Globals::morvak_skullwall_destroyed},
    {"fairy_life", &Globals::fairy_life},
    {"dashvel_life", &Globals::dashvel_life},
    {"daughter_life", &Globals::daughter_life},
    {"keylock_presk_5", &Globals::presklin_area_5_key},
    {"keylock_ewick_2", &Globals::emberwick_area_2_key},
    {"keylock_ewick_4", &Globals::emberwick_area_4_key},
    {"keylock_clhouse_2", &Globals::caldry_lighthouse_area_2_key},
    {"keylock_qffalls_7", &Globals::quillmere_falls_area_7_key},
    {"keylock_fdolv_4", &Globals::fortress_dolvane_area_4_key},
    {"keylock_qbzr_5", &Globals::quibbard_bazaar_area_5_key},
    {"keylock_wscar_2", &Globals::wrenscar_area_2_key},
    {"keylock_quolmar_3", &Globals::quolmar_area_3_key},
    {"keylock_ostrel_4", &Globals::ostrel_area_4_key},
    {"keylock_morvak_7", &Globals::morvaks_lair_area_7_key},
    {"hmodeactive", &Globals::hero_mode},
};

// 16 numbers, 53 flags and the hearts sprite.
static_assert(std::size(number_rows) + std::size(flag_rows) + 1 == 70);

// Lets the expected texts be written with plain line ends: "a\nb" becomes "a\r\nb". Do not pass
// text that already has CRLF, as each line would then end in two carriage returns.
std::string crlf(std::string_view lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A game well under way. Every number differs from every other, and the flags hold every form
// a flag takes in play: booleans, the numbers 0 and 1, and the texts a load leaves.
void varied_game(Globals& g) {
    g.continues = 2;
    // The half shows that a save keeps fractions, and as 210.5 is exact in binary, the round trip
    // can be compared with plain equality.
    g.cursor_spawn_x = 210.5;
    g.cursor_spawn_y = 84;
    g.face_unlocked_quillmere_falls = true;
    g.face_unlocked_caldry_lighthouse = false;
    g.face_unlocked_ashmere = 1;
    // The text form that a load leaves behind. True, the number 1 and this text all have to be
    // written as "1".
    g.face_unlocked_wrenscar = "1";
    g.face_unlocked_wexmoor_caves = 0;
    g.face_unlocked_fortress_dolvane = true;
    g.face_unlocked_morvaks_lair = "0";
    g.face_unlocked_quibbard_bazaar = true;
    g.face_unlocked_brassgar = false;
    g.face_unlocked_quolmar = true;
    g.face_unlocked_ostrel = false;
    g.face_unlocked_lonmere = true;
    // Has no key in the expected slot text, so a save that began to write it would break the byte
    // comparison.
    g.last_item = 493;
    // This and the levels below lie inside the ranges that a load clamps to. A value outside, such
    // as a lifeup of 9, would come back changed and break the round trip test.
    g.invSelect = 4;
    g.lifeup = 2;
    // Expected in the file as "361", without the six decimals that the other numbers get.
    g.health_cap = 361;
    g.health_amt = 7.5;
    g.max_health = 10;
    g.rubie_amt = 999;
    g.swordtype = 3;
    g.shieldtype = 2;
    g.lanterntype = 1;
    g.canteen_full = true;
    g.snowball_amt = 11;
    g.firestone_amt = 12;
    g.lampoil_amt = 13;
    g.rope_amt = 14;
    g.bomb_amt = 15;
    g.item_unlocked_pomvel_berries = true;
    g.item_unlocked_fire_diamond = false;
    g.item_unlocked_necklace = true;
    g.item_unlocked_gloves_of_power = true;
    g.item_unlocked_canteen = false;
    g.item_unlocked_ice_crystal = true;
    g.item_unlocked_crystal_of_reflection = false;
    g.item_unlocked_bell = true;
    g.item_unlocked_winged_helmet = false;
    g.item_unlocked_book_of_velmora = true;
    g.item_unlocked_crystal_of_vision = true;
    g.quolmar_1_dead = true;
    g.quolmar_2_dead = false;
    g.quibbard_2_dead = true;
    g.brassgar_2_dead = false;
    g.dashvel_boulder_destroyed = true;
    g.amere_boulder_destroyed = true;
    g.qfish_boulder_destroyed = false;
    g.wexmoor_boulder_destroyed = true;
    g.brassgar_boulder_destroyed = false;
    g.quolmar_boulder_destroyed = true;
    g.fdolv_skullwall_destroyed = false;
    g.brassgar_skullwall_destroyed = true;
    g.quolmar_skullwall_destroyed = true;
    g.morvak_skullwall_destroyed = false;
    g.fairy_life = true;
    g.dashvel_life = false;
    g.daughter_life = true;
    g.presklin_area_5_key = true;
    g.emberwick_area_2_key = false;
    g.emberwick_area_4_key = true;
    g.caldry_lighthouse_area_2_key = true;
    g.quillmere_falls_area_7_key = false;
    g.fortress_dolvane_area_4_key = true;
    g.quibbard_bazaar_area_5_key = false;
    g.wrenscar_area_2_key = true;
    g.quolmar_area_3_key = true;
    g.ostrel_area_4_key = false;
    g.morvaks_lair_area_7_key = true;
    g.hero_mode = true;
}

// The slot section of varied_game() as a save into a slot section that did not exist puts it:
// the store holds new keys first, so the keys stand in the reverse of their writing order.
const std::string varied_slot_body = crlf(R"(hmodeactive="1"
keylock_morvak_7="1"
keylock_ostrel_4="0"
keylock_quolmar_3="1"
keylock_wscar_2="1"
keylock_qbzr_5="0"
keylock_fdolv_4="1"
keylock_qffalls_7="0"
keylock_clhouse_2="1"
keylock_ewick_4="1"
keylock_ewick_2="0"
keylock_presk_5="1"
daughter_life="1"
dashvel_life="0"
fairy_life="1"
skullwall_morvak="0"
skullwall_quolmar="1"
skullwall_brassgar="1"
skullwall_fdolv="0"
boulder_quolmar="1"
boulder_brassgar="0"
boulder_wexmoor="1"
boulder_qfish="0"
boulder_amere="1"
boulder_dashvel="1"
script_brg2dead="0"
script_quib2dead="1"
script_quol2dead="0"
script_quol1dead="1"
ilock_cov="1"
ilock_book="1"
ilock_wh="0"
ilock_bell="1"
ilock_cor="0"
ilock_ic="1"
ilock_canteen="0"
ilock_pglove="1"
ilock_neck="1"
ilock_fd="0"
ilock_pvb="1"
bomb_amt="15.000000"
rope_amt="14.000000"
lampoil_amt="13.000000"
firestone_amt="12.000000"
snowball_amt="11.000000"
canteen_full="1"
lanterntype="1.000000"
shieldtype="2.000000"
swordtype="3.000000"
rubies="999.000000"
max_health="10.000000"
health_amt="7.500000"
health_cap="361"
lifeup="2.000000"
inv_select="4.000000"
wunlock lonmr="1"
wunlock ostrel="0"
wunlock quolmar="1"
wunlock brassgar="0"
wunlock quibbard="1"
wunlock morvak="0"
wunlock fortdol="1"
wunlock wexmoor="0"
wunlock wrensk="1"
wunlock firestone="1"
wunlock caldry="0"
wunlock_quillmere="1"
cursor_spawn_y="84.000000"
cursor_spawn_x="210.500000"
continues="2.000000"
)");

// Every global by name, with its kind, so that any change at all shows.
std::string describe(double d) {
    // std::to_chars writes the shortest text that reads back as the same double, so two different
    // values never look alike; 7.5 becomes "number 7.5". That form fits well within 64 characters.
    // No terminating zero is written, hence the string is built from the end pointer.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    return "number " + std::string(buf, r.ptr);
}
// An overload of its own keeps true apart from the number 1; without it a bool would convert to
// double and read as "number 1".
std::string describe(bool b) {
    return b ? "bool true" : "bool false";
}
// Puts the kind in front of the value, so the text "1", the number 1 and true give three different
// descriptions although they compare as equal. This is how a test sees that a flag changed its
// kind but not its meaning.
std::string describe(const Value& v) {
    if (v.is_string()) return "text \"" + v.string() + "\"";
    if (v.is_bool()) return describe(bool(v));
    if (v.is_number()) return describe(v.number());
    return "other " + v.string();
}
// each() hands over every global with its name, and the type of the member picks the describe()
// overload. Two snapshots can be compared as maps, and a failure then prints the names with their
// values.
std::map<std::string, std::string> snapshot(Globals& g) {
    std::map<std::string, std::string> out;
    g.each([&](const char* name, auto& member) { out[name] = describe(member); });
    return out;
}

// Ties a slot's number to its section name and to its own save and load functions. Those take no
// arguments: they work on the globals and save folder of the running game, so a GameSim must exist
// when they are called.
struct Slot {
    int number;
    const char* section;
    void (*save)();
    void (*load)();
};
const Slot slots[] = {
    {1, "game one", game::gameone_save, game::gameone_load},
    {2, "game two", game::gametwo_save, game::gametwo_load},
    {3, "game three", game::gamethree_save, game::gamethree_load},
};

constexpr const char* file = "savedata.ini";

// A save into a file that does not exist yet: "options" comes first, as it was made last.
std::string fresh_save(const Slot& slot) {
    // The number is written like the other doubles, so slot 2 gives last_sslot="2.000000". Only
    // this head goes through crlf(), because varied_slot_body has already been converted.
    return crlf("[options]\nlast_sslot=\"" + std::to_string(slot.number) + ".000000\"\n[" +
                slot.section + "]\n") +
           varied_slot_body;
}

// Each round builds a new GameSim, so the save meets no file from the slot before it.
TEST(SlotSave, FreshFileHoldsTheSlotAndItsNumberByteForByte) {
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.section);
        support::GameSim sim;
        varied_game(sim.g());
        // Taken before the save, so that the comparison at the end shows any global the save
        // touched, including those it does not write.
        const auto before = snapshot(sim.g());
        slot.save();
        EXPECT_EQ(sim.read_save_file(file), fresh_save(slot));
        EXPECT_EQ(snapshot(sim.g()), before) << "a save leaves the running game as it was";
    }
}

// The dispatching function must give the same bytes as the slot's own save function, which the
// test before this one compares with the same text.
TEST(SlotSave, ByNumberIsTheSlotsScript) {
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.section);
        support::GameSim sim;
        varied_game(sim.g());
        game::save_slot(slot.number);
        EXPECT_EQ(sim.read_save_file(file), fresh_save(slot));
    }
    // Keeps the log quiet while wrong slot numbers are tried. The setting outlives the objects in
    // the loop, so it must be switched back at the end; a failed EXPECT_ does not leave the test,
    // so that line is still reached.
    eng::log_set_quiet(true);
    // 0 and 4 lie just outside the slots 1 to 3. Neither a save nor a load with such a number may
    // create the file.
    for (int bad : {0, 4, -1}) {
        support::GameSim sim;
        game::save_slot(bad);
        game::load_slot(bad);
        EXPECT_FALSE(std::filesystem::exists(sim.save_dir() / file)) << "slot " << bad;
    }
    eng::log_set_quiet(false);
}

// The starting file has the other two slots, the options and the extras, but no "game two". This
// exercises adding a section and changing a key in an existing one during the same save.
TEST(SlotSave, SlotTwoKeepsEverythingElseInPlace) {
    support::GameSim sim;
    sim.write_save_file(file, crlf(R"([options]
aspect="1"
last_sslot="1.000000"
subtitles="0"
character="2.000000"
[extras]
unlocked="1"
gbeat="3.000000"
[game one]
continues="1.000000"
hmodeactive="1"
[game three]
rubies="42.000000"
ilock_bell="1"
)"));
    varied_game(sim.g());
    game::gametwo_save();
    // The store holds a file it read in reverse and puts the new section first; "last_sslot"
    // is overwritten where it stands.
    const std::string rest = crlf(R"([game three]
ilock_bell="1"
rubies="42.000000"
[game one]
hmodeactive="1"
continues="1.000000"
[extras]
gbeat="3.000000"
unlocked="1"
[options]
character="2.000000"
subtitles="0"
last_sslot="2.000000"
aspect="1"
)");
    // The new section comes first, followed by the old content with both its sections and the keys
    // inside them reversed: "aspect" was the first line of the options and is now the last.
    // Nothing is lost, and apart from last_sslot no old value changes.
    EXPECT_EQ(sim.read_save_file(file), crlf("[game two]\n") + varied_slot_body + rest);
}

// Sets a single flag at a time and expects a single "1" in the section. Two flags with swapped
// keys could hide in a game where both are set; here the "1" would turn up under the wrong key.
TEST(SlotSave, EachFlagLandsUnderItsOwnKey) {
    for (const FlagRow& row : flag_rows) {
        SCOPED_TRACE(row.key);
        support::GameSim sim;
        Globals& g = sim.g();
        // Gives all flags a known value first. The chosen one has to be set after this loop, which
        // would otherwise clear it again.
        for (const FlagRow& other : flag_rows)
            g.*other.global = false;
        g.*row.global = true;
        game::gameone_save();
        // Looks the keys up in a parsed document, so this test does not depend on their order. The
        // pointers from find() lead into doc, which therefore has to stay alive through the inner
        // loop.
        const auto doc = eng::IniDocument::parse(sim.read_save_file(file));
        for (const FlagRow& other : flag_rows) {
            const std::string* v = doc.find("game one", other.key);
            ASSERT_NE(v, nullptr) << other.key;
            // Two pointers to members are equal when they name the same member, so this asks
            // whether the row is the one that was set.
            EXPECT_EQ(*v, other.global == row.global ? "1" : "0") << other.key;
        }
    }
}

// Saves, wipes the running game and loads again, then compares with a copy taken before the save.
TEST(SlotLoad, RoundTripGivesEveryKeyBack) {
    support::GameSim sim;
    Globals& g = sim.g();
    varied_game(g);
    const Globals saved = g;
    game::gamethree_save();
    const std::string file_after_save = sim.read_save_file(file);

    // g refers to the simulation's own globals, so this wipes the running game. What matches
    // afterwards must have come from the file or from a default.
    g = Globals{};
    // Differs from the 361 in the file, so the check below can tell a value left alone from one
    // that was read back. In the same way the 500 below differs from the 488 that a load must set.
    g.health_cap = 360;
    g.last_item = 500;
    game::gamethree_load();

    for (const NumberRow& row : number_rows) {
        EXPECT_EQ(g.*row.global, saved.*row.global) << row.key;
    }
    for (const FlagRow& row : flag_rows) {
        const Value& v = g.*row.global;
        // Stops the test if the flag is not a text, since the checks below are about how a text
        // compares.
        ASSERT_TRUE(v.is_string()) << row.key << " comes back as a text";
        // Reduces the different forms in varied_game() to yes or no: true, 1 and the text "1"
        // count as set; false, 0 and the text "0" do not.
        const bool was_set = bool(saved.*row.global);
        EXPECT_EQ(v.string(), was_set ? "1" : "0") << row.key;
        // The loaded text has to behave like the boolean and like the number it stands for, so
        // that game code testing a flag either way gets the same answer before and after a load.
        EXPECT_EQ(v == true, was_set) << row.key;
        EXPECT_EQ(v == 1, was_set) << row.key;
        EXPECT_EQ(v == 0, !was_set) << row.key;
    }
    EXPECT_EQ(g.health_cap, 360) << "the hearts sprite is not read back";
    EXPECT_EQ(g.last_item, 488) << "a load always clears the use-verb item";
    EXPECT_EQ(sim.read_save_file(file), file_after_save) << "a load writes nothing";
}

// The reverse of EachFlagLandsUnderItsOwnKey: the file is written by the test, with a single "1"
// in it, and the load has to set the matching global and no other flag.
TEST(SlotLoad, EachFlagComesFromItsOwnKey) {
    std::string all_clear = "[game two]\n";
    for (const FlagRow& row : flag_rows)
        all_clear += std::string(row.key) + "=\"0\"\n";
    for (const FlagRow& row : flag_rows) {
        SCOPED_TRACE(row.key);
        support::GameSim sim;
        const std::string line = std::string(row.key) + "=\"0\"\n";
        std::string text = all_clear;
        // The newline in front makes the search match from the start of a line, so a key that is
        // the tail of a longer one cannot be hit by mistake. Adding 1 steps over that newline,
        // which stays. The first key is found too, because the section header ends in a newline.
        text.replace(text.find("\n" + line) + 1, line.size(), std::string(row.key) + "=\"1\"\n");
        sim.write_save_file(file, crlf(text));
        game::gametwo_load();
        for (const FlagRow& other : flag_rows)
            EXPECT_EQ(describe(sim.g().*other.global),
                      other.global == row.global ? "text \"1\"" : "text \"0\"")
                << other.key;
    }
}

TEST(SlotLoad, NeverSavedSlotGivesANewGame) {
    // No file at all, and a file whose other slot and options are there but not this slot.
    const char* files[] = {nullptr,
                           "[game one]\r\ncontinues=\"1.000000\"\r\nrubies=\"50.000000\"\r\n"
                           "[options]\r\nlast_sslot=\"1.000000\"\r\n"};
    for (const char* existing : files) {
        SCOPED_TRACE(existing ? "other slot saved" : "no file");
        support::GameSim sim;
        if (existing) sim.write_save_file(file, existing);
        Globals& g = sim.g();
        // Fills the game with other values first, so a global that the load fails to reset keeps
        // its old value and shows up.
        varied_game(g);
        game::gametwo_load();

        // Written out apart from number_rows, so a wrong default in that table does not go
        // unnoticed for these seven.
        EXPECT_EQ(g.continues, 3);
        EXPECT_EQ(g.cursor_spawn_x, 192);
        EXPECT_EQ(g.cursor_spawn_y, 100);
        EXPECT_EQ(g.health_amt, 6);
        EXPECT_EQ(g.max_health, 6);
        EXPECT_EQ(g.swordtype, 1);
        EXPECT_EQ(g.shieldtype, 1);
        for (const NumberRow& row : number_rows)
            EXPECT_EQ(g.*row.global, row.def) << row.key;
        for (const FlagRow& row : flag_rows)
            EXPECT_EQ(describe(g.*row.global), "text \"0\"") << row.key;
        EXPECT_EQ(g.last_item, 488);

        // The same state as a new game set up by the controller.
        const Globals loaded = g;
        // default_variables() changes the running game in place, which is why the loaded state was
        // copied just before. From here on g holds the new game and the copy holds the loaded one.
        game::obj_controller caller;
        game::default_variables(caller);
        for (const NumberRow& row : number_rows)
            EXPECT_EQ(loaded.*row.global, g.*row.global) << row.key;
        // Compared with == and not through describe(), so the flags have to agree in value but may
        // differ in kind, as a load leaves the text "0".
        for (const FlagRow& row : flag_rows)
            EXPECT_TRUE(loaded.*row.global == g.*row.global) << row.key;

        // Loading a slot that was never saved must not leave a trace: an existing file keeps its
        // bytes, and a missing one is not created.
        if (existing)
            EXPECT_EQ(sim.read_save_file(file), existing);
        else
            EXPECT_FALSE(std::filesystem::exists(sim.save_dir() / file));
    }
}

TEST(SlotLoad, OlderSaveLackingKeysGivesTheirDefaults) {
    support::GameSim sim;
    Globals& g = sim.g();
    varied_game(g);
    const Globals saved = g;
    game::gameone_save();
    std::string text = sim.read_save_file(file);
    // Each line is removed together with its CRLF, so no blank line stays behind. The texts must
    // match what varied_game() saves; change a value there and the search below fails.
    for (const char* gone : {"continues=\"2.000000\"\r\n", "swordtype=\"3.000000\"\r\n",
                             "ilock_bell=\"1\"\r\n", "hmodeactive=\"1\"\r\n"}) {
        const auto at = text.find(gone);
        // Has to stop the test, because erase() throws when it is given npos as its position.
        ASSERT_NE(at, std::string::npos) << gone;
        text.erase(at, std::string_view(gone).size());
    }
    sim.write_save_file(file, text);

    g = Globals{};
    game::gameone_load();
    // The saved value was 2, so a 3 can only be the default. The sword level works the same way: 3
    // was saved and 1 is expected.
    EXPECT_EQ(g.continues, 3);
    EXPECT_EQ(g.swordtype, 1);
    EXPECT_EQ(describe(g.item_unlocked_bell), "text \"0\"");
    EXPECT_EQ(describe(g.hero_mode), "text \"0\"");
    for (const NumberRow& row : number_rows) {
        // These two were checked above and no longer match the saved game. The others must still
        // come from the file, so one missing key does not make the load discard the slot.
        if (row.global == &Globals::continues || row.global == &Globals::swordtype) continue;
        EXPECT_EQ(g.*row.global, saved.*row.global) << row.key;
    }
    for (const FlagRow& row : flag_rows) {
        if (row.global == &Globals::item_unlocked_bell || row.global == &Globals::hero_mode)
            continue;
        EXPECT_EQ(g.*row.global == true, bool(saved.*row.global)) << row.key;
    }
}

TEST(SlotLoad, HandEditedFlagsKeepTheirTextAndTestByValueRules) {
    support::GameSim sim;
    sim.write_save_file(file, "[game three]\r\n"
                              "ilock_bell=\"true\"\r\n"
                              "boulder_amere=\"abc\"\r\n"
                              "fairy_life=\"FALSE\"\r\n"
                              "hmodeactive=1\r\n");
    Globals& g = sim.g();
    game::gamethree_load();

    // "true" is true as a condition and against true, but it holds no number.
    EXPECT_EQ(describe(g.item_unlocked_bell), "text \"true\"");
    EXPECT_TRUE(g.item_unlocked_bell == true);
    EXPECT_FALSE(g.item_unlocked_bell == false);
    EXPECT_TRUE(bool(g.item_unlocked_bell));
    // A test against a number needs a text that holds one, so this flag passes "== true" and fails
    // "== 1". The text "1" from a normal save passes both.
    EXPECT_FALSE(g.item_unlocked_bell == 1);

    // Any other word is neither true nor false, and counts as false in a condition.
    EXPECT_EQ(describe(g.amere_boulder_destroyed), "text \"abc\"");
    EXPECT_FALSE(g.amere_boulder_destroyed == true);
    // The two comparisons are not opposites for such a text: it fails "== true" and "== false"
    // alike. Code that has to treat it as not set must use the flag as a condition.
    EXPECT_FALSE(g.amere_boulder_destroyed == false);
    EXPECT_FALSE(bool(g.amere_boulder_destroyed));
    EXPECT_FALSE(g.amere_boulder_destroyed == 0);

    // The word is recognised in capitals too, and works like false both in a comparison and as a
    // condition.
    EXPECT_TRUE(g.fairy_life == false);
    EXPECT_FALSE(bool(g.fairy_life));
    // A value without quotes reads as the quoted one.
    EXPECT_EQ(describe(g.hero_mode), "text \"1\"");

    // Saved again, a text is written as it stands.
    game::gamethree_save();
    // The save writes the flag's text itself and does not turn it into "1" or "0", so "abc"
    // survives a load followed by a save.
    const auto doc = eng::IniDocument::parse(sim.read_save_file(file));
    EXPECT_EQ(*doc.find("game three", "ilock_bell"), "true");
    EXPECT_EQ(*doc.find("game three", "boulder_amere"), "abc");
    EXPECT_EQ(*doc.find("game three", "hmodeactive"), "1");
}

TEST(SlotLoad, LeavesTheFileAndLastSlotAsTheyWere) {
    support::GameSim sim;
    // Not the store's own form (LF line ends, a comment, bare values): any rewrite would show.
    const std::string hand_made = "; saved by hand\n[options]\nlast_sslot = 1\n"
                                  "[game three]\nrubies = 77\nilock_neck = 1\n";
    sim.write_save_file(file, hand_made);
    game::gamethree_load();
    // Spaces around the equals sign and missing quotes do not stop a value from being read.
    EXPECT_EQ(sim.g().rubie_amt, 77);
    EXPECT_EQ(describe(sim.g().item_unlocked_necklace), "text \"1\"");
    // Also covers last_sslot, which still says 1 after slot three was loaded: loading does not
    // move it, saving does.
    EXPECT_EQ(sim.read_save_file(file), hand_made);
}

TEST(SlotSave, UnusableFileLosesTheSaveButNotTheGame) {
    support::GameSim sim;
    // A folder where the file should be: the store can neither read nor replace it.
    std::filesystem::create_directory(sim.save_dir() / file);
    varied_game(sim.g());
    // Taken after the game is filled and before the save, to show that a failed save leaves every
    // global as it was.
    const auto before = snapshot(sim.g());
    // Silences the expected report. Its text can still be read through log_last() afterwards, so
    // the quiet setting does not drop the message.
    eng::log_set_quiet(true);
    game::gameone_save();
    eng::log_set_quiet(false);
    EXPECT_NE(eng::log_last().find(file), std::string::npos) << "the store reports it";
    // The failed save must not have removed the folder to make room for the file.
    EXPECT_TRUE(std::filesystem::is_directory(sim.save_dir() / file));
    EXPECT_EQ(snapshot(sim.g()), before);
}

// Numbers no game ever stored read as a new game's value: a place far beyond every room, or a
// number beyond a double, which would reach the collision code as no place at all.
TEST(SlotLoad, AbsurdPlacesAndNumbersReadAsTheNewGamesValues) {
    // Shows where reading falls back: 99999 is kept, while 3e9 is too far and gives the new game's
    // 192. 1e308 still fits a double and 1e309 does not, yet both end the same way. The text "nan"
    // reads as 0 instead of the default.
    const struct {
        const char* text;
        double x;
    } cases[] = {
        {"400", 400},   {"-100.5", -100.5}, {"1e308", 192}, {"-1e308", 192},
        {"1e309", 192}, {"3e9", 192},       {"nan", 0},     {"99999", 99999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        support::GameSim sim;
        sim.write_save_file(file, std::string("[game two]\r\ncursor_spawn_x=\"") + c.text +
                                      "\"\r\ncursor_spawn_y=\"" + c.text +
                                      "\"\r\nrubies=\"1e309\"\r\nswordtype=\"-1e400\"\r\n");
        game::gametwo_load();
        const Globals& g = sim.g();
        EXPECT_EQ(g.cursor_spawn_x, c.x);
        // The same text is stored for both coordinates, but their defaults differ. An expected x
        // of 192 marks a case that falls back, so y must then be 100; for "400" both are 400. Do
        // not add a case that really stores 192, as it would be taken for a fallback.
        EXPECT_EQ(g.cursor_spawn_y, c.x == 192 ? 100 : c.x);
        // The fallback is not limited to places: a count too large for a double gives the default
        // 0, and in the next line a level of -1e400 gives 1.
        EXPECT_EQ(g.rubie_amt, 0);
        EXPECT_EQ(g.swordtype, 1);
    }
}

// Numbers that index a table (the selection, the extra hearts, the levels) read clamped into
// their ranges; values inside them are kept as stored.
TEST(SlotLoad, TableIndexesReadClampedIntoTheirRanges) {
    // Each range is tried from outside, and two cases from inside. A selection of 42 becomes 10
    // and -3 becomes 0, while 7 stays. The lowest sword level is 1, not 0, so a stored 0 is raised
    // to 1.
    const struct {
        const char* key;
        const char* text;
        double Globals::*global;
        double want;
    } cases[] = {
        {"inv_select", "42", &Globals::invSelect, 10},
        {"inv_select", "-3", &Globals::invSelect, 0},
        {"inv_select", "7", &Globals::invSelect, 7},
        {"lifeup", "9", &Globals::lifeup, 3},
        {"lifeup", "-1", &Globals::lifeup, 0},
        {"swordtype", "0", &Globals::swordtype, 1},
        {"swordtype", "7", &Globals::swordtype, 3},
        {"shieldtype", "5", &Globals::shieldtype, 2},
        {"lanterntype", "-2", &Globals::lanterntype, 0},
        {"lanterntype", "2", &Globals::lanterntype, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        support::GameSim sim;
        sim.write_save_file(file,
                            std::string("[game one]\r\n") + c.key + "=\"" + c.text + "\"\r\n");
        game::gameone_load();
        // The file holds nothing but the key under test, and the value is compared exactly, which
        // works because the expected results are small whole numbers.
        EXPECT_EQ(sim.g().*c.global, c.want);
    }
}

} // namespace
