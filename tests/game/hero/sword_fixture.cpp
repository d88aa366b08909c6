#include "tests/game/hero/sword_fixture.hpp"

#include "engine/audio/sound_table.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/common/villagers.hpp"

namespace swordtest {

namespace {

// The box fills the whole picture and its bounds are inclusive, so a width of 16 gives 0 to 15
// with the origin at 8.
eng::SpriteInfo box_sprite(int number, int w, int h, int frames) {
    eng::SpriteInfo s;
    s.number = number;
    s.name = "spr_" + std::to_string(number);
    s.width = w;
    s.height = h;
    s.xorig = w / 2;
    s.yorig = h / 2;
    s.bbox_left = 0;
    s.bbox_top = 0;
    s.bbox_right = w - 1;
    s.bbox_bottom = h - 1;
    s.frames = frames;
    return s;
}

} // namespace

SwordTest::SwordTest() {
    // The sword box reaches 20 pixels in front of the hero's origin and 4 behind it, so the
    // facing shows in its box.
    eng::SpriteInfo box = box_sprite(656, 24, 16, 1);
    box.xorig = 4;
    sim.sprite(box);
    sim.sprite(box_sprite(353, 16, 8, 3));  // the shot
    sim.sprite(box_sprite(337, 20, 12, 2)); // the punch
    sim.sprite(box_sprite(target_sprite, 16, 16, 1));
    kind_sprite(game::obj_player_attack::number, 656);
    kind_sprite(game::obj_magic_sword_hurt::number, 353);
    kind_sprite(game::obj_player_power_glove_attack::number, 337);
    for (int kind : {146, obj_hurt::number, obj_block_fx::number, par_enemy::number,
                     par_fire_enemy::number, par_ice_enemy::number, par_npc::number,
                     par_collectable::number, par_boulder::number, par_skull_wall::number}) {
        stand_in<Target>(kind);
        kind_sprite(kind, target_sprite);
    }
    for (int n : {game::snd_deflect, game::snd_hit, game::snd_swing_power, game::snd_swing})
        sim.add_tone(n, 2);
}

game::obj_player* SwordTest::standing(double x) {
    room(400, 240, "", shape(herotest::obj_solid::number, 0, 200, 400, 16));
    auto* h = hero(x, 184);
    // Gives the hero one frame without input before the test's own press.
    frame();
    return h;
}

void SwordTest::attack_frame(Input in) {
    g.key_attack = true;
    frame(in);
    // Cleared by hand, or the following plain frames would count as presses too.
    g.key_attack = false;
}

eng::Instance* SwordTest::target(int kind, double x, double y) {
    return sim.world().create(kind, x, y, 0);
}

double SwordTest::priority_of(int sound) {
    double p = -1;
    // Later voices overwrite earlier ones, so the last match in the list wins.
    for (const auto& v : sim.runner().audio.voices())
        if (v.sound == sound) p = v.priority;
    return p;
}

std::set<int> SwordTest::ids_of(int obj) {
    std::set<int> ids;
    for (eng::Instance* i : sim.world().instances_of(obj))
        ids.insert(i->id);
    return ids;
}

} // namespace swordtest
