#include "game/common/hints.hpp"

#include "engine/core/numbers.hpp"
#include "game/common/texts.hpp"

namespace game {

std::string hint_key(int row) {
    return std::string(row < 10 ? "hint_0" : "hint_") + std::to_string(row);
}

// Each region tests its flags in order; the first that decides wins. Rows 33 and 34 read as row 4
// in most languages, so they stay apart only where a translation differs.
int hint_row(const Globals& g) {
    const auto no = [](const Value& flag) { return flag == false; };
    const auto is = [](double v, int k) { return eng::eq(v, k); };
    const double w = g.in_world;
    if (is(w, 0)) return 1;
    if (is(w, 1)) { // Emberwick
        if (is(g.swordtype, 1)) return 2;
        return no(g.face_unlocked_quillmere_falls) ? 3 : 33;
    }
    if (is(w, 2)) { // Ashmere
        if (no(g.item_unlocked_fire_diamond)) return 5;
        return no(g.item_unlocked_pomvel_berries) ? 6 : 4;
    }
    if (is(w, 3)) return no(g.item_unlocked_crystal_of_reflection) ? 7 : 4; // Fortress Dolvane
    if (is(w, 4)) { // Morvak's lair: without the lantern of vision, the same hint whatever is owned
        if (!is(g.lanterntype, 3)) return 10;
        if (no(g.item_unlocked_book_of_velmora)) return 8;
        return no(g.morvaks_lair_area_7_key) ? 9 : 4;
    }
    if (is(w, 5)) { // Quolmar
        if (no(g.quolmar_1_dead)) return 11;
        return no(g.item_unlocked_book_of_velmora) ? 12 : 4;
    }
    if (is(w, 6)) { // Dashvel
        if (is(g.lanterntype, 0)) return 13;
        return no(g.item_unlocked_bell) ? 14 : 4;
    }
    if (is(w, 7)) { // Quibbard bazaar: a lantern value outside 0 to 3 picks nothing
        if (no(g.quibbard_bazaar_area_5_key)) return 15;
        if (is(g.lanterntype, 1) || is(g.lanterntype, 0)) return 16;
        if (is(g.lanterntype, 2) || is(g.lanterntype, 3)) return 4;
        return 0;
    }
    if (is(w, 8)) return is(g.lanterntype, 3) ? 4 : 17; // Lonmere
    if (is(w, 9)) {                                     // Ostrel
        if (!is(g.shieldtype, 2)) return 19;
        return no(g.item_unlocked_crystal_of_vision) ? 18 : 4;
    }
    if (is(w, 10)) return no(g.item_unlocked_winged_helmet) ? 20 : 4;     // Brassgar
    if (is(w, 11)) return no(g.face_unlocked_caldry_lighthouse) ? 21 : 4; // Presklin
    if (is(w, 12)) {                                                      // Wexmoor caves
        if (no(g.face_unlocked_fortress_dolvane)) return 22;
        if (!is(g.shieldtype, 2)) return 24;
        return no(g.item_unlocked_ice_crystal) ? 23 : 34;
    }
    if (is(w, 13)) { // Wrenscar
        if (no(g.item_unlocked_winged_helmet)) return 25;
        if (no(g.daughter_life)) return 26;
        return is(g.swordtype, 3) ? 4 : 27;
    }
    if (is(w, 14)) { // Quillmere falls
        if (no(g.fairy_life)) return 28;
        if (no(g.item_unlocked_necklace)) return 29;
        return no(g.item_unlocked_gloves_of_power) ? 30 : 4;
    }
    if (is(w, 15)) { // Caldry lighthouse
        if (is(g.lanterntype, 0)) return 31;
        return no(g.item_unlocked_canteen) ? 32 : 4;
    }
    return 0;
}

void scr_hints(std::string& hint_text) {
    const Globals& g = global();
    const int row = hint_row(g);
    if (row == 0) return;
    // one test per language: a lang outside 0 to 6 writes nothing
    for (int k = 0; k < language_count; ++k)
        if (eng::eq(g.lang, k)) hint_text = text_of(text_tables().hints, k, hint_key(row));
}

} // namespace game
