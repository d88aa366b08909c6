// The ending's room as the package lays it out: a swing aimed at the princess rings the unseen
// gong, and the ending, made at that room's view corner, meets the credits room's view.
#include "engine/gfx/display.hpp"
#include "engine/input/codes.hpp"
#include "engine/world/world.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/player.hpp"
#include "game/villagers/givers.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int ending_room = 76;
constexpr int credits_room = 5;

TEST(EndingRoom, ASwingAtThePrincessRingsTheGongAndTheEndingMeetsTheCreditsView) {
    support::GameSim sim(support::GameSim::Data::Package);
    ASSERT_TRUE(sim.start_in_room(ending_room));
    sim.run(20);
    const auto* princess = sim.world().first(game::obj_npc_ardwyn::number);
    const auto* hero = eng::first<game::obj_player>();
    ASSERT_NE(princess, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_LT(hero->x, princess->x) << "the door lies left of her";
    // walk up to her as a player would, and swing once she is within the sword's reach
    sim.key_down(eng::vk_right);
    for (int f = 0; f < 600 && hero->x < princess->x - 28; ++f)
        sim.run(1);
    sim.key_up(eng::vk_right);
    ASSERT_GE(hero->x, princess->x - 28);
    sim.tap('X');
    for (int f = 0; f < 30 && sim.room() != credits_room; ++f)
        sim.run(1);
    ASSERT_EQ(sim.room(), credits_room) << "the gong started the ending";
    sim.run(2);
    const auto* ending = sim.world().first(game::cs_ending::number);
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->x, eng::camera_get_view_x(eng::view_camera[0]));
    EXPECT_EQ(ending->y, eng::camera_get_view_y(eng::view_camera[0]));
}

} // namespace
