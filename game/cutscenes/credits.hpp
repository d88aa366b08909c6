// The credits: four pictures one under the other scroll up as one column, 1.3 pixels a focused
// frame, to the credits music; the last one stops, a fade puts up the closing picture of the
// language, and after 540 frames (or at once on the jump verb) the exit fade leaves the room.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

// What the four scrolling pieces share: the start delay, counted once the ending fade is gone.
class credits_piece : public eng::Instance {
public:
    double credit_timer = 100;

    void create() override;
    void step() override; // the Step of the first three pieces
    void list_vars(std::map<std::string, eng::Value>& out) const override;

protected:
    void count_delay();
};

// The first piece also starts the music.
class cs_credits_0 : public credits_piece {
public:
    static constexpr int number = 463;
    void create() override;
};

class cs_credits_1 : public credits_piece {
public:
    static constexpr int number = 53;
};

class cs_credits_2 : public credits_piece {
public:
    static constexpr int number = 54;
};

// The last piece stops the scroll, starts the closing fade and takes the skip.
class cs_credits_3 : public credits_piece {
public:
    static constexpr int number = 55;
    double end_timer = 4462; // focused frames from creation until the scroll stops
    double fade_timer = 300; // focused frames from the stop to the closing fade

    void create() override;
    void step() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// The closing picture, in the player's language.
class cs_credits_4 : public eng::Instance {
public:
    static constexpr int number = 56;
    double copy_room_timer = 540;
    double lang_copy_sprite = 41;

    void create() override;
    void step() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

} // namespace game
