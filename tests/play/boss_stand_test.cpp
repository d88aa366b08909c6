// Every boss arena asks the hero to move: one who only stands where he comes onto the arena,
// facing the boss, and swings every 20 frames loses a heart at least before the boss falls (or
// before the stand's time is up, where his sword cannot fell it). He owns what the road's
// playthrough of the region gives him, and starts with his hearts full.
#include "tests/play/play_fixture.hpp"

#include "engine/input/names.hpp"
#include "game/objects.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Stand {
    const char* name;
    const char* road;  // the playthrough whose leading set lines give what he owns
    const char* start; // the room and the point where he stands
    const char* boss;
    const char* steps; // what comes before the stand: the opening scene skipped, the boss faced
};

constexpr const char* scene = "until count(par_cutscene) == 1 within 120\nwait 10\ntap z\n"
                              "until count(par_cutscene) == 0 within 600\n";

// clang-format off
const Stand stands[] = {
    {"DashvelDunes",     "dashvel.play",     "dashvel_area_4 384,672",         "obj_dashvel_2",     scene},
    {"AshmereVolcano",   "ashmere.play",     "ashmere_area_2 468,688",         "obj_fd_cinderwyrm", ""},
    {"HydrakeCave",      "necklace.play",    "quillmere_falls_area_7 552,192", "obj_hydrake",       ""},
    {"FortressTrap",     "dolvane.play",     "fortress_dolvane_area_6 150,192", "obj_dashvel_1",
     "hold x/12 until count(par_cutscene) == 1 within 120\nwait 10\ntap z\n"
     "until count(par_cutscene) == 0 within 600\nuntil count(obj_dashvel_1) == 1 within 60\n"
     "tap vk_left\n"},
    {"BazaarMarket",     "quibbard.play",    "quibbard_bazaar_area_4 328,176", "obj_quibbard_1",    scene},
    {"BrassgarHall",     "brassgar.play",    "brassgar_area_4 264,416",        "obj_brassgar_1",    scene},
    {"QuolmarPit",       "quolmar.play",     "quolmar_area_5 252,176",         "obj_quolmar_1",     scene},
    {"QuolmarShrine",    "quolmar.play",     "quolmar_area_7 420,176",         "obj_quolmar_2",     ""},
    {"OstrelPass",       "ostrel.play",      "ostrel_area_4 392,416",          "obj_quibbard_2",    scene},
    {"OstrelSummit",     "ostrel_boss.play", "ostrel_area_5 284,176",          "obj_ostrel_1",      scene},
    {"LairBronzeHall",   "lair.play",        "morvaks_lair_area_3 264,176",    "obj_brassgar_2",    scene},
    {"MorvaksHall",      "lair.play",        "morvaks_lair_area_6 424,176",    "obj_morvak",        scene},
};
// clang-format on

constexpr int swing_every = 20;
constexpr int stand_frames = 1800; // where the sword cannot fell the boss, this long

// The leading set lines of a playthrough, as it writes them.
std::string leading_sets(const std::string& file) {
    std::ifstream in(std::string(GLIMSTAR_PLAY_DIR) + "/" + file);
    std::string line, out;
    bool started = false;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) continue;
        if (line.starts_with("start ")) {
            started = true;
            continue;
        }
        if (!started) continue;
        if (!line.starts_with("set ")) break;
        out += line + "\n";
    }
    return out;
}

// Whether the boss is in the room, also while a pause holds it inactive.
bool present(const eng::World& w, int boss) {
    for (const eng::Instance* i : w.all_instances())
        if (i->object_index == boss) return true;
    return false;
}

class BossArena : public testing::TestWithParam<Stand> {};

TEST_P(BossArena, AHeroWhoOnlyStandsAndSwingsLosesAHeart) {
    const Stand& s = GetParam();
    support::GameSim sim(support::GameSim::Data::Package);
    const std::string text =
        std::string("start ") + s.start + "\n" + leading_sets(s.road) + "wait 1\n" + s.steps;
    const support::PlayResult r = support::play_script(sim, text, s.name);
    ASSERT_TRUE(r.ok) << r.error;
    game::Globals& g = sim.g();
    g.health_amt = g.max_health;
    const double full = g.health_amt;
    const int boss = game::object_number(s.boss);
    const int swing = eng::key_code_from_name("x");
    int frame = 0;
    for (; frame < stand_frames && g.health_amt > full - 2; ++frame) {
        if (!present(sim.world(), boss)) break;
        if (frame % swing_every == 0) sim.key_down(swing);
        if (frame % swing_every == 1) sim.key_up(swing);
        sim.run(1);
    }
    const double lost = full - g.health_amt;
    std::printf("%s: %g hearts lost in %d frames, the boss %s\n", s.name, lost / 2, frame,
                present(sim.world(), boss) ? "standing" : "felled");
    EXPECT_GE(lost, 2) << "frame " << frame << ": the boss "
                       << (present(sim.world(), boss) ? "still stands" : "fell first");
}

INSTANTIATE_TEST_SUITE_P(Island, BossArena, testing::ValuesIn(stands),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
