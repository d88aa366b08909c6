// The controller: one persistent instance that holds the running game and carries out, every
// frame, the duties no other object owns.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <span>

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, debug_toggle)                                                                          \
    X(double, last_save_slot)                                                                      \
    X(int, slot_in_play) /* the slot of the game in play (1 to 3), into which the autosave writes; \
                            0 while the game has none: a first run whose slot one holds another    \
                            game (a hand-edited "last_sslot") */                                   \
    X(bool, new_variable_set)                                                                      \
    X(bool, menu_press)                                                                            \
    X(double, menu_speed)                                                                          \
    X(bool, can_spawn)                                                                             \
    X(bool, widescreen)                                                                            \
    X(bool, autosave)                                                                              \
    X(double, pause_sprite) /* sprite of the frozen screen during an event pause; -1: none */
class obj_controller : public eng::Instance {
public:
    static constexpr int number = 591;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void key_press(int key) override;

    // The event pause's freeze when one is asked for and none holds: this Step's duty, and what
    // a pick-up that asks after this Step calls to freeze the world in the same frame.
    void freeze_for_event_pause();

private:
    // The Step's duties, in the order they run.
    void heart_capacity();
    void display_mode();
    void sound_on_focus();
    void event_pause_duty();
    void hero_after_room_change();
    void world_map_refill();
    void bell_timer_duty();
    void world_map_upkeep();
    void menu_actions();
    void autosave_duty();
    void menu_cleanup();
    void music_duty();
    void room_table();
    void selection_fixup();
    void game_over_duties();
    void dark_room_timer();
    void boss_followups();
    void marker_visibility();
    void region_markers();
    void amount_caps();
    void cheat_effects();
    void door_verb();
};
#undef OWN_VARS

// Sets every global of a saved game to its value at the start of a new game, then the caller's
// new_variable_set to false.
void default_variables(obj_controller& caller);

// The alpha the marker pass gives a type and its children, in the pass's order (a later row wins
// where families overlap). Their instances start with it too (the object table hands it to the
// registry), so one made after the pass in its frame is not drawn either.
struct MarkerAlpha {
    int object;
    double alpha;
};
std::span<const MarkerAlpha> marker_alphas();

} // namespace game
