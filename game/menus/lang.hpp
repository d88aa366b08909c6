// The language screen: every start passes through it. With a language stored in "language.ini"
// it hands on at once; otherwise the player steps through the seven names and takes one, which
// is stored, and "OK, Loading..." shows for 120 frames. Then the fonts, the texts and the voices
// of that language are set up and room 2 starts. It also applies the full-screen option.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <string>

namespace game {

#define OWN_VARS(X)                                                                                \
    X(eng::Value, fullscreen) /* the "fullscreen" text of "savedata.ini" */                        \
    X(double, select_time)    /* frames left before loading, counted after the choice */           \
    X(double, lang_selector)  /* the language under the selector, English first */                 \
    X(std::string, lang_text) /* the line under the heading */                                     \
    X(bool, selected)         /* a language has been taken */
class obj_lang : public eng::Instance {
public:
    static constexpr int number = 5;
    static constexpr double no_language = 10; // "language" when none was ever taken
    static constexpr int next_room = 2;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;

private:
    bool handed_on_ = false; // the language's set-up has run
};
#undef OWN_VARS

} // namespace game
