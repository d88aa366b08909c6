// The bounded reader every data and save file goes through: what stands at a path (a pipe, a
// device, a folder, a file beyond its kind's limit) is answered at once, never waited on or read
// without end.
#include "engine/core/file_read.hpp"

#include "tests/support/child_process.hpp"
#include "tests/support/fixture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

TEST(FileRead, WhatStandsAtThePathIsAnsweredAtOnce) {
    const fs::path dir = support::make_temp_dir();
    const fs::path path = dir / "rooms.txt";
    const struct Case {
        const char* what;
        std::function<void()> make;
        eng::FileRead::Status status;
        const char* error; // a part of it
    } cases[] = {
        {"a text", [&] { std::ofstream(path) << "room 1 a\n"; }, eng::FileRead::Status::ok, ""},
        {"nothing", [] {}, eng::FileRead::Status::absent, ""},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         eng::FileRead::Status::failed, "not a regular file (a pipe)"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); },
         eng::FileRead::Status::failed, "not a regular file (a device)"},
        {"a folder", [&] { fs::create_directory(path); }, eng::FileRead::Status::failed,
         "not a regular file (a folder)"},
        {"a file beyond the limit",
         [&] {
             std::ofstream(path) << "x";
             fs::resize_file(path, eng::file_kind::data.max_bytes + 1);
         },
         eng::FileRead::Status::too_large, "larger than the 8 MiB that a data file may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        c.make();
        // A read that waits is stopped by the alarm; the child's status tells.
        const int status = support::in_child(
            [&] {
                const eng::FileRead r = eng::read_file(path, eng::file_kind::data);
                const bool right =
                    r.status == c.status && r.error.find(c.error) != std::string::npos &&
                    r.bytes == (c.status == eng::FileRead::Status::ok ? "room 1 a\n" : "");
                return right ? 0 : 2;
            },
            5);
        EXPECT_EQ(status, 0) << "2: the wrong answer";
    }
    fs::remove_all(dir);
}

TEST(FileRead, ADataFileThatCannotBeReadIsOneReportNamingIt) {
    const fs::path dir = support::make_temp_dir();
    ASSERT_EQ(::mkfifo((dir / "objects.txt").c_str(), 0644), 0);
    std::vector<std::string> errors;
    std::string text = "old";
    EXPECT_FALSE(eng::read_data_file(dir / "objects.txt", eng::file_kind::data, text, errors));
    EXPECT_FALSE(eng::read_data_file(dir / "sounds.txt", eng::file_kind::data, text, errors));
    EXPECT_EQ(text, "");
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  (dir / "objects.txt").string() + ": cannot be read (not a regular file (a pipe))",
                  (dir / "sounds.txt").string() + ": cannot be read (no such file)"}));
    fs::remove_all(dir);
}

} // namespace
