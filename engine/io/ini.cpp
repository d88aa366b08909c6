/*
 * Holds one INI file in memory between open and close, answers reads from that copy and records
 * each accepted write twice: in the parsed document, so that later reads see it, and in a list of
 * changes. Closing replays that list on a fresh read of the file if its stamp has moved, under the
 * folder lock, so that keys saved by another copy survive. Changes that could not be saved wait
 * under their file name and are replayed when that name is opened again, or in the destructor. The
 * free functions at the end forward to the store in ctx().ini.
 */
#include "engine/io/ini.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/save_dir.hpp"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace eng {

namespace {
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Names that the reader would not give back as written (a key holding '=', a line break,
// a comment sign, or blanks at either end).
bool readable_name(std::string_view name, std::string_view forbidden) {
    if (name.find_first_of(forbidden) != std::string_view::npos) return false;
    // The parser trims names, so " a" would come back as "a". An empty name passes, because
    // entries above the first header belong to a nameless section; the test also guards front()
    // and back().
    return name.empty() || (!is_blank(name.front()) && !is_blank(name.back()));
}
bool readable_key(std::string_view key) {
    // A leading '[' would make the line a section header, and an '=' would end the key early: key
    // "a=b" with value 1 gives the line a=b="1", which reads back as key "a".
    return !key.empty() && key.front() != '[' && readable_name(key, "=;#\r\n");
}
bool readable_section(std::string_view section) {
    // '=', ';' and '#' are allowed here, since the parser takes everything up to the first ']' as
    // the name.
    return readable_name(section, "]\r\n");
}

std::string in_quotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The length of the decimal number at the start of s: sign, digits, point, digits, exponent.
std::size_t decimal_prefix(std::string_view s) {
    // i is the count of characters accepted so far: "-2.5e3x" gives 6.
    std::size_t i = 0;
    // Moves i past a run of digits and returns its length, so that the caller can tell "no digits"
    // from "some".
    auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: ".5" and "5." are numbers, while "." and "+"
    // alone give 0.
    if (mantissa == 0) return 0;
    // Remembered so that the letter and a sign after it can both be given back: "2e+" ends at 1.
    const std::size_t before_exponent = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) i = before_exponent; // "1e" is the number 1 followed by text
    }
    return i;
}
// Skips the characters that strtod itself skips in the C locale; decimal_prefix expects a sign,
// digit or point at once. The result is a view into the caller's text.
std::string_view without_leading_space(std::string_view text) {
    while (!text.empty() &&
           (is_blank(text.front()) || text.front() == '\n' || text.front() == '\r' ||
            text.front() == '\v' || text.front() == '\f')) {
        text.remove_prefix(1);
    }
    return text;
}

// Empty text (a key written empty) reads as 0 without a word.
bool starts_with_decimal(std::string_view text) {
    text = without_leading_space(text);
    // Lets read_real tell a stored zero from text without a number: ini_text_real gives 0 for "0",
    // "" and "abc" alike, but "abc" fails here.
    return text.empty() || decimal_prefix(text) > 0;
}
} // namespace

std::string ini_real_text(double v) {
    char buf[400]; // the widest double in fixed notation is 309 digits and a sign, plus 7
    // to_chars ignores the locale and writes no terminating zero, hence the string made from two
    // pointers. The buffer holds the longest result, so r.ec needs no look.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

double ini_text_real(std::string_view text) {
    text = without_leading_space(text);
    // Measuring first keeps strtod from forms it would accept by itself: "0x10" is cut to "0", and
    // "inf" has no prefix at all.
    const std::size_t n = decimal_prefix(text);
    if (n == 0) return 0;
    // strtod in the C locale: the player's locale must not turn "0.5" into 0.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // strtod needs a terminated string, which a view does not promise.
    const std::string number(text.substr(0, n));
    if (!c_locale) return std::strtod(number.c_str(), nullptr);
    return strtod_l(number.c_str(), nullptr, c_locale);
}

IniStore::IniStore(std::filesystem::path dir) : dir_(std::move(dir)) {
    if (const int n = remove_stale_temp_files(dir_); n > 0) {
        log_info("removed " + std::to_string(n) + " unfinished save file(s) left in " +
                 dir_.string() + " by a run that was stopped while saving");
    }
}

IniStore::~IniStore() {
    // Must come before the names are gathered, since a failed save here adds to unsaved_.
    if (open_) close();
    // what an earlier save could not store gets a last try as the game ends
    std::vector<std::string> names;
    // Copied because open() erases from unsaved_ and a failed close() inserts into it, which would
    // break a loop over the vector itself. Each name gets one try, so a file that keeps failing
    // cannot hold up the exit.
    for (const auto& [name, changes] : unsaved_)
        names.push_back(name);
    for (const std::string& name : names) {
        open(name);
        close();
    }
}

void IniStore::open(std::string_view name) {
    if (open_) {
        log_warn("ini_open(" + in_quotes(name) + ") while " + in_quotes(name_) +
                 " is open: closing it first");
        close();
    }
    // Set before the path is checked, so that a refused name still counts as open: reads and
    // writes work in memory until close() drops them.
    open_ = true;
    writable_ = false;
    name_.assign(name);
    doc_ = IniDocument{};
    changes_.clear();
    path_ = save_file_path(dir_, name);
    if (!path_) return;
    bool existed = false;
    // An absent file also counts as ok, so that a new one may be written. stamp_ records which
    // state of the file doc_ was parsed from; save() compares against it.
    writable_ = read_file_into(doc_, false, existed, stamp_) == Read::ok;
    // this game's writes that an earlier save could not store: read as written, saved next
    const auto kept = std::find_if(unsaved_.begin(), unsaved_.end(),
                                   [&](const auto& u) { return u.first == name_; });
    if (kept != unsaved_.end()) {
        // The waiting changes become this open's own, so close() tries to save them even if
        // nothing new is written. Replaying them in order lets the later of two writes to one key
        // win.
        changes_ = std::move(kept->second);
        unsaved_.erase(kept);
        for (const Change& c : changes_)
            doc_.set(c.section, c.key, c.text);
    }
}

// Needs path_ to be set. locked tells whether the caller already holds the folder lock: a second
// flock through another descriptor conflicts even within one process, so a wrong false would wait
// for our own lock until the time runs out.
IniStore::Read IniStore::read_file_into(IniDocument& doc, bool locked, bool& existed,
                                        FileStamp& stamp) {
    auto read = read_file(*path_, file_kind::save);
    const std::string where = path_->string();
    doc = IniDocument{};
    existed = false;
    stamp = read.stamp;
    switch (read.status) {
    case FileRead::Status::absent:
        return Read::ok;
    case FileRead::Status::ok:
        doc = IniDocument::parse(read.bytes);
        existed = true;
        if (doc.skipped_lines() > 0) {
            log_warn_once("ini-skipped:" + where, where + ": " +
                                                      std::to_string(doc.skipped_lines()) +
                                                      " line(s) not understood and skipped");
        }
        return Read::ok;
    case FileRead::Status::too_large:
        if (!locked) {
            // set aside under the lock: another copy may be doing it, or be done and have
            // started the new file already
            FolderLock lock(dir_, lock_wait_ms);
            // Reads again, since the file may have changed while waiting for the lock. With locked
            // true the call cannot come back here, so the recursion is one level deep.
            if (lock.held()) return read_file_into(doc, true, existed, stamp);
            log_warn_once("ini-read:" + where + read.error,
                          where + ": " + read.error + "; it cannot be set aside now (" +
                              lock.error() + "): read as empty and left untouched");
            return Read::unreadable;
        }
        // A default stamp stands for "no file": nothing is left at the path once the old one is
        // moved.
        stamp = FileStamp{};
        return set_aside(read.error) ? Read::ok : Read::unreadable;
    case FileRead::Status::failed:
        log_warn_once("ini-read:" + where + read.error,
                      where + ": " + read.error + "; read as empty and left untouched");
        return Read::unreadable;
    }
    return Read::unreadable;
}

bool IniStore::set_aside(const std::string& why) {
    namespace fs = std::filesystem;
    const std::string where = path_->string();
    // The file behind a link is renamed, not the link, which stays in place for the new file to be
    // written through. Both callers' paths here hold the folder lock.
    const fs::path file = link_target(*path_);
    fs::path aside;
    // Looks for a free name: save.ini.too-large, then save.ini.too-large-2, up to -100.
    // symlink_status does not follow links, so a dangling link counts as taken.
    for (int n = 1; n <= 100; ++n) {
        aside = file;
        aside += n == 1 ? ".too-large" : ".too-large-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    std::error_code ec;
    // Asked again because the loop may end with all hundred names taken, and rename would replace
    // the file at the last one.
    if (fs::exists(fs::symlink_status(aside, ec)) || ::rename(file.c_str(), aside.c_str()) != 0) {
        log_warn_once("ini-read:" + where + why,
                      where + ": " + why + "; it cannot be set aside as " + aside.string() +
                          ": read as empty and left untouched");
        return false;
    }
    log_warn(where + ": " + why + "; set aside as " + aside.string() +
             " and a new file is started");
    return true;
}

// close() calls this with path_ set and writable_ true. text is assigned on success alone; a false
// return leaves it untouched, and the changes still in changes_.
bool IniStore::save(std::string& text) {
    const std::string where = path_->string();
    std::error_code ec;
    // Comes before the lock, which needs an existing folder to put its file in.
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
        log_warn_once("ini-write:" + where + ec.message(),
                      "cannot save " + where + ": cannot make the folder (" + ec.message() + ")");
        return false;
    }
    // Held to the end of the function, so that the stamp check, the second read and the rename
    // form one step for other copies that take the lock.
    const FolderLock lock(dir_, lock_wait_ms);
    if (!lock.held()) {
        if (lock.busy())
            log_warn_once("ini-busy:" + where,
                          "cannot save " + where + " now: " + lock.error() +
                              "; this game's changes stay in memory and go with its next save");
        else
            log_warn_once("ini-write:" + where + lock.error(),
                          "cannot save " + where + ": " + lock.error());
        return false;
    }
    // What another copy saved since this one read the file is kept: the file is read again
    // and this open's writes made on it, unless it is still the one that open read.
    const IniDocument* doc = &doc_;
    IniDocument now;
    bool existed = stamp_ != FileStamp{};
    const OpenFile there(*path_, file_kind::save);
    // Example: two copies open the same file, and the other saves a key first. The stamp then
    // differs, so this copy's changes are made on the other's file instead of overwriting it with
    // the older doc_.
    if (!(there.ok() || there.status() == FileRead::Status::absent) || there.stamp() != stamp_) {
        FileStamp unused;
        // A file that has become unreadable since open stops the save. One that has grown too
        // large is set aside under the lock already held, and the changes start a new file.
        if (read_file_into(now, true, existed, unused) != Read::ok) return false;
        for (const Change& c : changes_)
            now.set(c.section, c.key, c.text);
        doc = &now;
    }
    std::string out = doc->text();
    const std::string kept = existed ? " (the old file is kept)" : " (no file was written)";
    // Reading uses the same limit, so a larger file would be set aside at the next open.
    if (out.size() > file_kind::save.max_bytes) {
        log_warn_once("ini-size:" + where,
                      "cannot save " + where + ": it would be " + std::to_string(out.size()) +
                          " bytes, larger than the " + size_text(file_kind::save.max_bytes) +
                          " that a save file may hold, and could not be read back" + kept);
        return false;
    }
    const std::string error = write_file_atomically(*path_, out);
    if (!error.empty()) {
        log_warn_once("ini-write:" + where + error, "cannot save " + where + ": " + error + kept);
        return false;
    }
    // May hold keys of another copy that doc_ lacks; close() returns this text.
    text = std::move(out);
    return true;
}

void IniStore::keep_unsaved() {
    auto kept = std::find_if(unsaved_.begin(), unsaved_.end(),
                             [&](const auto& u) { return u.first == name_; });
    if (kept == unsaved_.end()) kept = unsaved_.insert(unsaved_.end(), {name_, {}});
    std::vector<Change>& all = kept->second;
    for (Change& c : changes_) {
        // An older change to the same key is dropped before the new one is appended, so the list
        // holds one entry per key: x=1 followed by x=2 leaves x=2.
        std::erase_if(all,
                      [&](const Change& k) { return k.section == c.section && k.key == c.key; });
        all.push_back(std::move(c));
    }
    changes_.clear();
}

std::string IniStore::close() {
    if (!open_) {
        log_warn_once("ini-close-not-open", "ini_close with no INI file open");
        return {};
    }
    std::string text;
    // The order matters: save() uses path_ without a check and must not run on a file that could
    // not be read, so it is tried last.
    if (changes_.empty() || !path_ || !writable_ || !save(text)) {
        // Changes to an unreadable file wait too, and can go in if a later open reads it. A
        // refused name has no path to save to, so its changes end here.
        if (!changes_.empty() && path_) keep_unsaved();
        text = doc_.text();
    }
    open_ = false;
    writable_ = false;
    path_.reset();
    name_.clear();
    doc_ = IniDocument{};
    changes_.clear();
    return text;
}

bool IniStore::check_open(const char* op) const {
    if (open_) return true;
    // The operation is part of the key, so each kind of call is reported separately.
    log_warn_once(std::string("ini-not-open:") + op,
                  std::string(op) + " with no INI file open: ignored");
    return false;
}

// The result is text whether the key is found or not, as the default is converted too.
Value IniStore::read_string(std::string_view section, std::string_view key,
                            const Value& def) const {
    if (check_open("ini_read_string")) {
        if (const std::string* v = doc_.find(section, key)) return Value(*v);
    }
    return Value(def.string());
}

double IniStore::read_real(std::string_view section, std::string_view key, double def) const {
    if (check_open("ini_read_real")) {
        if (const std::string* v = doc_.find(section, key)) {
            const double d = ini_text_real(*v);
            // A nonzero result proves that a number was found, so the text is examined again just
            // for zero.
            if (d == 0 && !starts_with_decimal(*v)) {
                // "inf", "nan", a word: the runner reads 0, and the player learns why
                log_warn_once("ini-not-number:" + name_ + "/" + std::string(section) + "/" +
                                  std::string(key),
                              name_ + ": [" + std::string(section) + "] " + in_quotes(key) + " = " +
                                  in_quotes(*v) + " is not a number; read as 0");
            }
            // Overflow in either direction fails this test, is reported and falls through to def.
            if (std::isfinite(d)) return d;
            // "1e309" overflows to infinity, which no number of the game can hold.
            log_warn_once(
                "ini-infinite:" + name_ + "/" + std::string(section) + "/" + std::string(key),
                name_ + ": [" + std::string(section) + "] " + in_quotes(key) + " = " +
                    in_quotes(*v) + " is too large a number; read as " + ini_real_text(def));
        }
    }
    return def;
}

// Names that would not read back are refused outright, but a doubtful value is reported and still
// stored.
void IniStore::set(std::string_view section, std::string_view key, std::string text) {
    if (!readable_section(section) || !readable_key(key)) {
        log_warn_once("ini-name:" + std::string(section) + "/" + std::string(key),
                      "INI name [" + std::string(section) + "] " + in_quotes(key) +
                          " cannot be stored: write ignored");
        return;
    }
    // A line break would split the entry into two lines of the file.
    bool broken = false;
    // Each break character becomes one blank, so "a\r\nb" is stored with two blanks.
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
            broken = true;
        }
    }
    // The breaks are gone by now, so broken has to carry that finding. The second test catches
    // values such as a"b';c, which is written in double quotes and reads back as a.
    if (broken || !IniDocument::value_reads_back(text)) {
        log_warn_once("ini-value:" + std::string(section) + "/" + std::string(key),
                      "INI value of [" + std::string(section) + "] " + in_quotes(key) +
                          " holds line breaks, or both quote marks with a comment sign or an "
                          "edge blank; it will not read back as written");
    }
    // The change takes a copy first, because the next line moves text away. The document serves
    // reads until close; the list can be replayed on a newer file.
    changes_.push_back({std::string(section), std::string(key), text});
    doc_.set(section, key, std::move(text));
}

void IniStore::write_string(std::string_view section, std::string_view key, const Value& value) {
    if (check_open("ini_write_string")) set(section, key, value.string());
}

void IniStore::write_real(std::string_view section, std::string_view key, double value) {
    // Six decimals are kept, so 0.5 is stored as 0.500000 and 0.0000001 as 0.000000.
    if (check_open("ini_write_real")) set(section, key, ini_real_text(value));
}

bool IniStore::section_exists(std::string_view section) const {
    // Answers from memory, so a section made by a write since open already counts.
    return check_open("ini_section_exists") && doc_.has_section(section);
}

bool IniStore::key_exists(std::string_view section, std::string_view key) const {
    return check_open("ini_key_exists") && doc_.has_key(section, key);
}

namespace {
IniStore* store(const char* op) {
    // Looked up on each call, so callers must handle null. The warning key is shared, so one
    // report covers all operations.
    IniStore* s = ctx().ini;
    if (!s) log_warn_once("ini-no-store", std::string(op) + ": the runner has no INI store");
    return s;
}
} // namespace

void ini_open(std::string_view name) {
    if (auto* s = store("ini_open")) s->open(name);
}

std::string ini_close() {
    auto* s = store("ini_close");
    return s ? s->close() : std::string();
}

Value ini_read_string(std::string_view section, std::string_view key, const Value& def) {
    auto* s = store("ini_read_string");
    // Converts the default to text just as the store does for a missing key, so the type of the
    // result does not depend on a store being there.
    return s ? s->read_string(section, key, def) : Value(def.string());
}

double ini_read_real(std::string_view section, std::string_view key, double def) {
    auto* s = store("ini_read_real");
    return s ? s->read_real(section, key, def) : def;
}

void ini_write_string(std::string_view section, std::string_view key, const Value& value) {
    if (auto* s = store("ini_write_string")) s->write_string(section, key, value);
}

void ini_write_real(std::string_view section, std::string_view key, double value) {
    if (auto* s = store("ini_write_real")) s->write_real(section, key, value);
}

bool ini_section_exists(std::string_view section) {
    auto* s = store("ini_section_exists");
    return s && s->section_exists(section);
}

bool ini_key_exists(std::string_view section, std::string_view key) {
    auto* s = store("ini_key_exists");
    return s && s->key_exists(section, key);
}

} // namespace eng
