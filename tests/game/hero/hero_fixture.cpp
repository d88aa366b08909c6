/*
 * Builds the small world the hero suites run in. The constructor registers sprites with exact
 * collision boxes, ties the 16-pixel ones to the terrain kinds and swaps the moving platform for
 * one that stays put. Tests then describe a room as text, with shape() supplying instance lines
 * for room(), create a hero and advance it through frame(), which turns an Input into the global
 * key flags. All of it works on the one sim the fixture owns, so registrations must precede the
 * rooms and instances that use them.
 */
#include "tests/game/hero/hero_fixture.hpp"
#include "game/common/platforms.hpp"
#include "game/common/terrain.hpp"

#include <sstream>

namespace herotest {

namespace {

// The box edges l, t, r and b are inclusive pixel positions within the sprite, so a full 16-pixel
// cell runs from 0 to 15. Any shape other than Rect also turns on precise.
eng::SpriteInfo sprite_of(int number, int w, int h, int xorig, int yorig, int l, int t, int r,
                          int b, eng::MaskShape shape = eng::MaskShape::Rect) {
    eng::SpriteInfo s;
    s.number = number;
    s.name = "spr_" + std::to_string(number);
    s.width = w;
    s.height = h;
    s.xorig = xorig;
    s.yorig = yorig;
    s.bbox_left = l;
    s.bbox_top = t;
    s.bbox_right = r;
    s.bbox_bottom = b;
    s.shape = shape;
    s.precise = shape != eng::MaskShape::Rect;
    return s;
}

// Every sprite the hero and its boxes show, with the hero's box (frames: a few each).
constexpr int hero_sprites[] = {57,  58,  171, 244, 338, 339, 340, 341, 342, 343, 345,
                                346, 347, 348, 349, 350, 351, 352, 354, 355, 444, 471,
                                473, 474, 476, 477, 480, 486, 488, 489, 491, 493, 496,
                                497, 502, 503, 505, 509, 511, 514, 518, 519, 529, 535};

// The platform kind as a shape that stays where it is put: these suites test the hero on it,
// not the platform's own course.
class StillPlatform : public game::par_moving_platform {
public:
    // These two events are emptied; everything else is inherited from the platform parent.
    void begin_step() override {}
    void end_step() override {}
};

} // namespace

HeroTest::HeroTest() {
    eng::log_set_quiet(true);
    for (int n : hero_sprites) {
        // Relative to the origin at 16, columns 10 to 21 become -6 to 5 and rows 2 to 31 become
        // -14 to 15.
        eng::SpriteInfo s = sprite_of(n, 32, 32, 16, 16, 10, 2, 21, 31);
        s.frames = 4;
        sim.sprite(s);
    }
    // The top edge is 12 rows lower than in the standing box and the bottom edge is the same, so
    // crouching leaves the feet on the floor.
    sim.sprite(sprite_of(356, 32, 32, 16, 16, 10, 14, 21, 31));         // crouching contact box
    eng::SpriteInfo shield = sprite_of(335, 10, 16, 5, 8, 0, 0, 9, 15); // classic, remastered
    shield.frames = 2;
    sim.sprite(shield);
    // Collision kinds: 16-pixel cells; the ramps rise one pixel per pixel to the right.
    constexpr struct {
        int kind, sprite;
        eng::MaskShape shape;
    } kinds[] = {
        {obj_solid::number, 600, eng::MaskShape::Rect},
        {obj_slope::number, 601, eng::MaskShape::RampRight},
        {obj_slope_solid::number, 602, eng::MaskShape::RampRight},
        {obj_ladder::number, 603, eng::MaskShape::Rect},
        {obj_ladder_top::number, 604, eng::MaskShape::Rect},
        {obj_ladder_floor::number, 605, eng::MaskShape::Rect},
        {obj_kill_floor::number, 606, eng::MaskShape::Rect},
        {obj_platform_guide::number, 607, eng::MaskShape::Rect},
        {obj_rope_anchor::number, 609, eng::MaskShape::Rect},
        {obj_ladder_block::number, 610, eng::MaskShape::Rect},
        {obj_climb_sprite_zone::number, 611, eng::MaskShape::Rect},
        {game::obj_moving_platform::number, 647, eng::MaskShape::Rect},
    };
    for (const auto& k : kinds) {
        // With the origin at the top left corner, an instance's x and y are the corner of the area
        // it covers, which shape() relies on.
        sim.sprite(sprite_of(k.sprite, 16, 16, 0, 0, 0, 0, 15, 15, k.shape));
        kind_sprite(k.kind, k.sprite);
    }
    // Copied after the loop, so that the entry already carries sprite 647; an earlier copy would
    // put back the old sprite when it is added again.
    eng::ObjectInfo still = *sim.world().registry.find(game::obj_moving_platform::number);
    still.factory = [] { return std::unique_ptr<eng::Instance>(new StillPlatform()); };
    sim.world().registry.add(std::move(still));
}

// The type must already be registered, since the result of find() is dereferenced directly.
void HeroTest::kind_sprite(int object, int sprite) {
    eng::ObjectInfo info = *sim.world().registry.find(object);
    info.sprite = sprite;
    sim.world().registry.add(std::move(info));
}

void HeroTest::room(int w, int h, const std::string& terrain, const std::string& lines) {
    std::ostringstream text;
    text << "room 900 hero_test\nsize " << w << ' ' << h << "\ntile 16\n"
         << "legend # obj_solid\nlegend = obj_ladder_floor\nlegend T obj_ladder_top\n"
         << "legend K obj_kill_floor\nlegend L obj_ladder\nlegend B obj_ladder_block\n"
         << "legend / obj_slope single\nlegend \\ obj_slope_solid single\n"
         << "legend Z obj_climb_sprite_zone\nlegend A obj_rope_anchor\n"
         << "terrain\n"
         << terrain << (terrain.empty() || terrain.back() == '\n' ? "" : "\n") << "end\n"
         << lines;
    sim.room_text(text.str());
}

std::string HeroTest::shape(int kind, int x, int y, int w, int h) const {
    std::ostringstream line;
    // Scales assume the 16-pixel sprites above: 160 by 32 gives 10 and 2. Dividing by 16.0 keeps
    // fractions, so 24 gives 1.5.
    line << "instance " << kind << ' ' << x << ' ' << y << " xscale=" << w / 16.0
         << " yscale=" << h / 16.0 << '\n';
    return line.str();
}

void HeroTest::frame(Input in) {
    // Every flag is assigned, so a key left out of the input counts as released.
    g.key_right = in.right;
    g.key_left = in.left;
    g.key_up = in.up;
    g.key_down = in.down;
    g.key_jump = in.jump;
    sim.run(1);
    g.key_jump = false;
}

} // namespace herotest
