// The bosses' shots, one family: aimed once at the hero when made, then straight on through walls
// until the shield box or the hero's contact box stops them.
#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/bosses.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"

namespace game {

// Where a shot takes its drawn facing from, at its creation.
enum class ShotFacing {
    none,
    boss,  // the flipped of the first of each boss in turn, where one exists
    sides, // the side its boss last saw the hero on: right, then left
};

struct ShotDesc {
    double speed = 4;
    double damage = 1; // twice in hero mode
    ShotFacing facing = ShotFacing::none;
    int first = -1, second = -1; // the bosses it reads
    int sprite = -1;             // drawn at its facing; -1: the engine draws it unmirrored
    bool glances = false;        // the shield does not stop it
    bool gone_outside = false;   // it ends on leaving the room
};

namespace {

// clang-format off
constexpr ShotDesc breath{};
constexpr ShotDesc fireball{.damage = 2, .facing = ShotFacing::boss, .first = obj_dashvel_1::number,
                            .second = obj_dashvel_2::number, .sprite = spr_dashvel_fireball};
constexpr ShotDesc ball{};
constexpr ShotDesc brassgar_fire{.facing = ShotFacing::boss, .first = obj_brassgar_1::number,
                                 .second = obj_brassgar_2::number, .sprite = spr_brassgar_fire};
constexpr ShotDesc morvak_fire{.speed = 5, .facing = ShotFacing::sides, .first = obj_morvak::number,
                               .sprite = spr_morvak_fire, .glances = true, .gone_outside = true};
// clang-format on

void face_from(BossShot& s, int boss) {
    const auto* b = dynamic_cast<const Enemy*>(eng::world().first(boss));
    if (!b) return; // its boss is gone: the shot keeps the facing it has
    if (eng::eq(b->flipped, 1)) s.flipped = 1;
    if (eng::eq(b->flipped, -1)) s.flipped = -1;
}

} // namespace

const ShotDesc& obj_hydrake_breath::row() const {
    return breath;
}
const ShotDesc& obj_dashvel_fireball::row() const {
    return fireball;
}
const ShotDesc& obj_quibbard_ball::row() const {
    return ball;
}
const ShotDesc& obj_brassgar_fire::row() const {
    return brassgar_fire;
}
const ShotDesc& obj_morvak_fire::row() const {
    return morvak_fire;
}

// The aim is never corrected; made without a hero, the shot stays where it was made.
void BossShot::create() {
    const ShotDesc& d = row();
    image_speed = 0.2;
    flipped = 1;
    if (const auto* hero = eng::first<obj_player>()) move_towards_point(hero->x, hero->y, d.speed);
    if (d.facing == ShotFacing::boss) {
        face_from(*this, d.first);
        face_from(*this, d.second);
    }
    if (d.facing == ShotFacing::sides) {
        if (const auto* m = dynamic_cast<const obj_morvak*>(eng::world().first(d.first))) {
            if (m->on_right) flipped = 1;
            if (m->on_left) flipped = -1;
        }
    }
}

// A shot the shield turns in a Step does not also hurt in that Step. The hero's own hurt clock is
// not asked: every shot that reaches its contact box hurts.
void BossShot::step() {
    const ShotDesc& d = row();
    if (!eng::instance_exists<obj_player>()) return;
    if (place_meeting<obj_player_block_mask>(x, y)) {
        eng::instance_create_depth(x, y, -200, obj_block_fx::number);
        // the glancing fire restarts the sound in every Step it meets the shield
        eng::audio_play_sound(snd_deflect, 3, false);
        if (!d.glances) instance_destroy();
        return;
    }
    if (eng::instance_exists<obj_fade>() || !place_meeting<obj_player_mask>(x, y)) return;
    eng::instance_create_depth(x, y, -200, obj_hurt::number);
    Globals& g = global();
    if (eng::gt(g.health_amt, 0) && !g.game_over) {
        eng::audio_play_sound(snd_hit, 3, false);
        g.health_amt -= g.hero_mode == true ? 2 * d.damage : d.damage;
    }
    instance_destroy();
}

void BossShot::outside_room() {
    if (row().gone_outside) instance_destroy();
}

void BossShot::draw() {
    const ShotDesc& d = row();
    if (d.sprite < 0) {
        draw_self();
        return;
    }
    eng::draw_sprite_ext(d.sprite, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
}

} // namespace game
