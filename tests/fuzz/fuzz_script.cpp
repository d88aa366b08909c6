// libFuzzer target: any bytes as an input script. The reader must neither crash nor hang; a
// script it accepts has its timed lines in frame order, each step's keys, events and condition
// inside the script's tables, and every frame count within the limit.
#include "app/input_script.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::InputScript script;
    std::string error;
    if (!app::parse_input_script(std::string_view(reinterpret_cast<const char*>(data), size),
                                 script, error, "fuzz.play")) {
        if (error.rfind("fuzz.play:", 0) != 0) std::abort(); // a fault names its line
        return 0;
    }
    if (!std::is_sorted(script.timed.begin(), script.timed.end(),
                        [](const auto& a, const auto& b) { return a.frame < b.frame; }))
        std::abort();
    for (const app::ScriptStep& s : script.steps) {
        if (s.frames < 0 || s.frames > app::max_script_frame) std::abort();
        for (const app::HeldKey& k : script.keys_of(s))
            if (k.every < 0) std::abort();
        (void)script.events_of(s).size();
        if (const app::Condition* c = script.condition_of(s); c && c->text.empty()) std::abort();
        if (s.kind == app::ScriptStep::Kind::set && s.detail >= script.sets.size()) std::abort();
    }
    (void)script.leading_sets();
    script.drop_leading_sets();
    return 0;
}
