// The INI store on real files: stored bytes, rewrites, failures and the save folder's bounds.
#include "engine/io/files.hpp"
#include "engine/io/ini.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/io/io_test_files.hpp"
#include "tests/support/child_process.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

using eng::IniStore;
using eng::Value;
using io_test::crlf;
using io_test::entries;
using io_test::read_bytes;
using io_test::write_bytes;

namespace {

// Drives IniStore through real files in a temporary folder that is new for each test, and compares
// exact bytes, folder entries and the last log line. A typical test opens a file, reads and writes
// values held in memory, closes the store, and only then looks at the disk. Quiet logging still
// leaves log_last usable, so several tests log "-" as a marker first and then see whether a later
// call replaced it. Cases that need another user, a lasting limit or a timeout run in a child
// process, whose exit status says which step failed.
class IniStoreTest : public ::testing::Test {
protected:
    void SetUp() override { eng::log_set_quiet(true); }
    void TearDown() override { eng::log_set_quiet(false); }

    // Must stay above dir and file: members are initialised in order of declaration, and both
    // paths are built from this one.
    io_test::TempDir tmp;
    // Only a path at this point; nothing here makes the folder. Tests that expect no folder after
    // a run without writes depend on that.
    std::filesystem::path dir = tmp / "saves";
    std::filesystem::path file = dir / "savedata.ini";
};

TEST_F(IniStoreTest, WritesFlagsRealsAndTextsByteForByte) {
    // Trace of the order: options is made first and so ends last. Inside it subtitles, autosave,
    // character and last_sslot each go to the front in turn, which leaves last_sslot, character,
    // autosave, subtitles in the file.
    IniStore store(dir);
    store.open("savedata.ini");
    store.write_string("options", "subtitles", false);
    store.write_string("options", "autosave", true);
    // write_real prints six decimals, so 2 becomes "2.000000", while write_string prints a whole
    // number bare (359 gives "359") and a fraction with two decimals (0.5 gives "0.50"). The
    // choice of function therefore shows in the saved bytes.
    store.write_real("options", "character", 2);
    store.write_real("extras", "gbeat", 1);
    store.write_string("game two", "health_cap", 359);
    store.write_string("game two", "wunlock caldry", true);
    store.write_real("game two", "cursor_spawn_x", 192);
    store.write_real("options", "last_sslot", 2); // a new key in an old section: put first
    store.write_string("game two", "note", "hello world");
    store.write_string("game two", "half", 0.5);
    // Larger than a 64-bit integer can hold, so the expected digits also show that the number is
    // printed in full, without an exponent.
    store.write_real("game two", "big", 1e20);
    store.write_real("game two", "neg", -1.5);
    store.write_string("options", "subtitles", true); // overwriting keeps the place
    // The text returned by close is the same text that goes to disk, which is why both are
    // compared with one expected string.
    const std::string returned = store.close();

    // New sections and keys go first, so a fresh file holds them in the reverse of writing.
    const std::string expected = crlf(R"([game two]
neg="-1.500000"
big="100000000000000000000.000000"
half="0.50"
note="hello world"
cursor_spawn_x="192.000000"
wunlock caldry="1"
health_cap="359"
[extras]
gbeat="1.000000"
[options]
last_sslot="2.000000"
character="2.000000"
autosave="1"
subtitles="1"
)");
    EXPECT_EQ(read_bytes(file), expected);
    EXPECT_EQ(returned, expected);
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"}); // no temporary file left
}

TEST_F(IniStoreTest, ValuesBecomeTextsAsTheRunnerPrintsThem) {
    // Pairs each value with the text write_string must store. Whole numbers carry no decimals,
    // negative zero loses its sign, and a text that looks like a number passes through unchanged.
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {true, "1"},
        {false, "0"},
        {359, "359"},
        {0, "0"},
        {-2, "-2"},
        {0.5, "0.50"},
        {2.25, "2.25"},
        {-0.0, "0"},
        {"abc", "abc"},
        {"", ""},
        {"2.000000", "2.000000"},
    };
    IniStore store(dir);
    store.open("savedata.ini");
    // One key is reused for all the cases, so each write replaces the one before. No two
    // neighbouring cases share a text and none is "missing", so a write that did nothing would
    // fail the comparison. Keep this in mind when adding a case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.write_string("s", "k", c.value);
        const Value back = store.read_string("s", "k", "missing");
        // Checked with ASSERT because the next line dereferences as_string, which needs the value
        // to hold text.
        ASSERT_TRUE(back.is_string());
        EXPECT_EQ(*back.as_string(), c.text);
    }
}

TEST_F(IniStoreTest, MissingFileReadsDefaultsAndIsNotCreated) {
    IniStore store(dir);
    store.open("savedata.ini");
    // A default goes through the same conversion as a stored value: false comes back as the text
    // "0", not as a flag. read_real, in contrast, hands its default back as a number.
    const Value off = store.read_string("options", "aspect", false);
    const Value on = store.read_string("options", "fullscreen", true);
    ASSERT_TRUE(off.is_string());
    ASSERT_TRUE(on.is_string());
    EXPECT_EQ(*off.as_string(), "0");
    EXPECT_EQ(*on.as_string(), "1");
    EXPECT_EQ(*store.read_string("game one", "health_amt", 6).as_string(), "6");
    EXPECT_EQ(*store.read_string("game one", "half", 0.5).as_string(), "0.50");
    EXPECT_EQ(store.read_real("options", "window_scale", 1), 1);
    EXPECT_FALSE(store.section_exists("options"));
    EXPECT_FALSE(store.key_exists("options", "aspect"));
    EXPECT_EQ(store.close(), "");
    EXPECT_FALSE(std::filesystem::exists(dir)); // the folder waits for the first write
}

TEST_F(IniStoreTest, FirstWriteMakesTheSaveFolder) {
    // None of the three levels exists yet, so the save has to create the whole chain of folders
    // and not just the last one.
    const auto deep = tmp / "a/b/glimstar";
    IniStore store(deep);
    store.open("language.ini");
    store.write_real("settings", "language", 3);
    store.close();
    EXPECT_EQ(read_bytes(deep / "language.ini"), crlf(R"([settings]
language="3.000000"
)"));
}

TEST_F(IniStoreTest, ReadsBackWhatItWrote) {
    {
        // This store lives in its own block and is gone before the next one opens, so the second
        // store can know the values only from the file.
        IniStore store(dir);
        store.open("savedata.ini");
        store.write_real("extras", "gbeat", 1);
        store.write_string("options", "subtitles", false);
        store.write_string("game three", "hmodeactive", true);
        store.write_string("game three", "rubies", "abc");
        store.write_string("game three", "quote", "say \"hi\"");
        // A value has to fit on one line, so each line break character becomes one space: the
        // single \n gives one space, and \r\n gives two.
        store.write_string("game three", "lines", "one\ntwo\r\nthree");
        store.close();
    }
    IniStore store(dir);
    store.open("savedata.ini");
    EXPECT_EQ(store.read_real("extras", "gbeat", 0), 1);
    const Value subtitles = store.read_string("options", "subtitles", true);
    EXPECT_EQ(*subtitles.as_string(), "0");
    EXPECT_TRUE(subtitles == false); // a flag read back is text that tests as a flag
    EXPECT_TRUE(store.read_string("game three", "hmodeactive", false) == true);
    EXPECT_EQ(store.read_real("game three", "rubies", 99), 0); // not a number: 0, not the default
    EXPECT_EQ(*store.read_string("game three", "quote", "").as_string(), "say \"hi\"");
    EXPECT_EQ(*store.read_string("game three", "lines", "").as_string(), "one two  three");
    EXPECT_TRUE(store.section_exists("game three"));
    EXPECT_TRUE(store.key_exists("game three", "rubies"));
    EXPECT_FALSE(store.key_exists("game one", "rubies"));
}

TEST_F(IniStoreTest, ReadsAHandEditedFile) {
    // Puts many looser forms into one file: a byte order mark, a comment line, lone CR line ends
    // mixed with LF, spaces around the equals sign, single quotes, a comment after a value, and a
    // last line with neither closing quote nor line end. All the values must still be found.
    write_bytes(file, "\xEF\xBB\xBF; edited by hand\n"
                      "[options]\r"
                      "subtitles = 0\r"
                      "remastered='1'\r"
                      "character = 2 ; Sir Knight\r"
                      "[extras]\n"
                      "gbeat=\"1.000000");
    IniStore store(dir);
    store.open("savedata.ini");
    EXPECT_EQ(*store.read_string("options", "subtitles", true).as_string(), "0");
    EXPECT_EQ(*store.read_string("options", "remastered", false).as_string(), "1");
    EXPECT_EQ(store.read_real("options", "character", 0), 2);
    EXPECT_EQ(store.read_real("extras", "gbeat", 0), 1);
    // A key absent from a section that does exist gives the default, just as an absent section
    // does.
    EXPECT_EQ(store.read_real("extras", "hmode", 7), 7);
}

// The file read is held reversed, a rewritten key keeps its place and new ones go first.
TEST_F(IniStoreTest, UpdatingAFileReversesItWithNewEntriesFirst) {
    // Trace: the file is held as extras, then options with character, wide, aspect. Writing wide
    // changes it where it stands, last_sslot goes in front of character, and the new section game
    // one goes in front of extras.
    write_bytes(file, crlf(R"([options]
aspect="0"
wide="1"
character="1.000000"
[extras]
gbeat="3.000000"
)"));
    IniStore store(dir);
    store.open("savedata.ini");
    store.write_string("options", "wide", false);
    store.write_real("options", "last_sslot", 1);
    store.write_real("game one", "continues", 3);
    store.close();
    EXPECT_EQ(read_bytes(file), crlf(R"([game one]
continues="3.000000"
[extras]
gbeat="3.000000"
[options]
last_sslot="1.000000"
character="1.000000"
wide="0"
aspect="0"
)"));
}

// Because a save reverses what was read, the order on disk depends on how many saves there have
// been. A test that compares bytes after several saves has to count them.
TEST_F(IniStoreTest, EachRewriteFlipsTheOrderAndPutsNewKeysFirst) {
    {
        IniStore store(dir);
        store.open("savedata.ini");
        store.write_real("s", "a", 1);
        store.write_real("s", "b", 2);
        store.write_real("s", "c", 3);
        store.close();
    }
    EXPECT_EQ(read_bytes(file), crlf(R"([s]
c="3.000000"
b="2.000000"
a="1.000000"
)"));

    // Read back as a, b, c. The rewritten key c stays last; the new key d goes before a.
    IniStore store(dir);
    store.open("savedata.ini");
    store.write_real("s", "c", 30);
    store.write_real("s", "d", 4);
    store.close();
    EXPECT_EQ(read_bytes(file), crlf(R"([s]
d="4.000000"
a="1.000000"
b="2.000000"
c="30.000000"
)"));
}

TEST_F(IniStoreTest, OnlyReadingLeavesTheFileUntouched) {
    const std::string hand_made = "; mine\n[options]\nsubtitles = 0\n";
    write_bytes(file, hand_made);
    // Equal bytes would not reveal a rewrite with the same content. The inode does, since a file
    // renamed over the old one is made while the old one still exists and so has another number.
    const auto before = io_test::inode(file);
    {
        IniStore store(dir);
        store.open("savedata.ini");
        (void)store.read_string("options", "subtitles", true);
        (void)store.read_real("options", "character", 0);
        (void)store.section_exists("extras");
        // Without a write, close still returns the text as the store would print it, with quotes
        // added, CR LF line ends and the comment line gone. That text differs from the bytes on
        // disk, which stay as they were.
        EXPECT_EQ(store.close(), crlf("[options]\nsubtitles=\"0\"\n"));
    }
    EXPECT_EQ(read_bytes(file), hand_made);
    EXPECT_EQ(io_test::inode(file), before);

    // Any write, even of the value already there, rewrites it: a new file renamed over the old.
    IniStore store(dir);
    store.open("savedata.ini");
    store.write_string("options", "subtitles", false);
    store.close();
    // The comment "; mine" does not survive: the store keeps sections, keys and values only, so
    // the first real save drops everything else.
    EXPECT_EQ(read_bytes(file), crlf("[options]\nsubtitles=\"0\"\n"));
    EXPECT_NE(io_test::inode(file), before);
}

TEST_F(IniStoreTest, ReadOnlyFolderWriteFailsReportedOldFileIntact) {
    const std::string old = crlf("[options]\nsubtitles=\"1\"\n");
    write_bytes(file, old);
    // The unprivileged user in the child must be able to pass through the parent folder to reach
    // the saves. The 0555 on the save folder then lets it list and enter but not create files
    // there.
    std::filesystem::permissions(tmp.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(dir, std::filesystem::perms(0555));

    // Root writes anywhere, so the store runs in a child that drops to an unprivileged user.
    const int status = support::in_child([&] {
        if (!support::drop_root()) return 3;
        eng::log_set_quiet(true);
        IniStore store(dir);
        store.open("savedata.ini");
        // Makes sure the file was really read before the write is tried. Otherwise a failure to
        // read could pass for the failure to save that this test is about.
        if (*store.read_string("options", "subtitles", false).as_string() != "1") return 4;
        store.write_string("options", "subtitles", false);
        store.close();
        // The last log line belongs to the child's own memory, so it has to be judged here and
        // passed to the parent as an exit status. Both parts are needed: what went wrong and for
        // which file.
        const bool reported = eng::log_last().find("cannot save") != std::string::npos &&
                              eng::log_last().find("savedata.ini") != std::string::npos;
        return reported ? 0 : 2;
    });
    // Gives the write bit back, since without it a run that is not root could not delete the file
    // inside when the temporary folder is cleared.
    std::filesystem::permissions(dir, std::filesystem::perms(0755));
    EXPECT_EQ(status, 0) << "2: not reported, 3: could not drop root, 4: not read";
    EXPECT_EQ(read_bytes(file), old);
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"});
}

TEST_F(IniStoreTest, FullDiskMidWriteLeavesOldFileAndNoPart) {
    const std::string old = crlf("[options]\nsubtitles=\"1\"\n");
    write_bytes(file, old);
    IniStore store(dir);
    store.open("savedata.ini");
    // The hundred keys come to about 1.9 KB of text: ten lines of 17 bytes and ninety of 19, plus
    // the old section and the headers. That is far above the 100-byte limit set below, so the
    // write must stop part-way.
    for (int i = 0; i < 100; ++i)
        store.write_real("game one", "key" + std::to_string(i), i);

    // A file-size limit makes the write stop part-way, as a full disk does, even for root.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, which is what allows the old
    // soft limit to be put back after close.
    rlimit small = saved;
    small.rlim_cur = 100;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the store can handle, so it must be set before the limit and
    // restored after it.
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    store.close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_NE(eng::log_last().find("cannot save"), std::string::npos) << eng::log_last();
    EXPECT_EQ(read_bytes(file), old);
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"});
}

TEST_F(IniStoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // Unreadable by its owner's choice; root reads anything, so the store runs as nobody.
    const std::string old = crlf("[options]\ncharacter=\"2.000000\"\n");
    write_bytes(file, old);
    std::filesystem::permissions(tmp.path(), std::filesystem::perms(0777));
    std::filesystem::permissions(dir, std::filesystem::perms(0777));
    // Write permission without read permission: the file could be opened for writing, and the open
    // folder would allow a rename over it. Nothing in the file system protects the old bytes here,
    // only the store's own decision not to save.
    std::filesystem::permissions(file, std::filesystem::perms(0222));
    const int status = support::in_child([&] {
        if (!support::drop_root()) return 3;
        eng::log_set_quiet(true);
        IniStore store(dir);
        store.open("savedata.ini");
        // Taken straight after open, because the later calls may log something else and replace
        // the last line.
        const bool said = eng::log_last().find("savedata.ini") != std::string::npos &&
                          eng::log_last().find("left untouched") != std::string::npos;
        // The file holds 2, so getting the default 5 shows that the content really was out of
        // reach and was not read through some other right.
        if (store.read_real("options", "character", 5) != 5) return 4;
        store.write_real("options", "character", 1);
        store.close();
        return said ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "2: not reported, 3: could not drop root, 4: read";
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    EXPECT_EQ(read_bytes(file), old);
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"});
}

TEST_F(IniStoreTest, AFileOverTheReadLimitIsSetAsideAndANewOneStarted) {
    // Far too large for a save: not read as empty and overwritten, but kept beside a new one.
    write_bytes(file, crlf("[options]\ncharacter=\"2.000000\"\n"));
    // One byte over is the smallest size that must be turned away, so this tests the exact edge of
    // the limit.
    const auto size = std::uintmax_t(eng::file_kind::save.max_bytes) + 1;
    // Growing the file this way fills the added part with zero bytes, so the test needs no buffer
    // of that size.
    std::filesystem::resize_file(file, size);
    IniStore store(dir);
    store.open("savedata.ini");
    EXPECT_NE(eng::log_last().find("set aside as " + (dir / "savedata.ini.too-large").string()),
              std::string::npos)
        << eng::log_last();
    // The old file is moved away during open, so the store starts empty: the read gives the
    // default, and the save below holds the new value alone.
    EXPECT_EQ(store.read_real("options", "character", 5), 5);
    store.write_real("options", "character", 1);
    store.close();
    EXPECT_EQ(read_bytes(file), crlf("[options]\ncharacter=\"1.000000\"\n"));
    EXPECT_EQ(std::filesystem::file_size(dir / "savedata.ini.too-large"), size);
    EXPECT_EQ(entries(dir), (std::set<std::string>{"savedata.ini", "savedata.ini.too-large"}));
}

TEST_F(IniStoreTest, ASaveTooLargeToReadBackIsRefusedAndTheOldFileKept) {
    // A file under the read limit, and a write that takes the stored text above it (as quoting
    // and CR LF line ends take a large file of bare values made by hand).
    const std::string old =
        "[s]\nbig=" + std::string(eng::file_kind::save.max_bytes - 100, 'a') + "\nk1000000=v\n";
    write_bytes(file, old);
    {
        IniStore store(dir);
        store.open("savedata.ini");
        ASSERT_EQ(*store.read_string("s", "k1000000", "").as_string(), "v");
        store.write_string("s", "note", std::string(200, 'b'));
        eng::log_warn("-");
        store.close();
        EXPECT_NE(eng::log_last().find("could not be read back (the old file is kept)"),
                  std::string::npos)
            << eng::log_last();
        EXPECT_EQ(read_bytes(file), old);
        // A fresh marker before the block ends. The change is still unsaved after the failed
        // close, so the destructor tries once more, and that attempt must not log the same failure
        // again.
        eng::log_warn("-");
    }
    EXPECT_EQ(eng::log_last(), "-") << "told once, the last try as the store goes included";
    // A new store holds nothing from the earlier attempts, so what it reads comes from the kept
    // file alone.
    IniStore store(dir);
    store.open("savedata.ini");
    EXPECT_EQ(*store.read_string("s", "k1000000", "").as_string(), "v") << "still read";
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"});
}

// Two copies of the game on one save folder, each saving its own slot over and over: each save
// must keep the other's, as a read-change-write under the folder's lock does.
TEST_F(IniStoreTest, TwoCopiesOnOneFolderKeepEachOthersSaves) {
    constexpr int saves = 60;
    std::filesystem::create_directories(dir);
    pid_t copies[2] = {};
    for (int slot = 0; slot < 2; ++slot) {
        // Both copies have to run at the same time, so they are forked here first and waited for
        // only after the loop.
        copies[slot] = ::fork();
        ASSERT_GE(copies[slot], 0);
        // The child leaves through _exit on both of its paths. Returning instead would run the
        // rest of the test and the fixture's clean-up, which would touch the folder the other copy
        // is still using.
        if (copies[slot] == 0) {
            ::alarm(60);
            eng::log_set_quiet(true);
            IniStore store(dir);
            const std::string section = slot == 0 ? "game one" : "game two";
            for (int n = 1; n <= saves; ++n) {
                store.open("savedata.ini");
                // A copy must find its own last count again: in round 3 it has to read 2. A
                // smaller number means the other copy saved from an older state and wiped out this
                // one's progress.
                if (store.read_real(section, "saves", 0) != n - 1) ::_exit(4);
                store.write_real(section, "saves", n);
                store.write_string(section, "by", slot);
                store.close();
            }
            ::_exit(0);
        }
    }
    for (const pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        // False when a signal ended the copy, as the alarm does to one that waits on the lock for
        // too long.
        ASSERT_TRUE(WIFEXITED(status)) << "stopped by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "4: a copy read back less than it saved";
    }
    IniStore store(dir);
    store.open("savedata.ini");
    EXPECT_EQ(store.read_real("game one", "saves", 0), saves);
    EXPECT_EQ(store.read_real("game two", "saves", 0), saves);
    EXPECT_EQ(*store.read_string("game one", "by", "").as_string(), "0");
    EXPECT_EQ(*store.read_string("game two", "by", "").as_string(), "1");
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"}) << "no lock file left";
}

TEST_F(IniStoreTest, ASaveWhileAnotherCopyHoldsTheLockWaitsInMemory) {
    const std::string old = crlf("[game two]\nrubies=\"5.000000\"\n");
    write_bytes(file, old);
    // Declared outside the block so that it outlives the lock. The values it could not save have
    // to last in this same store until a later close succeeds.
    IniStore store(dir);
    {
        // The lock is held by this very process, and the store still treats it as taken by someone
        // else, so the test needs no second process. It is released at the end of the block.
        const eng::FolderLock other(dir, 0);
        ASSERT_TRUE(other.held()) << other.error();
        // Two failed saves in a row: the first must report the other copy, the second must stay
        // silent, and the file must not change in either round.
        for (int save = 1; save <= 2; ++save) {
            store.open("savedata.ini");
            store.write_real("game one", "rubies", save);
            eng::log_warn("-");
            store.close();
            if (save == 1)
                EXPECT_NE(eng::log_last().find("another copy"), std::string::npos)
                    << eng::log_last();
            else
                EXPECT_EQ(eng::log_last(), "-") << "told once";
            EXPECT_EQ(read_bytes(file), old);
        }
        store.open("savedata.ini");
        EXPECT_EQ(store.read_real("game one", "rubies", 0), 2) << "the game keeps what it wrote";
        store.close();
    }
    // With the lock free, this save writes the waiting value along with the new one. The section
    // game two comes from the file and is kept, while hearts, the newer key, stands before rubies.
    store.open("savedata.ini");
    store.write_real("game one", "hearts", 3);
    store.close();
    EXPECT_EQ(read_bytes(file), crlf("[game one]\nhearts=\"3.000000\"\nrubies=\"2.000000\"\n"
                                     "[game two]\nrubies=\"5.000000\"\n"));
}

// Under a file-size limit (ulimit -f) the kernel's SIGXFSZ would kill the game mid-save; the
// store must fail the write with a message instead, and keep the old file, or say there was none.
TEST_F(IniStoreTest, AFileSizeLimitFailsTheSaveWithAMessage) {
    for (const bool with_old : {true, false}) {
        SCOPED_TRACE(with_old ? "an old file" : "no old file");
        std::filesystem::remove_all(dir);
        const std::string old = crlf("[options]\nsubtitles=\"1\"\n");
        if (with_old) write_bytes(file, old);
        // The child takes the limit and the signal setting with it when it ends, so the test
        // process needs no restoring.
        const int status = support::in_child([&] {
            std::signal(SIGXFSZ, SIG_DFL); // as a shell gives it
            eng::log_set_quiet(true);
            IniStore store(dir);
            store.open("savedata.ini");
            for (int i = 0; i < 100; ++i)
                store.write_real("game one", "key" + std::to_string(i), i);
            // Sets the hard limit as well, which a process without privileges cannot raise again.
            // That is acceptable only because this child exits right after the save.
            rlimit small{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 3;
            store.close();
            const std::string& said = eng::log_last();
            // "File too large" is the system's own text for the error a write gives past the
            // limit. The report must carry that cause and also say what became of the old file,
            // which differs between the two rounds.
            const bool right = said.find("cannot save") != std::string::npos &&
                               said.find("File too large") != std::string::npos &&
                               said.find(with_old ? "(the old file is kept)"
                                                  : "(no file was written)") != std::string::npos;
            return right ? 0 : 2;
        });
        EXPECT_EQ(status, 0) << "2: the wrong report, 3: no limit";
        if (with_old) {
            EXPECT_EQ(read_bytes(file), old);
        }
        const std::set<std::string> left =
            with_old ? std::set<std::string>{"savedata.ini"} : std::set<std::string>{};
        EXPECT_EQ(entries(dir), left);
    }
}

TEST_F(IniStoreTest, NamesThatLeaveTheSaveFolderAreRefused) {
    // Has the usual file name but lies one level above the save folder, so "../savedata.ini" would
    // really reach it if the name were followed.
    const auto outside = tmp / "savedata.ini";
    const std::string outside_bytes = crlf("[options]\nsecret=\"outside\"\n");
    write_bytes(outside, outside_bytes);
    const std::string absolute = outside.string();
    // Names are judged by their form, not by where they lead: "../saves/savedata.ini" ends up back
    // in the save folder and is refused too. The name with a zero byte is built with its length,
    // 13, because a plain literal would end at "save".
    const std::string names[] = {
        "../savedata.ini",
        absolute,
        "sub/savedata.ini",
        "..",
        ".",
        "",
        "a\\b.ini",
        std::string("save\0data.ini", 13),
        "../saves/savedata.ini",
    };
    for (const auto& name : names) {
        SCOPED_TRACE("name \"" + name + "\"");
        eng::log_warn("-");
        IniStore store(dir);
        store.open(name);
        EXPECT_NE(eng::log_last().find("refusing"), std::string::npos) << eng::log_last();
        // A refused name still leaves the store open, so the caller's reads and writes work in
        // memory as usual. Only the disk is left out: nothing is read at open and nothing is saved
        // at close.
        EXPECT_TRUE(store.is_open());
        EXPECT_EQ(*store.read_string("options", "secret", "default").as_string(), "default");
        store.write_string("options", "secret", "overwritten");
        EXPECT_EQ(*store.read_string("options", "secret", "").as_string(), "overwritten");
        store.close();
        EXPECT_EQ(read_bytes(outside), outside_bytes);
        EXPECT_FALSE(std::filesystem::exists(dir));
        EXPECT_EQ(entries(tmp.path()), std::set<std::string>{"savedata.ini"});
    }
}

TEST_F(IniStoreTest, OpeningASecondFileClosesTheFirstAndReportsIt) {
    IniStore store(dir);
    store.open("savedata.ini");
    store.write_real("options", "last_sslot", 3);
    eng::log_warn("-");
    store.open("language.ini");
    EXPECT_NE(eng::log_last().find("closing"), std::string::npos) << eng::log_last();
    EXPECT_EQ(read_bytes(file), crlf("[options]\nlast_sslot=\"3.000000\"\n"));
    EXPECT_EQ(store.file_name(), "language.ini");
    EXPECT_FALSE(store.key_exists("options", "last_sslot")); // the first file's keys are gone
    EXPECT_EQ(store.read_real("settings", "language", 10), 10);
    store.close();
    // language.ini was opened and only read, so it was never created, even though its open caused
    // the first file to be saved.
    EXPECT_EQ(entries(dir), std::set<std::string>{"savedata.ini"});
}

TEST_F(IniStoreTest, CallsWithoutAnOpenFileAreIgnored) {
    IniStore store(dir);
    EXPECT_EQ(store.read_real("options", "character", 4), 4);
    EXPECT_EQ(*store.read_string("options", "aspect", true).as_string(), "1");
    store.write_real("options", "character", 1);
    EXPECT_EQ(store.close(), "");
    store.open("savedata.ini");
    // The write made before open was dropped, not held back for the next file, so the file opened
    // here does not contain it.
    EXPECT_FALSE(store.key_exists("options", "character"));
    store.close();
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(IniStoreTest, NamesThatCouldNotBeReadBackAreNotWritten) {
    IniStore store(dir);
    store.open("savedata.ini");
    // Each of these would come back as something else: "a=b" would split at its first equals sign,
    // a semicolon or hash can begin a comment, a bracket begins a section, a leading space is lost
    // in trimming, and a line break ends the entry.
    for (const char* key :
         {"a=b", "semi;colon", "#hash", "[bracket", " padded", "", "line\nbreak"}) {
        SCOPED_TRACE(key);
        store.write_real("options", key, 1);
        EXPECT_FALSE(store.key_exists("options", key));
    }
    store.write_real("br]acket", "k", 1);
    EXPECT_FALSE(store.section_exists("br]acket"));
    EXPECT_EQ(store.close(), "");
}

TEST_F(IniStoreTest, DestroyingTheStoreSavesAChangedFile) {
    {
        IniStore store(dir);
        store.open("savedata.ini");
        // There is no close here on purpose: leaving the block must save the pending change.
        store.write_string("extras", "unlocked", true);
    }
    EXPECT_EQ(read_bytes(file), crlf("[extras]\nunlocked=\"1\"\n"));
}

TEST_F(IniStoreTest, RunnerFunctionsActOnTheContextStore) {
    eng::ContextScope scope;
    IniStore store(dir);
    // The context gets a plain pointer to this local store, and the free functions act on whatever
    // store it points to. The store has to be alive for as long as they are called.
    eng::ctx().ini = &store;
    eng::ini_open("savedata.ini");
    eng::ini_write_string("options", "autosave", false);
    eng::ini_write_real("options", "character", 1);
    EXPECT_TRUE(eng::ini_section_exists("options"));
    EXPECT_TRUE(eng::ini_key_exists("options", "autosave"));
    EXPECT_FALSE(eng::ini_key_exists("options", "aspect"));
    EXPECT_EQ(*eng::ini_read_string("options", "autosave", true).as_string(), "0");
    EXPECT_EQ(eng::ini_read_real("options", "character", 0), 1);
    const std::string expected = crlf("[options]\ncharacter=\"1.000000\"\nautosave=\"0\"\n");
    EXPECT_EQ(eng::ini_close(), expected);
    EXPECT_EQ(read_bytes(file), expected);
}

TEST_F(IniStoreTest, RunnerFunctionsWithoutAStoreGiveDefaults) {
    // No store is put into the new context, so each function must cope without one: writes are
    // dropped, the text default is still converted (true gives "1"), and nothing counts as
    // existing.
    eng::ContextScope scope;
    eng::ini_open("savedata.ini");
    eng::ini_write_real("options", "character", 1);
    EXPECT_EQ(*eng::ini_read_string("options", "fullscreen", true).as_string(), "1");
    EXPECT_EQ(eng::ini_read_real("options", "character", 2), 2);
    EXPECT_FALSE(eng::ini_section_exists("options"));
    EXPECT_FALSE(eng::ini_key_exists("options", "character"));
    EXPECT_EQ(eng::ini_close(), "");
}

// What is at the file's place in the save folder, and what the store must make of it: read it or
// refuse it at once with a message, and never lose what is there.
TEST_F(IniStoreTest, EveryKindOfFileIsAnsweredAtOnceAndKept) {
    namespace fs = std::filesystem;
    const std::string old = crlf("[options]\ncharacter=\"2.000000\"\n");
    const std::string written = crlf("[options]\ncharacter=\"1.000000\"\n");
    const fs::path elsewhere = tmp / "elsewhere";
    // Each case sets up the file's place, names the expected report and value, and checks what
    // remains. Opening a pipe with no writer can block and /dev/zero has no end, so the store has
    // to look at the kind of file before reading it.
    const struct Case {
        const char* what;
        std::function<void()> make;
        const char* message; // part of the last report, nullptr for none
        // 5 is the default passed to the read and means nothing was taken from the file; 2 is the
        // value in the old save.
        double read;         // "character" as read
        std::function<void()> check;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "a pipe", 5,
         [&] { EXPECT_TRUE(fs::is_fifo(file)); }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }, "a folder", 5,
         [&] { EXPECT_TRUE(fs::is_directory(file / "inside")); }},
        {"a device", [&] { fs::create_symlink("/dev/zero", file); }, "a device", 5,
         [&] { EXPECT_TRUE(fs::is_symlink(file)); }},
        {"a link to a save elsewhere",
         [&] {
             write_bytes(elsewhere / "real.ini", old);
             fs::create_symlink("../elsewhere/real.ini", file);
         },
         nullptr, 2,
         [&] {
             // The link itself must survive and its target must get the new text. Renaming a new
             // file over the link would have replaced it with a plain file and left the real save
             // out of date.
             EXPECT_EQ(fs::read_symlink(file), "../elsewhere/real.ini");
             EXPECT_EQ(read_bytes(elsewhere / "real.ini"), written);
             EXPECT_EQ(entries(elsewhere), std::set<std::string>{"real.ini"});
         }},
        {"a link to a file not made yet", [&] { fs::create_symlink(elsewhere / "new.ini", file); },
         nullptr, 5,
         [&] {
             // A link whose target is missing counts as no file for the read, but the save goes
             // through it and makes the target.
             EXPECT_TRUE(fs::is_symlink(file));
             EXPECT_EQ(read_bytes(elsewhere / "new.ini"), written);
         }},
        {"a file made read-only",
         [&] {
             write_bytes(file, old);
             // The folder is still writable, so a rename could replace the file in spite of its
             // mode. The store has to respect the read-only mark itself, and reading must go on
             // working.
             fs::permissions(file, fs::perms(0444));
         },
         "read-only", 2,
         [&] {
             EXPECT_EQ(read_bytes(file), old);
             EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
         }},
        {"no save folder yet", [] {}, nullptr, 5, [&] { EXPECT_EQ(read_bytes(file), written); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases share the same two paths, so both are cleared before each one. Otherwise a
        // pipe or link from the last case would be in the way.
        fs::remove_all(dir);
        fs::remove_all(elsewhere);
        if (std::string(c.what) != "no save folder yet") fs::create_directories(dir);
        fs::create_directories(elsewhere);
        c.make();
        // A store that blocks is stopped by the alarm; the child's status tells.
        const int status = support::in_child(
            [&] {
                eng::log_set_quiet(true);
                eng::log_warn("-");
                IniStore store(dir);
                store.open("savedata.ini");
                if (store.read_real("options", "character", 5) != c.read) return 4;
                store.write_real("options", "character", 1);
                store.close();
                // A case without a message demands silence: the marker must still be the last
                // line, so any report at all fails it.
                const bool said =
                    c.message ? eng::log_last().find(c.message) != std::string::npos &&
                                    eng::log_last().find("savedata.ini") != std::string::npos
                              : eng::log_last() == "-";
                return said ? 0 : 2;
            },
            5);
        EXPECT_EQ(status, 0) << "2: the wrong report, 4: the wrong value read";
        c.check();
        for (const auto& name : entries(dir))
            EXPECT_EQ(name, "savedata.ini") << "nothing else is left in the save folder";
    }
}

TEST_F(IniStoreTest, StaleTemporaryFilesOfKilledRunsAreRemovedAtStart) {
    // The pid of a run that has ended, and of one still running (our parent).
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string ended = std::to_string(dead), running = std::to_string(::getppid());
    const std::string mine = std::to_string(::getpid()); // a dead run's pid, reused by us
    const std::string old = crlf("[options]\ncharacter=\"2.000000\"\n");
    write_bytes(file, old);
    // The first three are to go: two from the ended run and one with our own pid. The others must
    // stay: one belongs to a running process, one lacks the "-number" ending, one lacks the
    // leading dot, and the last is an unrelated hidden file.
    for (const std::string& name :
         {".savedata.ini.tmp" + ended + "-0", ".language.ini.tmp" + ended + "-12",
          ".savedata.ini.tmp" + mine + "-3", ".savedata.ini.tmp" + running + "-0",
          ".savedata.ini.tmp" + ended, "savedata.ini.tmp" + ended + "-0",
          std::string(".notes.txt")})
        write_bytes(dir / name, "part");
    // The clean-up happens in the constructor, before any file is opened, and covers leftovers of
    // every save name, here also language.ini.
    IniStore store(dir);
    EXPECT_NE(eng::log_last().find("removed 3"), std::string::npos) << eng::log_last();
    EXPECT_EQ(entries(dir),
              (std::set<std::string>{"savedata.ini", ".savedata.ini.tmp" + running + "-0",
                                     ".savedata.ini.tmp" + ended, "savedata.ini.tmp" + ended + "-0",
                                     ".notes.txt"}));
    EXPECT_EQ(read_bytes(file), old);
}

TEST_F(IniStoreTest, TextsThatAreNoNumbersReadAsZeroWithOneReport) {
    write_bytes(file, crlf("[options]\na=\"inf\"\nb=\"nan\"\nc=\"-inf\"\nd=\"abc\"\ne=\"\"\n"
                           "f=\" 2.5x\"\n"));
    IniStore store(dir);
    store.open("savedata.ini");
    // The four keys share one store, and each must give its own report the first time. The memory
    // of what was reported is therefore kept per key, not once for the whole file.
    for (const char* key : {"a", "b", "c", "d"}) {
        SCOPED_TRACE(key);
        eng::log_warn("-");
        EXPECT_EQ(store.read_real("options", key, 7), 0);
        EXPECT_NE(eng::log_last().find(std::string("\"") + key + "\" = "), std::string::npos)
            << eng::log_last();
        EXPECT_NE(eng::log_last().find("is not a number; read as 0"), std::string::npos)
            << eng::log_last();
        eng::log_warn("-");
        EXPECT_EQ(store.read_real("options", key, 7), 0);
        EXPECT_EQ(eng::log_last(), "-") << "reported once";
    }
    eng::log_warn("-");
    EXPECT_EQ(store.read_real("options", "e", 7), 0);
    // The leading space is skipped and reading stops at the x, so " 2.5x" gives 2.5.
    EXPECT_EQ(store.read_real("options", "f", 7), 2.5);
    EXPECT_EQ(eng::log_last(), "-") << "an empty text and a number with text after it are quiet";
    store.close();
}

TEST_F(IniStoreTest, NumbersTooLargeForADoubleReadAsTheDefaultWithOneReport) {
    write_bytes(file, crlf("[game one]\nrubies=\"1e309\"\nneg=\"-1e400\"\nbig=\"1e308\"\n"));
    IniStore store(dir);
    store.open("savedata.ini");
    eng::log_warn("-");
    // 1e309 is past the largest double, about 1.8e308. It is a proper number that does not fit, so
    // the answer is the default 7, unlike the texts that are no numbers and read as 0.
    EXPECT_EQ(store.read_real("game one", "rubies", 7), 7);
    EXPECT_NE(eng::log_last().find("\"rubies\""), std::string::npos) << eng::log_last();
    eng::log_warn("-");
    EXPECT_EQ(store.read_real("game one", "rubies", 7), 7);
    EXPECT_EQ(eng::log_last(), "-") << "reported once";
    EXPECT_EQ(store.read_real("game one", "neg", -2), -2);
    EXPECT_EQ(store.read_real("game one", "big", 0), 1e308) << "large but finite is a number";
    store.close();
}

} // namespace
