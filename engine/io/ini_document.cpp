#include "engine/io/ini_document.hpp"

#include <functional>

namespace eng {

namespace {
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Cuts a ';' or '#' comment off a part of a line that holds no quoted value.
std::string_view strip_comment(std::string_view s) {
    const auto cut = s.find_first_of(";#");
    return cut == std::string_view::npos ? s : s.substr(0, cut);
}

// The value part of a key line, after the '='.
std::string parse_value(std::string_view rest) {
    rest = trim(rest);
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        const char quote = rest.front();
        rest.remove_prefix(1);
        // Whatever follows the closing quote (a comment, stray text) is dropped.
        const auto close = rest.find(quote);
        return std::string(close == std::string_view::npos ? rest : rest.substr(0, close));
    }
    return std::string(trim(strip_comment(rest)));
}

// Where the first line ends (npos for none); a plain loop, much faster than find_first_of.
std::size_t line_end(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n') return i;
    return std::string_view::npos;
}

constexpr std::string_view bom = "\xEF\xBB\xBF";

// A value that parse_value() gives back unchanged when written without quotes.
bool reads_back_bare(std::string_view value) {
    return !value.empty() && value.front() != '"' && value.front() != '\'' &&
           !is_blank(value.front()) && !is_blank(value.back()) &&
           value.find_first_of(";#\r\n") == std::string_view::npos;
}

// The quote to write a value in ('\0' for none): double quotes as always, single quotes for a
// value holding a double quote, which the reader would otherwise cut short, and none for a value
// holding both (only a bare value can, and bare it reads back).
char quote_for(std::string_view value) {
    const bool dq = value.find('"') != std::string_view::npos;
    const bool sq = value.find('\'') != std::string_view::npos;
    if (dq && !sq) return '\'';
    if (dq && sq && reads_back_bare(value)) return '\0';
    return '"';
}
} // namespace

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    if (text.starts_with(bom)) text.remove_prefix(bom.size());

    constexpr std::size_t none = std::size_t(-1);
    std::size_t current = none; // index into sections_; none before any header
    while (!text.empty()) {
        const auto eol = line_end(text);
        std::string_view line = text.substr(0, eol);
        if (eol == std::string_view::npos) {
            text = {};
        } else {
            const bool crlf = text[eol] == '\r' && eol + 1 < text.size() && text[eol + 1] == '\n';
            text.remove_prefix(eol + (crlf ? 2 : 1));
        }

        line = trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;

        if (line.front() == '[') {
            line.remove_prefix(1);
            const auto close = line.find(']');
            const auto name =
                close == std::string_view::npos ? strip_comment(line) : line.substr(0, close);
            current = doc.index_or_add(trim(name));
            continue;
        }

        const auto eq = line.find('=');
        // A comment before the '=' makes the whole rest of the line a comment.
        const auto comment = line.find_first_of(";#");
        if (eq == std::string_view::npos || (comment != std::string_view::npos && comment < eq)) {
            ++doc.skipped_lines_;
            continue;
        }
        const auto key = trim(line.substr(0, eq));
        if (key.empty()) {
            ++doc.skipped_lines_;
            continue;
        }
        if (current == none) current = doc.index_or_add("");
        doc.set_in(current, key, parse_value(line.substr(eq + 1)));
    }
    return doc;
}

bool IniDocument::value_reads_back(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    const bool both =
        value.find('"') != std::string_view::npos && value.find('\'') != std::string_view::npos;
    return !both || reads_back_bare(value);
}

std::string IniDocument::text() const {
    std::string out;
    each_section([&out](const Section& s) {
        if (!s.name.empty()) {
            out += '[';
            out += s.name;
            out += "]\r\n";
        }
        for (auto e = s.entries.rbegin(); e != s.entries.rend(); ++e) {
            const char q = quote_for(e->value);
            out += e->key;
            out += '=';
            if (q) out += q;
            out += e->value;
            if (q) out += q;
            out += "\r\n";
        }
    });
    // The reader skips one mark at the start, so a key that begins with one needs another.
    if (out.starts_with(bom)) out.insert(0, bom);
    return out;
}

namespace {
std::uint64_t name_hash(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}
// A key's hash also depends on its section, so one table holds the keys of every section.
std::uint64_t key_hash(std::size_t section, std::string_view key) {
    return name_hash(key) ^ ((section + 1) * 0x9E3779B97F4A7C15ull);
}
} // namespace

template <class Same>
IniDocument::NameTable::Slot& IniDocument::NameTable::probe(std::uint64_t hash, Same&& same) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& s = slots[i];
        if (s.section == 0 || (s.hash == hash && same(s))) return s;
    }
}

void IniDocument::NameTable::fill(Slot& slot, std::uint64_t hash, std::uint32_t section,
                                  std::uint32_t entry) {
    slot = {hash, section, entry};
    if (++used * 2 <= slots.size()) return;
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& s : old) {
        if (s.section == 0) continue;
        std::size_t i = s.hash & mask;
        while (slots[i].section != 0)
            i = (i + 1) & mask;
        slots[i] = s;
    }
}

const IniDocument::Section* IniDocument::section(std::string_view name) const {
    const auto& slot = section_names_.probe(name_hash(name), [&](const NameTable::Slot& s) {
        return sections_[s.section - 1].name == name;
    });
    return slot.section == 0 ? nullptr : &sections_[slot.section - 1];
}

std::size_t IniDocument::index_or_add(std::string_view name) {
    const std::uint64_t hash = name_hash(name);
    auto& slot = section_names_.probe(
        hash, [&](const NameTable::Slot& s) { return sections_[s.section - 1].name == name; });
    if (slot.section != 0) return slot.section - 1;
    sections_.push_back({std::string(name), {}});
    section_names_.fill(slot, hash, static_cast<std::uint32_t>(sections_.size()), 0);
    return sections_.size() - 1;
}

const IniDocument::NameTable::Slot* IniDocument::key_slot(std::size_t section,
                                                          std::string_view key) const {
    const auto& slot = key_names_.probe(key_hash(section, key), [&](const NameTable::Slot& s) {
        return s.section == section + 1 && sections_[section].entries[s.entry].key == key;
    });
    return slot.section == 0 ? nullptr : &slot;
}

void IniDocument::set_in(std::size_t section, std::string_view key, std::string value) {
    const std::uint64_t hash = key_hash(section, key);
    auto& entries = sections_[section].entries;
    auto& slot = key_names_.probe(hash, [&](const NameTable::Slot& s) {
        return s.section == section + 1 && entries[s.entry].key == key;
    });
    if (slot.section != 0) {
        entries[slot.entry].value = std::move(value);
        return;
    }
    entries.push_back({std::string(key), std::move(value)});
    key_names_.fill(slot, hash, static_cast<std::uint32_t>(section + 1),
                    static_cast<std::uint32_t>(entries.size() - 1));
}

const std::string* IniDocument::find(std::string_view section_name, std::string_view key) const {
    const Section* s = section(section_name);
    if (!s) return nullptr;
    const auto index = static_cast<std::size_t>(s - sections_.data());
    const NameTable::Slot* slot = key_slot(index, key);
    return slot ? &s->entries[slot->entry].value : nullptr;
}

bool IniDocument::has_section(std::string_view section_name) const {
    return section(section_name) != nullptr;
}

void IniDocument::set(std::string_view section_name, std::string_view key, std::string value) {
    set_in(index_or_add(section_name), key, std::move(value));
}

} // namespace eng
