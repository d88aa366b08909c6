// What the controller sets on the world-map cursor every frame: whether it may move. The cursor's
// class derives from this besides eng::Instance, so the controller sets the flag on every cursor
// without knowing the rest of the class.
#pragma once

namespace game {

struct MapCursorHold {
    virtual ~MapCursorHold() = default;
    bool cursor_move = true;
};

} // namespace game
