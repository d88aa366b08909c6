// What the drawing tests share: a fresh context with a drawing service, sprites whose
// pictures are real PNG files in a temporary folder, and pixel helpers.
#pragma once

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/world/world.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace gfx_test {

class TempDir {
public:
    TempDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "glimstar_gfx_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Every pixel different: red from the column, green from the row.
inline eng::Rgba pattern_px(int u, int v) {
    return eng::Rgba{static_cast<std::uint8_t>(10 + 20 * u), static_cast<std::uint8_t>(20 + 30 * v),
                     7, 255};
}
inline eng::Image pattern(int w, int h) {
    eng::Image img(w, h);
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u)
            img.at(u, v) = pattern_px(u, v);
    return img;
}

inline constexpr eng::Rgba black{0, 0, 0, 255};

class GfxTest : public ::testing::Test {
protected:
    GfxTest() {
        eng::log_set_quiet(true);
        eng::ctx().gfx = &gfx;
        gfx.set_sprite_table(table, dir.path());
    }
    ~GfxTest() override { eng::log_set_quiet(false); }

    // A sprite whose strip is written to the temporary folder; the pictures are loaded again.
    void picture_sprite(eng::SpriteInfo info, const eng::Image& strip) {
        info.file = "spr_" + std::to_string(info.number) + ".png";
        std::string err;
        ASSERT_TRUE(eng::write_png(dir.path() + "/" + info.file, strip, err)) << err;
        if (info.bbox_right == 0 && info.bbox_bottom == 0) {
            info.bbox_right = info.width - 1;
            info.bbox_bottom = info.height - 1;
        }
        table.add(std::move(info));
        reload();
    }
    void reload() {
        errors.clear();
        gfx.load_sprites(table, dir.path(), errors);
    }
    static eng::SpriteInfo info(int number, int w, int h, int frames = 1, int xorig = 0,
                                int yorig = 0) {
        eng::SpriteInfo s;
        s.number = number;
        s.name = "spr" + std::to_string(number);
        s.width = w;
        s.height = h;
        s.frames = frames;
        s.xorig = xorig;
        s.yorig = yorig;
        s.bbox_right = w - 1;
        s.bbox_bottom = h - 1;
        return s;
    }
    // A fresh black surface, drawing 1:1.
    void blank() { gfx.begin_draw(nullptr, 0); }
    eng::Rgba px(int x, int y) const { return gfx.surface().at(x, y); }
    // Pixels that are not the background, as "x,y" for readable failures.
    std::vector<std::string> lit() const {
        std::vector<std::string> out;
        const eng::Image& s = gfx.surface();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (!(s.at(x, y) == black))
                    out.push_back(std::to_string(x) + "," + std::to_string(y));
        return out;
    }

    eng::ContextScope scope;
    TempDir dir;
    eng::SpriteTable table;
    eng::Gfx gfx;
    std::vector<std::string> errors;
};

} // namespace gfx_test

namespace eng {
inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace eng
