// The room's tile layer as the frame shows it: whatever the view's position, and after the tiles
// or their picture change, every pixel is what drawing each tile over the background gives.
#include "gfx_fixture.hpp"

#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/runner.hpp"

#include <functional>
#include <string>

using namespace eng;

namespace {

constexpr int tileset = 3;

void expect_same(const Image& got, const Image& want) {
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            ASSERT_EQ(got.at(x, y), want.at(x, y)) << "pixel " << x << "," << y;
}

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
        expect_same(got, want);
        runner.gfx.end_frame();
    }

    // The tiles alone through view 0, drawn each on its own by a drawing service of their own.
    Image tiles_alone() {
        Gfx ref;
        ref.set_sprite_table(runner.world.sprites, dir.path());
        ref.surface_resize(application_surface, runner.gfx.surface().width,
                           runner.gfx.surface().height);
        const Room& r = *runner.world.room_data();
        ref.begin_draw(&runner.world.views[0], r.background);
        for (const Tile& t : r.tiles)
            ref.draw_sprite(tileset, t.frame, t.x, t.y);
        return ref.surface();
    }

    ContextScope scope;
    gfx_test::TempDir dir;
    Runner runner;
    Room room;
};

class Painter : public Instance {
public:
    static constexpr int number = 7;
    std::function<void()> on_step, on_draw, on_gui;
    void step() override {
        if (on_step) on_step();
    }
    void draw() override {
        if (on_draw) on_draw();
    }
    void draw_gui() override {
        if (on_gui) on_gui();
    }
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

// While the view stays, a frame copies again only what was drawn over the layer since: in Draw,
// in Draw GUI and between frames, in the middle and at the edges; a frame after one that drew
// nothing over it is the layer all the same, and so is one after the view moved.
TEST_F(TileLayer, WhatWasDrawnOverTheLayerIsCopiedAgain) {
    runner.world.registry.add<Painter>("obj_painter");
    auto* painter = static_cast<Painter*>(runner.world.create(Painter::number, 0, 0));
    runner.world.views[0].x = 24;
    runner.world.views[0].y = 16;
    const double vx = 24, vy = 16;
    struct Paint {
        const char* name;
        std::function<void()> step, draw, gui;
    };
    const Paint paints[] = {
        {"a sprite in Draw", {}, [&] { draw_sprite(tileset, 0, vx + 10, vy + 20); }, {}},
        {"a rectangle over the left edge",
         {},
         [&] { draw_rectangle(vx - 5, vy + 3, vx + 4, vy + 9, false); },
         {}},
        {"a sprite over the bottom right corner",
         {},
         [&] { draw_sprite(tileset, 2, vx + 92, vy + 60); },
         {}},
        {"a rectangle in Draw GUI", {}, {}, [] { draw_rectangle(30, 0, 95, 2, false); }},
        {"a sprite between frames", [] { draw_sprite(tileset, 1, 40, 40); }, {}, {}},
        {"all at once", [] { draw_rectangle(0, 60, 95, 63, false); },
         [&] { draw_sprite(tileset, 0, vx + 50, vy + 5); },
         [] { draw_rectangle(0, 0, 1, 63, false); }},
    };
    draw_set_colour(c_fuchsia);
    for (const Paint& p : paints) {
        SCOPED_TRACE(p.name);
        painter->on_step = p.step;
        painter->on_draw = p.draw;
        painter->on_gui = p.gui;
        runner.frame();
        painter->on_step = painter->on_draw = painter->on_gui = nullptr;
        runner.frame(); // draws nothing over the layer
        expect_same(runner.gfx.surface(), tiles_alone());
    }
    painter->on_draw = [&] { draw_sprite(tileset, 0, vx + 10, vy + 20); };
    runner.frame();
    painter->on_draw = nullptr;
    runner.world.views[0].x = 25;
    runner.frame();
    SCOPED_TRACE("the view moved");
    expect_same(runner.gfx.surface(), tiles_alone());
}

} // namespace
