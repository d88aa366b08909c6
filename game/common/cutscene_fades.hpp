// The fades around the parts of the game that are not play: the logo, the opening title, the
// intro, the ending and the credits. Each lays one colour over the picture and moves its opacity
// by a fixed step per drawn frame; those that start by darkening start the next stage at full
// darkness and then clear. Code creates every one (none is placed), and all of a fade's work is
// in its Draw, so a deactivated fade stands still.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

// What the eight share: the Draw steps and the variables the waiting objects read.
#define OWN_VARS(X)                                                                                \
    X(double, a)    /* opacity of the cover, 0 to 1 */                                             \
    X(double, fade) /* 1 while darkening, -1 while clearing */
class cutscene_fade : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void draw() override;

protected:
    struct Look {
        double step = 0.04;
        int colour = 0;
        bool darkens_first = true; // full darkness runs its actions
        bool ends_when_clear = true;
        bool leaves_white = true; // the drawing colour set back to white after drawing
    };
    virtual Look look() const { return {}; }
    virtual void at_full_darkness() { fade = -1; }
    virtual void at_end() {}
    virtual void cover() const; // the camera view of view 0
};
#undef OWN_VARS

// After the makers' logo: at full darkness the opening title, then clear over it.
#define OWN_VARS(X) X(bool, fade_begin)
class obj_fade_bootup : public cutscene_fade {
public:
    static constexpr int number = 610;
    GLIMSTAR_VARS(cutscene_fade, OWN_VARS);
    void create() override;

protected:
    void at_full_darkness() override;
};
#undef OWN_VARS

// After the opening title (or at once when the intro is skipped, or after the unlock message):
// the world map at full darkness. Persistent, so it clears the new room from black.
#define OWN_VARS(X) X(bool, fade_begin)
class obj_fade_opening : public cutscene_fade {
public:
    static constexpr int number = 609;
    GLIMSTAR_VARS(cutscene_fade, OWN_VARS);
    void create() override;

protected:
    void at_full_darkness() override;
};
#undef OWN_VARS

// Near-black grey of the title's overlays.
inline constexpr int title_overlay_colour = 0x101010;

// The title's overlay that comes and goes by itself.
#define OWN_VARS(X) X(int, col)
class obj_fade_cs : public cutscene_fade {
public:
    static constexpr int number = 603;
    GLIMSTAR_VARS(cutscene_fade, OWN_VARS);
    void create() override;

protected:
    Look look() const override;
};
#undef OWN_VARS

// The title's overlays that start opaque over parts of the picture and clear.
#define OWN_VARS(X) X(int, col)
class obj_fade_cs2 : public cutscene_fade {
public:
    static constexpr int number = 604;
    GLIMSTAR_VARS(cutscene_fade, OWN_VARS);
    void create() override;

protected:
    Look look() const override;
    void cover() const override;
};
#undef OWN_VARS

#define OWN_VARS(X) X(int, col)
class obj_fade_cs3 : public cutscene_fade {
public:
    static constexpr int number = 605;
    GLIMSTAR_VARS(cutscene_fade, OWN_VARS);
    void create() override;

protected:
    Look look() const override;
    void cover() const override;
};
#undef OWN_VARS

// Before the intro: silences the music and starts the intro at full darkness.
class obj_fade_intro : public cutscene_fade {
public:
    static constexpr int number = 606;
    void create() override;

protected:
    void at_full_darkness() override;
};

// After the ending: the four credits pieces at full darkness.
#define OWN_VARS(X) X(bool, fade_end)
class obj_fade_ending : public cutscene_fade {
public:
    static constexpr int number = 607;
    GLIMSTAR_VARS(cutscene_fade, OWN_VARS);
    void create() override;

protected:
    void at_full_darkness() override;
    void at_end() override;
};
#undef OWN_VARS

// After the credits' scroll: the closing picture at full darkness; the last piece goes when clear.
class obj_fade_ending_2 : public cutscene_fade {
public:
    static constexpr int number = 608;
    void create() override;

protected:
    void at_full_darkness() override;
    void at_end() override;
};

} // namespace game
