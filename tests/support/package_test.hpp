// The base of the suites that play the game's objects with the data package: quiet logs, a
// package that loads without a fault, objects made by name or number, stand-ins under a type's
// number, a hero that stays where it is put and a sword box laid over a target.
#pragma once

#include "engine/core/log.hpp"
#include "engine/world/world.hpp"
#include "game/common/player.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace support {

// The hero with its Create and contact box but no Step: it stays where a test puts it and keeps
// the vspd a test gives; the globals it would mirror are the test's to set.
class StillHero : public game::obj_player {
public:
    void begin_step() override {}
    void step() override {}
    void end_step() override {}
};

// Public: some suites hand the fixture to helpers and tables of lambdas.
class PackageTest : public ::testing::Test {
public:
    // `depth`: where make puts an instance when the test names no depth.
    explicit PackageTest(double depth);
    ~PackageTest() override { eng::log_set_quiet(false); }

    // Replaces a type's factory for this run.
    template <class T> void stand_in(int object) {
        eng::ObjectInfo info = *sim.world().registry.find(object);
        info.factory = [] { return std::unique_ptr<eng::Instance>(new T()); };
        sim.world().registry.add(std::move(info));
    }

    int number(std::string_view name) const;
    eng::Instance* make(std::string_view name, double x, double y) {
        return make(name, x, y, depth_);
    }
    eng::Instance* make(std::string_view name, double x, double y, double depth);
    eng::Instance* make(int object, double x, double y) { return make(object, x, y, depth_); }
    eng::Instance* make(int object, double x, double y, double depth);

    // Moves the instance so that its box's centre is on the centre of the box of `at`.
    static void centre_on(eng::Instance& i, const eng::Instance& at);
    // The hero and its contact box moved to (x, y).
    void put(StillHero& h, double x, double y);
    // A sword box over the instance, with the swing on (the box goes once attack is false or no
    // hero is left).
    eng::Instance* strike(const eng::Instance& at);

    GameSim sim{GameSim::Data::Package};
    game::Globals& g = sim.g();

private:
    double depth_;
};

} // namespace support
