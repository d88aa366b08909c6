// Where the save folder is, and which file names may be used in it.
#include "engine/io/save_dir.hpp"

#include "engine/core/log.hpp"
#include "engine/core/program.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fs = std::filesystem;

// The folder carries the name the program gives.
TEST(SaveDir, OverrideThenXdgThenHome) {
    eng::set_program_name("demo");
    // An empty override counts as none given. An absolute xdg gets the program name appended;
    // otherwise home gets .local/share and the name. With neither usable, the result is an empty
    // path.
    const struct {
        const char* override_dir;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/given", "/xdg", "/home/p", "/given"},
        {"", "/xdg", "/home/p", "/xdg/demo"},
        {"", nullptr, "/home/p", "/home/p/.local/share/demo"},
        {"", "", "/home/p", "/home/p/.local/share/demo"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/demo"}, // XDG wants absolute
        {"", nullptr, "", ""},
        {"", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Only xdg and home may be null in a row. The override is joined unguarded, so a row
        // without one must use "".
        SCOPED_TRACE(std::string("override \"") + c.override_dir + "\", xdg " +
                     (c.xdg ? c.xdg : "unset") + ", home " + (c.home ? c.home : "unset"));
        EXPECT_EQ(eng::resolve_save_dir(c.override_dir, c.xdg, c.home), fs::path(c.expected));
    }
}

// Saves and restores one environment variable.
class EnvVar {
public:
    // Copies the value at once, because a later setenv may overwrite what getenv points to. An
    // unset variable leaves saved_ empty, which stays distinct from a variable set to "".
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~EnvVar() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // The pointer alone is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SaveDir, ProcessFolderFollowsTheCommandLineAndTheEnvironment) {
    eng::set_program_name("demo");
    // Both guards stand before the first setenv, so the values they restore are the ones from
    // outside the test.
    EnvVar xdg("XDG_DATA_HOME");
    EnvVar home("HOME");
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/player", 1);

    eng::set_save_dir("/tmp/my saves");
    EXPECT_EQ(eng::save_dir(), fs::path("/tmp/my saves"));
    eng::set_save_dir("relative/saves"); // made absolute at once
    EXPECT_EQ(eng::save_dir(), fs::current_path() / "relative/saves");

    eng::set_save_dir("");
    EXPECT_EQ(eng::save_dir(), fs::path("/data/home/demo"));
    ::unsetenv("XDG_DATA_HOME");
    // No set_save_dir() call comes in between: the folder follows the environment as it is at the
    // time of the call.
    EXPECT_EQ(eng::save_dir(), fs::path("/home/player/.local/share/demo"));
}

TEST(SaveDir, OnlyPlainFileNames) {
    // Quiet mode must still record messages, since log_last() is read below.
    eng::log_set_quiet(true);
    const fs::path dir = "/saves";
    for (const char* ok : {"savedata.ini", "language.ini", ".hidden.ini", "..ini", "a b.ini"}) {
        SCOPED_TRACE(ok);
        EXPECT_EQ(eng::save_file_path(dir, ok), dir / ok);
    }
    // The explicit length 3 keeps the NUL inside the last name; from the literal alone the string
    // would end after "a".
    const std::string bad[] = {"",         ".",           "..",
                               "../x.ini", "/etc/passwd", "a/b.ini",
                               "a\\b.ini", "x.ini/",      std::string("a\0b", 3)};
    for (const auto& name : bad) {
        SCOPED_TRACE("name \"" + name + "\"");
        // Makes another message the last one, so the "refusing" found below must come from this
        // name and not from the previous round.
        eng::log_warn("-");
        EXPECT_EQ(eng::save_file_path(dir, name), std::nullopt);
        EXPECT_NE(eng::log_last().find("refusing"), std::string::npos);
    }
    eng::log_set_quiet(false);
}
