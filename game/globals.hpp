// The game's global variables, one struct. A global that may hold a flag read back from the
// settings file (the texts "1"/"0") is an eng::Value; other numbers are double, other flags bool.
// Each global is declared once here and listed once in each(), which makes it reachable by name.
#pragma once

#include "engine/core/value.hpp"

#include <memory>
#include <string>

namespace game {

using eng::Value;

struct TextTables;

struct Globals {
    // ---- options and extras (read at start, changed by the menus) --------------------------
    Value camera_changed = false; // the 4:3 view
    Value widescreen = false;     // the wide view
    double window_scale = 1;
    Value remastered = false;
    Value autosave = true;
    Value subtitles_enabled = true;
    Value skip_intro = false;
    Value extras_unlocked = false;
    Value hero_mode_unlocked = false;
    Value cheats_unlocked = false;
    double character = 0;
    double game_beaten = 0;
    Value rumble_enabled = false;
    double lang = 0; // 0 English .. 6 Russian

    // ---- the saved game ----------------------------------------------------------------------
    double continues = 3;
    double cursor_spawn_x = 192, cursor_spawn_y = 100;
    Value face_unlocked_quillmere_falls = false;
    Value face_unlocked_caldry_lighthouse = false;
    Value face_unlocked_ashmere = false;
    Value face_unlocked_wrenscar = false;
    Value face_unlocked_wexmoor_caves = false;
    Value face_unlocked_fortress_dolvane = false;
    Value face_unlocked_morvaks_lair = false;
    Value face_unlocked_quibbard_bazaar = false;
    Value face_unlocked_brassgar = false;
    Value face_unlocked_quolmar = false;
    Value face_unlocked_ostrel = false;
    Value face_unlocked_lonmere = false;
    double last_item = 488; // object number of the use-verb item; 488: none
    double invSelect = 0;
    double lifeup = 0;
    double health_cap = 359; // sprite of the hearts display
    double health_amt = 6, max_health = 6;
    double rubie_amt = 0;
    double swordtype = 1, shieldtype = 1, lanterntype = 0;
    Value canteen_full = false;
    double snowball_amt = 0, firestone_amt = 0, lampoil_amt = 0, rope_amt = 0, bomb_amt = 0;
    Value item_unlocked_pomvel_berries = false;
    Value item_unlocked_fire_diamond = false;
    Value item_unlocked_necklace = false;
    Value item_unlocked_gloves_of_power = false;
    Value item_unlocked_canteen = false;
    Value item_unlocked_ice_crystal = false;
    Value item_unlocked_crystal_of_reflection = false;
    Value item_unlocked_bell = false;
    Value item_unlocked_winged_helmet = false;
    Value item_unlocked_book_of_velmora = false;
    Value item_unlocked_crystal_of_vision = false;
    Value quolmar_1_dead = false, quolmar_2_dead = false, quibbard_2_dead = false,
          brassgar_2_dead = false;
    Value dashvel_boulder_destroyed = false, amere_boulder_destroyed = false,
          qfish_boulder_destroyed = false, wexmoor_boulder_destroyed = false,
          brassgar_boulder_destroyed = false, quolmar_boulder_destroyed = false;
    Value fdolv_skullwall_destroyed = false, brassgar_skullwall_destroyed = false,
          quolmar_skullwall_destroyed = false, morvak_skullwall_destroyed = false;
    Value fairy_life = false, dashvel_life = false, daughter_life = false;
    Value presklin_area_5_key = false, emberwick_area_2_key = false, emberwick_area_4_key = false,
          caldry_lighthouse_area_2_key = false, quillmere_falls_area_7_key = false,
          fortress_dolvane_area_4_key = false, quibbard_bazaar_area_5_key = false,
          wrenscar_area_2_key = false, quolmar_area_3_key = false, ostrel_area_4_key = false,
          morvaks_lair_area_7_key = false;
    Value hero_mode = false;

    // ---- the running game (set by the controller's Create) ---------------------------------
    bool gamepad = false;
    bool health_toggle = false, itemscheat = false, brelvocheat = false, worldunlock = false,
         allunlock = false;
    bool first_run = false, play_intro = false, first_run_trigger = false;
    bool widescreen_on = false;
    double view_center_x = 0, view_center_y = 0;
    bool crouch = false, inven_open = false, lamp_use = false, bell_use = false;
    double flipped = 1, fade_flipped = 1;
    double player_spawn_x = 0, player_spawn_y = 0, checkpoint_x = 0, checkpoint_y = 0;
    bool doorkey = false;
    bool game_over = false;
    double last_area_x = 0, last_area_y = 0;
    double room_destination = 4;
    double in_world = 0;
    double music = -1;
    double music_playing = 0;
    bool health_event = false, paused = false, event_pause = false, shop_cs_played = false,
         lifeup_event = false;
    double dark_room_alarm = 0, bell_timer = 0;
    bool dashvel_trap_active = true, scripted_cs_trigger = false, morvak_sp_fix = false;
    double menuSelect = 0;
    bool next_menu = false, main_menu_open = false, menu_back = false, mm_closed = false,
         menu_control = false, save_menu = false, load_menu = false;

    // ---- input flags (written by obj_controls) ---------------------------------------------
    bool key_right = false, key_left = false, key_up = false, key_down = false;
    bool menu_key_right = false, menu_key_left = false, menu_key_up = false, menu_key_down = false;
    bool key_jump = false, key_attack = false, key_use = false, key_menu = false, key_hint = false;
    double pad = 0;

    // ---- music streams (bound at boot) -------------------------------------------------------
    double m_main_menu = -1;
    double m_presklin_area_1 = -1, m_presklin_area_2 = -1, m_presklin_area_3 = -1,
           m_presklin_area_4 = -1, m_presklin_area_5 = -1, m_presklin_area_6 = -1;
    double m_emberwick_area_1 = -1, m_emberwick_area_2_and_3 = -1, m_emberwick_area_4 = -1;
    double m_dashvel_area_1 = -1, m_dashvel_area_2 = -1, m_dashvel_area_3 = -1,
           m_dashvel_area_4 = -1;
    double m_ashmere_area_1 = -1, m_ashmere_area_2 = -1;
    double m_caldry_lighthouse_area_1 = -1, m_caldry_lighthouse_area_2 = -1,
           m_caldry_lighthouse_area_3 = -1, m_caldry_lighthouse_area_4 = -1;
    double m_quillmere_falls_area_1 = -1, m_quillmere_falls_area_2 = -1,
           m_quillmere_falls_area_3 = -1, m_quillmere_falls_area_4 = -1,
           m_quillmere_falls_area_5 = -1, m_quillmere_falls_area_6 = -1,
           m_quillmere_falls_area_7 = -1;
    double m_wexmoor_caves_area_1 = -1, m_wexmoor_caves_area_2 = -1, m_wexmoor_caves_area_3 = -1,
           m_wexmoor_caves_area_4 = -1;
    double m_fortress_dolvane_area_1 = -1, m_fortress_dolvane_area_2 = -1,
           m_fortress_dolvane_area_3_and_5 = -1, m_fortress_dolvane_area_4_and_6 = -1;
    double m_quibbard_bazaar_area_1 = -1, m_quibbard_bazaar_area_2 = -1,
           m_quibbard_bazaar_area_3 = -1, m_quibbard_bazaar_area_4 = -1,
           m_quibbard_bazaar_area_5 = -1, m_quibbard_bazaar_area_6 = -1;
    double m_brassgar_area_1 = -1, m_brassgar_area_2 = -1, m_brassgar_area_3 = -1,
           m_brassgar_area_4 = -1;
    double m_wrenscar_area_1 = -1, m_wrenscar_area_2 = -1, m_wrenscar_area_3 = -1;
    double m_quolmar_area_1_and_2 = -1, m_quolmar_area_3 = -1, m_quolmar_area_4 = -1,
           m_quolmar_area_5 = -1, m_quolmar_area_6 = -1, m_quolmar_area_7 = -1;
    double m_ostrel_area_1 = -1, m_ostrel_area_2 = -1, m_ostrel_area_3 = -1, m_ostrel_area_4 = -1,
           m_ostrel_area_5 = -1;
    double m_lonmere_area_1 = -1, m_lonmere_area_2 = -1;
    double m_morvaks_lair_area_1 = -1, m_morvaks_lair_area_2 = -1, m_morvaks_lair_area_3 = -1,
           m_morvaks_lair_area_4 = -1, m_morvaks_lair_area_5 = -1, m_morvaks_lair_area_6 = -1,
           m_morvaks_lair_area_7 = -1;

    // ---- the hero's state, mirrored by obj_player at the start of its Step -----------------
    bool attack = false, on_ladder = false, climb_up = false;
    double hspd = 0, vspd = 0;
    double hurtClock = 0; // frames of hurt left; enemies start a hurt by setting it

    // ---- texts, fonts and voices (set once the language is chosen) -------------------------
    // The short texts of the chosen language (scr_game_text).
    std::string txt_aspectog, txt_aspect43, txt_aspectwide, txt_autosave_on, txt_autosave_off,
        txt_back, txt_char_tarro, txt_char_ardwyn, txt_char_tovr, txt_m_continue, txt_endgame,
        txt_extras, txt_fs_on, txt_fs_off, txt_game_menu, txt_game_one, txt_game_one_hm,
        txt_game_two, txt_game_two_hm, txt_game_three, txt_game_three_hm, txt_godmode_on,
        txt_godmode_off, txt_heromode, txt_loadgame, txt_newgame, txt_no, txt_options,
        txt_remast_on, txt_reamst_off, txt_savegame, txt_startgame, txt_subs_on, txt_subs_off,
        txt_gametitle, txt_cheat_unlitems_on, txt_cheat_unlitems_off, txt_yes, txt_locked,
        txt_no_money, txt_no_money_remast, txt_game_over, txt_book_of_velmora, txt_bell,
        txt_cor_topline, txt_cor_bottomline, txt_cov, txt_firediamond, txt_pomvelberries,
        txt_icecrystal, txt_necklace, txt_wingedhelm;
    // The region names under the world-map cursor (scr_worldname_sub); empty: no label.
    std::string txt_emberwick, txt_ashmere, txt_fdolv, txt_morvaks_lair, txt_quolmar, txt_dashvel,
        txt_qbzr, txt_lmere, txt_ostrel, txt_brassgar, txt_presklin, txt_wexmoor_caves, txt_wscar,
        txt_qfish_falls, txt_caldry_lhouse;
    // Font handles (scr_font): menus and boxes, and the outlined long texts. 2 is the
    // language screen's font until the choice is made.
    double font = 2, txt_font = 2;
    double font_type = 0; // the font option "font_opt" of "language.ini"
    // The cutscenes' voice tracks (scr_cutscene_audio): a stream or a sound number; -1 unbound.
    double csa_intro = -1, csa_ending = -1, csa_caldry_lighthouse_area2_2 = -1,
           csa_presklin_area2_1 = -1, csa_presklin_area2_2 = -1, csa_presklin_area_6_1 = -1,
           csa_presklin_area_6_2 = -1, csa_emberwick_area3_1 = -1, csa_emberwick_area3_2 = -1,
           csa_emberwick_area2_1 = -1, csa_dashvel_area2_1 = -1, csa_dashvel_area2_2 = -1,
           csa_dashvel_area3_1 = -1, csa_dashvel_area4_1 = -1, csa_dashvel_area4_2 = -1,
           csa_quillmere_falls_area7_2 = -1, csa_caldry_lighthouse_area2_1 = -1,
           csa_caldry_lighthouse_area2_3 = -1, csa_caldry_lighthouse_area4_1 = -1,
           csa_caldry_lighthouse_area4_2 = -1, csa_quillmere_falls_area4_1 = -1,
           csa_quillmere_falls_area4_2 = -1, csa_quillmere_falls_area7_1 = -1,
           csa_quillmere_falls_area7_3 = -1, csa_quibbard_bazaar_area1_1 = -1,
           csa_morvaks_lair_area7_1 = -1, csa_quibbard_bazaar_area4_1 = -1,
           csa_quibbard_bazaar_area4_2 = -1, csa_quibbard_bazaar_area5_1 = -1,
           csa_quibbard_bazaar_area5_2 = -1, csa_ashmere_area2_1 = -1,
           csa_wexmoor_caves_area4_1 = -1, csa_wexmoor_caves_area4_2 = -1,
           csa_brassgar_area1_1 = -1, csa_brassgar_area4_1 = -1, csa_brassgar_area4_2 = -1,
           csa_wrenscar_area2_1 = -1, csa_wrenscar_area2_2 = -1, csa_wrenscar_area3_1 = -1,
           csa_wrenscar_area3_2 = -1, csa_morvaks_lair_area7_2 = -1, csa_fortress_dolvane6_1 = -1,
           csa_quolmar_area1_1 = -1, csa_quolmar_area3_1 = -1, csa_quolmar_area5_1 = -1,
           csa_quolmar_area5_2 = -1, csa_ostrel_area1_1 = -1, csa_ostrel_area4_1 = -1,
           csa_ostrel_area5_1 = -1, csa_ostrel_area5_2 = -1, csa_lonmere_area2_1 = -1,
           csa_morvaks_lair_area3_1 = -1;
    // ---- cutscenes: the opening title's language pictures, the vibration request -----------
    double anim_opening_c = 38, anim_opening_d = 39; // sprites of the title's last two pictures
    bool rumble = false;
    // Not a global of the game: the text tables the text scripts read, loaded on first use
    // (game/texts/texts.hpp); not listed in each().
    std::shared_ptr<const TextTables> text_tables;

    // Calls fn(name, member) for every global, in declaration order.
    template <class F> void each(F&& fn);
};

template <class F> void Globals::each(F&& fn) {
    fn("camera_changed", camera_changed);
    fn("widescreen", widescreen);
    fn("window_scale", window_scale);
    fn("remastered", remastered);
    fn("autosave", autosave);
    fn("subtitles_enabled", subtitles_enabled);
    fn("skip_intro", skip_intro);
    fn("extras_unlocked", extras_unlocked);
    fn("hero_mode_unlocked", hero_mode_unlocked);
    fn("cheats_unlocked", cheats_unlocked);
    fn("character", character);
    fn("game_beaten", game_beaten);
    fn("rumble_enabled", rumble_enabled);
    fn("lang", lang);
    fn("continues", continues);
    fn("cursor_spawn_x", cursor_spawn_x);
    fn("cursor_spawn_y", cursor_spawn_y);
    fn("face_unlocked_quillmere_falls", face_unlocked_quillmere_falls);
    fn("face_unlocked_caldry_lighthouse", face_unlocked_caldry_lighthouse);
    fn("face_unlocked_ashmere", face_unlocked_ashmere);
    fn("face_unlocked_wrenscar", face_unlocked_wrenscar);
    fn("face_unlocked_wexmoor_caves", face_unlocked_wexmoor_caves);
    fn("face_unlocked_fortress_dolvane", face_unlocked_fortress_dolvane);
    fn("face_unlocked_morvaks_lair", face_unlocked_morvaks_lair);
    fn("face_unlocked_quibbard_bazaar", face_unlocked_quibbard_bazaar);
    fn("face_unlocked_brassgar", face_unlocked_brassgar);
    fn("face_unlocked_quolmar", face_unlocked_quolmar);
    fn("face_unlocked_ostrel", face_unlocked_ostrel);
    fn("face_unlocked_lonmere", face_unlocked_lonmere);
    fn("last_item", last_item);
    fn("invSelect", invSelect);
    fn("lifeup", lifeup);
    fn("health_cap", health_cap);
    fn("health_amt", health_amt);
    fn("max_health", max_health);
    fn("rubie_amt", rubie_amt);
    fn("swordtype", swordtype);
    fn("shieldtype", shieldtype);
    fn("lanterntype", lanterntype);
    fn("canteen_full", canteen_full);
    fn("snowball_amt", snowball_amt);
    fn("firestone_amt", firestone_amt);
    fn("lampoil_amt", lampoil_amt);
    fn("rope_amt", rope_amt);
    fn("bomb_amt", bomb_amt);
    fn("item_unlocked_pomvel_berries", item_unlocked_pomvel_berries);
    fn("item_unlocked_fire_diamond", item_unlocked_fire_diamond);
    fn("item_unlocked_necklace", item_unlocked_necklace);
    fn("item_unlocked_gloves_of_power", item_unlocked_gloves_of_power);
    fn("item_unlocked_canteen", item_unlocked_canteen);
    fn("item_unlocked_ice_crystal", item_unlocked_ice_crystal);
    fn("item_unlocked_crystal_of_reflection", item_unlocked_crystal_of_reflection);
    fn("item_unlocked_bell", item_unlocked_bell);
    fn("item_unlocked_winged_helmet", item_unlocked_winged_helmet);
    fn("item_unlocked_book_of_velmora", item_unlocked_book_of_velmora);
    fn("item_unlocked_crystal_of_vision", item_unlocked_crystal_of_vision);
    fn("quolmar_1_dead", quolmar_1_dead);
    fn("quolmar_2_dead", quolmar_2_dead);
    fn("quibbard_2_dead", quibbard_2_dead);
    fn("brassgar_2_dead", brassgar_2_dead);
    fn("dashvel_boulder_destroyed", dashvel_boulder_destroyed);
    fn("amere_boulder_destroyed", amere_boulder_destroyed);
    fn("qfish_boulder_destroyed", qfish_boulder_destroyed);
    fn("wexmoor_boulder_destroyed", wexmoor_boulder_destroyed);
    fn("brassgar_boulder_destroyed", brassgar_boulder_destroyed);
    fn("quolmar_boulder_destroyed", quolmar_boulder_destroyed);
    fn("fdolv_skullwall_destroyed", fdolv_skullwall_destroyed);
    fn("brassgar_skullwall_destroyed", brassgar_skullwall_destroyed);
    fn("quolmar_skullwall_destroyed", quolmar_skullwall_destroyed);
    fn("morvak_skullwall_destroyed", morvak_skullwall_destroyed);
    fn("fairy_life", fairy_life);
    fn("dashvel_life", dashvel_life);
    fn("daughter_life", daughter_life);
    fn("presklin_area_5_key", presklin_area_5_key);
    fn("emberwick_area_2_key", emberwick_area_2_key);
    fn("emberwick_area_4_key", emberwick_area_4_key);
    fn("caldry_lighthouse_area_2_key", caldry_lighthouse_area_2_key);
    fn("quillmere_falls_area_7_key", quillmere_falls_area_7_key);
    fn("fortress_dolvane_area_4_key", fortress_dolvane_area_4_key);
    fn("quibbard_bazaar_area_5_key", quibbard_bazaar_area_5_key);
    fn("wrenscar_area_2_key", wrenscar_area_2_key);
    fn("quolmar_area_3_key", quolmar_area_3_key);
    fn("ostrel_area_4_key", ostrel_area_4_key);
    fn("morvaks_lair_area_7_key", morvaks_lair_area_7_key);
    fn("hero_mode", hero_mode);
    fn("gamepad", gamepad);
    fn("health_toggle", health_toggle);
    fn("itemscheat", itemscheat);
    fn("brelvocheat", brelvocheat);
    fn("worldunlock", worldunlock);
    fn("allunlock", allunlock);
    fn("first_run", first_run);
    fn("play_intro", play_intro);
    fn("first_run_trigger", first_run_trigger);
    fn("widescreen_on", widescreen_on);
    fn("view_center_x", view_center_x);
    fn("view_center_y", view_center_y);
    fn("crouch", crouch);
    fn("inven_open", inven_open);
    fn("lamp_use", lamp_use);
    fn("bell_use", bell_use);
    fn("flipped", flipped);
    fn("fade_flipped", fade_flipped);
    fn("player_spawn_x", player_spawn_x);
    fn("player_spawn_y", player_spawn_y);
    fn("checkpoint_x", checkpoint_x);
    fn("checkpoint_y", checkpoint_y);
    fn("doorkey", doorkey);
    fn("game_over", game_over);
    fn("last_area_x", last_area_x);
    fn("last_area_y", last_area_y);
    fn("room_destination", room_destination);
    fn("in_world", in_world);
    fn("music", music);
    fn("music_playing", music_playing);
    fn("health_event", health_event);
    fn("paused", paused);
    fn("event_pause", event_pause);
    fn("shop_cs_played", shop_cs_played);
    fn("lifeup_event", lifeup_event);
    fn("dark_room_alarm", dark_room_alarm);
    fn("bell_timer", bell_timer);
    fn("dashvel_trap_active", dashvel_trap_active);
    fn("scripted_cs_trigger", scripted_cs_trigger);
    fn("morvak_sp_fix", morvak_sp_fix);
    fn("menuSelect", menuSelect);
    fn("next_menu", next_menu);
    fn("main_menu_open", main_menu_open);
    fn("menu_back", menu_back);
    fn("mm_closed", mm_closed);
    fn("menu_control", menu_control);
    fn("save_menu", save_menu);
    fn("load_menu", load_menu);
    fn("key_right", key_right);
    fn("key_left", key_left);
    fn("key_up", key_up);
    fn("key_down", key_down);
    fn("menu_key_right", menu_key_right);
    fn("menu_key_left", menu_key_left);
    fn("menu_key_up", menu_key_up);
    fn("menu_key_down", menu_key_down);
    fn("key_jump", key_jump);
    fn("key_attack", key_attack);
    fn("key_use", key_use);
    fn("key_menu", key_menu);
    fn("key_hint", key_hint);
    fn("pad", pad);
    fn("m_main_menu", m_main_menu);
    fn("m_presklin_area_1", m_presklin_area_1);
    fn("m_presklin_area_2", m_presklin_area_2);
    fn("m_presklin_area_3", m_presklin_area_3);
    fn("m_presklin_area_4", m_presklin_area_4);
    fn("m_presklin_area_5", m_presklin_area_5);
    fn("m_presklin_area_6", m_presklin_area_6);
    fn("m_emberwick_area_1", m_emberwick_area_1);
    fn("m_emberwick_area_2_and_3", m_emberwick_area_2_and_3);
    fn("m_emberwick_area_4", m_emberwick_area_4);
    fn("m_dashvel_area_1", m_dashvel_area_1);
    fn("m_dashvel_area_2", m_dashvel_area_2);
    fn("m_dashvel_area_3", m_dashvel_area_3);
    fn("m_dashvel_area_4", m_dashvel_area_4);
    fn("m_ashmere_area_1", m_ashmere_area_1);
    fn("m_ashmere_area_2", m_ashmere_area_2);
    fn("m_caldry_lighthouse_area_1", m_caldry_lighthouse_area_1);
    fn("m_caldry_lighthouse_area_2", m_caldry_lighthouse_area_2);
    fn("m_caldry_lighthouse_area_3", m_caldry_lighthouse_area_3);
    fn("m_caldry_lighthouse_area_4", m_caldry_lighthouse_area_4);
    fn("m_quillmere_falls_area_1", m_quillmere_falls_area_1);
    fn("m_quillmere_falls_area_2", m_quillmere_falls_area_2);
    fn("m_quillmere_falls_area_3", m_quillmere_falls_area_3);
    fn("m_quillmere_falls_area_4", m_quillmere_falls_area_4);
    fn("m_quillmere_falls_area_5", m_quillmere_falls_area_5);
    fn("m_quillmere_falls_area_6", m_quillmere_falls_area_6);
    fn("m_quillmere_falls_area_7", m_quillmere_falls_area_7);
    fn("m_wexmoor_caves_area_1", m_wexmoor_caves_area_1);
    fn("m_wexmoor_caves_area_2", m_wexmoor_caves_area_2);
    fn("m_wexmoor_caves_area_3", m_wexmoor_caves_area_3);
    fn("m_wexmoor_caves_area_4", m_wexmoor_caves_area_4);
    fn("m_fortress_dolvane_area_1", m_fortress_dolvane_area_1);
    fn("m_fortress_dolvane_area_2", m_fortress_dolvane_area_2);
    fn("m_fortress_dolvane_area_3_and_5", m_fortress_dolvane_area_3_and_5);
    fn("m_fortress_dolvane_area_4_and_6", m_fortress_dolvane_area_4_and_6);
    fn("m_quibbard_bazaar_area_1", m_quibbard_bazaar_area_1);
    fn("m_quibbard_bazaar_area_2", m_quibbard_bazaar_area_2);
    fn("m_quibbard_bazaar_area_3", m_quibbard_bazaar_area_3);
    fn("m_quibbard_bazaar_area_4", m_quibbard_bazaar_area_4);
    fn("m_quibbard_bazaar_area_5", m_quibbard_bazaar_area_5);
    fn("m_quibbard_bazaar_area_6", m_quibbard_bazaar_area_6);
    fn("m_brassgar_area_1", m_brassgar_area_1);
    fn("m_brassgar_area_2", m_brassgar_area_2);
    fn("m_brassgar_area_3", m_brassgar_area_3);
    fn("m_brassgar_area_4", m_brassgar_area_4);
    fn("m_wrenscar_area_1", m_wrenscar_area_1);
    fn("m_wrenscar_area_2", m_wrenscar_area_2);
    fn("m_wrenscar_area_3", m_wrenscar_area_3);
    fn("m_quolmar_area_1_and_2", m_quolmar_area_1_and_2);
    fn("m_quolmar_area_3", m_quolmar_area_3);
    fn("m_quolmar_area_4", m_quolmar_area_4);
    fn("m_quolmar_area_5", m_quolmar_area_5);
    fn("m_quolmar_area_6", m_quolmar_area_6);
    fn("m_quolmar_area_7", m_quolmar_area_7);
    fn("m_ostrel_area_1", m_ostrel_area_1);
    fn("m_ostrel_area_2", m_ostrel_area_2);
    fn("m_ostrel_area_3", m_ostrel_area_3);
    fn("m_ostrel_area_4", m_ostrel_area_4);
    fn("m_ostrel_area_5", m_ostrel_area_5);
    fn("m_lonmere_area_1", m_lonmere_area_1);
    fn("m_lonmere_area_2", m_lonmere_area_2);
    fn("m_morvaks_lair_area_1", m_morvaks_lair_area_1);
    fn("m_morvaks_lair_area_2", m_morvaks_lair_area_2);
    fn("m_morvaks_lair_area_3", m_morvaks_lair_area_3);
    fn("m_morvaks_lair_area_4", m_morvaks_lair_area_4);
    fn("m_morvaks_lair_area_5", m_morvaks_lair_area_5);
    fn("m_morvaks_lair_area_6", m_morvaks_lair_area_6);
    fn("m_morvaks_lair_area_7", m_morvaks_lair_area_7);
    fn("attack", attack);
    fn("on_ladder", on_ladder);
    fn("climb_up", climb_up);
    fn("hspd", hspd);
    fn("vspd", vspd);
    fn("hurtClock", hurtClock);
    fn("txt_aspectog", txt_aspectog);
    fn("txt_aspect43", txt_aspect43);
    fn("txt_aspectwide", txt_aspectwide);
    fn("txt_autosave_on", txt_autosave_on);
    fn("txt_autosave_off", txt_autosave_off);
    fn("txt_back", txt_back);
    fn("txt_char_tarro", txt_char_tarro);
    fn("txt_char_ardwyn", txt_char_ardwyn);
    fn("txt_char_tovr", txt_char_tovr);
    fn("txt_m_continue", txt_m_continue);
    fn("txt_endgame", txt_endgame);
    fn("txt_extras", txt_extras);
    fn("txt_fs_on", txt_fs_on);
    fn("txt_fs_off", txt_fs_off);
    fn("txt_game_menu", txt_game_menu);
    fn("txt_game_one", txt_game_one);
    fn("txt_game_one_hm", txt_game_one_hm);
    fn("txt_game_two", txt_game_two);
    fn("txt_game_two_hm", txt_game_two_hm);
    fn("txt_game_three", txt_game_three);
    fn("txt_game_three_hm", txt_game_three_hm);
    fn("txt_godmode_on", txt_godmode_on);
    fn("txt_godmode_off", txt_godmode_off);
    fn("txt_heromode", txt_heromode);
    fn("txt_loadgame", txt_loadgame);
    fn("txt_newgame", txt_newgame);
    fn("txt_no", txt_no);
    fn("txt_options", txt_options);
    fn("txt_remast_on", txt_remast_on);
    fn("txt_reamst_off", txt_reamst_off);
    fn("txt_savegame", txt_savegame);
    fn("txt_startgame", txt_startgame);
    fn("txt_subs_on", txt_subs_on);
    fn("txt_subs_off", txt_subs_off);
    fn("txt_gametitle", txt_gametitle);
    fn("txt_cheat_unlitems_on", txt_cheat_unlitems_on);
    fn("txt_cheat_unlitems_off", txt_cheat_unlitems_off);
    fn("txt_yes", txt_yes);
    fn("txt_locked", txt_locked);
    fn("txt_no_money", txt_no_money);
    fn("txt_no_money_remast", txt_no_money_remast);
    fn("txt_game_over", txt_game_over);
    fn("txt_book_of_velmora", txt_book_of_velmora);
    fn("txt_bell", txt_bell);
    fn("txt_cor_topline", txt_cor_topline);
    fn("txt_cor_bottomline", txt_cor_bottomline);
    fn("txt_cov", txt_cov);
    fn("txt_firediamond", txt_firediamond);
    fn("txt_pomvelberries", txt_pomvelberries);
    fn("txt_icecrystal", txt_icecrystal);
    fn("txt_necklace", txt_necklace);
    fn("txt_wingedhelm", txt_wingedhelm);
    fn("txt_emberwick", txt_emberwick);
    fn("txt_ashmere", txt_ashmere);
    fn("txt_fdolv", txt_fdolv);
    fn("txt_morvaks_lair", txt_morvaks_lair);
    fn("txt_quolmar", txt_quolmar);
    fn("txt_dashvel", txt_dashvel);
    fn("txt_qbzr", txt_qbzr);
    fn("txt_lmere", txt_lmere);
    fn("txt_ostrel", txt_ostrel);
    fn("txt_brassgar", txt_brassgar);
    fn("txt_presklin", txt_presklin);
    fn("txt_wexmoor_caves", txt_wexmoor_caves);
    fn("txt_wscar", txt_wscar);
    fn("txt_qfish_falls", txt_qfish_falls);
    fn("txt_caldry_lhouse", txt_caldry_lhouse);
    fn("font", font);
    fn("txt_font", txt_font);
    fn("font_type", font_type);
    fn("csa_intro", csa_intro);
    fn("csa_ending", csa_ending);
    fn("csa_caldry_lighthouse_area2_2", csa_caldry_lighthouse_area2_2);
    fn("csa_presklin_area2_1", csa_presklin_area2_1);
    fn("csa_presklin_area2_2", csa_presklin_area2_2);
    fn("csa_presklin_area_6_1", csa_presklin_area_6_1);
    fn("csa_presklin_area_6_2", csa_presklin_area_6_2);
    fn("csa_emberwick_area3_1", csa_emberwick_area3_1);
    fn("csa_emberwick_area3_2", csa_emberwick_area3_2);
    fn("csa_emberwick_area2_1", csa_emberwick_area2_1);
    fn("csa_dashvel_area2_1", csa_dashvel_area2_1);
    fn("csa_dashvel_area2_2", csa_dashvel_area2_2);
    fn("csa_dashvel_area3_1", csa_dashvel_area3_1);
    fn("csa_dashvel_area4_1", csa_dashvel_area4_1);
    fn("csa_dashvel_area4_2", csa_dashvel_area4_2);
    fn("csa_quillmere_falls_area7_2", csa_quillmere_falls_area7_2);
    fn("csa_caldry_lighthouse_area2_1", csa_caldry_lighthouse_area2_1);
    fn("csa_caldry_lighthouse_area2_3", csa_caldry_lighthouse_area2_3);
    fn("csa_caldry_lighthouse_area4_1", csa_caldry_lighthouse_area4_1);
    fn("csa_caldry_lighthouse_area4_2", csa_caldry_lighthouse_area4_2);
    fn("csa_quillmere_falls_area4_1", csa_quillmere_falls_area4_1);
    fn("csa_quillmere_falls_area4_2", csa_quillmere_falls_area4_2);
    fn("csa_quillmere_falls_area7_1", csa_quillmere_falls_area7_1);
    fn("csa_quillmere_falls_area7_3", csa_quillmere_falls_area7_3);
    fn("csa_quibbard_bazaar_area1_1", csa_quibbard_bazaar_area1_1);
    fn("csa_morvaks_lair_area7_1", csa_morvaks_lair_area7_1);
    fn("csa_quibbard_bazaar_area4_1", csa_quibbard_bazaar_area4_1);
    fn("csa_quibbard_bazaar_area4_2", csa_quibbard_bazaar_area4_2);
    fn("csa_quibbard_bazaar_area5_1", csa_quibbard_bazaar_area5_1);
    fn("csa_quibbard_bazaar_area5_2", csa_quibbard_bazaar_area5_2);
    fn("csa_ashmere_area2_1", csa_ashmere_area2_1);
    fn("csa_wexmoor_caves_area4_1", csa_wexmoor_caves_area4_1);
    fn("csa_wexmoor_caves_area4_2", csa_wexmoor_caves_area4_2);
    fn("csa_brassgar_area1_1", csa_brassgar_area1_1);
    fn("csa_brassgar_area4_1", csa_brassgar_area4_1);
    fn("csa_brassgar_area4_2", csa_brassgar_area4_2);
    fn("csa_wrenscar_area2_1", csa_wrenscar_area2_1);
    fn("csa_wrenscar_area2_2", csa_wrenscar_area2_2);
    fn("csa_wrenscar_area3_1", csa_wrenscar_area3_1);
    fn("csa_wrenscar_area3_2", csa_wrenscar_area3_2);
    fn("csa_morvaks_lair_area7_2", csa_morvaks_lair_area7_2);
    fn("csa_fortress_dolvane6_1", csa_fortress_dolvane6_1);
    fn("csa_quolmar_area1_1", csa_quolmar_area1_1);
    fn("csa_quolmar_area3_1", csa_quolmar_area3_1);
    fn("csa_quolmar_area5_1", csa_quolmar_area5_1);
    fn("csa_quolmar_area5_2", csa_quolmar_area5_2);
    fn("csa_ostrel_area1_1", csa_ostrel_area1_1);
    fn("csa_ostrel_area4_1", csa_ostrel_area4_1);
    fn("csa_ostrel_area5_1", csa_ostrel_area5_1);
    fn("csa_ostrel_area5_2", csa_ostrel_area5_2);
    fn("csa_lonmere_area2_1", csa_lonmere_area2_1);
    fn("csa_morvaks_lair_area3_1", csa_morvaks_lair_area3_1);
    fn("anim_opening_c", anim_opening_c);
    fn("anim_opening_d", anim_opening_d);
    fn("rumble", rumble);
}

// The running game's globals (the runner's user data).
Globals& global();

} // namespace game
