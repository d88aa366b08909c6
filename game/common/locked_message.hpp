// The box a locked door shows: it freezes the game, says the door is locked in the chosen
// language and lets the game go on when the jump verb is pressed.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

// What the message boxes share: the world frozen but for the verbs (so the jump verb can close
// the box) and a dark room's darkness; gone at the jump verb.
void freeze_for_message();
void close_message_on_jump(eng::Instance& box);

class obj_locked_message : public eng::Instance {
public:
    static constexpr int number = 598;

    void create() override;
    void draw() override;
};

} // namespace game
