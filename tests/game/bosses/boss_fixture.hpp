// The boss suites' fixture: the enemy suites' rooms, hero and weapon stand-ins, an arena of one
// floor between two walls, and counts of what appears frame by frame.
#pragma once

#include "game/common/bosses.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <functional>
#include <vector>

namespace bosstest {

using namespace enemytest;

// A boss of the common figure standing on the floor has its origin here; the hero standing on
// it, 8 pixels lower.
inline constexpr double floor_y = 160, boss_y = 136, hero_y = 144;

// A hero weapon as a row of a table: the swing flag and the bomb's landed flag with it.
struct Weapon {
    const char* what;
    int object;
    bool swing = false;
    bool grounded = true;
};

// The hero's weapons as the suites lay them on a boss.
namespace weapons {
inline constexpr Weapon sword{"sword box", game::obj_player_attack::number, true};
inline constexpr Weapon resting_sword{"sword box, no swing", game::obj_player_attack::number};
inline constexpr Weapon bomb_in_flight{"bomb in flight", game::obj_item_bomb::number, false, false};
inline constexpr Weapon grounded_bomb{"grounded bomb", game::obj_item_bomb::number};
inline constexpr Weapon blast{"blast", game::obj_bomb_radius::number};
inline constexpr Weapon magic_sword{"magic sword, no swing", game::obj_magic_sword_hurt::number};
inline constexpr Weapon magic_slash{"magic sword slash", game::obj_magic_sword_hurt::number, true};
inline constexpr Weapon firestone{"straight firestone", game::obj_firestone_hurt_straight::number};
inline constexpr Weapon glove{"glove", game::obj_player_power_glove_attack::number};
inline constexpr Weapon snowball{"snowball", game::obj_snowball::number};
inline constexpr Weapon book{"book", game::obj_book_of_velmora_throwable::number};
} // namespace weapons

class BossTest : public EnemyTest {
protected:
    BossTest();
    // The floor along y 160 and a wall of 16 pixels at either end, plus `extra`.
    void arena(const std::string& extra = "", int width = 640);
    template <class T> T* boss(double x, double y) {
        return dynamic_cast<T*>(make(T::number, x, y));
    }
    // A boss standing on the floor, whatever the origin of its figure.
    template <class T> T* boss(double x) { return dynamic_cast<T*>(standing(T::number, x)); }
    eng::Instance* standing(int object, double x);
    // The frames (counted from 1) of the next `frames` in which `when` holds after the frame.
    std::vector<int> frames_where(int frames, const std::function<bool()>& when);
    // The frames in which the count of an object rose; `before` runs ahead of each frame.
    std::vector<int> frames_made(int frames, int object);
    std::vector<int> frames_made(int frames, const std::function<void()>& before, int object);
    eng::Instance* shield_for(StillHero& h);

    // A new arena with the hero far off, a new boss at x and the weapon on it, after one frame;
    // the bomb's fuse stood at 140. The boss's id: it may be gone.
    int touched(int boss, const Weapon& w, double x = 300);
    game::Boss* boss_by(int id) { return dynamic_cast<game::Boss*>(sim.world().find(id)); }

    // A fight followed frame by frame until the boss is gone: the frames that cost it a point,
    // its health after each, and the frame it was gone in (-1: still there).
    struct Fight {
        std::vector<int> hits;
        std::vector<double> health;
        int gone = -1;
    };
    Fight fight(game::Boss& b, int frames, const std::function<void()>& before_frame);
};

} // namespace bosstest
