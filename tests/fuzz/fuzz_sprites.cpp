// libFuzzer target: any bytes as a sprite table. The reader must neither crash nor hang, and the
// sprites it accepts must answer mask queries within their bounds.
#include "engine/collision/sprites.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    eng::SpriteTable table;
    table.parse_table(text, "fuzz/sprites.txt", errors);
    table.each([&](const eng::SpriteInfo& s) {
        if (s.frames < 1 || s.frames > eng::max_sprite_frames || s.width < 1 ||
            s.width > eng::max_sprite_side || s.height < 1 || s.height > eng::max_sprite_side)
            std::abort();
        if (table.number_of(s.name) < 0) std::abort();
        for (const double index : {0.0, -1.5, static_cast<double>(s.frames), 1e300})
            if (const eng::PixelMask* m = s.mask_for(index))
                for (const int px : {-1, 0, s.width - 1, s.width})
                    for (const int py : {-1, 0, s.height - 1, s.height})
                        (void)m->at(px, py);
    });
    return 0;
}
