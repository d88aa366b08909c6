// glimstar-sim's command line and input scripts.
#include "app/sim_options.hpp"
#include "engine/input/codes.hpp"

#include <gtest/gtest.h>

using app::InputEvent;

namespace {

std::optional<app::SimOptions> parse(std::vector<std::string> args, std::string* err = nullptr) {
    std::string e;
    auto o = app::parse_sim_args(args, e);
    if (err) *err = e;
    return o;
}

} // namespace

TEST(SimOptions, Defaults) {
    const auto o = parse({});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 1u);
    EXPECT_EQ(o->frames, 1);
    EXPECT_TRUE(o->save_dir.empty()) << "a new temporary directory is made";
    EXPECT_TRUE(o->room.empty());
}

TEST(SimOptions, EveryOption) {
    const auto o = parse({"--data",      "d",
                          "--save-dir",  "s",
                          "--seed",      "9",
                          "--room",      "main_menu",
                          "--frames",    "30",
                          "--set",       "lang=3",
                          "--set",       "txt=\"a=b\"",
                          "--trace",     "rubie_amt,obj_player.x,count(obj_fade)",
                          "--dump",      "5:/tmp/a.json",
                          "--png",       "0:f.png",
                          "--audio-log", "--at",
                          "12.5,40"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->data_dir, "d");
    EXPECT_EQ(o->save_dir, "s");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->room, "main_menu");
    EXPECT_EQ(o->frames, 30);
    ASSERT_EQ(o->sets.size(), 2u);
    EXPECT_EQ(o->sets[1].first, "txt");
    EXPECT_EQ(o->sets[1].second, "\"a=b\"") << "split at the first =";
    EXPECT_EQ(o->trace, (std::vector<std::string>{"rubie_amt", "obj_player.x", "count(obj_fade)"}));
    ASSERT_EQ(o->dumps.size(), 1u);
    EXPECT_EQ(o->dumps[0].first, 5);
    EXPECT_EQ(o->dumps[0].second, "/tmp/a.json") << "only the first colon splits";
    EXPECT_EQ(o->pngs[0].second, "f.png");
    EXPECT_TRUE(o->audio_log);
    ASSERT_TRUE(o->at);
    EXPECT_EQ(o->at->first, 12.5);
}

TEST(SimOptions, BadArgumentsAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},         {"--frames", "-1"}, {"--frames", "x"}, {"--seed", "1.5"},
        {"--set", "novalue"}, {"--set", "=3"},    {"--dump", "5"},   {"--png", "a:b"},
        {"--trace", ","},     {"--at", "3"},      {"--bogus"},       {"--input", "/nonexistent/x"},
    };
    for (const auto& args : bad) {
        std::string err;
        EXPECT_FALSE(parse(args, &err)) << args[0];
        EXPECT_FALSE(err.empty());
    }
}

TEST(SimInput, ScriptLines) {
    std::vector<InputEvent> ev;
    std::string err;
    ASSERT_TRUE(app::parse_input_script("# comment\n"
                                        "0 down vk_left\r\n"
                                        "\n"
                                        "3 up z\n"
                                        "4 down gp_face1@2\n"
                                        "5 focus off\n"
                                        "6 pad-connect 1\n"
                                        "7 axis 1 gp_axislh -0.75\n"
                                        "8 pad-disconnect 1\n",
                                        ev, err))
        << err;
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[0].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(ev[0].code, eng::vk_left);
    EXPECT_EQ(ev[1].kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(ev[1].code, 'Z');
    EXPECT_EQ(ev[2].kind, InputEvent::Kind::ButtonDown);
    EXPECT_EQ(ev[2].pad, 2);
    EXPECT_EQ(ev[3].kind, InputEvent::Kind::Focus);
    EXPECT_EQ(ev[3].value, 0);
    EXPECT_EQ(ev[4].kind, InputEvent::Kind::PadConnect);
    EXPECT_EQ(ev[5].value, -0.75);
    EXPECT_EQ(ev[6].kind, InputEvent::Kind::PadDisconnect);
}

TEST(SimInput, FaultsNameTheLine) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"0 down nosuchkey\n", "line 1:"}, {"x down vk_left\n", "line 1:"},
        {"\n1 focus maybe\n", "line 2:"},  {"1 axis 0 gp_face1 1\n", "line 1:"},
        {"1 down vk_left@2\n", "line 1:"}, {"1 jump\n", "line 1:"},
    };
    for (const auto& [text, where] : bad) {
        std::vector<InputEvent> ev;
        std::string err;
        EXPECT_FALSE(app::parse_input_script(text, ev, err)) << text;
        EXPECT_EQ(err.rfind(where, 0), 0u) << err;
    }
}
