// libFuzzer target: any bytes as an INI file. The store must neither crash nor hang, and what it
// writes must read back the same: every key with its value, and a second rewrite gives the first
// text again (each rewrite only flips the order).
#include "engine/io/ini.hpp"
#include "engine/io/ini_document.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::IniDocument doc = eng::IniDocument::parse(text);
    std::size_t keys = 0;
    doc.for_each([&](std::string_view section, std::string_view key, std::string_view value) {
        ++keys;
        (void)doc.find(section, key);
        (void)eng::ini_text_real(value);
        (void)eng::IniDocument::value_reads_back(value);
    });
    // writes as the game makes them: into an existing section and a new one
    doc.set("", "first", "1");
    doc.set("game", "rubies", eng::ini_real_text(eng::ini_text_real(text.substr(0, 32))));
    // and a text value made of the input, where some stored form holds it
    const std::string value(text.substr(0, 64));
    const bool storable = eng::IniDocument::value_reads_back(value);
    if (storable) doc.set("game", "note", value);
    const std::string written = doc.text();
    const eng::IniDocument again = eng::IniDocument::parse(written);
    std::size_t found = 0;
    doc.for_each([&](std::string_view section, std::string_view key, std::string_view v) {
        const std::string* back = again.find(section, key);
        if (!back || *back != v) __builtin_trap(); // a key lost or its value changed
        ++found;
    });
    again.for_each([&](std::string_view, std::string_view, std::string_view) {
        if (found-- == 0) __builtin_trap(); // a key that was not written
    });
    if (eng::IniDocument::parse(again.text()).text() != written) __builtin_trap();
    (void)keys;
    return 0;
}
