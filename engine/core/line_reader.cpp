/*
 * Cuts a text into lines, lines into words, and words into checked values. advance takes one line
 * at a time and drops those clean_line refuses; next and next_raw build on it, with and without
 * splitting. Lines and words are views into the text given to the constructor, so that text must
 * outlive their use. The field readers parse with the free functions below, report through fail at
 * the current line, and write their result only on success.
 */
#include "engine/core/line_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// '\n' is missing because advance has already cut the text there.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// %g drops the trailing zeros std::to_string would print: 0.5 stays "0.5", not "0.500000".
std::string short_real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

} // namespace

LineReader::LineReader(std::string_view text, std::string origin, std::vector<std::string>& errors,
                       Comments comments)
    : rest_(text), origin_(std::move(origin)), errors_(errors), comments_(comments),
      at_end_(text.empty()) {}

// Skipped lines are counted in line_no_ too, so reports match the line numbers of the file. An
// empty text has no lines at all, because the constructor sets at_end_ for it.
bool LineReader::advance() {
    do {
        if (at_end_) {
            // clean_line has reported the first bad line in full, so three bad lines give "2
            // more". The reset below keeps another call at the end from reporting them again.
            if (unclean_lines_ > 1)
                errors_.push_back((origin_.empty() ? "" : origin_ + ": ") +
                                  std::to_string(unclean_lines_ - 1) +
                                  " more line(s) with control characters or bytes that are not "
                                  "UTF-8 were skipped");
            unclean_lines_ = 0;
            return false;
        }
        const std::size_t end = rest_.find('\n');
        line_ = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            at_end_ = true;
            rest_ = {};
        } else {
            rest_.remove_prefix(end + 1);
            // A final '\n' ends the last line and does not open an empty one: "a\n" is one line,
            // "a\n\n" is two.
            at_end_ = rest_.empty();
        }
        // Must come before clean_line, which would take the '\r' of a CRLF line end for a control
        // character.
        if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
        ++line_no_;
    } while (!clean_line());
    return true;
}

// Relies on advance having raised line_no_ already, since fail reports at that number.
bool LineReader::clean_line() {
    const auto control = std::find_if(line_.begin(), line_.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    });
    const std::size_t valid = utf8_valid_prefix(line_);
    if (control == line_.end() && valid == line_.size()) return true;
    if (++unclean_lines_ == 1) {
        char what[48];
        if (control != line_.end())
            std::snprintf(what, sizeof what, "a control character inside the line (0x%02X)",
                          static_cast<unsigned>(static_cast<unsigned char>(*control)));
        else
            std::snprintf(what, sizeof what, "the line is not valid UTF-8");
        // A control character wins over bad UTF-8 even when it stands later in the line. The
        // report counts bytes from 1.
        const std::size_t at =
            control != line_.end() ? static_cast<std::size_t>(control - line_.begin()) : valid;
        fail(std::string(what) + " at byte " + std::to_string(at + 1) + "; the line is skipped");
    }
    return false;
}

// Lines taken this way do not raise word_lines_, so expect_some does not see them.
bool LineReader::next_raw() {
    words_.clear();
    return advance();
}

// Blank lines and lines with only a comment leave words_ empty and are passed over; text() and
// words() then describe the same line.
bool LineReader::next() {
    while (advance()) {
        words_.clear();
        std::size_t i = 0;
        while (i < line_.size()) {
            while (i < line_.size() && is_space(line_[i]))
                ++i;
            const std::size_t start = i;
            while (i < line_.size() && !is_space(line_[i]))
                ++i;
            // Only spaces were left at the end of the line, so there is no further word.
            if (i == start) break;
            const std::string_view w = line_.substr(start, i - start);
            // "a #b c" gives three words with Comments::line and one with Comments::trailing. A
            // '#' inside a word, as in "a#b", starts no comment in either mode.
            if (w[0] == '#' && (words_.empty() || comments_ == Comments::trailing)) break;
            words_.push_back(w);
        }
        if (!words_.empty()) {
            ++word_lines_;
            return true;
        }
    }
    // Drops the words of the last line, so none are left to read after the end.
    words_.clear();
    return false;
}

std::string LineReader::where(int line) const {
    if (origin_.empty()) return "line " + std::to_string(line) + ": ";
    return origin_ + ":" + std::to_string(line) + ": ";
}

// Means something only once next() has returned false; before the first line the count is still
// zero.
void LineReader::expect_some(std::string_view what) const {
    if (word_lines_ == 0)
        errors_.push_back((origin_.empty() ? "" : origin_ + ": ") + "holds no " +
                          std::string(what));
}

void LineReader::fail_at(int line, std::string_view why) const {
    errors_.push_back(where(line) + std::string(why));
}

// Both limits are inclusive. A number that does not fit 64 bits is reported as not whole, because
// parse_whole refuses it before the range is looked at.
bool LineReader::whole(std::string_view what, std::string_view text, std::int64_t lo,
                       std::int64_t hi, std::int64_t& out) const {
    std::int64_t v = 0;
    if (!parse_whole(text, v)) {
        fail(std::string(what) + " '" + std::string(text) + "' is not a whole number");
        return false;
    }
    if (v < lo || v > hi) {
        fail(std::string(what) + " " + std::string(text) + " is outside " + std::to_string(lo) +
             ".." + std::to_string(hi));
        return false;
    }
    out = v;
    return true;
}

bool LineReader::real(std::string_view what, std::string_view text, double lo, double hi,
                      double& out) const {
    double v = 0;
    if (!parse_real(text, v)) {
        fail(std::string(what) + " '" + std::string(text) + "' is not a finite number");
        return false;
    }
    // NaN would slip through these two comparisons, but parse_real has already refused it.
    if (v < lo || v > hi) {
        fail(std::string(what) + " " + std::string(text) + " is outside " + short_real(lo) + ".." +
             short_real(hi));
        return false;
    }
    out = v;
    return true;
}

namespace {

// "A<sep>B..." into out, each part read by one(part, value); out stays as it was on a fault.
template <class T, class One>
bool read_list(const LineReader& in, std::string_view what, std::string_view text, char sep,
               std::span<T> out, One one) {
    const auto parts = split_list(text, sep);
    // Empty parts count here: "1,,3" passes for three numbers and then fails in one() on its empty
    // middle part.
    if (parts.size() != out.size()) {
        in.fail(std::string(what) + " '" + std::string(text) + "' needs " +
                std::to_string(out.size()) + " numbers split by '" + std::string(1, sep) + "'");
        return false;
    }
    // Values are gathered aside first, so a fault in the last part does not leave out half
    // written.
    std::vector<T> got(out.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!one(parts[i], got[i])) return false;
    std::copy(got.begin(), got.end(), out.begin());
    return true;
}

} // namespace

bool LineReader::wholes(std::string_view what, std::string_view text, char sep, std::int64_t lo,
                        std::int64_t hi, std::span<int> out) const {
    // An int argument picks the template form of whole, which casts after the range check, so lo
    // and hi must themselves fit an int.
    return read_list(*this, what, text, sep, out,
                     [&](std::string_view part, int& v) { return whole(what, part, lo, hi, v); });
}

bool LineReader::reals(std::string_view what, std::string_view text, char sep, double lo, double hi,
                       std::span<double> out) const {
    return read_list(*this, what, text, sep, out,
                     [&](std::string_view part, double& v) { return real(what, part, lo, hi, v); });
}

bool LineReader::relative_path(std::string_view what, std::string_view text,
                               std::string& out) const {
    if (!is_inner_path(text)) {
        fail(std::string(what) + " '" + std::string(text) +
             "' must be a relative path that stays inside the data folder");
        return false;
    }
    // The path is kept as written; "a/../b" is not shortened.
    out = std::string(text);
    return true;
}

// On a fault the result is the start of the broken sequence, not the byte inside it that was
// wrong, so everything before it is whole characters.
std::size_t utf8_valid_prefix(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // n is how many bytes must follow the lead byte, and least is the smallest code point that
        // needs that length. For E2 82 AC, n is 2 and c goes 0x2, 0x82, 0x20AC. C0 80 decodes to
        // 0, which is below 0x80, and is refused as overlong.
        int n = 0;
        char32_t c = 0, least = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            n = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3, c = b & 0x07, least = 0x10000;
        } else {
            // A continuation byte with no lead byte before it, or a byte from 0xF8 up, which
            // starts no sequence.
            return i;
        }
        for (int k = 1; k <= n; ++k) {
            // The text ends in the middle of a character.
            if (i + k >= s.size()) return i;
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return i;
            c = (c << 6) | (t & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return i;
        i += static_cast<std::size_t>(n) + 1;
    }
    return i;
}

bool split_key_value(std::string_view word, std::string_view& key, std::string_view& value) {
    // Splits at the first '=' only: "a=b=c" gives "a" and "b=c". The value may be empty, and key
    // and value stay as they were on false.
    const std::size_t eq = word.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

// There is one part more than there are separators, so an empty text gives one empty part, never
// an empty list.
std::vector<std::string_view> split_list(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t at = text.find(sep);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return out;
}

bool parse_whole(std::string_view text, std::int64_t& out, bool hex) {
    // The sign is taken off before the hex prefix is looked for, so with hex "-0x10" gives -16.
    const bool negative = !text.empty() && text[0] == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    int base = 10;
    // A bare "0x" is too short for this branch and fails below as a decimal with a stray 'x'.
    if (hex && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    // from_chars alone would take a second '-' or a '+' in front of the digits
    if (digits.empty() || digits[0] == '-' || digits[0] == '+') return false;
    // Read unsigned because the lowest 64-bit value has no positive twin: 9223372036854775808 is
    // accepted behind a '-' and refused without one.
    std::uint64_t magnitude = 0;
    const char* end = digits.data() + digits.size();
    const auto [p, ec] = std::from_chars(digits.data(), end, magnitude, base);
    if (ec != std::errc() || p != end) return false;
    constexpr std::uint64_t max_positive = static_cast<std::uint64_t>(INT64_MAX);
    if (magnitude > max_positive + (negative ? 1 : 0)) return false;
    out =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

bool parse_real(std::string_view text, double& out) {
    if (text.empty() || text[0] == '+') return false;
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    // p != end refuses anything after the number, such as "1.5x".
    if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool is_inner_path(std::string_view path) {
    if (path.empty() || path[0] == '/') return false;
    // depth is how many folders below the start the path stands, judged from the text alone.
    // "a/../b" goes 1, 0, 1 and passes; "a/../../b" falls to -1 and is refused at once, though
    // later parts could climb back; "a/.." ends at 0 and names no file.
    int depth = 0;
    for (const std::string_view part : split_list(path, '/')) {
        for (const char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return false;
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
    }
    return depth > 0; // names a file, not the folder itself
}

} // namespace eng
