// What was drawn this frame, call by call, so that tests and tools can check drawing order and
// state without reading pixels. Off until enabled; clearing keeps the capacity.
#pragma once

#include "engine/gfx/colour.hpp"
#include "engine/gfx/text.hpp"

#include <array>
#include <string>
#include <vector>

namespace eng {

enum class DrawKind { Sprite, SpritePart, Rectangle, Text };

struct DrawCall {
    DrawKind kind = DrawKind::Sprite;
    bool gui = false; // drawn in the Draw GUI pass (surface pixels), else through view 0
    int instance = 0; // id of the instance whose event drew it; 0 outside events
    int sprite = -1;
    int frame = 0; // the frame drawn, after wrapping
    double x = 0, y = 0;
    double x2 = 0, y2 = 0; // rectangles: the far corner; sprite parts: the part's width, height
    double xscale = 1, yscale = 1, angle = 0;
    int colour = c_white; // blend (sprites), draw colour (rectangles, text): colours[0]
    std::array<int, 4> colours{c_white, c_white, c_white, c_white};
    double alpha = 1; // as asked, before clamping
    bool outline = false;
    std::string text;
    int font = -1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double sep = -1, wrap = -1;
};

struct DrawLog {
    bool enabled = false;
    std::vector<DrawCall> calls; // this frame's, in drawing order
    void clear() { calls.clear(); }
};

class SpriteTable;
class FontTable;

// One call as one line: its kind, layer (view or gui) and the instance that drew it, then its
// fields, text last and quoted. Sprites and fonts show their names beside their numbers when the
// tables know them (either may be null); colours are the runner's 0xBBGGRR numbers.
//   sprite view instance=100004 x=12 y=40 sprite=spr_hero(3) frame=1 xscale=1 ... alpha=1
//   text gui instance=0 x=8 y=8 font=fnt_main(1) colour=0xFFFFFF alpha=1 halign=left ...
std::string draw_call_line(const DrawCall& call, const SpriteTable* sprites,
                           const FontTable* fonts);

} // namespace eng
