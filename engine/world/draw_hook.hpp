// What the drawing service does for the world's default Draw event (draw_self).
#pragma once

namespace eng {

class Instance;

class DrawSelfHook {
public:
    virtual ~DrawSelfHook() = default;
    virtual void draw_self(Instance& self) = 0;
};

} // namespace eng
