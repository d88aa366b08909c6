/*
 * Turns one recorded DrawCall into a single line of name=value text, so drawing can be compared as
 * plain strings. draw_call_line writes the kind, layer and instance first, then lets the kind
 * choose which fields follow and in what order. The small helpers above it fix the spelling of
 * numbers, colours, names and quoted text, so equal calls give equal lines. Nothing is stored
 * between calls, and the tables are only read.
 */
#include "engine/gfx/draw_log.hpp"

#include "engine/collision/sprites.hpp"
#include "engine/gfx/font.hpp"

#include <cstdio>

namespace eng {

namespace {

// Ten significant digits hide the noise of floating-point sums: 0.1 + 0.2 prints as 0.3.
std::string num(double v) {
    if (v == 0) return "0"; // no "-0"
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Masked to 24 bits, so a negative value still prints six digits: -1 gives 0xFFFFFF.
std::string colour(int c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(c) & 0xFFFFFFu);
    return buf;
}

// Four equal corners shrink to one value; otherwise all four are listed in array order, split by
// commas.
std::string colours(const DrawCall& c) {
    const auto& k = c.colours;
    if (k[0] == k[1] && k[0] == k[2] && k[0] == k[3]) return colour(k[0]);
    return colour(k[0]) + "," + colour(k[1]) + "," + colour(k[2]) + "," + colour(k[3]);
}

std::string named(int n, const std::string* name) {
    return name ? *name + "(" + std::to_string(n) + ")" : std::to_string(n);
}

// Line breaks become a backslash and n, so a call with multi-line text still fills one line.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n')
            out += "\\n";
        else
            out += ch;
    }
    return out + "\"";
}

const char* halign_name(HAlign a) {
    return a == HAlign::Left ? "left" : a == HAlign::Center ? "center" : "right";
}
const char* valign_name(VAlign a) {
    return a == VAlign::Top ? "top" : a == VAlign::Middle ? "middle" : "bottom";
}
const char* kind_name(DrawKind k) {
    switch (k) {
    case DrawKind::Sprite:
        return "sprite";
    case DrawKind::SpritePart:
        return "sprite_part";
    case DrawKind::Rectangle:
        return "rectangle";
    case DrawKind::Text:
        return "text";
    }
    // Reached only by a value outside the enum; a switch without default lets the compiler warn
    // about a new kind.
    return "?";
}

} // namespace

std::string draw_call_line(const DrawCall& c, const SpriteTable* sprites, const FontTable* fonts) {
    std::string l = std::string(kind_name(c.kind)) + (c.gui ? " gui" : " view") +
                    " instance=" + std::to_string(c.instance);
    auto field = [&l](const char* name, const std::string& v) {
        l += std::string(" ") + name + "=" + v;
    };
    auto sprite = [&] {
        // A null table and an unknown number end alike: the number is printed without a name.
        const SpriteInfo* s = sprites ? sprites->find(c.sprite) : nullptr;
        field("sprite", named(c.sprite, s ? &s->name : nullptr));
        field("frame", std::to_string(c.frame));
    };
    switch (c.kind) {
    case DrawKind::Sprite:
    case DrawKind::SpritePart:
        field("x", num(c.x));
        field("y", num(c.y));
        sprite();
        // A part's x2 and y2 hold its width and height, so they are printed as w and h. Scale,
        // angle and colour are left out for parts.
        if (c.kind == DrawKind::SpritePart) {
            field("w", num(c.x2));
            field("h", num(c.y2));
        } else {
            field("xscale", num(c.xscale));
            field("yscale", num(c.yscale));
            field("angle", num(c.angle));
            field("colour", colours(c));
        }
        field("alpha", num(c.alpha));
        break;
    case DrawKind::Rectangle:
        field("x1", num(c.x));
        field("y1", num(c.y));
        field("x2", num(c.x2));
        field("y2", num(c.y2));
        field("colour", colours(c));
        field("alpha", num(c.alpha));
        field("outline", c.outline ? "true" : "false");
        break;
    case DrawKind::Text: {
        field("x", num(c.x));
        field("y", num(c.y));
        const Font* f = fonts ? fonts->find(c.font) : nullptr;
        field("font", named(c.font, f ? &f->name : nullptr));
        field("colour", colours(c));
        field("alpha", num(c.alpha));
        field("halign", halign_name(c.halign));
        field("valign", valign_name(c.valign));
        field("xscale", num(c.xscale));
        field("yscale", num(c.yscale));
        field("angle", num(c.angle));
        field("sep", num(c.sep));
        field("wrap", num(c.wrap));
        field("text", quoted(c.text));
        break;
    }
    }
    return l;
}

} // namespace eng
