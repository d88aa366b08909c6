// The room's tile layer as the frame shows it: whatever the view's position, and after the tiles
// or their picture change, every pixel is what drawing each tile over the background gives.
#include "gfx_fixture.hpp"

#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/runner.hpp"

#include <string>

using namespace eng;

namespace {

constexpr int tileset = 3;

class TileLayer : public ::testing::Test {
protected:
    TileLayer() {
        log_set_quiet(true);
        write_strip(0);
        SpriteInfo s;
        s.number = tileset;
        s.name = "spr_tiles";
        s.width = s.height = 8;
        s.frames = 3;
        s.bbox_right = s.bbox_bottom = 7;
        s.file = "tiles.png";
        runner.world.sprites.add(s);
        runner.gfx.set_sprite_table(runner.world.sprites, dir.path());

        room.number = 1;
        room.name = "rm_tiles";
        room.width = 200;
        room.height = 120;
        room.background = 0x336699;
        room.tileset = "spr_tiles";
        room.tile = 8;
        room.views[0].enabled = true;
        room.views[0].width = 96;
        room.views[0].height = 64;
        for (int y = 0; y < room.height; y += 8)
            for (int x = 0; x < room.width; x += 8)
                if ((x / 8 + y / 8) % 3 != 0) room.tiles.push_back({x, y, (x / 8 + y) % 3});
        // over other tiles, at odd places, past the room's edges, frames beyond the strip
        room.tiles.push_back({4, 4, 1});
        room.tiles.push_back({13, 21, 2});
        room.tiles.push_back({-6, 30, 0});
        room.tiles.push_back({196, 116, 4});
        room.tiles.push_back({60, -5, -1});
        runner.world.rooms.add(room);
        runner.world.start_room(1);
    }
    ~TileLayer() override { log_set_quiet(false); }

    // Three frames with opaque rows, holes and half-transparent pixels; shade varies the colours.
    void write_strip(int shade) {
        Image strip(24, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 24; ++x) {
                const int f = x / 8, u = x % 8;
                std::uint8_t a = 255;
                if (f == 1 && (u + y) % 4 == 0) a = 0;
                if (f == 2) a = static_cast<std::uint8_t>(30 * y + u);
                strip.at(x, y) = Rgba{static_cast<std::uint8_t>(30 * u + shade),
                                      static_cast<std::uint8_t>(80 * f + y),
                                      static_cast<std::uint8_t>(200 - 20 * y), a};
            }
        std::string err;
        ASSERT_TRUE(write_png(dir.path() + "/tiles.png", strip, err)) << err;
    }

    // The frame's picture against each tile drawn on its own through the same view.
    void expect_each_tile_drawn(const std::string& what) {
        SCOPED_TRACE(what);
        runner.frame();
        const Image got = runner.gfx.surface();
        const Room& r = *runner.world.room_data();
        runner.gfx.begin_draw(&runner.world.views[0], r.background);
        for (const Tile& t : r.tiles)
            draw_sprite(tileset, t.frame, t.x, t.y);
        const Image& want = runner.gfx.surface();
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        for (int y = 0; y < got.height; ++y)
            for (int x = 0; x < got.width; ++x)
                ASSERT_EQ(got.at(x, y), want.at(x, y)) << "pixel " << x << "," << y;
        runner.gfx.end_frame();
    }

    ContextScope scope;
    gfx_test::TempDir dir;
    Runner runner;
    Room room;
};

TEST_F(TileLayer, EveryViewPositionShowsEachTileAsDrawn) {
    const std::pair<double, double> at[] = {
        {0, 0},    {13, 7},    {40.5, 20.25}, {0.1, 3.3}, {104, 56},
        {150, 90}, {-20, -10}, {99.75, 0.5},  {7.3, 11},  {250, 200},
    };
    for (const auto& [x, y] : at) {
        runner.world.views[0].x = x;
        runner.world.views[0].y = y;
        expect_each_tile_drawn("view at " + std::to_string(x) + "," + std::to_string(y));
    }
}

TEST_F(TileLayer, ChangedTilesBackgroundOrPictureShowAtOnce) {
    runner.world.views[0].x = 24;
    runner.world.views[0].y = 16;
    expect_each_tile_drawn("first frame");
    room.tiles[5].frame = 2;
    room.tiles.push_back({40, 24, 1});
    runner.world.rooms.add(room);
    expect_each_tile_drawn("a tile changed and one added");
    room.background = 0x102030;
    runner.world.rooms.add(room);
    expect_each_tile_drawn("another background");
    write_strip(9);
    runner.world.sprites.add(*runner.world.sprites.find(tileset));
    runner.gfx.set_sprite_table(runner.world.sprites, dir.path());
    expect_each_tile_drawn("the tileset's picture made anew");
    runner.gfx.surface_resize(application_surface, 130, 70);
    expect_each_tile_drawn("a surface wider than the view");
}

} // namespace
