// The enemy suites' fixture: the game with the data package (the kinds' sprites and masks),
// rooms of 16-pixel terrain cells built from text, a hero that stands wherever it is put, and
// stand-ins for the weapons the hero throws.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/gfx/draw_log.hpp"
#include "engine/world/world.hpp"
#include "game/common/enemies.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "tests/support/package_test.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace enemytest {

using game::obj_block_fx, game::obj_enemy_destroyed, game::obj_hurt, game::obj_player,
    game::obj_player_attack, game::obj_player_mask, game::par_enemy;

using support::StillHero;

// A thrown weapon that only stands where it is put; the bomb carries its own landed flag.
class StillWeapon : public eng::Instance {};
#define OWN_VARS(X) X(bool, grounded)
class StillBomb : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);
};
#undef OWN_VARS

class EnemyTest : public support::PackageTest {
protected:
    EnemyTest();

    // A room of 16-pixel cells: '#' solid, '/' a ramp rising to the right, '=' ladder floor,
    // then room-file lines of its own.
    void room(int w, int h, const std::string& terrain, const std::string& lines = "");
    // A shape of a kind covering [x, x + w) by [y, y + h).
    std::string shape(std::string_view kind, int x, int y, int w, int h) const;

    par_enemy* enemy(std::string_view name, double x, double y) {
        return dynamic_cast<par_enemy*>(make(name, x, y));
    }
    // The hero at (x, y) with its contact box there too.
    StillHero* hero(double x, double y);

    // Between the cases of a table: the globals of a new run, no sound playing, counts from 0.
    void next_case();
    std::size_t played(int sound) { return plays(sound) - plays_before[sound]; }

    // Whether the instance of this id is still there: a destroyed instance's memory goes at the
    // end of its frame, so tests keep ids, not pointers, across a death.
    bool alive(int id) { return sim.world().find(id) != nullptr; }

    // A thrower followed over its frames with the hero kept 150 pixels ahead of it, in its
    // sight: its x after each frame (x[0] before the first) and the frames that made a projectile.
    struct Watched {
        std::vector<double> x;
        std::vector<int> throws;
    };
    Watched watch_throws(par_enemy& e, StillHero& h, std::string_view projectile, int frames);

    // The last sprite the instance drew in the last frame's Draw (with sim.log_draws() on);
    // null if it drew none.
    const eng::DrawCall* drawn(int id);

    int count(int object) { return eng::instance_number(object); }
    int count(std::string_view name) { return count(number(name)); }
    std::size_t plays(int sound) { return sim.runner().audio.play_count(sound); }
    double priority_of(int sound);

    std::map<int, std::size_t> plays_before;
};

} // namespace enemytest
