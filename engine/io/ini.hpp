// The runner's INI store: one current file at a time, in the save folder, read whole on open
// and written whole on close (only when something was written), atomically.
#pragma once

#include "engine/core/file_read.hpp"
#include "engine/core/value.hpp"
#include "engine/io/ini_document.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class IniStore {
public:
    // Files are looked up in dir (normally save_dir()); dir is made on the first write. Temporary
    // files that a killed run left there are removed.
    explicit IniStore(std::filesystem::path dir);
    // An open file is closed, and written when it was changed: a quitting game keeps its save.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Makes name the current file and reads it; an absent file reads as empty. A file still
    // open is closed first (written if changed), and that is reported. A name that would leave
    // the save folder is refused: the file then reads as empty and is never written. A file
    // larger than a save file may be is set aside beside it (NAME.too-large) and reported, and
    // the store starts a new one; any other file that cannot be read is never written.
    void open(std::string_view name);
    // Writes the file when a key was written since open, then forgets it. The write is one
    // read-change-write under the save folder's lock: the file is read again, this open's
    // writes are made on it and it is renamed over the old one, so two copies of the game on
    // one folder keep each other's keys. Returns the file's text as the store holds it, whether
    // or not it was written ("" when nothing was open). A failed write (another copy holding
    // the lock, a full disk, a text larger than a save file may be) is reported once and
    // leaves the old file as it was; the writes stay in memory and go with the file's next
    // write.
    std::string close();

    bool is_open() const { return open_; }
    const std::string& file_name() const { return name_; }
    const std::filesystem::path& dir() const { return dir_; }

    // The stored text, else def as text (a boolean default gives "1"/"0").
    Value read_string(std::string_view section, std::string_view key, const Value& def) const;
    // The decimal number at the start of the stored text (0 when it has none, which is reported
    // once unless the text is empty), else def; a number too large for a double ("1e309") also
    // gives def, and is reported.
    double read_real(std::string_view section, std::string_view key, double def) const;
    // Booleans are stored as "1"/"0", numbers as the runner prints them (359, 0.50).
    void write_string(std::string_view section, std::string_view key, const Value& value);
    // Stored in "%f" form: 3.000000.
    void write_real(std::string_view section, std::string_view key, double value);
    bool section_exists(std::string_view section) const;
    bool key_exists(std::string_view section, std::string_view key) const;

    // How long a save waits for another copy to finish its own.
    static constexpr int lock_wait_ms = 1000;

private:
    struct Change {
        std::string section, key, text;
    };
    enum class Read { ok, unreadable };

    bool check_open(const char* op) const;
    void set(std::string_view section, std::string_view key, std::string text);
    // The file as it stands now into doc (empty when absent or set aside), and its stamp;
    // reported when it cannot be read.
    Read read_file_into(IniDocument& doc, bool locked, bool& existed, FileStamp& stamp);
    bool set_aside(const std::string& why);
    // The read-change-write of close(); false when nothing was written.
    bool save(std::string& text);
    void keep_unsaved();

    std::filesystem::path dir_;
    std::optional<std::filesystem::path> path_; // nullopt while closed or for a refused name
    std::string name_;
    IniDocument doc_;
    FileStamp stamp_;             // of the file open read
    std::vector<Change> changes_; // the writes since open, in order
    // Writes that could not be saved yet, by file name: made again on the file when it is next
    // opened, and saved with it.
    std::vector<std::pair<std::string, std::vector<Change>>> unsaved_;
    bool open_ = false;
    bool writable_ = false; // false when the old file could not be read: never overwrite it
};

// The "%f" form of a number, whatever the process locale: 2 -> "2.000000".
std::string ini_real_text(double v);
// The decimal number at the start of a text by strtod's rules for decimals ("3.000000" -> 3,
// " 2.5x" -> 2.5); 0 when the text does not start with one (hexadecimal and the words inf and
// nan are not decimals here).
double ini_text_real(std::string_view text);

// The runner's API, acting on ctx().ini. Without a store (ctx().ini unset) reads give their
// defaults and writes are dropped; that is reported once.
void ini_open(std::string_view name);
std::string ini_close();
Value ini_read_string(std::string_view section, std::string_view key, const Value& def);
double ini_read_real(std::string_view section, std::string_view key, double def);
void ini_write_string(std::string_view section, std::string_view key, const Value& value);
void ini_write_real(std::string_view section, std::string_view key, double value);
bool ini_section_exists(std::string_view section);
bool ini_key_exists(std::string_view section, std::string_view key);

} // namespace eng
