// What follows a fight: a beaten boss only leaves and leaves a puff, so the controller watches the
// rooms where a fight or a prize decides the story and starts the opening and closing scenes, the
// reward and defeat flags no boss sets itself, and the travel object once the prize is owned.
#include "game/controller/boss_followups.hpp"

#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/bosses.hpp"
#include "game/common/controller.hpp"
#include "game/common/fade.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"

#include <string_view>

namespace game {

namespace {

// clang-format off
constexpr FollowUp standard[] = {
    {rooms::dashvel_area_4, &Globals::item_unlocked_bell, obj_dashvel_2::number, "cs_dashvel_area4_1",
     "cs_dashvel_area4_2"},
    {rooms::quibbard_bazaar_area_4, &Globals::quibbard_bazaar_area_5_key, obj_quibbard_1::number,
     "cs_quibbard_bazaar_area4_1", "cs_quibbard_bazaar_area4_2"},
    {rooms::brassgar_area_4, &Globals::item_unlocked_winged_helmet, obj_brassgar_1::number,
     "cs_brassgar_area4_1", "cs_brassgar_area4_2", FollowUpExtra::helmet},
    {rooms::quolmar_area_5, &Globals::quolmar_1_dead, obj_quolmar_1::number, "cs_quolmar_area5_1",
     "cs_quolmar_area5_2"},
    {rooms::ostrel_area_4, &Globals::quibbard_2_dead, obj_quibbard_2::number, "cs_ostrel_area4_1",
     "cs_quibbard_bazaar_area4_2", FollowUpExtra::quibbard_dead},
    {rooms::ostrel_area_5, &Globals::item_unlocked_crystal_of_vision, obj_ostrel_1::number,
     "cs_ostrel_area5_1", "cs_ostrel_area5_2"},
    {rooms::morvaks_lair_area_3, &Globals::brassgar_2_dead, obj_brassgar_2::number,
     "cs_morvaks_lair_area3_1", "cs_brassgar_area4_2", FollowUpExtra::brassgar_dead},
    {rooms::morvaks_lair_area_6, &Globals::morvaks_lair_area_7_key, obj_morvak::number,
     "cs_morvaks_lair_area7_1", "cs_morvaks_lair_area7_2", FollowUpExtra::morvak_entry},
};
constexpr KeptTravel travels[] = {
    {rooms::dashvel_area_4, &Globals::item_unlocked_bell, "obj_tt_dashvel_wunlock_to_map", 320, 156},
    {rooms::brassgar_area_4, &Globals::item_unlocked_winged_helmet, "obj_tt_brassgar_wunlock_to_map", 302, 427},
    {rooms::ostrel_area_5, &Globals::item_unlocked_crystal_of_vision, "obj_tt_ostrel_wunlock_to_map", 232, 176},
    {rooms::fortress_dolvane_area_6, &Globals::item_unlocked_crystal_of_reflection, "obj_tt_fdolv_wunlock_to_map", 256, 176},
    {rooms::quolmar_area_7, &Globals::item_unlocked_book_of_velmora, "obj_tt_quolmar_wunlock_to_map", 272, 107},
    {rooms::ashmere_area_2, &Globals::item_unlocked_fire_diamond, "obj_tt_firestone_wunlock_to_map", 273, 572},
};
// clang-format on

bool set(const Value& flag) {
    return flag == true;
}

// Scenes the controller starts stand at the view's reference corner.
void start_scene(std::string_view scene, double depth) {
    const Globals& g = global();
    eng::instance_create_depth(g.view_center_x, g.view_center_y, depth, object_number(scene));
}

// Keeps the room's travel object present once its prize is owned; whether it is.
bool kept_travel(int room) {
    for (const KeptTravel& t : travels) {
        if (t.room != room || !set(global().*t.flag)) continue;
        const int obj = object_number(t.travel);
        if (!eng::instance_exists(obj)) eng::instance_create_depth(t.x, t.y, -200, obj);
        return true;
    }
    return false;
}

void standard_watch(const FollowUp& r) {
    Globals& g = global();
    if (r.extra == FollowUpExtra::morvak_entry && !g.morvak_sp_fix) {
        g.scripted_cs_trigger = false;
        g.morvak_sp_fix = true;
    }
    if (!set(g.*r.flag) && !eng::instance_exists<obj_fade>()) {
        const bool boss = eng::instance_exists(r.boss);
        if (boss && !g.scripted_cs_trigger) {
            start_scene(r.opening, -500);
            g.scripted_cs_trigger = true;
        }
        if (!boss && !eng::instance_exists<obj_enemy_destroyed>() && g.scripted_cs_trigger) {
            const int helmet = object_number("obj_winged_helmet");
            if (r.extra == FollowUpExtra::helmet && !eng::instance_exists(helmet))
                eng::instance_create_depth(g.brassgar_x, g.brassgar_y, -450, helmet);
            start_scene(r.closing, -500);
            g.scripted_cs_trigger = false;
            if (r.extra == FollowUpExtra::quibbard_dead) g.quibbard_2_dead = true;
            if (r.extra == FollowUpExtra::brassgar_dead) g.brassgar_2_dead = true;
        }
    }
    kept_travel(r.room);
}

// The first dashvel comes from the trap's scene, not from the room, so only its end is watched.
void fortress_watch() {
    Globals& g = global();
    if (kept_travel(rooms::fortress_dolvane_area_6)) return;
    if (!g.dashvel_trap_active && !eng::instance_exists<obj_fade>() &&
        !eng::instance_exists<obj_dashvel_1>() && !eng::instance_exists<obj_enemy_destroyed>() &&
        !g.scripted_cs_trigger) {
        start_scene("cs_dashvel_area4_2", -500);
        g.scripted_cs_trigger = true;
    }
}

// The second quolmar marks itself dead; its closing does not wait for a fade.
void quolmar_lair_watch() {
    Globals& g = global();
    if (kept_travel(rooms::quolmar_area_7)) return;
    if (set(g.quolmar_2_dead) && !eng::instance_exists<obj_quolmar_2>() &&
        !eng::instance_exists<obj_enemy_destroyed>() && !g.scripted_cs_trigger) {
        start_scene("cs_quolmar_area5_2", -10);
        g.scripted_cs_trigger = true;
    }
}

} // namespace

std::span<const FollowUp> followup_table() {
    return standard;
}

std::span<const KeptTravel> kept_travels() {
    return travels;
}

void obj_controller::boss_followups() {
    const Globals& g = global();
    if (g.game_over) return;
    const int r = eng::room();
    if (r == rooms::ashmere_area_2) {
        kept_travel(r);
        return;
    }
    if (r == rooms::fortress_dolvane_area_6) return fortress_watch();
    if (r == rooms::quolmar_area_7) return quolmar_lair_watch();
    for (const FollowUp& f : standard)
        if (f.room == r) return standard_watch(f);
}

} // namespace game
