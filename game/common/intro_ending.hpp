// The intro, which tells the story before a new game and ends on the world map, and the ending,
// which stores the unlocks and leads to the credits; each with the background beside it.
#pragma once

#include "game/common/cutscene.hpp"
#include "game/vars.hpp"

namespace game {

// Made by the intro fade at full darkness (or by the cutscene viewer). Skipped or finished, it
// hands over to the room fade; skipped, it waits until that fade has changed the room.
#define OWN_VARS(X)                                                                                \
    X(bool, pressed) /* a fade has been started; the jump verb starts no second one */
class cs_intro : public par_cutscene {
public:
    static constexpr int number = 46;
    GLIMSTAR_VARS(par_cutscene, OWN_VARS);

    void create() override;
    void step() override;
    void animation_end() override;
};
#undef OWN_VARS

// The intro's background: its own frame clock picks the picture, counted only with the focus.
#define OWN_VARS(X) X(double, duration)
class cs_intro_bg : public eng::Instance {
public:
    static constexpr int number = 49;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

// Started by the gong. Its Create enters the credits room, removes the controller and stores the
// unlocks before the first frame is drawn; it is persistent, so it plays on in the credits room.
#define OWN_VARS(X) X(bool, pressed)
class cs_ending : public par_cutscene {
public:
    static constexpr int number = 47;
    GLIMSTAR_VARS(par_cutscene, OWN_VARS);

    void create() override;
    void step() override;
    void animation_end() override;
};
#undef OWN_VARS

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
