// glimstar-sim's command line and input scripts.
#include "app/game_options.hpp"
#include "app/sim_options.hpp"
#include "engine/input/codes.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using app::InputEvent;

namespace {

std::optional<app::SimOptions> parse(const std::vector<std::string>& args,
                                     std::string* err = nullptr) {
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

TEST(SimOptions, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string why; // a part of the message
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "whole number"},
        {{"--frames", "x"}, "whole number"},
        {{"--frames", "0"}, "--frames takes a whole number above 0, not '0'"},
        {{"--room", "6", "--room", "7"}, "--room is given twice; it takes one value"},
        {{"--seed", "1", "--frames", "2", "--seed", "1"}, "--seed is given twice"},
        {{"--seed", "1.5"}, "whole number"},
        {{"--set", "novalue"}, "NAME=VALUE"},
        {{"--set", "=3"}, "NAME=VALUE"},
        {{"--set", "pad=1e308"}, "within"},
        {{"--set", "pad=1e309"}, "out of range"},
        {{"--set", "pad=nan"}, "within"},
        {{"--set", "pad=-inf"}, "within"},
        {{"--dump", "5"}, "FRAME:FILE"},
        {{"--png", "a:b"}, "FRAME:FILE"},
        {{"--png", "-1:b"}, "FRAME:FILE"},
        {{"--png", "3:f.png", "--frames", "3"}, "never run"},
        {{"--dump", "1:f.json"}, "never run"},
        {{"--trace", ","}, "at least one name"},
        {{"--at", "3"}, "X,Y"},
        {{"--room", "6", "--at", "nan,nan"}, "X,Y"},
        {{"--room", "6", "--at", "inf,0"}, "X,Y"},
        {{"--room", "6", "--at", "0,1e308"}, "X,Y"},
        {{"--room", "6", "--at", "3e9,0"}, "X,Y"},
        {{"--room", "6", "--at", "1,2,3"}, "X,Y"},
        {{"--at", "1,2"}, "--at needs --room"},
        {{"--room", ""}, "room number or name"},
        {{"--data", ""}, "needs a folder"},
        {{"--save-dir"}, "needs a value"},
        {{"--bogus"}, "unknown argument"},
        {{"--input", "/nonexistent/x"}, "no file"},
        {{"--input", "/dev/zero"}, "not a regular file"},
        {{"--input", "/tmp"}, "not a regular file"},
        {{"--set", "obj_player.x=3"}, "--set-at 0:obj_player.x=3"},
        {{"--set-at", "5"}, "FRAME:NAME=VALUE"},
        {{"--set-at", "x:a=1"}, "FRAME:NAME=VALUE"},
        {{"--set-at", "-1:a=1"}, "FRAME:NAME=VALUE"},
        {{"--set-at", "1:=1"}, "FRAME:NAME=VALUE"},
        {{"--set-at", "1:a"}, "FRAME:NAME=VALUE"},
        {{"--set-at", "0:a=1e400"}, "out of range"},
        {{"--set-at", "1:a=1"}, "never run"},
        {{"--no-hero"}, "--no-hero needs --room"},
        {{"--room", "6", "--no-hero", "--at", "1,2"}, "--no-hero"},
        {{"--random"}, "needs a value"},
        {{"--random", "/dev/null"}, "not a regular file"},
        {{"--draw-log", "2"}, "FRAME:FILE"},
        {{"--draw-log", "1:d.txt"}, "never run"},
    };
    for (const Case& c : cases) {
        std::string err;
        const auto o = parse(c.args, &err);
        EXPECT_FALSE(o) << c.args[0];
        EXPECT_NE(err.find(c.why), std::string::npos) << c.args[0] << ": " << err;
    }
}

TEST(SimOptions, StagingOptions) {
    const auto o =
        parse({"--room", "6", "--no-hero", "--frames", "40", "--set-at", "3:obj_player.x=12.5",
               "--set-at", "0:txt=\"a:b=c\"", "--draw-log", "39:/tmp/d.txt"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->no_hero);
    ASSERT_EQ(o->set_at.size(), 2u);
    EXPECT_EQ(o->set_at[0].frame, 3);
    EXPECT_EQ(o->set_at[0].name, "obj_player.x");
    EXPECT_EQ(o->set_at[0].value, "12.5");
    EXPECT_EQ(o->set_at[1].name, "txt") << "the first colon and the first = split";
    EXPECT_EQ(o->set_at[1].value, "\"a:b=c\"");
    ASSERT_EQ(o->draw_logs.size(), 1u);
    EXPECT_EQ(o->draw_logs[0].first, 39);
}

TEST(SimOptions, RoomNumbersAreDigitsWithinInt) {
    const std::pair<const char*, int> good[] = {
        {"0", 0}, {"4", 4}, {"0042", 42}, {"2147483647", 2147483647}};
    for (const auto& [text, n] : good) {
        int out = -1;
        EXPECT_TRUE(app::room_number(text, out)) << text;
        EXPECT_EQ(out, n) << text;
    }
    for (const char* text :
         {"", "4abc", "0x4", "4294967300", "2147483648", "-4", "+4", " 4", "4 ", "4.0", "1e2"}) {
        int out = -1;
        EXPECT_FALSE(app::room_number(text, out)) << "'" << text << "'";
    }
}

TEST(SimOptions, ScriptsOverTheLimitAreRefused) {
    const auto path = std::filesystem::temp_directory_path() / "glimstar-sim-big-input.txt";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = "0 down z\n";
        for (std::uintmax_t n = 0; n <= app::max_script_bytes / line.size(); ++n)
            out << line;
    }
    std::string err;
    EXPECT_FALSE(parse({"--input", path.string()}, &err));
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
    std::filesystem::resize_file(path, 9 * 100);
    EXPECT_TRUE(parse({"--input", path.string()}, &err)) << err;
    std::filesystem::remove(path);
}

TEST(GameOptions, CommandLines) {
    std::string err;
    auto o = app::parse_game_args({"--save-dir", "s", "--data", "d"}, err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->save_dir, "s");
    EXPECT_EQ(o->data_dir, "d");
    EXPECT_FALSE(o->help);
    EXPECT_EQ(o->frames, 0) << "plays until closed";
    o = app::parse_game_args({"--help"}, err);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->help);
    o = app::parse_game_args({"--frames", "90"}, err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->frames, 90);
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--save-dir"}, "--save-dir needs a folder"},
        {{"--save-dir", ""}, "--save-dir needs a folder"},
        {{"--data"}, "--data needs a folder"},
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--frames"}, "--frames takes a whole number above 0, not ''"},
        {{"--frames", "0"}, "--frames takes a whole number above 0, not '0'"},
        {{"--frames", "9x"}, "--frames takes a whole number above 0, not '9x'"},
        {{"--data", "a", "--data", "b"}, "--data is given twice; it takes one value"},
    };
    for (const auto& [args, why] : bad) {
        EXPECT_FALSE(app::parse_game_args(args, err)) << args[0];
        EXPECT_EQ(err, why);
    }
}

TEST(SimInput, ScriptLines) {
    app::InputScript script;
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
                                        script, err))
        << err;
    const std::vector<InputEvent>& ev = script.timed;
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

TEST(SimInput, StepsReadInOrderBesideTheTimedLines) {
    app::InputScript script;
    std::string err;
    ASSERT_TRUE(app::parse_input_script("start presklin_area_3 289,167\n"
                                        "set swordtype=2\n"
                                        "9 down vk_left\n"
                                        "hold vk_right z/30 until obj_player.x >= 500 within 600\n"
                                        "2 up vk_left\n"
                                        "tap x c\n"
                                        "expect room != presklin_area_1\n",
                                        script, err, "s.play"))
        << err;
    EXPECT_EQ(script.start_room, "presklin_area_3");
    EXPECT_EQ(script.start_at, (std::pair<double, double>{289, 167}));
    ASSERT_EQ(script.timed.size(), 2u);
    EXPECT_EQ(script.timed[0].frame, 2) << "timed lines in frame order";
    ASSERT_EQ(script.steps.size(), 4u);
    const app::ScriptStep& hold = script.steps[1];
    EXPECT_EQ(hold.line, 4);
    const auto keys = script.keys_of(hold);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].every, 0);
    EXPECT_EQ(keys[1].every, 30);
    EXPECT_EQ(keys[1].down.code, 'Z');
    ASSERT_TRUE(script.condition_of(hold));
    EXPECT_EQ(script.condition_of(hold)->op, app::Condition::Op::ge);
    EXPECT_EQ(hold.frames, 600);
    EXPECT_EQ(script.steps[2].frames, 1) << "a tap holds for one frame";
    EXPECT_EQ(script.keys_of(script.steps[2]).size(), 2u);
    EXPECT_FALSE(script.condition_of(script.steps[2]));
    EXPECT_EQ(script.condition_of(script.steps[3])->text, "room != presklin_area_1");
    EXPECT_EQ(script.leading_sets().size(), 1u);
}

TEST(SimInput, FaultsNameTheLine) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"0 down nosuchkey\n", "line 1:"},
        {"x down vk_left\n", "line 1:"},
        {"\n1 focus maybe\n", "line 2:"},
        {"1 axis 0 gp_face1 1\n", "line 1:"},
        {"1 down vk_left@2\n", "line 1:"},
        {"1 jump\n", "line 1:"},
        {"1 axis 0 gp_axislh nan\n", "line 1:"},
        {"1 axis 0 gp_axislh 1.5\n", "line 1:"},
        {"1 axis 12 gp_axislh 1\n", "line 1:"},
        {"1 pad-connect 99999999999\n", "line 1:"},
        {"1 down gp_face1@12\n", "line 1:"},
        {"wait 0\n", "line 1: frame count"},
        {"tap\n", "line 1: unknown step"},
        {"hold z/1 for 3\n", "line 1: tap interval"},
        {"until x > 3\n", "line 1: expected '[hold"},
        {"hold until x > 3 within 5\n", "line 1: expected '[hold"},
        {"until x >> 3 within 5\n", "line 1: unknown comparison"},
        {"hold vk_left until x > within 5\n", "line 1: expected a condition"},
        {"expect x == 1 2\n", "line 1: expected a condition"},
        {"set x\n", "line 1: expected 'set"},
        {"set x=1e309\n", "line 1:"},
        {"wait 1\nstart presklin_area_1\n", "line 2: 'start' comes first"},
        {"start a 1\n", "line 1: arrival"},
    };
    for (const auto& [text, where] : bad) {
        app::InputScript script;
        std::string err;
        EXPECT_FALSE(app::parse_input_script(text, script, err)) << text;
        EXPECT_EQ(err.rfind(where, 0), 0u) << err;
    }
}

TEST(SimRandom, NumberListsReadInOrderWithComments) {
    std::vector<double> out;
    std::string err;
    ASSERT_TRUE(app::parse_number_list("# draws\n3 1\r\n\n0.5 -2 # last\n", out, err)) << err;
    EXPECT_EQ(out, (std::vector<double>{3, 1, 0.5, -2}));
    for (const char* bad : {"1 x\n", "inf\n", "1e10\n", "2,3\n"}) {
        out.clear();
        EXPECT_FALSE(app::parse_number_list(bad, out, err, "n.txt")) << bad;
        EXPECT_EQ(err.rfind("n.txt:1: number", 0), 0u) << err;
    }
}
