// The item suites' fixture: the game with the data package (the items' own sprites and masks,
// the sounds), a room with a floor built in text, the real hero standing on it, and frames in
// which the player strikes.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/draw_log.hpp"
#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "game/common/player.hpp"
#include "game/objects.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace itemtest {

// Runs what a test gives it in its Step: a stand-in for the objects that create things while a
// frame runs (the hero throwing, a target setting a bomb off).
class Maker : public eng::Instance {
public:
    static constexpr int number = 950;
    std::function<void(Maker&)> on_step;
    void step() override {
        if (on_step) on_step(*this);
    }
};

// The floor's top: a hero standing on it has its origin at y 184.
inline constexpr int floor_top = 200;
inline constexpr double hero_y = floor_top - 16;

class ItemTest : public ::testing::Test {
protected:
    ItemTest();
    ~ItemTest() override { eng::log_set_quiet(false); }

    // A room of the given size, its view 0 at (0, 0), with a floor of obj_solid along
    // y 200..215 unless told otherwise, then room-file lines of its own.
    void room(int w = 640, int h = 240, const std::string& lines = "", bool floor = true);
    // A shape of a kind covering [x, x + w) by [y, y + h).
    static std::string shape(int kind, int x, int y, int w, int h);
    // The controller, which runs before everything the test makes.
    game::obj_controller* controller();
    // The hero standing on the floor at x, after one frame.
    game::obj_player* hero(double x = 200);
    // Replaces a type's factory: a stand-in for an object whose own rules are not under test.
    template <class T> void stand_in(int object) {
        eng::ObjectInfo info = *sim.world().registry.find(object);
        info.factory = [] { return std::unique_ptr<eng::Instance>(new T()); };
        sim.world().registry.add(std::move(info));
    }
    // A kind that only stands in the way: no events, a 16 by 16 box from its top-left corner.
    void target_kind(int object) {
        stand_in<game::Unbuilt>(object);
        eng::ObjectInfo info = *sim.world().registry.find(object);
        info.sprite = target_sprite;
        sim.world().registry.add(std::move(info));
    }
    static constexpr int target_sprite = 600; // the solid block's: 16 by 16, origin 0, 0
    template <class T> T* make(double x, double y, double depth = -200) {
        return sim.create<T>(x, y, depth);
    }
    // A Maker that makes obj at (x, y) in the Step of the next frame, once; the new instance's
    // id is left in made.
    void make_in_next_step(int obj, double x, double y, double depth = -200);
    int made = 0;
    // A new instance's id.
    int place(int obj, double x, double y, double depth = -200) {
        return sim.world().create(obj, x, y, depth)->id;
    }
    // The instance of an id while it is there, else nullptr.
    eng::Instance* find(int id) { return sim.world().find(id); }

    // One frame; the pressed verbs hold only in it.
    void frame(bool strike = false, bool jump = false);
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    void strike() { frame(true); }

    // Whether the instance of this id is still there (a destroyed one's memory is freed at the
    // end of its frame: keep its id, not its pointer).
    bool alive(int id) {
        const eng::Instance* i = sim.world().find(id);
        return i && i->alive();
    }
    std::size_t plays(int sound) { return sim.runner().audio.play_count(sound); }
    int count(int obj) { return eng::instance_number(obj); }
    bool exists(int obj) { return eng::instance_exists(obj); }
    // This frame's draw calls of one instance.
    std::vector<eng::DrawCall> calls_of(int id);
    // The priority of the newest playing instance of a sound; -1 when none plays.
    double priority_of(int sound);

    support::GameSim sim{support::GameSim::Data::Package};
    game::Globals& g = sim.g();
};

} // namespace itemtest
