// The contents of one INI file: sections of key/value texts. As the runner does, text() writes a
// file read in the reverse of its order, with new sections and keys first, so the order flips
// from one rewrite to the next (it carries no meaning).
// Parsing is tolerant of hand edits; text() gives the exact stored form.
#pragma once

#include <cstdint>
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
    // A value holding both quote marks is written bare, and a first key that starts with a
    // byte-order mark gets one of its own before it, so that parse() reads back what text() wrote.
    std::string text() const;

    // nullptr when the section or the key is missing. Names compare exactly.
    const std::string* find(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const {
        return find(section, key) != nullptr;
    }
    // Calls fn(section, key, value) for every key, in the order text() writes them.
    template <class F> void for_each(F&& fn) const {
        each_section([&fn](const Section& s) {
            for (auto e = s.entries.rbegin(); e != s.entries.rend(); ++e)
                fn(std::string_view(s.name), std::string_view(e->key), std::string_view(e->value));
        });
    }
    // Sets the key, adding the section first and the key first in its section when they are
    // new; an existing key keeps its place.
    void set(std::string_view section, std::string_view key, std::string value);

    // False for a value that no stored form gives back (line breaks; both quote marks together
    // with a comment sign, an edge blank or a leading quote).
    static bool value_reads_back(std::string_view value);

    bool empty() const { return sections_.empty(); }
    int skipped_lines() const { return skipped_lines_; }

private:
    // Names are found through open-addressing hash tables (slots hold a hash and indexes into
    // sections_), so a file of n lines parses in time linear in n.
    struct NameTable {
        struct Slot {
            std::uint64_t hash = 0;
            std::uint32_t section = 0; // index + 1; 0 marks a free slot
            std::uint32_t entry = 0;
        };
        std::vector<Slot> slots = std::vector<Slot>(16);
        std::size_t used = 0;
        // The slot holding a name for which same(slot) holds, else the free slot to put it in.
        template <class Same> Slot& probe(std::uint64_t hash, Same&& same);
        // Fills the free slot that probe() gave, growing the table when it gets half full.
        void fill(Slot& slot, std::uint64_t hash, std::uint32_t section, std::uint32_t entry);
    };
    struct Entry {
        std::string key;
        std::string value;
    };
    // Sections and their entries are kept in the order they came (the file's, then new ones
    // after), and written last first.
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* section(std::string_view name) const;
    // The sections in the order text() writes them: the unnamed one first, then the last first.
    template <class F> void each_section(F&& fn) const {
        const Section* unnamed = section("");
        if (unnamed) fn(*unnamed);
        for (auto s = sections_.rbegin(); s != sections_.rend(); ++s)
            if (&*s != unnamed) fn(*s);
    }
    std::size_t index_or_add(std::string_view name);
    const NameTable::Slot* key_slot(std::size_t section, std::string_view key) const;
    void set_in(std::size_t section, std::string_view key, std::string value);

    std::vector<Section> sections_;
    mutable NameTable section_names_;
    mutable NameTable key_names_;
    int skipped_lines_ = 0;
};

} // namespace eng
