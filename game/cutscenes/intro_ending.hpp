// The intro, which tells the story before a new game and ends on the world map, and the ending,
// which stores the unlocks and leads to the credits; each with the background beside it.
#pragma once

#include "game/cutscenes/cutscene.hpp"

namespace game {

// Made by the intro fade at full darkness (or by the cutscene viewer). Skipped or finished, it
// hands over to the room fade; skipped, it waits until that fade has changed the room.
class cs_intro : public par_cutscene {
public:
    static constexpr int number = 46;
    bool pressed = false; // a fade has been started; the jump verb starts no second one

    void create() override;
    void step() override;
    void animation_end() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// The intro's background: its own frame clock picks the picture, counted only with the focus.
class cs_intro_bg : public eng::Instance {
public:
    static constexpr int number = 49;
    double duration = 0;

    void create() override;
    void step() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// Started by the gong. Its Create enters the credits room, removes the controller and stores the
// unlocks before the first frame is drawn; it is persistent, so it plays on in the credits room.
class cs_ending : public par_cutscene {
public:
    static constexpr int number = 47;
    bool pressed = false;

    void create() override;
    void step() override;
    void animation_end() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// The ending's background, placed in the credits room; it goes once the ending has gone.
class cs_ending_bg : public eng::Instance {
public:
    static constexpr int number = 50;
    void step() override;
};

// The unlock rules of an ending, applied to the globals (hero mode, extras, cheats and how far
// the game has been beaten).
void apply_ending_unlocks();

} // namespace game
