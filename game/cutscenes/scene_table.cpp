/*
 * Holds the fixed data of every subtitled scene and the small functions by which a story scene
 * changes the player's progress. A table_scene finds its row by object number and calls the row's
 * functions at three moments: the effect at the end of Create and only in the row's story room,
 * the skip action when the jump verb ends the scene, and the end action after a skip as well as
 * after the last picture. The effects work on the Globals passed in and keep no state here. The
 * lookups return positions in the table, so the order of the rows matters to their callers.
 */
#include "game/common/scene_table.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/amounts.hpp"
#include "game/common/bosses.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

using G = Globals;

// ---- the story effects' building blocks ----------------------------------------------------

void refill(G& g) {
    // Copies the maximum as it stands at the call. In the rows with both calls (76 and 92) this
    // runs before life_up, which itself changes lifeup and not max_health.
    g.health_amt = g.max_health;
}

// A canteen that is already full is left alone, so fill_canteen runs only when there is something
// to fill.
void canteen_fill(G& g) {
    if (g.canteen_full == false) fill_canteen(g);
}

// The villager or object that waits for the scene shows the heart reward.
void heart_request(G& g) {
    // A flag and not a count: requests made before it is read merge into one. The effect runs
    // inside the scene's Create, after the world has been deactivated, so an object frozen there
    // can answer only once the scene has woken it.
    g.health_event = true;
}

// One step of lifeup per scene, and only while the scene's own flag is unset; at 3 nothing
// changes and the flag stays unset.
void life_up(G& g, Value& flag) {
    // The flag belongs to one scene (fairy_life, daughter_life, dashvel_life), so a replay of that
    // scene gives nothing more while the other scenes can still give their step.
    if (flag != false) return;
    // With lifeup at 1, from = 0 does not match, from = 1 sets lifeup to 2, sets the flag and
    // returns. The return is needed: without it the next pass, from = 2, would match the value
    // just written and raise it again to 3.
    for (int from = 0; from < 3; ++from)
        if (eng::eq(g.lifeup, from)) {
            g.lifeup = from + 1;
            flag = true;
            return;
        }
}

// A level rises to `to` only from lo to hi; any other level stays.
void raise(double& level, int lo, int hi, int to) {
    // raise(g.swordtype, 1, 2, 3) turns 1 or 2 into 3 and leaves 0 and 3 as they are. In each row
    // the target lies above hi, so a level is never lowered and a second call finds nothing to do.
    // Row 68 relies on this: its effect and its skip action both raise 1 to 2, and whichever comes
    // second changes nothing.
    for (int from = lo; from <= hi; ++from)
        if (eng::eq(level, from)) {
            level = to;
            return;
        }
}

// Only a value equal to false is overwritten; a flag that already holds something else keeps it.
void set_flag(Value& flag) {
    if (flag == false) flag = true;
}

// The trap scene's end, in whatever room it plays.
void first_dashvel_fight(G&) {
    // Called as an end action, after the scene has woken the world and before it removes itself,
    // so the boss appears among active objects. The position is fixed in room coordinates and does
    // not depend on where the scene was. The row's effect, which clears dashvel_trap_active, is in
    // contrast bound to room 42.
    eng::instance_create_depth<obj_dashvel_1>(97, 178, -10);
}

// clang-format off
constexpr Scene rows[] = {
    // object, name, subtitle key, last frame, shared cue frames,
    //  voice, viewer title,
    //  {the darkness kept, story room, effect there, end actions, skip only}
    {46, "cs_intro", "intro", 3486, {1, 210, 462, 606, 804, 1086, 1248, 1470, 1614, 1836, 1986, 2106, 2298, 2490, 2856, 2976},
     &G::csa_intro, "Intro"},
    {47, "cs_ending", "ending", 1972, {1, 60, 202, 324, 402, 450, 540, 730, 780, 1044, 1274, 1320, 1650, 1830, 1920},
     &G::csa_ending, "Ending"},
    {57, "cs_presklin_area2_1", "presklin_1", 308, {1, 270},
     &G::csa_presklin_area2_1, "Jorla 1"},
    {58, "cs_presklin_area2_2", "presklin_2", 513, {1, 189, 245, 378},
     &G::csa_presklin_area2_2, "Jorla 2",
     {.room = 7, .effect = [](G& g) { refill(g); canteen_fill(g); heart_request(g); }}},
    {59, "cs_presklin_area6_1", "presklin_3", 410, {1, 149},
     &G::csa_presklin_area_6_1, "Emrit 1"},
    {60, "cs_presklin_area6_2", "presklin_4", 692, {1, 60, 240, 371, 524},
     &G::csa_presklin_area_6_2, "Emrit 2"},
    {61, "cs_dashvel_area2_1", "dashvel_1", 486, {1, 60, 120, 180, 274, 348},
     &G::csa_dashvel_area2_1, "Pelgan 1"},
    {62, "cs_dashvel_area2_2", "dashvel_2", 371, {1, 180},
     &G::csa_dashvel_area2_2, "Pelgan 2"},
    {63, "cs_dashvel_area3_1", "dashvel_3", 794, {1, 269, 462},
     &G::csa_dashvel_area3_1, "Yarsim Dashvel",
     {.dark = true}},
    {64, "cs_dashvel_area4_1", "dashvel_4", 660, {1, 149, 336},
     &G::csa_dashvel_area4_1, "Dashvel Intro"},
    {65, "cs_dashvel_area4_2", "dashvel_5", 474, {1, 360},
     &G::csa_dashvel_area4_2, "Dashvel Death",
     {.room = 19, .effect = [](G& g) { life_up(g, g.dashvel_life); heart_request(g); }}},
    {66, "cs_ashmere_area2_1", "ashmere_1", 787, {1, 120, 300, 460, 600},
     &G::csa_ashmere_area2_1, "Yarsim Firestone",
     {.dark = true}},
    {67, "cs_fortress_dolvane6_1", "fortress_dolvane_1", 436, {1, 114, 312},
     &G::csa_fortress_dolvane6_1, "Dashvel's Trap",
     {.room = 42, .effect = [](G& g) { g.dashvel_trap_active = false; },
      .end = first_dashvel_fight}},
    {70, "cs_emberwick_area2_1", "emberwick_1", 563, {1, 260},
     &G::csa_emberwick_area2_1, "Fish Lady"},
    {68, "cs_emberwick_area3_1", "emberwick_2", 500, {1, 170, 260, 438},
     &G::csa_emberwick_area3_1, "Ressa 1",
     {.room = 14, .effect = [](G& g) { raise(g.swordtype, 1, 1, 2); refill(g); heart_request(g); },
      .skip = [](G& g) { raise(g.swordtype, 1, 1, 2); }}},
    {69, "cs_emberwick_area3_2", "emberwick_3", 385, {1, 240},
     &G::csa_emberwick_area3_2, "Ressa 2",
     {.room = 14, .effect = [](G& g) { refill(g); heart_request(g); }}},
    {71, "cs_caldry_lighthouse_area2_1", "caldry_lhouse_1", 589, {1, 182, 292},
     &G::csa_caldry_lighthouse_area2_1, "Iseth 1"},
    {72, "cs_caldry_lighthouse_area2_2", "caldry_lhouse_2", 282, {1, 182},
     &G::csa_caldry_lighthouse_area2_2, "Iseth 2"},
    {73, "cs_caldry_lighthouse_area2_3", "caldry_lhouse_3", 667, {1, 149, 390},
     &G::csa_caldry_lighthouse_area2_3, "Iseth 3",
     {.room = 23, .effect = [](G& g) { set_flag(g.item_unlocked_canteen); }}},
    {74, "cs_caldry_lighthouse_area4_1", "caldry_lhouse_4", 577, {1, 254, 500},
     &G::csa_caldry_lighthouse_area4_1, "Tessik 1",
     {.room = 25, .effect = [](G& g) { raise(g.lanterntype, 0, 0, 1); }}},
    {75, "cs_caldry_lighthouse_area4_2", "caldry_lhouse_5", 397, {1, 149},
     &G::csa_caldry_lighthouse_area4_2, "Tessik 2"},
    {76, "cs_quillmere_falls_area4_1", "qfish_falls_1", 474, {1, 139, 259},
     &G::csa_quillmere_falls_area4_1, "Fairies 1",
     {.room = 29, .effect = [](G& g) { refill(g); life_up(g, g.fairy_life); heart_request(g); }}},
    {77, "cs_quillmere_falls_area4_2", "qfish_falls_2", 461, {1, 130, 254, 407},
     &G::csa_quillmere_falls_area4_2, "Fairies 2",
     {.room = 29, .effect = [](G& g) { refill(g); canteen_fill(g); heart_request(g); }}},
    {78, "cs_quillmere_falls_area7_1", "qfish_falls_3", 474, {1, 273},
     &G::csa_quillmere_falls_area7_1, "Crone 1"},
    {79, "cs_quillmere_falls_area7_2", "qfish_falls_4", 269, {1},
     &G::csa_quillmere_falls_area7_2, "Crone 2"},
    {80, "cs_quillmere_falls_area7_3", "qfish_falls_5", 820, {1, 188, 351, 507, 768},
     &G::csa_quillmere_falls_area7_3, "Crone 3",
     {.room = 32, .effect = [](G& g) {
          // The gloves depend on the berries: without them the scene plays and changes nothing.
          // The berries' own flag is not cleared, and a replay with both flags set only writes
          // true again.
          if (g.item_unlocked_pomvel_berries == true) g.item_unlocked_gloves_of_power = true; }}},
    {81, "cs_wexmoor_caves_area4_1", "wexmoor_caves_1", 807, {1, 241, 397, 584},
     &G::csa_wexmoor_caves_area4_1, "Ilvane 1",
     {.dark = true}},
    {82, "cs_wexmoor_caves_area4_2", "wexmoor_caves_2", 807, {1, 188, 338, 514},
     &G::csa_wexmoor_caves_area4_2, "Ilvane 2",
     {.dark = true, .room = 36, .effect = [](G& g) { raise(g.shieldtype, 1, 1, 2); }}},
    {83, "cs_quibbard_bazaar_area1_1", "qbazaar_1", 986, {1, 195, 372, 660, 798, 883},
     &G::csa_quibbard_bazaar_area1_1, "Yarsim Quibbard"},
    {84, "cs_quibbard_bazaar_area4_1", "qbazaar_2", 474, {1, 268},
     &G::csa_quibbard_bazaar_area4_1, "Quibbard Intro"},
    {85, "cs_quibbard_bazaar_area4_2", "qbazaar_3", 461, {1, 228, 370},
     &G::csa_quibbard_bazaar_area4_2, "Quibbard Death"},
    {86, "cs_quibbard_bazaar_area5_1", "qbazaar_4", 743, {1, 325, 450},
     &G::csa_quibbard_bazaar_area5_1, "Fentiro 1"},
    {87, "cs_quibbard_bazaar_area5_2", "qbazaar_5", 423, {1},
     &G::csa_quibbard_bazaar_area5_2, "Fentiro 2",
     {.room = 47, .effect = [](G& g) { raise(g.lanterntype, 1, 1, 2); }}},
    {88, "cs_brassgar_area1_1", "brassgar_1", 794, {1, 208, 576},
     &G::csa_brassgar_area1_1, "Yarsim Brassgar"},
    {89, "cs_brassgar_area4_1", "brassgar_2", 269, {1},
     &G::csa_brassgar_area4_1, "Brassgar Intro"},
    {91, "cs_brassgar_area4_2", "brassgar_3", 308, {1, 117},
     &G::csa_brassgar_area4_2, "Brassgar Death",
     {.dark = true}},
    {92, "cs_wrenscar_area2_1", "wscar_1", 500, {1, 144, 377},
     &G::csa_wrenscar_area2_1, "Daughter 1",
     {.room = 54, .effect = [](G& g) { refill(g); life_up(g, g.daughter_life); heart_request(g); }}},
    {93, "cs_wrenscar_area2_2", "wscar_2", 141, {1},
     &G::csa_wrenscar_area2_2, "Daughter 2",
     {.room = 54, .effect = [](G& g) { refill(g); heart_request(g); }}},
    {94, "cs_wrenscar_area3_1", "wscar_3", 397, {1, 98},
     &G::csa_wrenscar_area3_1, "Dovrin 1"},
    {95, "cs_wrenscar_area3_2", "wscar_4", 832, {1, 273, 330, 552, 780},
     &G::csa_wrenscar_area3_2, "Dovrin 2",
     {.room = 55, .effect = [](G& g) { raise(g.swordtype, 1, 2, 3); refill(g); heart_request(g); }}},
    {96, "cs_quolmar_area1_1", "quolmar_1", 1076, {1, 280, 573, 690},
     &G::csa_quolmar_area1_1, "Yarsim Quolmar"},
    {97, "cs_quolmar_area3_1", "quolmar_2", 730, {1, 156, 280, 442},
     &G::csa_quolmar_area3_1, "Sorvik"},
    {98, "cs_quolmar_area5_1", "quolmar_3", 333, {1},
     &G::csa_quolmar_area5_1, "Quolmar Intro"},
    {99, "cs_quolmar_area5_2", "quolmar_4", 371, {1},
     &G::csa_quolmar_area5_2, "Quolmar Death",
     {.room = 60, .effect = [](G& g) { set_flag(g.quolmar_1_dead); }}},
    {100, "cs_ostrel_area1_1", "ostrel_1", 1050, {1, 270, 558, 702},
     &G::csa_ostrel_area1_1, "Yarsim Ostrel"},
    {101, "cs_ostrel_area4_1", "ostrel_2", 320, {1, 120},
     &G::csa_ostrel_area4_1, "Quibbard Reprise",
     {.dark = true}},
    {102, "cs_ostrel_area5_1", "ostrel_3", 500, {1},
     &G::csa_ostrel_area5_1, "Ostrel Intro",
     {.dark = true}},
    {103, "cs_ostrel_area5_2", "ostrel_4", 423, {1},
     &G::csa_ostrel_area5_2, "Ostrel Death",
     {.dark = true}},
    {104, "cs_lonmere_area2_1", "lonmere", 628, {1, 208, 481},
     &G::csa_lonmere_area2_1, "Yarsim Vision",
     {.room = 69, .effect = [](G& g) { raise(g.lanterntype, 1, 2, 3); }}},
    {109, "cs_morvaks_lair_area3_1", "morvak_1", 282, {1},
     &G::csa_morvaks_lair_area3_1, "Brassgar Reprise",
     {.dark = true}},
    {106, "cs_morvaks_lair_area7_1", "morvak_2", 423, {1, 280},
     &G::csa_morvaks_lair_area7_1, "Morvak Intro",
     {.dark = true}},
    {107, "cs_morvaks_lair_area7_2", "morvak_3", 551, {1, 254},
     &G::csa_morvaks_lair_area7_2, "Morvak Death",
     {.dark = true}},
};
// clang-format on
static_assert(std::size(rows) == scene_count);

} // namespace

// The array is filled with zeros after the last cue, so the first 0 ends the list: a row with {1}
// gives one cue.
std::span<const short> Scene::cues() const {
    std::size_t n = 0;
    // The size test has to come first. The intro's row uses all 16 places and has no 0 at its end,
    // so there only the size stops the loop.
    while (n < cue_frames.size() && cue_frames[n] > 0)
        ++n;
    // The span points into this Scene's own array and must not outlive it; for the rows of the
    // table that is no limit, but a span taken from a temporary copy would dangle.
    return {cue_frames.data(), n};
}

// A position in this span is the number that scene_row_of returns. Moving a row therefore changes
// its index for everyone who stores or compares one.
std::span<const Scene> scenes() {
    return rows;
}

// The rows are not sorted by object number and the numbers have gaps, so the table is searched
// from the front: 57 gives row 2, 70 gives row 13, 68 gives row 14, and 90 gives -1.
int scene_row_of(int object) {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].number == object) return static_cast<int>(i);
    // -1 is no usable index, and cast to std::size_t it becomes the largest value. The table_scene
    // constructor indexes with the result directly, so its object number has to be in the table.
    return -1;
}

// The key is compared whole and without the language prefix: "presklin_1" gives row 2, while
// "cs_sub_en_presklin_1" and the object name "cs_presklin_area2_1" both give -1.
int scene_row_of(std::string_view key) {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].key == key) return static_cast<int>(i);
    return -1;
}

} // namespace game
