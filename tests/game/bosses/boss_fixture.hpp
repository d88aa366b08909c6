// The boss suites' fixture: the enemy suites' rooms, hero and weapon stand-ins, an arena of one
// floor between two walls, and counts of what appears frame by frame.
#pragma once

#include "game/bosses/bosses.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <functional>
#include <vector>

namespace bosstest {

using namespace enemytest;

// A boss standing on the floor has its origin here; the hero standing on it, 8 pixels lower.
inline constexpr double floor_y = 160, boss_y = 136, hero_y = 144;

class BossTest : public EnemyTest {
protected:
    BossTest();
    // The floor along y 160 and a wall of 16 pixels at either end, plus `extra`.
    void arena(const std::string& extra = "", int width = 640);
    template <class T> T* boss(double x, double y = boss_y) {
        return dynamic_cast<T*>(make(T::number, x, y));
    }
    // The frames (counted from 1) of the next `frames` in which `when` holds after the frame.
    std::vector<int> frames_where(int frames, const std::function<bool()>& when);
    // The frames in which the count of an object rose; `before` runs ahead of each frame.
    std::vector<int> frames_made(int frames, int object);
    std::vector<int> frames_made(int frames, const std::function<void()>& before, int object);
    eng::Instance* shield_for(StillHero& h);
};

} // namespace bosstest
