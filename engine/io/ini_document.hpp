// The contents of one INI file: sections of key/value texts. As the runner does, a file read is
// held in the reverse of its order, and new sections and keys go first; text() writes them in
// the order held, so the order flips from one rewrite to the next (it carries no meaning).
// Parsing is tolerant of hand edits; text() gives the exact stored form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class IniDocument {
public:
    // Reads what it can of any text, never fails:
    // - a UTF-8 byte-order mark at the start is skipped; lines end in CR LF, LF or CR;
    // - blank lines and everything from ';' or '#' outside a quoted value are ignored;
    // - "[name]" starts a section (spaces inside the brackets are dropped; a missing ']' takes
    //   the rest of the line); a section seen twice continues the first;
    // - "key = value": spaces and tabs around the key and the value are dropped; the value may be
    //   in double quotes, in single quotes (up to the closing quote, or the end of the line when
    //   it has none) or bare;
    // - a key seen twice in a section takes the place of its first line and its last value;
    // - keys before any section belong to the unnamed section "", written back before the first
    //   header;
    // - other lines (no '=', an empty key) are skipped and counted in skipped_lines().
    static IniDocument parse(std::string_view text);

    // The stored form: "[section]" lines and key="value" lines, each ended by CR LF, nothing else.
    std::string text() const;

    // nullptr when the section or the key is missing. Names compare exactly.
    const std::string* find(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const {
        return find(section, key) != nullptr;
    }
    // Sets the key, adding the section first and the key first in its section when they are
    // new; an existing key keeps its place.
    void set(std::string_view section, std::string_view key, std::string value);

    bool empty() const { return sections_.empty(); }
    int skipped_lines() const { return skipped_lines_; }

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    Section* section(std::string_view name);
    const Section* section(std::string_view name) const;
    std::size_t index_or_add(std::string_view name);

    std::vector<Section> sections_;
    int skipped_lines_ = 0;
};

} // namespace eng
