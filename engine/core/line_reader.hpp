// The one reader of the data package's text formats (rooms, sprite and sound tables, fonts,
// texts, input scripts): lines split into words, '#' comments, key=value fields, whole numbers and
// reals within the limits the game can use, names from a table, and relative paths that stay in
// their folder. Every fault is reported as "file:line: message" and the caller skips the line.
// The text is UTF-8 without control characters but the tab: a line holding a NUL, an escape or
// bytes that are not UTF-8 is reported and skipped here, the first of a file with its place and
// the others counted at the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Comments {
    line,     // a line whose first word starts with '#' is a comment
    trailing, // besides, a word starting with '#' begins a comment to the end of the line
};

// A name of a file format and the value it stands for.
template <class E> struct Named {
    std::string_view name;
    E value;
};

class LineReader {
public:
    // errors outlives the reader; origin names the file in reports ("" gives "line N: ...").
    LineReader(std::string_view text, std::string origin, std::vector<std::string>& errors,
               Comments comments = Comments::line);

    // Moves to the next line that holds words; false at the end of the text.
    bool next();
    // Moves to the next line whatever it holds, unsplit (rows of a grid); false at the end.
    bool next_raw();

    int line() const { return line_no_; }
    std::string_view text() const { return line_; } // the current line without its line end
    const std::vector<std::string_view>& words() const { return words_; }
    std::size_t size() const { return words_.size(); }
    std::string_view operator[](std::size_t i) const {
        return i < words_.size() ? words_[i] : std::string_view();
    }
    const std::string& origin() const { return origin_; }

    // Reports why at the current line, or at another line of the file.
    void fail(std::string_view why) const { fail_at(line_no_, why); }
    void fail_at(int line, std::string_view why) const;
    std::string where(int line) const; // "file:line: "
    // After the last line, for a file that must not be empty: "file: holds no WHAT" when no
    // line held words (an empty file, or comments only).
    void expect_some(std::string_view what) const;

    // Field readers: on a fault they report "WHAT ..." with the limit and return false, leaving
    // out as it was. what names the field in the report (a key, "sprite number").
    bool whole(std::string_view what, std::string_view text, std::int64_t lo, std::int64_t hi,
               std::int64_t& out) const;
    template <class T>
    bool whole(std::string_view what, std::string_view text, std::int64_t lo, std::int64_t hi,
               T& out) const {
        std::int64_t v = 0;
        if (!whole(what, text, lo, hi, v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    bool real(std::string_view what, std::string_view text, double lo, double hi,
              double& out) const;
    // "A<sep>B<sep>..." as out.size() whole numbers, each within [lo, hi].
    bool wholes(std::string_view what, std::string_view text, char sep, std::int64_t lo,
                std::int64_t hi, std::span<int> out) const;
    bool reals(std::string_view what, std::string_view text, char sep, double lo, double hi,
               std::span<double> out) const;
    template <class E>
    bool named(std::string_view what, std::string_view text, std::span<const Named<E>> table,
               E& out) const {
        for (const auto& n : table)
            if (n.name == text) {
                out = n.value;
                return true;
            }
        std::string choices;
        for (const auto& n : table)
            choices += (choices.empty() ? "" : ", ") + std::string(n.name);
        fail(std::string(what) + " '" + std::string(text) + "' is not one of " + choices);
        return false;
    }
    // A path relative to the folder it is read from, refused when absolute or leaving it.
    bool relative_path(std::string_view what, std::string_view text, std::string& out) const;

private:
    bool advance();
    // False after reporting a line that is not clean text.
    bool clean_line();
    std::string_view rest_;
    std::string origin_;
    std::vector<std::string>& errors_;
    Comments comments_;
    bool at_end_;
    int line_no_ = 0;
    int unclean_lines_ = 0;
    int word_lines_ = 0;
    std::string_view line_;
    std::vector<std::string_view> words_;
};

// Where s stops being strict UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF),
// else s.size().
std::size_t utf8_valid_prefix(std::string_view s);

// Splits "key=value"; false when there is no '=' or the key is empty.
bool split_key_value(std::string_view word, std::string_view& key, std::string_view& value);
// Splits at every sep ("a,,b" gives "a", "", "b").
std::vector<std::string_view> split_list(std::string_view text, char sep);

// Strict whole numbers: optional '-', decimal digits (or 0x and hex digits where hex is true),
// nothing else. False on anything else or beyond 64 bits.
bool parse_whole(std::string_view text, std::int64_t& out, bool hex = false);
// Strict finite reals (from_chars' general form); false for inf, nan and overflow.
bool parse_real(std::string_view text, double& out);
// A path that names a file inside the folder it is read from: not empty, not absolute, no '\\'
// or control characters, and no ".." that climbs above the folder.
bool is_inner_path(std::string_view path);

} // namespace eng
