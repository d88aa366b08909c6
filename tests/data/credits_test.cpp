// The credits name every part made by others that the game ships or is built with: each package
// that tools/install-deps installs, and each package that data/origins.txt gives as the origin of
// a file of the data package, has its part in data/texts/credits.txt, with a licence.
#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "game/common/texts.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::filesystem::path source = GLIMSTAR_SOURCE_DIR;

std::string read(const std::filesystem::path& path) {
    const eng::FileRead file = eng::read_file(path, eng::file_kind::data);
    EXPECT_EQ(file.status, eng::FileRead::Status::ok) << path << ": cannot read";
    return file.bytes;
}

// The words of install-deps' `packages=( ... )` list.
std::set<std::string> installed_packages(std::string_view script) {
    std::set<std::string> out;
    const std::size_t open = script.find("packages=(");
    const std::size_t close = script.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return out;
    std::string word;
    for (char c : script.substr(open + 10, close - open - 10)) {
        if (c == ' ' || c == '\n' || c == '\t') {
            if (!word.empty()) out.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.insert(word);
    return out;
}

// A rule of origins.txt: a path pattern and the packages its files come from (none: own work).
struct Origin {
    std::string pattern;
    std::vector<std::string> packages;
};

std::vector<Origin> read_origins(std::string_view text, std::vector<std::string>& errors) {
    std::vector<Origin> out;
    eng::LineReader in(text, "origins.txt", errors);
    while (in.next()) {
        if (in.size() != 2) {
            in.fail("expected PATTERN own|PACKAGES");
            continue;
        }
        Origin o{.pattern = std::string(in[0]), .packages = {}};
        if (in[1] != "own")
            for (std::size_t s = 0; s <= in[1].size();) {
                const std::size_t comma = std::min(in[1].find(',', s), in[1].size());
                o.packages.emplace_back(in[1].substr(s, comma - s));
                s = comma + 1;
            }
        out.push_back(std::move(o));
    }
    return out;
}

// '*' any run of characters within a name, '**' any run of characters, folders and all.
bool matches(std::string_view pattern, std::string_view path) {
    if (pattern.empty()) return path.empty();
    if (pattern[0] == '*') {
        const bool across = pattern.starts_with("**");
        const std::string_view rest = pattern.substr(across ? 2 : 1);
        for (std::size_t i = 0; i <= path.size(); ++i) {
            if (matches(rest, path.substr(i))) return true;
            if (!across && i < path.size() && path[i] == '/') break;
        }
        return false;
    }
    return !path.empty() && pattern[0] == path[0] && matches(pattern.substr(1), path.substr(1));
}

const Origin* origin_of(const std::vector<Origin>& rules, std::string_view path) {
    for (const Origin& o : rules)
        if (matches(o.pattern, path)) return &o;
    return nullptr;
}

TEST(CreditsOrigins, PatternsMatchWithinANameOrAcrossFolders) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"fonts/*.png", "fonts/000_fnt_sans.png", true},
        {"fonts/*.png", "fonts/deeper/a.png", false},
        {"fonts/*.png", "fonts/a.fnt", false},
        {"music/**", "music/.m_main_menu.ogg.key", true},
        {"voice/**", "voice/fr/csa_intro.ogg", true},
        {"voice/**", "voices/a.ogg", false},
        {"texts/**", "texts/credits.txt", true},
        {"origins.txt", "origins.txt", true},
        {"origins.txt", "texts/origins.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
}

// Every file of the data package (the rendered music and voices among them) has an origin, and
// every package of the build's set-up or of a file's origin has a part in the credits.
TEST(CreditsOrigins, EveryThirdPartyPartHasItsCreditLine) {
    std::vector<std::string> errors;
    const std::vector<Origin> rules = read_origins(read(source / "data/origins.txt"), errors);
    std::map<std::string, std::string> needed; // package -> why
    for (const std::string& p : installed_packages(read(source / "tools/install-deps")))
        needed.emplace(p, "tools/install-deps installs it");
    ASSERT_GT(needed.size(), 10u) << "install-deps' package list was not found";
    const std::filesystem::path data = source / "data";
    int files = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(data)) {
        if (!f.is_regular_file()) continue;
        ++files;
        const std::string path = f.path().lexically_relative(data).generic_string();
        const Origin* o = origin_of(rules, path);
        if (!o) {
            ADD_FAILURE() << "data/" << path << " matches no rule of data/origins.txt";
            continue;
        }
        for (const std::string& p : o->packages)
            needed.emplace(p, "data/" + path + " comes from it");
    }
    EXPECT_GT(files, 500);
    const game::TextTables texts = game::read_texts((data / "texts").string(), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::set<std::string> credited;
    for (const game::CreditEntry& e : texts.credits)
        credited.insert(e.packages.begin(), e.packages.end());
    for (const auto& [package, why] : needed)
        EXPECT_TRUE(credited.count(package))
            << package << " has no part in data/texts/credits.txt (" << why << ")";
}

} // namespace
