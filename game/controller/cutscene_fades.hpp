// The fades around the parts of the game that are not play: the logo, the opening title, the
// intro, the ending and the credits. Each lays one colour over the picture and moves its opacity
// by a fixed step per drawn frame; those that start by darkening start the next stage at full
// darkness and then clear. Code creates every one (none is placed), and all of a fade's work is
// in its Draw, so a deactivated fade stands still.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

// What the eight share: the Draw steps and the variables the waiting objects read.
class cutscene_fade : public eng::Instance {
public:
    double a = 0;    // opacity of the cover, 0 to 1
    double fade = 1; // 1 while darkening, -1 while clearing

    void draw() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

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

// After the makers' logo: at full darkness the opening title, then clear over it.
class obj_fade_bootup : public cutscene_fade {
public:
    static constexpr int number = 610;
    bool fade_begin = false;
    void create() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

protected:
    void at_full_darkness() override;
};

// After the opening title (or at once when the intro is skipped, or after the unlock message):
// the world map at full darkness. Persistent, so it clears the new room from black.
class obj_fade_opening : public cutscene_fade {
public:
    static constexpr int number = 609;
    bool fade_begin = false;
    void create() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

protected:
    void at_full_darkness() override;
};

// Near-black grey of the title's overlays.
inline constexpr int title_overlay_colour = 0x101010;

// The title's overlay that comes and goes by itself.
class obj_fade_cs : public cutscene_fade {
public:
    static constexpr int number = 603;
    int col = title_overlay_colour;
    void create() override;

protected:
    Look look() const override;
};

// The title's overlays that start opaque over parts of the picture and clear.
class obj_fade_cs2 : public cutscene_fade {
public:
    static constexpr int number = 604;
    int col = title_overlay_colour;
    void create() override;

protected:
    Look look() const override;
    void cover() const override;
};

class obj_fade_cs3 : public cutscene_fade {
public:
    static constexpr int number = 605;
    int col = title_overlay_colour;
    void create() override;

protected:
    Look look() const override;
    void cover() const override;
};

// Before the intro: silences the music and starts the intro at full darkness.
class obj_fade_intro : public cutscene_fade {
public:
    static constexpr int number = 606;
    void create() override;

protected:
    void at_full_darkness() override;
};

// After the ending: the four credits pieces at full darkness.
class obj_fade_ending : public cutscene_fade {
public:
    static constexpr int number = 607;
    bool fade_end = false;
    void create() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

protected:
    void at_full_darkness() override;
    void at_end() override;
};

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
