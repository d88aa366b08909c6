// The hero's item sections: the inventory and hint keys, the use verb, the winged helmet.
#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/doors.hpp"
#include "game/common/fade.hpp"
#include "game/common/flash.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"
#include "game/common/pouch.hpp"
#include "game/common/villagers.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

void play(int sound) {
    eng::audio_play_sound(sound, 1, false);
}
// Keeps a repeated use from layering the same sound over itself.
void play_unless_playing(int sound) {
    if (!eng::audio_is_playing(sound)) play(sound);
}

} // namespace

// In classic mode the menu verb is also the door verb: the pouch opens only from a crouch, away
// from doors.
void obj_player::inventory_keys() {
    Globals& g = global();
    // A running fade blocks both the pouch and the hint screen.
    if (eng::instance_exists<obj_fade>()) return;
    if (!on_ladder && !g.inven_open && g.key_menu &&
        (g.remastered == true || (!place_meeting<par_door>(x, y) && crouch))) {
        // Set at once, so a menu key still held in the next frame fails the test above and creates
        // no second pouch.
        g.inven_open = true;
        eng::instance_create_depth<obj_magic_pouch>(g.view_center_x + 192, g.view_center_y, -1000);
        crouch = false;
    }
    if (g.hero_mode == false && g.key_hint)
        eng::instance_create_depth<obj_hint_screen>(g.view_center_x, g.view_center_y, -1000);
}

// Alarm 0 ends the pose after 9 steps and clears the lamp and bell flags with it. Another use
// during the pose starts the count again.
void obj_player::use_pose() {
    attacking = true;
    alarm[0] = 9;
}

// Needs vspd exactly 0 and no throw or climb under way. Setting rope_throw makes rope_hold, later
// in the same Step, stop the run and zero the jump speed.
void obj_player::throw_rope(double rx, double ry) {
    if (!eng::eq(vspd, 0) || climb_up || rope_throw) return;
    play_unless_playing(snd_pickup);
    rope_throw = true;
    if (!eng::instance_exists<obj_item_rope>())
        eng::instance_create_depth<obj_item_rope>(rx, ry, -200);
}

// Allows one bomb at a time. The false result tells item_use that nothing was laid, so an empty
// choice stays empty.
bool obj_player::lay_bomb() {
    if (eng::instance_exists<obj_item_bomb>()) return false;
    play_unless_playing(snd_pickup);
    use_pose();
    eng::instance_create_depth<obj_item_bomb>(x, y, -200);
    return true;
}

// Whether the rubies reach a price; when not, the box that says so.
bool obj_player::afford(double cost) {
    // Having exactly the price is enough: 5 rubies meet a cost of 5. This only tests and shows the
    // box; the caller takes the rubies once its other conditions hold.
    Globals& g = global();
    if (eng::lt(g.rubie_amt, cost)) {
        eng::instance_create_depth<obj_not_enough_money>(x, y, -1000);
        return false;
    }
    return true;
}

void obj_player::item_use() {
    Globals& g = global();
    // Outside remastered mode a crouch blocks items. The value is this frame's, because
    // crouch_and_cap has already run, and opening the pouch has just cleared it.
    crouch_check = g.remastered == true ? false : crouch;
    if (crouch_check || on_ladder || !g.key_use) return;
    // Nothing chosen: the first ammunition there is, which becomes the choice.
    if (eng::eq(g.invSelect, 0)) {
        if (eng::ne(g.snowball_amt, 0)) {
            play(snd_pickup);
            use_pose();
            eng::instance_create_depth<obj_snowball>(x, y, -200);
            g.invSelect = 1;
        } else if (eng::ne(g.firestone_amt, 0)) {
            play(snd_pickup);
            use_pose();
            eng::instance_create_depth<obj_firestone_hurt_straight>(x, y, -200);
            g.invSelect = 2;
        } else if (eng::ne(g.rope_amt, 0)) {
            // the rope leaves the hand of the figure being played
            double rx = x - 8;
            // With the hero at x 100 the rope starts at 92 for character 0, at 90 facing left or
            // 106 otherwise for character 1, and at 90 for character 2.
            if (eng::eq(g.character, 1)) rx = eng::eq(g.flipped, -1) ? x - 10 : x + 6;
            if (eng::eq(g.character, 2)) rx = x - 10;
            throw_rope(rx, y - 15);
        } else if (eng::ne(g.bomb_amt, 0)) {
            if (lay_bomb()) g.invSelect = 4;
        }
        return;
    }
    // invSelect is a double, and the switch needs an integer. A fractional value such as 2.4
    // rounds to 2, fails the comparison and uses nothing.
    const int item = static_cast<int>(eng::round(g.invSelect));
    if (!eng::eq(g.invSelect, item)) return;
    switch (item) {
    case 1:
        play(snd_pickup);
        use_pose();
        eng::instance_create_depth<obj_snowball>(x, y, -200);
        break;
    case 2:
        play(snd_pickup);
        use_pose();
        eng::instance_create_depth<obj_firestone_hurt_straight>(x, y, -200);
        break;
    case 3:
        throw_rope(x - 8, y - 15);
        break;
    case 4:
        lay_bomb();
        break;
    case 5: {
        const double cost = g.remastered == true ? glove_cost_remastered : glove_cost_classic;
        if (!afford(cost)) break;
        play_unless_playing(snd_blast);
        g.rubie_amt -= cost;
        if (!eng::instance_exists<obj_player_power_glove_attack>()) {
            eng::instance_create_depth<obj_player_power_glove_attack>(x, y, -300);
            // Halts this frame's run; the next Step's run builds speed again from 0.
            hspd = 0;
            use_pose();
        }
        if (!eng::instance_exists<obj_flash>()) eng::instance_create_depth<obj_flash>(x, y, -215);
        break;
    }
    case 6:
        // a ringing bell takes no money and shows no box
        if (!eng::eq(g.bell_timer, 0) || !afford(5)) break;
        play_unless_playing(snd_pickup);
        attacking = true;
        g.rubie_amt -= 5;
        alarm[0] = 9;
        g.bell_use = true;
        break;
    case 7: {
        const auto* dark = eng::first<obj_dark_room>();
        // lamp_use stays set until Alarm 0 ends the pose, so a key held through the pose burns no
        // further oil.
        if (!dark || !eng::eq(dark->a, 1) || !eng::eq(g.dark_room_alarm, 0) ||
            eng::eq(g.lampoil_amt, 0) || g.lamp_use)
            break;
        // the lantern of vision burns no oil
        if (!eng::eq(g.lanterntype, 3)) g.lampoil_amt -= 1;
        play_unless_playing(snd_pickup);
        use_pose();
        g.lamp_use = true;
        break;
    }
    case 8:
        // Here afford comes first, so the money box can appear in mid-air too; with enough rubies,
        // vspd must still be exactly 0.
        if (!afford(5) || !eng::eq(vspd, 0)) break;
        play_unless_playing(snd_pickup);
        g.rubie_amt -= 5;
        // A flight under way keeps its clock. helmet_flight runs right after this in the Step, so
        // the first of the 60 frames is this one.
        if (eng::eq(w_helmet_clock, 0)) w_helmet_clock = 60;
        break;
    case 9:
        if (eng::instance_exists<obj_book_of_velmora_throwable>()) break;
        play_unless_playing(snd_pickup);
        use_pose();
        eng::instance_create_depth<obj_book_of_velmora_throwable>(x, y, -200);
        break;
    case 10:
        // With full hearts the canteen is left untouched, since one drink refills them all and
        // empties it.
        if (!eng::lt(g.health_amt, g.max_health) || g.canteen_full != true) break;
        play_unless_playing(snd_pickup);
        use_pose();
        g.health_amt = g.max_health;
        g.canteen_full = false;
        break;
    default:
        break;
    }
}

// 45 frames rising a pixel a frame, then 15 falling, at full speed the way the hero faces.
void obj_player::helmet_flight() {
    const Globals& g = global();
    if (eng::eq(w_helmet_clock, 0)) return;
    // Runs after run and jump_and_gravity, so these speeds replace theirs, even the crouch's cap
    // of 1. rope_hold and hurt_push come later and can still override them.
    if (eng::eq(g.flipped, -1))
        hspd = -2;
    else if (eng::eq(g.flipped, 1))
        hspd = 2;
    // Clock values 60 down to 16 give the 45 rising frames; from 15 down to 1 vspd is left to
    // jump_and_gravity.
    if (eng::gt(w_helmet_clock, 15)) vspd = -1;
    w_helmet_clock -= 1;
}

} // namespace game
