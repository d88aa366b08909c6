// The game's global variables, one struct. A global that may hold a flag read back from the
// settings file (the texts "1"/"0") is an eng::Value; other numbers are double, other flags bool.
// Each global is named once, in the lists below, which make both its member and its entry in
// each() (what makes it reachable by name).
#pragma once

#include "engine/core/value.hpp"
#include "game/vars.hpp"

#include <memory>
#include <string>

namespace game {

using eng::Value;

// A forward declaration is enough here, because Globals only holds a shared_ptr to the type. A
// shared_ptr takes its deleter along from the place where it was first given the object, so a
// Globals can be destroyed in code that does not know the full type. Code that reads the tables
// through the pointer does need the defining header. Keeping that include out of here spares
// everything that uses the globals from being rebuilt when the tables change. Replacing the
// pointer with a plain member or a unique_ptr would take away this freedom.
struct TextTables;
// Held in the same way as the text tables, and for the same reason left incomplete here. Both
// pointers are to const, so whoever reads through them cannot change the loaded lines, and a
// copied Globals would share them with its source instead of loading or duplicating them. An empty
// pointer is the normal state before first use, so code must go through the loading path or test
// the pointer before it reads.
class SubtitleLines;

// ---- options and extras (read at start, changed by the menus) --------------------------------
#define GLIMSTAR_GLOBALS_OPTIONS(X)                                                                \
    X(Value, camera_changed, false) /* the 4:3 view */                                             \
    X(Value, widescreen, false)     /* the wide view */                                            \
    X(double, window_scale, 1)                                                                     \
    X(Value, remastered, false)                                                                    \
    X(Value, autosave, true)                                                                       \
    X(Value, subtitles_enabled, true)                                                              \
    X(Value, extras_unlocked, false)                                                               \
    X(Value, hero_mode_unlocked, false)                                                            \
    X(Value, cheats_unlocked, false)                                                               \
    X(double, character, 0)                                                                        \
    X(double, game_beaten, 0)                                                                      \
    X(Value, rumble_enabled, false)                                                                \
    X(double, lang, 0) /* 0 English .. 6 Russian */

// ---- the saved game --------------------------------------------------------------------------
// Without initial values: a new game's come from the slot table (game/saves/slots.cpp), which
// the constructor applies.
#define GLIMSTAR_GLOBALS_SAVED(X)                                                                  \
    X(double, continues)                                                                           \
    X(double, cursor_spawn_x)                                                                      \
    X(double, cursor_spawn_y)                                                                      \
    X(Value, face_unlocked_quillmere_falls)                                                        \
    X(Value, face_unlocked_caldry_lighthouse)                                                      \
    X(Value, face_unlocked_ashmere)                                                                \
    X(Value, face_unlocked_wrenscar)                                                               \
    X(Value, face_unlocked_wexmoor_caves)                                                          \
    X(Value, face_unlocked_fortress_dolvane)                                                       \
    X(Value, face_unlocked_morvaks_lair)                                                           \
    X(Value, face_unlocked_quibbard_bazaar)                                                        \
    X(Value, face_unlocked_brassgar)                                                               \
    X(Value, face_unlocked_quolmar)                                                                \
    X(Value, face_unlocked_ostrel)                                                                 \
    X(Value, face_unlocked_lonmere)                                                                \
    X(double, last_item) /* object number of the use-verb item; obj_none: none */                  \
    X(double, invSelect)                                                                           \
    X(double, lifeup)                                                                              \
    X(double, health_cap) /* sprite of the hearts display */                                       \
    X(double, health_amt)                                                                          \
    X(double, max_health)                                                                          \
    X(double, rubie_amt)                                                                           \
    X(double, swordtype)                                                                           \
    X(double, shieldtype)                                                                          \
    X(double, lanterntype)                                                                         \
    X(Value, canteen_full)                                                                         \
    X(double, snowball_amt)                                                                        \
    X(double, firestone_amt)                                                                       \
    X(double, lampoil_amt)                                                                         \
    X(double, rope_amt)                                                                            \
    X(double, bomb_amt)                                                                            \
    X(Value, item_unlocked_pomvel_berries)                                                         \
    X(Value, item_unlocked_fire_diamond)                                                           \
    X(Value, item_unlocked_necklace)                                                               \
    X(Value, item_unlocked_gloves_of_power)                                                        \
    X(Value, item_unlocked_canteen)                                                                \
    X(Value, item_unlocked_ice_crystal)                                                            \
    X(Value, item_unlocked_crystal_of_reflection)                                                  \
    X(Value, item_unlocked_bell)                                                                   \
    X(Value, item_unlocked_winged_helmet)                                                          \
    X(Value, item_unlocked_book_of_velmora)                                                        \
    X(Value, item_unlocked_crystal_of_vision)                                                      \
    X(Value, quolmar_1_dead)                                                                       \
    X(Value, quolmar_2_dead)                                                                       \
    X(Value, quibbard_2_dead)                                                                      \
    X(Value, brassgar_2_dead)                                                                      \
    X(Value, dashvel_boulder_destroyed)                                                            \
    X(Value, amere_boulder_destroyed)                                                              \
    X(Value, qfish_boulder_destroyed)                                                              \
    X(Value, wexmoor_boulder_destroyed)                                                            \
    X(Value, brassgar_boulder_destroyed)                                                           \
    X(Value, quolmar_boulder_destroyed)                                                            \
    X(Value, fdolv_skullwall_destroyed)                                                            \
    X(Value, brassgar_skullwall_destroyed)                                                         \
    X(Value, quolmar_skullwall_destroyed)                                                          \
    X(Value, morvak_skullwall_destroyed)                                                           \
    X(Value, fairy_life)                                                                           \
    X(Value, dashvel_life)                                                                         \
    X(Value, daughter_life)                                                                        \
    X(Value, presklin_area_5_key)                                                                  \
    X(Value, emberwick_area_2_key)                                                                 \
    X(Value, emberwick_area_4_key)                                                                 \
    X(Value, caldry_lighthouse_area_2_key)                                                         \
    X(Value, quillmere_falls_area_7_key)                                                           \
    X(Value, fortress_dolvane_area_4_key)                                                          \
    X(Value, quibbard_bazaar_area_5_key)                                                           \
    X(Value, wrenscar_area_2_key)                                                                  \
    X(Value, quolmar_area_3_key)                                                                   \
    X(Value, ostrel_area_4_key)                                                                    \
    X(Value, morvaks_lair_area_7_key)                                                              \
    X(Value, hero_mode)

// ---- the running game: the controller's Create sets each to its value here -------------------
// start_running_game sets them (at start and in the controller's Create), so a value may name a
// room (rooms::name) or another global (g.name) as it stands then.
#define GLIMSTAR_GLOBALS_RUNNING(X)                                                                \
    X(bool, gamepad, false)                                                                        \
    X(bool, health_toggle, false)                                                                  \
    X(bool, itemscheat, false)                                                                     \
    X(bool, brelvocheat, false)                                                                    \
    X(bool, worldunlock, false)                                                                    \
    X(bool, allunlock, false)                                                                      \
    X(bool, first_run, false)                                                                      \
    X(bool, play_intro, false)                                                                     \
    X(Value, skip_intro, false) /* read from the settings file at boot, cleared here */            \
    X(bool, first_run_trigger, false)                                                              \
    X(bool, widescreen_on, false)                                                                  \
    X(double, view_center_x, 0)                                                                    \
    X(double, view_center_y, 0)                                                                    \
    X(bool, crouch, false)                                                                         \
    X(bool, inven_open, false)                                                                     \
    X(bool, lamp_use, false)                                                                       \
    X(bool, bell_use, false)                                                                       \
    X(double, flipped, 1)                                                                          \
    X(double, fade_flipped, 1)                                                                     \
    X(double, player_spawn_x, 0)                                                                   \
    X(double, player_spawn_y, 0)                                                                   \
    X(double, checkpoint_x, 0)                                                                     \
    X(double, checkpoint_y, 0)                                                                     \
    X(bool, doorkey, g.key_menu)                                                                   \
    X(bool, game_over, false)                                                                      \
    X(double, last_area_x, 0)                                                                      \
    X(double, last_area_y, 0)                                                                      \
    X(double, room_destination, rooms::main_menu)                                                  \
    X(double, in_world, 0)                                                                         \
    X(double, music, g.m_main_menu)                                                                \
    X(double, music_playing, 0)                                                                    \
    X(bool, health_event, false)                                                                   \
    X(bool, paused, false)                                                                         \
    X(bool, event_pause, false)                                                                    \
    X(bool, shop_cs_played, false)                                                                 \
    X(bool, lifeup_event, false)                                                                   \
    X(double, dark_room_alarm, 0)                                                                  \
    X(double, bell_timer, 0)                                                                       \
    X(bool, dashvel_trap_active, true)                                                             \
    X(bool, scripted_cs_trigger, false)                                                            \
    X(bool, morvak_sp_fix, false)                                                                  \
    X(double, menuSelect, 0)                                                                       \
    X(bool, next_menu, false)                                                                      \
    X(bool, main_menu_open, false)                                                                 \
    X(bool, menu_back, false)                                                                      \
    X(bool, mm_closed, false)                                                                      \
    X(bool, menu_control, false)                                                                   \
    X(bool, save_menu, false)                                                                      \
    X(bool, load_menu, false)

// ---- the running game, left as it is by the controller's Create ------------------------------
#define GLIMSTAR_GLOBALS_PLAY(X)                                                                   \
    X(bool, credits_replay, false) /* the credits run from the viewer: they end in its room */     \
    X(bool, bomb_grounded, false)  /* the live bomb has landed */                                  \
    X(double, bomb_countdown, 0)   /* the live bomb's fuse; 0 sets it off at its next Step */      \
    X(double, brassgar_x, 0)       /* where the first brassgar boss stood at its last Step */      \
    X(double, brassgar_y, 0)

// ---- input flags (written by obj_controls) ---------------------------------------------------
#define GLIMSTAR_GLOBALS_INPUT(X)                                                                  \
    X(bool, key_right, false)                                                                      \
    X(bool, key_left, false)                                                                       \
    X(bool, key_up, false)                                                                         \
    X(bool, key_down, false)                                                                       \
    X(bool, menu_key_right, false)                                                                 \
    X(bool, menu_key_left, false)                                                                  \
    X(bool, menu_key_up, false)                                                                    \
    X(bool, menu_key_down, false)                                                                  \
    X(bool, key_jump, false)                                                                       \
    X(bool, key_attack, false)                                                                     \
    X(bool, key_use, false)                                                                        \
    X(bool, key_menu, false)                                                                       \
    X(bool, key_hint, false)                                                                       \
    X(double, pad, 0)

// ---- music streams (bound at boot) -----------------------------------------------------------
#define GLIMSTAR_GLOBALS_MUSIC(X)                                                                  \
    X(double, m_main_menu, -1)                                                                     \
    X(double, m_presklin_area_1, -1)                                                               \
    X(double, m_presklin_area_2, -1)                                                               \
    X(double, m_presklin_area_3, -1)                                                               \
    X(double, m_presklin_area_4, -1)                                                               \
    X(double, m_presklin_area_5, -1)                                                               \
    X(double, m_presklin_area_6, -1)                                                               \
    X(double, m_emberwick_area_1, -1)                                                              \
    X(double, m_emberwick_area_2_and_3, -1)                                                        \
    X(double, m_emberwick_area_4, -1)                                                              \
    X(double, m_dashvel_area_1, -1)                                                                \
    X(double, m_dashvel_area_2, -1)                                                                \
    X(double, m_dashvel_area_3, -1)                                                                \
    X(double, m_dashvel_area_4, -1)                                                                \
    X(double, m_ashmere_area_1, -1)                                                                \
    X(double, m_ashmere_area_2, -1)                                                                \
    X(double, m_caldry_lighthouse_area_1, -1)                                                      \
    X(double, m_caldry_lighthouse_area_2, -1)                                                      \
    X(double, m_caldry_lighthouse_area_3, -1)                                                      \
    X(double, m_caldry_lighthouse_area_4, -1)                                                      \
    X(double, m_quillmere_falls_area_1, -1)                                                        \
    X(double, m_quillmere_falls_area_2, -1)                                                        \
    X(double, m_quillmere_falls_area_3, -1)                                                        \
    X(double, m_quillmere_falls_area_4, -1)                                                        \
    X(double, m_quillmere_falls_area_5, -1)                                                        \
    X(double, m_quillmere_falls_area_6, -1)                                                        \
    X(double, m_quillmere_falls_area_7, -1)                                                        \
    X(double, m_wexmoor_caves_area_1, -1)                                                          \
    X(double, m_wexmoor_caves_area_2, -1)                                                          \
    X(double, m_wexmoor_caves_area_3, -1)                                                          \
    X(double, m_wexmoor_caves_area_4, -1)                                                          \
    X(double, m_fortress_dolvane_area_1, -1)                                                       \
    X(double, m_fortress_dolvane_area_2, -1)                                                       \
    X(double, m_fortress_dolvane_area_3_and_5, -1)                                                 \
    X(double, m_fortress_dolvane_area_4_and_6, -1)                                                 \
    X(double, m_quibbard_bazaar_area_1, -1)                                                        \
    X(double, m_quibbard_bazaar_area_2, -1)                                                        \
    X(double, m_quibbard_bazaar_area_3, -1)                                                        \
    X(double, m_quibbard_bazaar_area_4, -1)                                                        \
    X(double, m_quibbard_bazaar_area_5, -1)                                                        \
    X(double, m_quibbard_bazaar_area_6, -1)                                                        \
    X(double, m_brassgar_area_1, -1)                                                               \
    X(double, m_brassgar_area_2, -1)                                                               \
    X(double, m_brassgar_area_3, -1)                                                               \
    X(double, m_brassgar_area_4, -1)                                                               \
    X(double, m_wrenscar_area_1, -1)                                                               \
    X(double, m_wrenscar_area_2, -1)                                                               \
    X(double, m_wrenscar_area_3, -1)                                                               \
    X(double, m_quolmar_area_1_and_2, -1)                                                          \
    X(double, m_quolmar_area_3, -1)                                                                \
    X(double, m_quolmar_area_4, -1)                                                                \
    X(double, m_quolmar_area_5, -1)                                                                \
    X(double, m_quolmar_area_6, -1)                                                                \
    X(double, m_quolmar_area_7, -1)                                                                \
    X(double, m_ostrel_area_1, -1)                                                                 \
    X(double, m_ostrel_area_2, -1)                                                                 \
    X(double, m_ostrel_area_3, -1)                                                                 \
    X(double, m_ostrel_area_4, -1)                                                                 \
    X(double, m_ostrel_area_5, -1)                                                                 \
    X(double, m_lonmere_area_1, -1)                                                                \
    X(double, m_lonmere_area_2, -1)                                                                \
    X(double, m_morvaks_lair_area_1, -1)                                                           \
    X(double, m_morvaks_lair_area_2, -1)                                                           \
    X(double, m_morvaks_lair_area_3, -1)                                                           \
    X(double, m_morvaks_lair_area_4, -1)                                                           \
    X(double, m_morvaks_lair_area_5, -1)                                                           \
    X(double, m_morvaks_lair_area_6, -1)                                                           \
    X(double, m_morvaks_lair_area_7, -1)

// ---- the hero's state, mirrored by obj_player at the start of its Step -----------------------
#define GLIMSTAR_GLOBALS_HERO(X)                                                                   \
    X(bool, attack, false)                                                                         \
    X(bool, on_ladder, false)                                                                      \
    X(bool, climb_up, false)                                                                       \
    X(double, hspd, 0)                                                                             \
    X(double, vspd, 0)                                                                             \
    X(double, hurtClock, 0) /* frames of hurt left; enemies start a hurt by setting it */

// ---- texts, fonts and voices (set once the language is chosen) -------------------------------
// The short texts of the chosen language, in the order scr_game_text assigns them; each is its
// text's key in the data file too (game/common/texts.hpp).
#define GLIMSTAR_GLOBALS_GAME_TEXTS(X)                                                             \
    X(std::string, txt_aspectog)                                                                   \
    X(std::string, txt_aspect43)                                                                   \
    X(std::string, txt_aspectwide)                                                                 \
    X(std::string, txt_autosave_on)                                                                \
    X(std::string, txt_autosave_off)                                                               \
    X(std::string, txt_back)                                                                       \
    X(std::string, txt_char_tarro)                                                                 \
    X(std::string, txt_char_ardwyn)                                                                \
    X(std::string, txt_char_tovr)                                                                  \
    X(std::string, txt_m_continue)                                                                 \
    X(std::string, txt_endgame)                                                                    \
    X(std::string, txt_extras)                                                                     \
    X(std::string, txt_fs_on)                                                                      \
    X(std::string, txt_fs_off)                                                                     \
    X(std::string, txt_game_menu)                                                                  \
    X(std::string, txt_game_one)                                                                   \
    X(std::string, txt_game_one_hm)                                                                \
    X(std::string, txt_game_two)                                                                   \
    X(std::string, txt_game_two_hm)                                                                \
    X(std::string, txt_game_three)                                                                 \
    X(std::string, txt_game_three_hm)                                                              \
    X(std::string, txt_godmode_on)                                                                 \
    X(std::string, txt_godmode_off)                                                                \
    X(std::string, txt_heromode)                                                                   \
    X(std::string, txt_loadgame)                                                                   \
    X(std::string, txt_newgame)                                                                    \
    X(std::string, txt_no)                                                                         \
    X(std::string, txt_options)                                                                    \
    X(std::string, txt_remast_on)                                                                  \
    X(std::string, txt_reamst_off) /* sic: the remastered-off label's own name */                  \
    X(std::string, txt_savegame)                                                                   \
    X(std::string, txt_startgame)                                                                  \
    X(std::string, txt_subs_on)                                                                    \
    X(std::string, txt_subs_off)                                                                   \
    X(std::string, txt_gametitle)                                                                  \
    X(std::string, txt_cheat_unlitems_on)                                                          \
    X(std::string, txt_cheat_unlitems_off)                                                         \
    X(std::string, txt_yes)                                                                        \
    X(std::string, txt_locked)                                                                     \
    X(std::string, txt_no_money)                                                                   \
    X(std::string, txt_no_money_remast)                                                            \
    X(std::string, txt_game_over)                                                                  \
    X(std::string, txt_book_of_velmora)                                                            \
    X(std::string, txt_bell)                                                                       \
    X(std::string, txt_cor_topline)                                                                \
    X(std::string, txt_cor_bottomline)                                                             \
    X(std::string, txt_cov)                                                                        \
    X(std::string, txt_firediamond)                                                                \
    X(std::string, txt_pomvelberries)                                                              \
    X(std::string, txt_icecrystal)                                                                 \
    X(std::string, txt_necklace)                                                                   \
    X(std::string, txt_wingedhelm)

// The region names under the world-map cursor (scr_worldname_sub), in its order, each beside
// the map marker it names; empty: no label.
#define GLIMSTAR_GLOBALS_REGION_NAMES(X)                                                           \
    X(std::string, txt_emberwick)     /* obj_face_emberwick */                                     \
    X(std::string, txt_ashmere)       /* obj_face_ashmere */                                       \
    X(std::string, txt_fdolv)         /* obj_face_fortress_dolvane */                              \
    X(std::string, txt_morvaks_lair)  /* obj_face_morvaks_lair */                                  \
    X(std::string, txt_quolmar)       /* obj_face_quolmar */                                       \
    X(std::string, txt_dashvel)       /* obj_face_dashvel */                                       \
    X(std::string, txt_qbzr)          /* obj_face_quibbard_bazaar */                               \
    X(std::string, txt_lmere)         /* obj_face_lonmere */                                       \
    X(std::string, txt_ostrel)        /* obj_face_ostrel */                                        \
    X(std::string, txt_brassgar)      /* obj_face_brassgar */                                      \
    X(std::string, txt_presklin)      /* obj_face_presklin */                                      \
    X(std::string, txt_wexmoor_caves) /* obj_face_wexmoor_caves */                                 \
    X(std::string, txt_wscar)         /* obj_face_wrenscar */                                      \
    X(std::string, txt_qfish_falls)   /* obj_face_quillmere_falls */                               \
    X(std::string, txt_caldry_lhouse) /* obj_face_caldry_lighthouse */

// Joins the two lists of strings with the font handles and voice tracks, passing the same X down,
// so that one expansion covers them all in this order. The strings carry no initial value and
// start empty; the handles need a written one, since 0 could be taken for a real handle where -1
// stands for unbound. Notes inside the list must be block comments: the backslashes join the lines
// before comments are removed, so a // would swallow the entries after it. For the same reason
// each line but the last must end in its backslash.
#define GLIMSTAR_GLOBALS_TEXTS(X)                                                                  \
    GLIMSTAR_GLOBALS_GAME_TEXTS(X)                                                                 \
    GLIMSTAR_GLOBALS_REGION_NAMES(X)                                                               \
    /* Font handles (scr_font): menus and boxes, and the outlined long texts. 2 is the */          \
    /* language screen's font until the choice is made. */                                         \
    X(double, font, 2)                                                                             \
    X(double, txt_font, 2)                                                                         \
    X(double, font_type, 0)   /* the font option "font_opt" of "language.ini" */                   \
    X(double, pixel_font, -1) /* the pouch's digits (pixel_font()); -1 until first built */        \
    /* The cutscenes' voice tracks (scr_cutscene_audio): a stream or a sound number; -1 unbound.   \
     */                                                                                            \
    X(double, csa_intro, -1)                                                                       \
    X(double, csa_ending, -1)                                                                      \
    X(double, csa_caldry_lighthouse_area2_2, -1)                                                   \
    X(double, csa_presklin_area2_1, -1)                                                            \
    X(double, csa_presklin_area2_2, -1)                                                            \
    X(double, csa_presklin_area_6_1, -1)                                                           \
    X(double, csa_presklin_area_6_2, -1)                                                           \
    X(double, csa_emberwick_area3_1, -1)                                                           \
    X(double, csa_emberwick_area3_2, -1)                                                           \
    X(double, csa_emberwick_area2_1, -1)                                                           \
    X(double, csa_dashvel_area2_1, -1)                                                             \
    X(double, csa_dashvel_area2_2, -1)                                                             \
    X(double, csa_dashvel_area3_1, -1)                                                             \
    X(double, csa_dashvel_area4_1, -1)                                                             \
    X(double, csa_dashvel_area4_2, -1)                                                             \
    X(double, csa_quillmere_falls_area7_2, -1)                                                     \
    X(double, csa_caldry_lighthouse_area2_1, -1)                                                   \
    X(double, csa_caldry_lighthouse_area2_3, -1)                                                   \
    X(double, csa_caldry_lighthouse_area4_1, -1)                                                   \
    X(double, csa_caldry_lighthouse_area4_2, -1)                                                   \
    X(double, csa_quillmere_falls_area4_1, -1)                                                     \
    X(double, csa_quillmere_falls_area4_2, -1)                                                     \
    X(double, csa_quillmere_falls_area7_1, -1)                                                     \
    X(double, csa_quillmere_falls_area7_3, -1)                                                     \
    X(double, csa_quibbard_bazaar_area1_1, -1)                                                     \
    X(double, csa_morvaks_lair_area7_1, -1)                                                        \
    X(double, csa_quibbard_bazaar_area4_1, -1)                                                     \
    X(double, csa_quibbard_bazaar_area4_2, -1)                                                     \
    X(double, csa_quibbard_bazaar_area5_1, -1)                                                     \
    X(double, csa_quibbard_bazaar_area5_2, -1)                                                     \
    X(double, csa_ashmere_area2_1, -1)                                                             \
    X(double, csa_wexmoor_caves_area4_1, -1)                                                       \
    X(double, csa_wexmoor_caves_area4_2, -1)                                                       \
    X(double, csa_brassgar_area1_1, -1)                                                            \
    X(double, csa_brassgar_area4_1, -1)                                                            \
    X(double, csa_brassgar_area4_2, -1)                                                            \
    X(double, csa_wrenscar_area2_1, -1)                                                            \
    X(double, csa_wrenscar_area2_2, -1)                                                            \
    X(double, csa_wrenscar_area3_1, -1)                                                            \
    X(double, csa_wrenscar_area3_2, -1)                                                            \
    X(double, csa_morvaks_lair_area7_2, -1)                                                        \
    X(double, csa_fortress_dolvane6_1, -1)                                                         \
    X(double, csa_quolmar_area1_1, -1)                                                             \
    X(double, csa_quolmar_area3_1, -1)                                                             \
    X(double, csa_quolmar_area5_1, -1)                                                             \
    X(double, csa_quolmar_area5_2, -1)                                                             \
    X(double, csa_ostrel_area1_1, -1)                                                              \
    X(double, csa_ostrel_area4_1, -1)                                                              \
    X(double, csa_ostrel_area5_1, -1)                                                              \
    X(double, csa_ostrel_area5_2, -1)                                                              \
    X(double, csa_lonmere_area2_1, -1)                                                             \
    X(double, csa_morvaks_lair_area3_1, -1)

// ---- cutscenes: the opening title's language pictures, the vibration request -----------------
#define GLIMSTAR_GLOBALS_CUTSCENES(X)                                                              \
    X(double, anim_opening_c)                                                                      \
    X(double, anim_opening_d) /* sprites of the title's last two pictures, set by its Create */    \
    X(bool, rumble, false)

// Every list; the running game's through R, the others through X.
#define GLIMSTAR_GLOBALS_LISTS(X, R)                                                               \
    GLIMSTAR_GLOBALS_OPTIONS(X)                                                                    \
    GLIMSTAR_GLOBALS_SAVED(X)                                                                      \
    GLIMSTAR_GLOBALS_RUNNING(R)                                                                    \
    GLIMSTAR_GLOBALS_PLAY(X)                                                                       \
    GLIMSTAR_GLOBALS_INPUT(X)                                                                      \
    GLIMSTAR_GLOBALS_MUSIC(X)                                                                      \
    GLIMSTAR_GLOBALS_HERO(X)                                                                       \
    GLIMSTAR_GLOBALS_TEXTS(X)                                                                      \
    GLIMSTAR_GLOBALS_CUTSCENES(X)
// Passes one macro for both parameters, for uses that treat all globals alike, as each() does. The
// two parameters exist because the running game's values may be written in terms of g, which has
// no meaning inside the struct. There doorkey must become just "bool doorkey{};", and only
// start_running_game turns the same entry into "g.doorkey = bool{g.key_menu};". A new list has to
// be added to GLIMSTAR_GLOBALS_LISTS to get both its members and its names, and a name may appear
// in only one list, as it would otherwise be declared twice.
#define GLIMSTAR_GLOBALS(X) GLIMSTAR_GLOBALS_LISTS(X, X)

// A global of the running game: its value is set by start_running_game.
#define GLIMSTAR_GLOBAL_UNSET(type, name, ...) type name{};

// Holds the whole mutable state that the game shares, built in three layers: the lists' initial
// values as the members are constructed, then the running game's values, then a new game's saved
// values. Only the middle layer is applied again during a run, when the controller's Create calls
// start_running_game; options, music handles and texts keep what they hold. So the choice of list
// decides how long a global lasts: a flag in the running list goes back to its start value there,
// while one in the play list, such as bomb_grounded, stays until some code changes it.
struct Globals {
    // The state at start: every list's initial values, the running game's start values and a new
    // game's saved game.
    Globals();

    // Expands to the member declarations, in list order, which is also the order of their
    // initialisation. Entries have no semicolons of their own, so the macros passed in must supply
    // them. The running game's members are only zeroed at this point: flipped is 0 and
    // dashvel_trap_active false until the constructor's body sets them to 1 and true. The saved
    // game's entries give just a type and a name, so their real values also arrive in the body,
    // from new_game. The preprocessor puts everything on this one line, so a compile error in any
    // entry may be reported here.
    GLIMSTAR_GLOBALS_LISTS(GLIMSTAR_VAR_MEMBER, GLIMSTAR_GLOBAL_UNSET)

    // Not a global of the game: the text tables the text scripts read, loaded on first use
    // (game/common/texts.hpp); not listed in each().
    std::shared_ptr<const TextTables> text_tables;
    // Likewise the subtitle lines (game/subtitles/lines.hpp).
    std::shared_ptr<const SubtitleLines> subtitle_lines;

    // Calls fn(name, member) for every global, in the lists' order.
    template <class F> void each(F&& fn) { GLIMSTAR_GLOBALS(GLIMSTAR_VAR_VISIT) }
};

// Sets every global of the running game to its value in GLIMSTAR_GLOBALS_RUNNING.
void start_running_game(Globals& g);

// The running game's globals (the runner's user data).
Globals& global();

} // namespace game
