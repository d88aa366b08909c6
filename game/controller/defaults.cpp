#include "game/controller/controller.hpp"
#include "game/globals.hpp"

namespace game {

void default_variables(obj_controller& caller) {
    Globals& g = global();
    g.continues = 3;
    g.cursor_spawn_x = 192;
    g.cursor_spawn_y = 100;
    g.face_unlocked_quillmere_falls = false;
    g.face_unlocked_caldry_lighthouse = false;
    g.face_unlocked_ashmere = false;
    g.face_unlocked_wrenscar = false;
    g.face_unlocked_wexmoor_caves = false;
    g.face_unlocked_fortress_dolvane = false;
    g.face_unlocked_morvaks_lair = false;
    g.face_unlocked_quibbard_bazaar = false;
    g.face_unlocked_brassgar = false;
    g.face_unlocked_quolmar = false;
    g.face_unlocked_ostrel = false;
    g.face_unlocked_lonmere = false;
    g.last_item = 488;
    g.invSelect = 0;
    g.lifeup = 0;
    g.health_cap = 359;
    g.health_amt = 6;
    g.max_health = 6;
    g.rubie_amt = 0;
    g.swordtype = 1;
    g.shieldtype = 1;
    g.lanterntype = 0;
    g.canteen_full = false;
    g.snowball_amt = 0;
    g.firestone_amt = 0;
    g.lampoil_amt = 0;
    g.rope_amt = 0;
    g.bomb_amt = 0;
    g.item_unlocked_pomvel_berries = false;
    g.item_unlocked_fire_diamond = false;
    g.item_unlocked_necklace = false;
    g.item_unlocked_gloves_of_power = false;
    g.item_unlocked_canteen = false;
    g.item_unlocked_ice_crystal = false;
    g.item_unlocked_crystal_of_reflection = false;
    g.item_unlocked_bell = false;
    g.item_unlocked_winged_helmet = false;
    g.item_unlocked_book_of_velmora = false;
    g.item_unlocked_crystal_of_vision = false;
    g.quolmar_1_dead = false;
    g.quolmar_2_dead = false;
    g.quibbard_2_dead = false;
    g.brassgar_2_dead = false;
    g.dashvel_boulder_destroyed = false;
    g.amere_boulder_destroyed = false;
    g.qfish_boulder_destroyed = false;
    g.wexmoor_boulder_destroyed = false;
    g.brassgar_boulder_destroyed = false;
    g.quolmar_boulder_destroyed = false;
    g.fdolv_skullwall_destroyed = false;
    g.brassgar_skullwall_destroyed = false;
    g.quolmar_skullwall_destroyed = false;
    g.morvak_skullwall_destroyed = false;
    g.fairy_life = false;
    g.dashvel_life = false;
    g.daughter_life = false;
    g.presklin_area_5_key = false;
    g.emberwick_area_2_key = false;
    g.emberwick_area_4_key = false;
    g.caldry_lighthouse_area_2_key = false;
    g.quillmere_falls_area_7_key = false;
    g.fortress_dolvane_area_4_key = false;
    g.quibbard_bazaar_area_5_key = false;
    g.wrenscar_area_2_key = false;
    g.quolmar_area_3_key = false;
    g.ostrel_area_4_key = false;
    g.morvaks_lair_area_7_key = false;
    g.hero_mode = false;
    caller.new_variable_set = false;
}

} // namespace game
