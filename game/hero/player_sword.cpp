// The hero's sword and shield sections of its Step: the swing, the sword box of every swing
// frame, the shield put up while standing, and the shot of the higher sword levels.
#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"
#include "game/globals.hpp"

#include <optional>

namespace game {

namespace {

// The rope-throw figure of each character; while it shows, the sword stays put. A character
// outside 0 to 2 has none, and then neither swings nor fires.
std::optional<int> rope_throw_sprite(double character) {
    constexpr int by_character[] = {spr_char0_rope, spr_char1_rope, spr_char2_rope};
    for (int c = 0; c < 3; ++c)
        if (eng::eq(character, c)) return by_character[c];
    return std::nullopt;
}

// -1: no sound at this sword level.
int swing_sound(const Globals& g) {
    if (eng::eq(g.swordtype, 0) || eng::eq(g.swordtype, 1)) return snd_swing;
    if (eng::eq(g.swordtype, 2))
        return eng::eq(g.health_amt, g.max_health) ? snd_swing_power : snd_swing;
    if (eng::eq(g.swordtype, 3)) return snd_swing_power;
    return -1;
}

} // namespace

// 9, second half. A press during a swing starts it again: nine more frames.
void obj_player::swing_start() {
    const Globals& g = global();
    const std::optional<int> rope_sprite = rope_throw_sprite(g.character);
    if (!rope_sprite || !g.key_attack || sprite_index == *rope_sprite || climb_up) return;
    if (const int s = swing_sound(g); s >= 0) eng::audio_play_sound(s, 2, false);
    attacking = true;
    attack = true;
    alarm[0] = 9;
}

// One box a frame, where the hero stands; running stops for the swing.
void obj_player::sword_box() {
    if (!attack) return;
    eng::instance_create_depth<obj_player_attack>(x, y, -200);
    hspd = 0;
}

// The shield goes up on the faced side while the hero stands still.
void obj_player::shield_stance() {
    const Globals& g = global();
    if (g.inven_open || on_ladder || eng::ne(hspd, 0) ||
        eng::instance_exists<obj_player_block_mask>())
        return;
    if (eng::eq(g.flipped, -1))
        eng::instance_create_depth<obj_player_block_mask>(x - 13, y + 2, -10);
    if (eng::eq(g.flipped, 1))
        eng::instance_create_depth<obj_player_block_mask>(x + 13, y + 2, -10);
}

// Level 2 fires at full health only and not over a pick-up; level 3 at every press.
void obj_player::sword_shot() {
    const Globals& g = global();
    const std::optional<int> rope_sprite = rope_throw_sprite(g.character);
    if (!rope_sprite || sprite_index == *rope_sprite || climb_up || on_ladder) return;
    auto fire = [this] {
        const double dy = eng::ne(vspd, 0) ? -3 : crouch ? 12 : 6;
        eng::instance_create_depth<obj_magic_sword_hurt>(x, y + dy, -200);
    };
    if (!place_meeting<par_collectable>(x, y + 5) && eng::eq(g.swordtype, 2) &&
        eng::eq(g.health_amt, g.max_health) && g.key_attack)
        fire();
    if (eng::eq(g.swordtype, 3) && g.key_attack) fire();
}

} // namespace game
