// The controller's upkeep of every frame: hearts, the display mode, focus, pauses, the hero's
// return, timers, game over, the markers, the amounts and the door verb.
#include "game/common/controller.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/amounts.hpp"
#include "game/common/collect_pause.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/doors.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/player.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/terrain.hpp"
#include "game/common/verbs.hpp"
#include "game/controller/game_over.hpp"
#include "game/globals.hpp"
#include "game/villagers/givers.hpp"
#include "game/villagers/people.hpp"
#include "game/world/autodoors.hpp"
#include "game/world/keys.hpp"

namespace game {

// Heart containers set the maximum and the hearts picture; an extra heart being given fills up.
void obj_controller::heart_capacity() {
    Globals& g = global();
    struct Capacity {
        double max_health, health_cap;
    };
    constexpr Capacity by_lifeup[] = {
        {6, spr_hearts_3}, {8, spr_hearts_4}, {10, spr_hearts_5}, {12, spr_hearts_6}};
    for (int k = 0; k < 4; ++k)
        if (eng::eq(g.lifeup, k)) {
            g.max_health = by_lifeup[k].max_health;
            g.health_cap = by_lifeup[k].health_cap;
        }
    if (g.lifeup_event) g.health_amt = g.max_health;
}

// The view, window and surface of the display mode, set again every frame, and the view's
// reference corner from which boxes and menus are placed.
void obj_controller::display_mode() {
    Globals& g = global();
    g.widescreen_on = widescreen;
    const int cam = eng::view_camera[0];
    // a window_scale outside 1 to 4 leaves the window as it is
    auto window = [&g](int w) {
        for (int s = 1; s <= 4; ++s)
            if (eng::eq(g.window_scale, s)) eng::window_set_size(w * s, 240 * s);
    };
    auto whole_view = [&](int w) {
        eng::camera_set_view_size(cam, w, 240);
        eng::view_set_wport(0, w);
        eng::view_set_hport(0, 240);
        window(w);
        eng::surface_resize(eng::application_surface, w, 240);
    };
    if (widescreen) {
        whole_view(430);
    } else if (g.camera_changed == false) {
        whole_view(384);
    } else { // 4:3: the camera and the port height stay as the room set them
        eng::view_set_wport(0, 320);
        window(320);
        eng::surface_resize(eng::application_surface, 320, 240);
    }
    g.view_center_x = eng::camera_get_view_x(cam) + (widescreen ? 22 : 0);
    g.view_center_y = eng::camera_get_view_y(cam);
}

void obj_controller::sound_on_focus() {
    if (eng::window_has_focus())
        eng::audio_resume_all();
    else
        eng::audio_pause_all();
}

// A pick-up's pause: the last frame is kept as a picture and the world frozen but for the verbs,
// the overlay and the extra-heart animation; it thaws when event_pause is cleared.
void obj_controller::event_pause_duty() {
    Globals& g = global();
    if (g.game_over) return;
    if (!g.paused && g.event_pause) {
        freeze_for_event_pause();
    } else if (g.paused && !g.event_pause) {
        g.paused = false;
        if (pause_sprite >= 0) eng::sprite_delete(static_cast<int>(pause_sprite));
        pause_sprite = -1;
        eng::instance_activate_all();
    }
}

void obj_controller::freeze_for_event_pause() {
    Globals& g = global();
    if (g.game_over || g.paused || !g.event_pause) return;
    const int app = eng::application_surface;
    pause_sprite = eng::sprite_create_from_surface(
        app, 0, 0, eng::surface_get_width(app), eng::surface_get_height(app), false, false, 0, 0);
    g.paused = true;
    eng::world().deactivate_all(this);
    eng::instance_activate_object(input_controller_object::number);
    if (g.lifeup_event) eng::instance_activate_object(obj_lifeup_cs::number);
    eng::instance_activate_object(obj_collect_pause::number);
}

// can_spawn latches at a fade's full darkness and holds until a hero is made, so a hero kept
// back by a cutscene, a pause or game over arrives in the first frame none of them holds.
void obj_controller::hero_after_room_change() {
    const Globals& g = global();
    if (const obj_fade* f = eng::first<obj_fade>(); f && eng::eq(f->a, 1)) can_spawn = true;
    const int r = eng::room();
    if (can_spawn && !eng::instance_exists<obj_fade_ending>() && r != rooms::credits &&
        r != rooms::main_menu && !eng::instance_exists<par_cutscene>() && !g.game_over &&
        !g.paused && !eng::instance_exists<obj_player>()) {
        eng::instance_create_depth(g.player_spawn_x, g.player_spawn_y, -400, obj_player::number);
        can_spawn = false;
    }
}

// Runs 480 frames from the bell's use, and again while the bell stays in use.
void obj_controller::bell_timer_duty() {
    Globals& g = global();
    if (g.bell_use && eng::eq(g.bell_timer, 0)) g.bell_timer = 480;
    if (!eng::eq(g.bell_timer, 0)) g.bell_timer -= 1;
}

// Health run out starts game over (a continue is spent in classic mode); the screen waits for
// the hero and its death puff to be gone; the world map and any fade end it.
void obj_controller::game_over_duties() {
    Globals& g = global();
    if (eng::le(g.health_amt, 0) && !g.game_over) {
        g.game_over = true;
        if (g.remastered == false && !eng::eq(g.continues, 0)) g.continues -= 1;
    }
    if (g.game_over && !eng::instance_exists<obj_player>() &&
        !eng::instance_exists<obj_enemy_destroyed>() && !eng::instance_exists<obj_game_over>())
        eng::instance_create_depth<obj_game_over>(x, y, -1000);
    if (eng::room() == rooms::main_menu) {
        g.game_over = false;
        if (eng::instance_exists<obj_game_over>()) eng::instance_destroy(obj_game_over::number);
        if (g.scripted_cs_trigger) g.scripted_cs_trigger = false;
        if (g.morvak_sp_fix) g.morvak_sp_fix = false;
    }
    if (eng::instance_exists<obj_fade>() && eng::instance_exists<obj_game_over>())
        eng::instance_destroy(obj_game_over::number);
    // the checkpoint: where a continue puts the hero back
    g.checkpoint_x = g.player_spawn_x;
    g.checkpoint_y = g.player_spawn_y;
}

// The lamp's lit time in dark rooms, which the darkness overlay starts.
void obj_controller::dark_room_timer() {
    Globals& g = global();
    if (!eng::eq(g.dark_room_alarm, 0)) g.dark_room_alarm -= 1;
}

namespace {

// Types placed in rooms only to be found by number: never drawn in play, whatever alpha they
// were placed with; the skull walls always wholly.
constexpr MarkerAlpha marker_rows[] = {
    {obj_player_power_glove_attack::number, 0},
    {obj_bomb_radius::number, 0},
    {enemy_spawn_trigger_a::number, 0},
    {enemy_spawn_trigger_b::number, 0},
    {enemy_spawn_trigger_c::number, 0},
    {enemy_spawn_parent::number, 0},
    {flying_enemy_spawn_parent::number, 0},
    {obj_solid::number, 0},
    {obj_slope_solid::number, 0},
    {obj_ladder::number, 0},
    {obj_ladder_top::number, 0},
    {obj_climb_sprite_zone::number, 0},
    {obj_rope_anchor::number, 0},
    {obj_kill_floor::number, 0},
    {obj_platform_guide::number, 0},
    {par_door::number, 0},
    {obj_dovrin_chains::number, 0},
    {obj_ardwyn_gong::number, 0},
    {ewick_key_trigger::number, 0},
    {obj_turn_marker::number, 0},
    {obj_raft_dock_a::number, 0},
    {obj_raft_dock_b::number, 0},
    {obj_raft_slope_right::number, 0},
    {obj_raft_slope_left::number, 0},
    {object_10::number, 0},
    {object_12::number, 0},
    {object_13::number, 0},
    {object_14::number, 0},
    {object_15::number, 0},
    {object_24::number, 0},
    {object_26::number, 0},
    {object_35::number, 0},
    {object_36::number, 0},
    {object_330::number, 0},
    {par_skull_wall::number, 1},
    {obj_autodoor_area_1_to_area_2::number, 0},
};

void set_alpha(int obj, double alpha) {
    eng::World& w = eng::world();
    for (int n : w.registry.family(obj))
        for (eng::Instance* i : w.instances_by_object(n))
            if (i->active()) i->image_alpha = alpha;
}

} // namespace

// An item whose ammunition is gone is unbound; each test sees the one before it.
void obj_controller::selection_fixup() {
    Globals& g = global();
    const struct {
        int item;
        double Globals::*amount;
    } ammo[] = {{1, &Globals::snowball_amt},
                {2, &Globals::firestone_amt},
                {3, &Globals::rope_amt},
                {4, &Globals::bomb_amt}};
    for (const auto& a : ammo)
        if (eng::eq(g.invSelect, a.item) && eng::eq(g.*a.amount, 0)) g.invSelect = 0;
}

std::span<const MarkerAlpha> marker_alphas() {
    return marker_rows;
}

void obj_controller::marker_visibility() {
    for (const MarkerAlpha& m : marker_rows)
        set_alpha(m.object, m.alpha);
}

// Every gain stops at its cap already; this brings back an amount set past it otherwise (a saved
// game edited by hand). Snowballs and firestones have no cap here: their pick-ups stop at 99.
void obj_controller::amount_caps() {
    Globals& g = global();
    for (const Amount a :
         {&Globals::rubie_amt, &Globals::lampoil_amt, &Globals::rope_amt, &Globals::bomb_amt})
        if (eng::gt(g.*a, amount_cap(a))) g.*a = amount_cap(a);
}

// The logo cheat stays awake through pauses; hero mode keeps the canteen dry; unlimited items
// refill whatever was spent.
void obj_controller::cheat_effects() {
    Globals& g = global();
    if (g.brelvocheat) eng::instance_activate_object(obj_vurazezodedi::number);
    if (g.hero_mode == true) g.canteen_full = false;
    if (g.itemscheat)
        for (const Amount a : {&Globals::snowball_amt, &Globals::firestone_amt,
                               &Globals::lampoil_amt, &Globals::rope_amt, &Globals::bomb_amt})
            fill_amount(g, a);
}

// Remastered mode opens doors with up, classic mode with the menu verb.
void obj_controller::door_verb() {
    Globals& g = global();
    g.doorkey = g.remastered == true ? g.menu_key_up : g.key_menu;
}

} // namespace game
