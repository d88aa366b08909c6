/*
 * Checks the subtitle lines of one of seven languages against a fixed rule set and returns each
 * departure as a message that starts with the language's file name. check_language picks the rules
 * by language number, then walks the scene table, comparing cue frames and blanks and gathering
 * every cue, decoded to code points, into one list. A pass over that list tests each line by
 * itself and adds up totals; only afterwards are the totals, the lines named by cue and the
 * repeated lines judged. Captions are found by cutting a line at its brackets into parts, whose S
 * and C letters are compared with tables: English is the base, German overrides a few cues, Dutch
 * follows looser rules. French has its own cue timing and no captions.
 */
#include "tests/game/subtitles/language_rules.hpp"

#include "engine/gfx/text.hpp"
#include "game/common/scene_table.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace subcheck {

namespace {

using game::Cue;

// clang-format off
// The cues of the English lines that are not plain speech; every other cue of every language
// with parenthesised captions is speech alone.
const std::vector<std::pair<CueRef, std::string_view>> english_shapes = {
    {{"intro", 1}, "CS"}, {{"intro", 606}, "C"},
    {{"ending", 1}, "C"}, {{"ending", 402}, "C"}, {{"ending", 450}, "CS"}, {{"ending", 730}, "C"},
    {{"ending", 1650}, "2"}, {{"ending", 1920}, ""},
    {{"presklin_1", 270}, "C"}, {{"presklin_2", 189}, "C"}, {{"presklin_2", 378}, "SC"},
    {{"dashvel_3", 269}, "SC"}, {{"dashvel_3", 462}, "SC"}, {{"dashvel_4", 336}, "SC"},
    {{"dashvel_5", 360}, "C"}, {{"fortress_dolvane_1", 312}, "C"},
    {{"caldry_lhouse_1", 182}, "CS"}, {{"caldry_lhouse_2", 182}, "CS"},
    {{"caldry_lhouse_3", 1}, "SC"}, {{"caldry_lhouse_3", 390}, "CS"},
    {{"wexmoor_caves_1", 584}, "SC"}, {{"wexmoor_caves_2", 514}, "SC"},
    {{"qbazaar_1", 195}, "CSC"}, {{"qbazaar_1", 372}, "CS"}, {{"qbazaar_1", 660}, "CSC"},
    {{"qbazaar_1", 798}, "C"}, {{"qbazaar_1", 883}, "SC"},
    {{"qbazaar_2", 1}, "CS"}, {{"qbazaar_2", 268}, "CSC"}, {{"qbazaar_3", 1}, "CC"},
    {{"brassgar_1", 208}, "SC"}, {{"brassgar_1", 576}, "SC"}, {{"brassgar_2", 1}, "SC"},
    {{"brassgar_3", 1}, "C"}, {{"wscar_1", 1}, "SC"}, {{"wscar_2", 1}, "SC"},
    {{"wscar_4", 330}, "SC"}, {{"wscar_4", 552}, "SC"},
    {{"quolmar_1", 280}, "SCS"}, {{"quolmar_1", 573}, "SC"},
    {{"quolmar_2", 1}, "CS"}, {{"quolmar_2", 442}, "CS"}, {{"quolmar_4", 1}, "CSC"},
    {{"ostrel_1", 702}, "CC"}, {{"ostrel_2", 1}, "CS"}, {{"ostrel_2", 120}, "CSC"},
    {{"ostrel_3", 1}, "SC"}, {{"ostrel_4", 1}, "SC"}, {{"morvak_3", 254}, "CCC"},
};
// German drops the captions of three of these cues and the closing one of a fourth.
const std::vector<std::pair<CueRef, std::string_view>> german_shapes = {
    {{"quolmar_1", 280}, "S"}, {{"quolmar_2", 442}, "S"}, {{"brassgar_1", 208}, "S"},
    {{"qbazaar_1", 660}, "CS"}, {{"ending", 1650}, "S"},
};
// Dutch: one caption alone at these cues, and of the cues that join speech and captions, six
// open with one, twelve end with one and two do both.
const std::vector<CueRef> dutch_caption_only = {
    {"ending", 1}, {"ending", 402}, {"ending", 730}, {"intro", 606}, {"presklin_1", 270},
    {"presklin_2", 189}, {"dashvel_5", 360}, {"fortress_dolvane_1", 312}, {"qbazaar_1", 798},
    {"qbazaar_3", 1}, {"brassgar_3", 1}, {"morvak_3", 254},
};
// clang-format on

struct LongLine {
    CueRef cue;
    // Counted in code points, while bytes is the UTF-8 length, so the two together fix how many
    // characters take more than one byte. The Russian line of 78 characters and 141 bytes holds 63
    // two-byte letters; the Italian one of 83 and 83 holds no accented letter.
    int chars = 0;
    int bytes = 0; // 0: not fixed
};
// Limits overlap: a line of 85 characters counts towards both the 80 and the 70 entry, so the
// count for a lower limit includes that of a higher one.
struct Over {
    int chars = 0; // lines longer than this
    int count = 0;
};
// Characters that only some cues hold.
struct Restricted {
    // Each listed cue needs at least one of these characters, not all of them, and no other cue
    // may hold any.
    std::u32string chars;
    std::vector<CueRef> cues;
    bool once = false; // exactly one of them in each of those cues
};
// A cue whose longest unbroken run may exceed the language's max_run, and the exact length it then
// has to have.
struct Run {
    CueRef cue;
    int chars = 0;
};
// Chooses how parts are judged. With none, brackets are barred altogether; english takes the shape
// from english_shapes; german looks in german_shapes first and falls back to the English one;
// dutch fixes only the caption-only cues and checks totals for the mixed shapes.
enum class Captions { none, english, german, dutch };

// The rules for one language. Most fields switch their check off when left at the default, but
// max_chars has no such value: left at 0 it would fault every line that is not blank, so each
// language has to set it.
struct Language {
    std::u32string allowed;  // every character a line may hold
    std::u32string required; // those the lines use
    // Both stay 0 for a language without captions; a nonzero open is what sends its lines through
    // parts_of.
    char32_t open = 0, close = 0;
    Captions captions = Captions::none;
    int min_chars = 1, max_chars = 0;
    std::vector<LongLine> long_lines;
    std::vector<Over> over;
    // A positive value counts the two spaces as well, so 24 means 22 characters followed by the
    // pair.
    int trailing_pair_chars = -1; // presklin_3 frame 1 ends in two spaces (-1: no line does; 0:
                                  // length not fixed)
    bool dashed_speakers = true;  // the two-speaker cue opens each turn with "- "
    std::vector<std::pair<CueRef, CueRef>> repeats;
    std::vector<Restricted> restricted;
    std::vector<std::pair<CueRef, CueRef>> grows; // the second repeats the first and adds to it
    std::vector<std::pair<CueRef, std::u32string>> exact;
    bool differs_from_english = false;
    // Characters that need a space before them, and characters that must not have one.
    std::u32string space_before, no_space_before;
    std::vector<CueRef> in_capitals;         // every letter a capital
    std::vector<CueRef> stray_close;         // ends with a closing bracket that closes nothing
    std::vector<Run> runs;                   // the longest runs without a space
    int max_run = 0;                         // every other line's (0: any)
    bool speech_before_caption_ends = false; // with "!" or "."
    int caption_min = 0, caption_max = 0;    // characters inside the brackets (0: any)
    int capital_captions = -1;               // captions that begin with a capital (-1: any)
};

// Both ends are included, and characters in skip are left out: range(U'a', U'z', U"w") gives 25
// letters.
std::u32string range(char32_t from, char32_t to, std::u32string_view skip = U"") {
    std::u32string out;
    for (char32_t c = from; c <= to; ++c)
        if (skip.find(c) == std::u32string_view::npos) out += c;
    return out;
}

const std::u32string latin = range(U'A', U'Z') + range(U'a', U'z');

// clang-format off
const std::vector<std::pair<CueRef, CueRef>> shared_repeats = {
    {{"wscar_1", 1}, {"wscar_2", 1}},
    {{"qfish_falls_1", 1}, {"qfish_falls_2", 1}},
    {{"qfish_falls_1", 139}, {"qfish_falls_2", 130}},
    {{"qfish_falls_3", 1}, {"qfish_falls_4", 1}},
    {{"caldry_lhouse_1", 1}, {"caldry_lhouse_2", 1}},
    {{"caldry_lhouse_1", 182}, {"caldry_lhouse_2", 182}},
};
// clang-format on

std::vector<std::pair<CueRef, CueRef>> with(std::vector<std::pair<CueRef, CueRef>> a,
                                            std::vector<std::pair<CueRef, CueRef>> more) {
    // Both lists are taken by value, so extending a leaves the caller's list, such as
    // shared_repeats, as it was.
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// The table is built on the first call and kept. Its builder reads latin and shared_repeats, which
// are set up during static initialisation, so the first call must not come from another file's
// static initialiser.
const std::vector<Language>& languages() {
    static const std::vector<Language> all = [] {
        // The position in this vector is the language number that check_language takes, so the
        // order is fixed; English must stay at 0, since the Spanish comparison fetches its cues by
        // that number. The size is set up front, which keeps the references to elements below
        // valid.
        std::vector<Language> l(7);
        // Pairs of cues that hold the same text in several languages; each language adds only
        // those that are true of it.
        const std::pair<CueRef, CueRef> birds = {{"ending", 402}, {"ending", 730}};
        const std::pair<CueRef, CueRef> cheer = {{"ending", 1274}, {"qbazaar_3", 370}};
        const std::pair<CueRef, CueRef> off = {{"emberwick_2", 438}, {"caldry_lhouse_4", 500}};

        Language& en = l[0];
        en.allowed = U" !'(),-.:;?" + latin;
        en.required = en.allowed;
        en.open = U'(', en.close = U')', en.captions = Captions::english;
        en.min_chars = 4, en.max_chars = 75;
        en.long_lines = {{{"wscar_1", 144}, 75}, {{"presklin_3", 149}, 73}};
        // Agrees with long_lines above: the lines of 75 and 73 characters are the only two past
        // 70. A change to one table may need a change to the other.
        en.over = {{70, 2}};
        en.trailing_pair_chars = 24;
        en.repeats = with(shared_repeats, {birds, cheer, off});
        en.exact = {{{"dashvel_1", 1}, U"Lamp Oil."}};
        // A chain: the line at frame 60 starts with that of frame 1, and the line at 120 with that
        // of 60. As exact fixes the first as "Lamp Oil.", all three open with those words.
        en.grows = {{{"dashvel_1", 1}, {"dashvel_1", 60}}, {{"dashvel_1", 60}, {"dashvel_1", 120}}};
        en.speech_before_caption_ends = true;

        Language& es = l[1];
        es.allowed = U" .,!?()':;-" + latin + U"¡¿ÁÑÚáéíñóú";
        es.required = U"¡¿ÁÑÚáéíñóú:;-";
        es.open = U'(', es.close = U')', es.captions = Captions::english;
        es.min_chars = 5, es.max_chars = 79;
        es.long_lines = {
            {{"wscar_1", 144}, 79, 83}, {{"presklin_3", 149}, 77}, {{"qbazaar_2", 1}, 76}};
        es.over = {{70, 6}};
        es.trailing_pair_chars = 0;
        // Spanish words apart two pairs that English repeats.
        es.repeats = {birds,
                      off,
                      {{"wscar_1", 1}, {"wscar_2", 1}},
                      {{"qfish_falls_1", 139}, {"qfish_falls_2", 130}},
                      {{"qfish_falls_3", 1}, {"qfish_falls_4", 1}},
                      {{"caldry_lhouse_1", 1}, {"caldry_lhouse_2", 1}},
                      {{"caldry_lhouse_1", 182}, {"caldry_lhouse_2", 182}}};
        es.restricted = {{U"ÁÑÚ", {{"morvak_2", 1}, {"morvak_2", 280}, {"dashvel_4", 149}}, false}};
        es.differs_from_english = true;
        es.stray_close = {{"dashvel_2", 180}};

        Language& fr = l[2];
        fr.allowed =
            U" !',-.:;?" + range(U'A', U'V') + U"Z" + range(U'a', U'z', U"w") + U"àâçèéêîôùû";
        fr.required = fr.allowed;
        fr.min_chars = 6, fr.max_chars = 84;
        fr.long_lines = {
            {{"presklin_3", 131}, 84}, {{"wscar_1", 115}, 84, 86}, {{"qfish_falls_4", 1}, 84}};
        fr.over = {{80, 5}, {70, 11}};
        fr.repeats = {{{"qfish_falls_1", 1}, {"qfish_falls_2", 1}},
                      {{"qfish_falls_1", 150}, {"qfish_falls_2", 156}},
                      {{"caldry_lhouse_1", 1}, {"caldry_lhouse_2", 1}},
                      {{"caldry_lhouse_1", 187}, {"caldry_lhouse_2", 186}},
                      {{"wscar_1", 1}, {"wscar_2", 1}}};
        fr.grows = {{{"dashvel_1", 1}, {"dashvel_1", 88}}, {{"dashvel_1", 88}, {"dashvel_1", 135}}};
        fr.space_before = U"!?:", fr.no_space_before = U";";
        fr.in_capitals = {{"brassgar_1", 593}, {"qbazaar_1", 219}, {"qbazaar_1", 855}};

        Language& ger = l[3];
        ger.allowed = U" .,!?'-()01äöüß" + latin;
        ger.required = U"äöüß01";
        ger.open = U'(', ger.close = U')', ger.captions = Captions::german;
        ger.min_chars = 4, ger.max_chars = 96;
        ger.long_lines = {{{"ostrel_3", 1}, 96, 96},  {{"qbazaar_5", 1}, 89},
                          {{"presklin_3", 149}, 89},  {{"lonmere", 208}, 86},
                          {{"wscar_1", 144}, 86, 88}, {{"emberwick_1", 260}, 82},
                          {{"morvak_2", 1}, 82},      {{"caldry_lhouse_3", 390}, 81}};
        // The eight lines past 80 are precisely the eight in long_lines, whose shortest has 81
        // characters; the 22 past 70 include them.
        ger.over = {{80, 8}, {70, 22}};
        ger.dashed_speakers = false;
        ger.repeats = shared_repeats;
        // Both digits are also in required, and no other cue may hold either, so this one line has
        // to contain a 0 and a 1.
        ger.restricted = {{U"01", {{"qbazaar_2", 1}}, false}};
        ger.runs = {{{"qbazaar_3", 1}, 17}, {{"brassgar_2", 1}, 16}, {{"dashvel_3", 269}, 16}};
        ger.max_run = 15;

        Language& nl = l[4];
        nl.allowed = U" !?.,:'-[]ö" + range(U'A', U'Z', U"QUXY") + range(U'a', U'z');
        nl.required = U"ö[]:";
        nl.open = U'[', nl.close = U']', nl.captions = Captions::dutch;
        nl.min_chars = 3, nl.max_chars = 73;
        nl.long_lines = {{{"presklin_3", 149}, 73}, {{"ostrel_3", 1}, 71}};
        nl.over = {{70, 2}};
        nl.trailing_pair_chars = 0;
        nl.repeats = with(shared_repeats, {cheer});
        // The colon is in required too, so it must occur, and it can do so only at the intro cue
        // below.
        nl.restricted = {{U"ö", {{"dashvel_1", 1}, {"dashvel_1", 60}, {"dashvel_1", 120}}, true},
                         {U":", {{"intro", 1248}}, false}};

        Language& it = l[5];
        it.allowed = U" !'(),-.:;?àèéìòóù" + latin;
        it.required = U"àèéìòóù";
        it.open = U'(', it.close = U')', it.captions = Captions::english;
        it.min_chars = 4, it.max_chars = 83;
        // The first four entries are the four lines past 70 counted in over; the last one pins a
        // line at the minimum length instead.
        it.long_lines = {{{"wscar_1", 144}, 83, 83},
                         {{"brassgar_1", 208}, 78},
                         {{"emberwick_1", 260}, 72},
                         {{"wscar_3", 98}, 71},
                         {{"wscar_4", 780}, 4}};
        it.over = {{70, 4}};
        it.trailing_pair_chars = 24;
        it.repeats = {birds,
                      cheer,
                      {{"qfish_falls_3", 1}, {"qfish_falls_4", 1}},
                      {{"caldry_lhouse_1", 1}, {"caldry_lhouse_2", 1}}};

        Language& ru = l[6];
        ru.allowed =
            U" !'(),-.;?" + std::u32string(U"АБВГДЕЖЗИЙКЛМНОПРСТУХЦЧШЫЭЯ") + range(U'а', U'я');
        ru.required = ru.allowed;
        ru.open = U'(', ru.close = U')', ru.captions = Captions::english;
        ru.min_chars = 4, ru.max_chars = 78;
        ru.long_lines = {{{"ostrel_3", 1}, 78, 141}};
        ru.over = {{70, 2}};
        ru.trailing_pair_chars = 16;
        ru.repeats = with(shared_repeats, {off});
        ru.caption_min = 3, ru.caption_max = 27;
        ru.capital_captions = 1;
        return l;
    }();
    return all;
}

// Covers ASCII, the Latin-1 letters and the basic Cyrillic block. 0xD7 is cut out because the
// multiplication sign sits among the Latin-1 capitals.
bool is_upper(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
           (c >= 0x410 && c <= 0x42F);
}
// The counterpart of is_upper, with the division sign 0xF7 cut out. It starts at 0xDF so that the
// German sharp s counts as small. Digits, spaces and punctuation are neither upper nor lower.
bool is_lower(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x430 && c <= 0x44F);
}

std::string cue_name(CueRef c) {
    return std::string(c.key) + " " + std::to_string(c.frame);
}

struct Part {
    bool caption = false;
    std::u32string text; // without brackets, or the speech without its spaces
};

// A line cut into speech and captions; a fault in its captions goes to fault.
std::vector<Part> parts_of(std::u32string_view s, char32_t open, char32_t close,
                           std::string* fault) {
    // Only the first fault is kept, so one malformed line gives one message, and a caller must
    // pass an empty string to see it. A null fault means the caller wants the parts alone.
    auto fail = [&](const char* what) {
        if (fault && fault->empty()) *fault = what;
    };
    std::vector<Part> parts;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == open) {
            // The search stops at the first closing bracket, so for "(a (b) c)" the inner text is
            // "a (b", and the opening bracket left in it reveals the nesting.
            const std::size_t j = s.find(close, i + 1);
            if (j == std::u32string_view::npos) {
                fail("a caption is not closed");
                parts.push_back({true, std::u32string(s.substr(i + 1))});
                break;
            }
            const std::u32string_view inner = s.substr(i + 1, j - i - 1);
            if (inner.find(open) != std::u32string_view::npos) fail("captions nest");
            if (inner.empty() || inner.front() == U' ' || inner.back() == U' ')
                fail("a space just inside a caption's brackets");
            parts.push_back({true, std::u32string(inner)});
            i = j + 1;
            // Exactly one space must follow a caption unless the line ends there. Stepping over it
            // puts i on the next part: in "(Door opens) Hello." the caption ends at index 11, i
            // moves from 12 to 13, and the rest becomes speech, giving CS. In "(a) (b)" i lands on
            // the second bracket, so no empty speech part comes between them and the shape is CC.
            if (i < s.size()) {
                if (s[i] != U' ' || (i + 1 < s.size() && s[i + 1] == U' '))
                    fail("a caption set off by other than one space");
                ++i;
            }
        } else {
            // Speech runs to the next opening bracket or to the end of the line. Before a caption
            // it still carries its separating space here, which is why the test below looks at its
            // last two characters.
            std::size_t j = s.find(open, i);
            std::u32string_view speech = s.substr(i, j == std::u32string_view::npos ? j : j - i);
            if (j != std::u32string_view::npos) {
                if (speech.empty() || speech.back() != U' ' ||
                    (speech.size() > 1 && speech[speech.size() - 2] == U' '))
                    fail("a caption set off by other than one space");
            } else {
                j = s.size();
            }
            // A close of 0 stands for no bracket and is skipped, so with open and close both 0 a
            // whole line comes back as one speech part.
            if (close && speech.find(close) != std::u32string_view::npos)
                fail("a closing bracket without its opening one");
            // Trimmed only after the spacing test, so that the last character of the text is the
            // one later checks on sentence endings need.
            while (!speech.empty() && speech.back() == U' ')
                speech.remove_suffix(1);
            parts.push_back({false, std::u32string(speech)});
            i = j;
        }
    }
    return parts;
}

std::string shape_of(const std::vector<Part>& parts) {
    std::string out;
    for (const Part& p : parts)
        out += p.caption ? 'C' : 'S';
    return out;
}

// Returns the first match, or null when the cue is not in the table. The pointer leads into v, so
// v has to outlive its use.
template <class T> const T* find_cue(const std::vector<std::pair<CueRef, T>>& v, CueRef c) {
    for (const auto& [cue, value] : v)
        if (cue.key == c.key && cue.frame == c.frame) return &value;
    return nullptr;
}

bool same(CueRef a, CueRef b) {
    return a.key == b.key && a.frame == b.frame;
}

bool listed(const std::vector<CueRef>& v, CueRef c) {
    return std::any_of(v.begin(), v.end(), [&](CueRef x) { return same(x, c); });
}

// Only a space ends a run, so hyphens and punctuation lengthen it: "well-known fact" gives 10.
int longest_run(std::u32string_view s) {
    int best = 0, run = 0;
    for (char32_t c : s) {
        run = c == U' ' ? 0 : run + 1;
        best = std::max(best, run);
    }
    return best;
}

// One cue in both encodings: utf8 for byte lengths and for comparing whole lines, text for
// everything counted or examined by character.
struct Line {
    CueRef cue;
    std::string utf8;
    std::u32string text;
};

} // namespace

// Gives, for each scene key, the French cue frames in order and those among them that must be
// blank. Some blanks fall where English has a caption alone, such as intro 606. A scene that is
// missing here is expected to have no French cues at all, so a new scene needs a row.
const std::vector<FrenchTiming>& french_timing() {
    // clang-format off
    static const std::vector<FrenchTiming> table = {
        {"intro", {1, 221, 472, 606, 808, 1084, 1248, 1482, 1642, 1831, 1992, 2115, 2308, 2505, 2871, 3000}, {606}},
        {"ending", {1, 60, 184, 320, 402, 410, 517, 730, 763, 1020, 1244, 1339, 1667, 1800, 1920}, {1, 402, 730, 1920}},
        {"presklin_1", {1, 270}, {270}},
        {"presklin_2", {1, 189, 230, 375}, {189}},
        {"presklin_3", {1, 131}, {}},
        {"presklin_4", {1, 65, 232, 399, 521}, {}},
        {"dashvel_1", {1, 88, 135, 198, 342}, {}},
        {"dashvel_2", {1, 147}, {}},
        {"dashvel_3", {1, 221, 321}, {}},
        {"dashvel_4", {1, 160, 285}, {}},
        {"dashvel_5", {1, 360}, {360}},
        {"ashmere_1", {1, 120, 300, 460, 600}, {}},
        {"fortress_dolvane_1", {1, 108, 312}, {312}},
        {"emberwick_1", {1, 260}, {}},
        {"emberwick_2", {1, 170, 260, 393}, {}},
        {"emberwick_3", {1, 175}, {}},
        {"caldry_lhouse_1", {1, 187, 292}, {}},
        {"caldry_lhouse_2", {1, 186}, {}},
        {"caldry_lhouse_3", {1, 147, 470}, {}},
        {"caldry_lhouse_4", {1, 292, 489}, {}},
        {"caldry_lhouse_5", {1, 156}, {}},
        {"qfish_falls_1", {1, 150, 268}, {}},
        {"qfish_falls_2", {1, 156, 265, 405}, {}},
        {"qfish_falls_3", {1, 283}, {}},
        {"qfish_falls_4", {1}, {}},
        {"qfish_falls_5", {1, 179, 346, 498, 675}, {}},
        {"wexmoor_caves_1", {1, 225, 411, 571, 720}, {720}},
        {"wexmoor_caves_2", {1, 178, 354, 527}, {}},
        {"qbazaar_1", {1, 219, 385, 646, 780, 855}, {780}},
        {"qbazaar_2", {1, 170, 420}, {420}},
        {"qbazaar_3", {1, 257, 360}, {1}},
        {"qbazaar_4", {1, 288, 427}, {}},
        {"qbazaar_5", {1}, {}},
        {"brassgar_1", {1, 228, 593}, {}},
        {"brassgar_2", {1}, {}},
        {"brassgar_3", {1}, {}},
        {"wscar_1", {1, 115, 351}, {}},
        {"wscar_2", {1}, {}},
        {"wscar_3", {1, 96}, {}},
        {"wscar_4", {1, 267, 330, 594, 778}, {}},
        {"quolmar_1", {1, 280, 532, 624}, {}},
        {"quolmar_2", {1, 140, 255, 408}, {}},
        {"quolmar_3", {1}, {}},
        {"quolmar_4", {1, 77, 240}, {1, 240}},
        {"ostrel_1", {1, 286, 540, 702}, {702}},
        {"ostrel_2", {1, 127}, {}},
        {"ostrel_3", {1, 420}, {420}},
        {"ostrel_4", {1}, {}},
        {"lonmere", {1, 200, 478}, {}},
        {"morvak_1", {1}, {}},
        {"morvak_2", {1, 280}, {}},
        {"morvak_3", {1, 254}, {254}},
    };
    // clang-format on
    return table;
}

// Gives the order of parts as letters, "CS" for a caption followed by speech and "" for an empty
// line. It knows nothing of cues, so it never returns the "2" that check_language uses for the
// line of two speakers.
std::string line_shape(std::u32string_view line, char32_t open, char32_t close,
                       std::string* fault) {
    if (line.empty()) return "";
    return shape_of(parts_of(line, open, close, fault));
}

Faults check_language(const game::SubtitleLines& lines, int lang) {
    Faults faults;
    // An unknown language number gives an empty list, just as a language without faults does, so a
    // caller looping over languages has to get the range right itself.
    if (lang < 0 || lang >= static_cast<int>(languages().size())) return faults;
    const Language& rule = languages()[static_cast<std::size_t>(lang)];
    const std::string file = game::subtitle_file_name(lang);
    auto fault = [&](CueRef c, const std::string& what) {
        faults.push_back(file + ": " + cue_name(c) + ": " + what);
    };

    // The cue frames and blank cues of every scene.
    std::vector<Line> all;
    std::map<std::pair<std::string_view, int>, const Line*> by_cue;
    // The row number doubles as the scene index that lines.cues takes, so the two must stay in the
    // same order.
    const auto table = game::scenes();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const game::Scene& scene = table[row];
        std::vector<int> frames, blanks;
        // French frames and blanks come from its own table; the other languages share the scene's
        // frames and have a single blank cue, at ending 1920.
        if (lang == game::french) {
            for (const FrenchTiming& t : french_timing())
                if (t.key == scene.key) frames = t.frames, blanks = t.blanks;
        } else {
            frames.assign(scene.cues().begin(), scene.cues().end());
            if (scene.key == "ending") blanks = {1920};
        }
        const std::vector<Cue>& cues = lines.cues(lang, static_cast<int>(row));
        std::vector<int> have;
        have.reserve(cues.size());
        for (const Cue& c : cues)
            have.push_back(c.frame);
        // Compares order and number as well as values, so a missing, extra, doubled or misplaced
        // cue shows up here. It is reported once for the scene, and the cues that do exist are
        // still checked below.
        if (have != frames) {
            auto text = [](const std::vector<int>& v) {
                std::string out;
                for (int f : v)
                    out += (out.empty() ? "" : ", ") + std::to_string(f);
                return out;
            };
            faults.push_back(file + ": " + std::string(scene.key) + ": cue frames " + text(have) +
                             ", not " + text(frames));
        }
        for (const Cue& c : cues) {
            const CueRef ref{scene.key, c.frame};
            const bool blank = std::find(blanks.begin(), blanks.end(), c.frame) != blanks.end();
            // Faults both ways round: text where the cue should be blank, and nothing where a line
            // belongs.
            if (c.line.empty() != blank)
                fault(ref, blank ? "should be a blank cue" : "a blank cue where a line belongs");
            all.push_back({ref, c.line, eng::utf8_decode(c.line)});
        }
    }
    // Filled only now that all is complete, because the map holds pointers into it and a later
    // push_back could move the elements. If a frame occurs twice in a scene, the last one is
    // found.
    for (const Line& l : all)
        by_cue[{l.cue.key, l.cue.frame}] = &l;
    // Null when the cue does not exist. The checks on named lines then pass over it, as the
    // missing frame was already reported with its scene.
    auto line_at = [&](CueRef c) -> const Line* {
        auto it = by_cue.find({c.key, c.frame});
        return it == by_cue.end() ? nullptr : it->second;
    };

    // Characters, spaces, lengths.
    std::set<char32_t> used;
    std::map<int, int> over_counts;
    int capital_captions = 0;
    std::map<std::string, int> shape_counts;
    for (const Line& l : all) {
        const std::u32string& s = l.text;
        // Blank cues have been judged already. Skipping them also means that front() and back()
        // below always have a character to read.
        if (s.empty()) continue;
        const CueRef c = l.cue;
        for (char32_t ch : s) {
            used.insert(ch);
            if (rule.allowed.find(ch) == std::u32string::npos)
                fault(c, "'" + eng::utf8_encode(std::u32string(1, ch)) +
                             "' is not a character of this language's lines");
        }
        const bool pair_cue = c.key == "presklin_3" && c.frame == 1;
        // The line without its permitted pair of trailing spaces. If the pair is wrong, body stays
        // whole and the general space checks may report the line again.
        std::u32string_view body = s;
        if (pair_cue && rule.trailing_pair_chars >= 0) {
            // The length is tested first so that the indexing after it stays in range. Requiring a
            // character other than a space before the pair rules out three spaces and leaves body
            // with at least one character.
            if (s.size() < 3 || s.substr(s.size() - 2) != U"  " || s[s.size() - 3] == U' ')
                fault(c, "should end in two spaces");
            else
                body.remove_suffix(2);
            if (rule.trailing_pair_chars > 0 &&
                static_cast<int>(s.size()) != rule.trailing_pair_chars)
                fault(c, std::to_string(s.size()) + " characters, not " +
                             std::to_string(rule.trailing_pair_chars));
        }
        if (body.front() == U' ' || body.back() == U' ') fault(c, "a space at an end of the line");
        if (body.find(U"  ") != std::u32string_view::npos) fault(c, "two spaces in a row");

        // Taken from the whole line, so the trailing pair counts towards its length here and in
        // the totals of long lines.
        const int chars = static_cast<int>(s.size());
        if (chars < rule.min_chars || chars > rule.max_chars)
            fault(c, std::to_string(chars) + " characters, outside " +
                         std::to_string(rule.min_chars) + " to " + std::to_string(rule.max_chars));
        for (const Over& o : rule.over)
            if (chars > o.chars) ++over_counts[o.chars];

        for (std::size_t i = 0; i < s.size(); ++i) {
            // The mark has to stand at index 2 or later, after a character and a space: in "Quoi
            // ?" it is at 5 with the space at 4. Two marks in a row, as in "?!", fail at the
            // second.
            if (rule.space_before.find(s[i]) != std::u32string::npos && (i < 2 || s[i - 1] != U' '))
                fault(c, "no space before '" + eng::utf8_encode(std::u32string(1, s[i])) + "'");
            if (rule.no_space_before.find(s[i]) != std::u32string::npos && i > 0 &&
                s[i - 1] == U' ')
                fault(c, "a space before '" + eng::utf8_encode(std::u32string(1, s[i])) + "'");
        }

        // Captions and speakers.
        std::u32string_view for_shape = body;
        // The bracket is taken off before the line is cut, since parts_of would report it as
        // unmatched. It must really close nothing: if it did belong to a caption, removing it
        // would leave that caption open and parts_of would say so.
        if (listed(rule.stray_close, c)) {
            if (for_shape.back() != rule.close)
                fault(c, "should end with a bracket that closes nothing");
            else
                for_shape.remove_suffix(1);
        }
        // The French timing puts this cue at 1667 instead of 1650.
        const bool speakers_cue =
            c.key == "ending" && c.frame == (lang == game::french ? 1667 : 1650);
        if (speakers_cue && rule.dashed_speakers) {
            // Exactly one " - " may follow the opening "- ", so two turns pass and three do not.
            // In "- Hello. - Hi." it is found at index 8, and the search from 9 finds no other.
            const std::size_t second = s.find(U" - ", 2);
            if (s.substr(0, 2) != U"- " || second == std::u32string::npos ||
                s.find(U" - ", second + 1) != std::u32string::npos)
                fault(c, "the two speakers' turns should each open with \"- \"");
        } else if (s.front() == U'-') {
            fault(c, "only the line of two speakers opens with a dash");
        }
        std::string caption_fault;
        // Without brackets the whole line counts as one speech part, and a separate test then
        // rejects any bracket in it.
        const std::vector<Part> parts =
            rule.open ? parts_of(for_shape, rule.open, rule.close, &caption_fault)
                      : std::vector<Part>{{false, std::u32string(for_shape)}};
        if (!rule.open && (s.find_first_of(U"()[]") != std::u32string::npos))
            fault(c, "a bracket in a language without captions");
        if (!caption_fault.empty()) fault(c, caption_fault);
        std::string shape = shape_of(parts);
        // Matches the "2" that english_shapes has for this cue. German writes it without dashes,
        // so its shape stays "S", as german_shapes expects.
        if (speakers_cue && rule.dashed_speakers && shape == "S") shape = "2";
        ++shape_counts[shape];
        std::string want;
        switch (rule.captions) {
        case Captions::none:
            break;
        case Captions::english:
        case Captions::german: {
            const std::string_view* w = nullptr;
            // The override has to be looked up first, since some of its cues are in the English
            // table with another shape. A cue in neither is plain speech.
            if (rule.captions == Captions::german) w = find_cue(german_shapes, c);
            if (!w) w = find_cue(english_shapes, c);
            want = w ? std::string(*w) : "S";
            break;
        }
        case Captions::dutch:
            if (listed(dutch_caption_only, c)) want = "C";
            break;
        }
        // An empty want means that nothing is fixed for this cue, as for most Dutch lines and all
        // French ones.
        if (!want.empty() && shape != want)
            fault(c, "the parts " + shape + ", not " + want + " (S speech, C a caption)");
        // Mixed shapes are free at any single Dutch cue and are checked by their totals at the
        // end, but a lone caption is allowed only where listed.
        if (rule.captions == Captions::dutch && !listed(dutch_caption_only, c) && shape == "C")
            fault(c, "a caption alone where speech belongs");
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const Part& p = parts[k];
            if (!p.caption) {
                if (rule.speech_before_caption_ends && k + 1 < parts.size() &&
                    parts[k + 1].caption && !p.text.empty() && p.text.back() != U'!' &&
                    p.text.back() != U'.')
                    fault(c, "speech before a caption ends in '!' or '.'");
                continue;
            }
            const int n = static_cast<int>(p.text.size());
            // The length leaves out the brackets, unlike the Dutch limits below, which add 2 for
            // them.
            if (rule.caption_max && (n < rule.caption_min || n > rule.caption_max))
                fault(c, "a caption of " + std::to_string(n) + " characters");
            if (!p.text.empty() && is_upper(p.text.front())) ++capital_captions;
            if (rule.captions == Captions::dutch) {
                // Starts at 1 because n words have n - 1 spaces between them. "Deur gaat open"
                // counts as three words and, at 14 characters, as 16 with its brackets.
                int words = 1;
                for (char32_t ch : p.text) {
                    if (ch == U' ')
                        ++words;
                    else if (!is_upper(ch) && !is_lower(ch))
                        fault(c, "a caption holds only letters and spaces");
                }
                if (words > 6 || n + 2 < 7 || n + 2 > 34)
                    fault(c, "a caption of 1 to 6 words, 7 to 34 characters with its brackets");
            }
        }

        if (rule.max_run) {
            const int run = longest_run(s);
            int want_run = rule.max_run;
            for (const Run& r : rule.runs)
                if (same(r.cue, c)) want_run = r.chars;
            // Runs up to max_run pass at any cue; a longer one passes only at a named cue with
            // exactly its length. In German, 16 is accepted at brassgar_2 1 but not at qbazaar_3
            // 1, which is down for 17.
            if (run > rule.max_run && run != want_run)
                fault(c, "a run of " + std::to_string(run) + " characters without a space");
        }
        for (const Restricted& r : rule.restricted) {
            const auto n = std::count_if(s.begin(), s.end(), [&](char32_t ch) {
                return r.chars.find(ch) != std::u32string::npos;
            });
            // At a listed cue the fault is having none, or with once set anything but one; at any
            // other cue it is having even one.
            if (listed(r.cues, c) ? (n == 0 || (r.once && n != 1)) : n != 0)
                fault(c, "the characters '" + eng::utf8_encode(r.chars) +
                             "' stand at their own cues only" + (r.once ? ", once each" : ""));
        }
        // A line with no letters at all also counts as capitals here. The test works both ways, so
        // a French line outside the list must hold at least one small letter.
        const bool caps = std::none_of(s.begin(), s.end(), is_lower);
        if (!rule.in_capitals.empty() && caps != listed(rule.in_capitals, c))
            fault(c, caps ? "a line in capitals throughout" : "should be in capitals throughout");
    }
    // Catches a character that has vanished from the language altogether, which no check on a
    // single line can notice.
    for (char32_t ch : rule.required)
        if (!used.count(ch))
            faults.push_back(file + ": no line uses '" + eng::utf8_encode(std::u32string(1, ch)) +
                             "'");
    for (const Over& o : rule.over)
        if (over_counts[o.chars] != o.count)
            faults.push_back(file + ": " + std::to_string(over_counts[o.chars]) +
                             " lines longer than " + std::to_string(o.chars) + " characters, not " +
                             std::to_string(o.count));
    if (rule.capital_captions >= 0 && capital_captions != rule.capital_captions)
        faults.push_back(file + ": " + std::to_string(capital_captions) +
                         " captions begin with a capital, not " +
                         std::to_string(rule.capital_captions));
    // The zeros matter as much as the other counts: they bar Dutch lines made of several captions
    // alone or with a caption between two stretches of speech.
    if (rule.captions == Captions::dutch)
        for (const auto& [shape, count] : std::map<std::string, int>{
                 {"CS", 6}, {"SC", 12}, {"CSC", 2}, {"CC", 0}, {"SCS", 0}, {"CCC", 0}})
            if (shape_counts[shape] != count)
                faults.push_back(file + ": " + std::to_string(shape_counts[shape]) +
                                 " lines of the parts " + shape + ", not " + std::to_string(count));

    // Named lines.
    for (const LongLine& ll : rule.long_lines) {
        const Line* l = line_at(ll.cue);
        if (!l) continue;
        if (static_cast<int>(l->text.size()) != ll.chars ||
            (ll.bytes && static_cast<int>(l->utf8.size()) != ll.bytes))
            fault(ll.cue, std::to_string(l->text.size()) + " characters and " +
                              std::to_string(l->utf8.size()) + " bytes, not " +
                              std::to_string(ll.chars) +
                              (ll.bytes ? " and " + std::to_string(ll.bytes) : std::string()));
    }
    for (const auto& [cue, text] : rule.exact)
        if (const Line* l = line_at(cue); l && l->text != text)
            fault(cue, "should read \"" + eng::utf8_encode(text) + "\"");
    for (const auto& [from, to] : rule.grows) {
        const Line* a = line_at(from);
        const Line* b = line_at(to);
        // The second line must hold the first, a space and at least one more character. After
        // "Lamp Oil.", which has 9, it needs 11 or more and has to start with "Lamp Oil. ".
        if (a && b &&
            (b->text.size() <= a->text.size() + 1 ||
             b->text.compare(0, a->text.size() + 1, a->text + U" ") != 0))
            fault(to, "should repeat the line of " + cue_name(from) + " and add to it");
    }
    // Compares only cues of the same scene and frame, so a Spanish line that equals an English one
    // elsewhere passes. Blank cues are left out, being equal by design.
    if (rule.differs_from_english)
        for (const Line& l : all)
            for (const Cue& e : lines.cues(0, game::scene_row_of(l.cue.key)))
                if (e.frame == l.cue.frame && !l.utf8.empty() && e.line == l.utf8)
                    fault(l.cue, "the same as the English line");

    // Lines that repeat: exactly the listed pairs.
    std::map<std::string, std::vector<CueRef>> texts;
    for (const Line& l : all)
        if (!l.utf8.empty()) texts[l.utf8].push_back(l.cue);
    // The first half of the rule: listed pairs must be equal. The loop after it does the reverse
    // and reports equal lines that are not listed.
    for (const auto& [a, b] : rule.repeats) {
        const Line* la = line_at(a);
        const Line* lb = line_at(b);
        if (la && lb && la->utf8 != lb->utf8) fault(b, "should repeat the line of " + cue_name(a));
    }
    for (const auto& entry : texts) {
        const std::vector<CueRef>& cues = entry.second;
        if (cues.size() < 2) continue;
        // A group passes only as precisely one listed pair, in either order. Three cues with the
        // same text fail even if pairs among them are listed, and a group gives one message
        // however large it is.
        const bool is_pair =
            cues.size() == 2 &&
            std::any_of(rule.repeats.begin(), rule.repeats.end(), [&](const auto& p) {
                return (same(p.first, cues[0]) && same(p.second, cues[1])) ||
                       (same(p.first, cues[1]) && same(p.second, cues[0]));
            });
        if (!is_pair) fault(cues[1], "repeats the line of " + cue_name(cues[0]));
    }
    return faults;
}

} // namespace subcheck
