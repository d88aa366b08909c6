// libFuzzer target: a font file and a text to lay out with it. The bytes up to the first NUL are
// the .fnt text (its atlas, "a.png", is a small picture written at start), the rest is the text.
// Reading and layout must neither crash nor hang, and every glyph drawn takes its pixels from
// inside the atlas.
#include "engine/gfx/font.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/gfx/text.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

namespace {
std::string atlas_dir;
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    std::string dir =
        (std::filesystem::temp_directory_path() / "glimstar-fuzz-font-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    atlas_dir = dir;
    eng::Image atlas(64, 32);
    for (std::size_t i = 0; i < atlas.pixels.size(); ++i)
        atlas.pixels[i] = eng::Rgba{255, 255, 255, static_cast<std::uint8_t>(i % 3 ? 255 : 0)};
    std::string error;
    if (!eng::write_png(atlas_dir + "/a.png", atlas, error)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string_view fnt = bytes.substr(0, nul);
    const std::string_view text = nul == std::string_view::npos ? "" : bytes.substr(nul + 1);
    eng::FontTable fonts;
    std::vector<std::string> errors;
    if (!fonts.load_fnt(fnt, "fuzz.fnt", atlas_dir, errors)) return 0;
    const eng::Font* font = nullptr;
    for (int n = 0; !font && n <= eng::max_font_number; ++n)
        font = fonts.find(n);
    if (!font) std::abort(); // loaded, so there
    const eng::Font& f = *font;
    {
        for (const double wrap : {-1.0, 0.0, 40.0}) {
            for (const eng::GlyphQuad& q :
                 eng::layout_text(f, text, eng::HAlign::Center, eng::VAlign::Bottom, -1, wrap))
                if (q.sx < 0 || q.sy < 0 || q.sw < 0 || q.sh < 0 || q.sx + q.sw > f.atlas.width ||
                    q.sy + q.sh > f.atlas.height)
                    std::abort();
            (void)eng::text_width(f, text, 3, wrap);
            (void)eng::text_height(f, text, -1, wrap);
            (void)eng::layout_lines(f, text, wrap);
        }
    }
    return 0;
}
