#include "engine/io/ini.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/save_dir.hpp"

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
    return name.empty() || (!is_blank(name.front()) && !is_blank(name.back()));
}
bool readable_key(std::string_view key) {
    return !key.empty() && key.front() != '[' && readable_name(key, "=;#\r\n");
}
bool readable_section(std::string_view section) {
    return readable_name(section, "]\r\n");
}

std::string in_quotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The length of the decimal number at the start of s: sign, digits, point, digits, exponent.
std::size_t decimal_prefix(std::string_view s) {
    std::size_t i = 0;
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
    if (mantissa == 0) return 0;
    const std::size_t before_exponent = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) i = before_exponent; // "1e" is the number 1 followed by text
    }
    return i;
}
} // namespace

std::string ini_real_text(double v) {
    char buf[400]; // the widest double in fixed notation is 309 digits and a sign, plus 7
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

double ini_text_real(std::string_view text) {
    while (!text.empty() &&
           (is_blank(text.front()) || text.front() == '\n' || text.front() == '\r' ||
            text.front() == '\v' || text.front() == '\f')) {
        text.remove_prefix(1);
    }
    const std::size_t n = decimal_prefix(text);
    if (n == 0) return 0;
    // strtod in the C locale: the player's locale must not turn "0.5" into 0.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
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
    if (open_) close();
}

void IniStore::open(std::string_view name) {
    if (open_) {
        log_warn("ini_open(" + in_quotes(name) + ") while " + in_quotes(name_) +
                 " is open: closing it first");
        close();
    }
    open_ = true;
    dirty_ = false;
    writable_ = false;
    name_.assign(name);
    doc_ = IniDocument{};
    path_ = save_file_path(dir_, name);
    if (!path_) return;

    auto read = read_file(*path_, file_kind::save);
    const std::string where = path_->string();
    switch (read.status) {
    case FileRead::Status::absent:
        writable_ = true;
        break;
    case FileRead::Status::ok:
        doc_ = IniDocument::parse(read.bytes);
        writable_ = true;
        if (doc_.skipped_lines() > 0) {
            log_warn_once("ini-skipped:" + where, where + ": " +
                                                      std::to_string(doc_.skipped_lines()) +
                                                      " line(s) not understood and skipped");
        }
        break;
    case FileRead::Status::too_large:
    case FileRead::Status::failed:
        log_warn_once("ini-read:" + where + read.error,
                      where + ": " + read.error + "; read as empty and left untouched");
        break;
    }
}

std::string IniStore::close() {
    if (!open_) {
        log_warn_once("ini-close-not-open", "ini_close with no INI file open");
        return {};
    }
    std::string text = doc_.text();
    if (dirty_ && path_ && writable_) {
        const std::string error = write_file_atomically(*path_, text);
        if (!error.empty()) {
            const std::string where = path_->string();
            log_warn_once("ini-write:" + where + error,
                          "cannot save " + where + ": " + error + " (the old file is kept)");
        }
    }
    open_ = false;
    dirty_ = false;
    writable_ = false;
    path_.reset();
    name_.clear();
    doc_ = IniDocument{};
    return text;
}

bool IniStore::check_open(const char* op) const {
    if (open_) return true;
    log_warn_once(std::string("ini-not-open:") + op,
                  std::string(op) + " with no INI file open: ignored");
    return false;
}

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

void IniStore::set(std::string_view section, std::string_view key, std::string text) {
    if (!readable_section(section) || !readable_key(key)) {
        log_warn_once("ini-name:" + std::string(section) + "/" + std::string(key),
                      "INI name [" + std::string(section) + "] " + in_quotes(key) +
                          " cannot be stored: write ignored");
        return;
    }
    // A line break would split the entry into two lines of the file.
    bool broken = false;
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
            broken = true;
        }
    }
    if (broken || !IniDocument::value_reads_back(text)) {
        log_warn_once("ini-value:" + std::string(section) + "/" + std::string(key),
                      "INI value of [" + std::string(section) + "] " + in_quotes(key) +
                          " holds line breaks, or both quote marks with a comment sign or an "
                          "edge blank; it will not read back as written");
    }
    doc_.set(section, key, std::move(text));
    dirty_ = true;
}

void IniStore::write_string(std::string_view section, std::string_view key, const Value& value) {
    if (check_open("ini_write_string")) set(section, key, value.string());
}

void IniStore::write_real(std::string_view section, std::string_view key, double value) {
    if (check_open("ini_write_real")) set(section, key, ini_real_text(value));
}

bool IniStore::section_exists(std::string_view section) const {
    return check_open("ini_section_exists") && doc_.has_section(section);
}

bool IniStore::key_exists(std::string_view section, std::string_view key) const {
    return check_open("ini_key_exists") && doc_.has_key(section, key);
}

namespace {
IniStore* store(const char* op) {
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
