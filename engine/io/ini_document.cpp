#include "engine/io/ini_document.hpp"

#include <algorithm>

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

// The quote to write a value in: double quotes as always, single quotes for a value holding a
// double quote, which the reader would otherwise cut short.
char quote_for(const std::string& value) {
    if (value.find('"') != std::string::npos && value.find('\'') == std::string::npos) return '\'';
    return '"';
}
} // namespace

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    constexpr std::size_t none = std::size_t(-1);
    std::size_t current = none; // index into sections_; none before any header
    while (!text.empty()) {
        const auto eol = text.find_first_of("\r\n");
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
        std::string value = parse_value(line.substr(eq + 1));
        auto& entries = doc.sections_[current].entries;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.key == key; });
        if (it != entries.end()) {
            it->value = std::move(value);
        } else {
            entries.push_back({std::string(key), std::move(value)});
        }
    }
    // The runner holds what it read in the reverse of the file's order (so a rewrite flips it).
    std::reverse(doc.sections_.begin(), doc.sections_.end());
    for (auto& sec : doc.sections_)
        std::reverse(sec.entries.begin(), sec.entries.end());
    return doc;
}

std::string IniDocument::text() const {
    std::string out;
    // The unnamed section, if any, goes first, so its keys stay before every header.
    std::vector<const Section*> order;
    order.reserve(sections_.size());
    for (const auto& s : sections_) {
        if (s.name.empty())
            order.insert(order.begin(), &s);
        else
            order.push_back(&s);
    }
    for (const Section* s : order) {
        if (!s->name.empty()) {
            out += '[';
            out += s->name;
            out += "]\r\n";
        }
        for (const auto& e : s->entries) {
            const char q = quote_for(e.value);
            out += e.key;
            out += '=';
            out += q;
            out += e.value;
            out += q;
            out += "\r\n";
        }
    }
    return out;
}

IniDocument::Section* IniDocument::section(std::string_view name) {
    for (auto& s : sections_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const IniDocument::Section* IniDocument::section(std::string_view name) const {
    for (const auto& s : sections_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::size_t IniDocument::index_or_add(std::string_view name) {
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (sections_[i].name == name) return i;
    }
    sections_.push_back({std::string(name), {}});
    return sections_.size() - 1;
}

const std::string* IniDocument::find(std::string_view section_name, std::string_view key) const {
    const Section* s = section(section_name);
    if (!s) return nullptr;
    for (const auto& e : s->entries) {
        if (e.key == key) return &e.value;
    }
    return nullptr;
}

bool IniDocument::has_section(std::string_view section_name) const {
    return section(section_name) != nullptr;
}

void IniDocument::set(std::string_view section_name, std::string_view key, std::string value) {
    Section* s = section(section_name);
    if (!s) { // new sections and keys go first, as the runner holds them
        sections_.insert(sections_.begin(), Section{std::string(section_name), {}});
        s = &sections_.front();
    }
    for (auto& e : s->entries) {
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    }
    s->entries.insert(s->entries.begin(), Entry{std::string(key), std::move(value)});
}

} // namespace eng
