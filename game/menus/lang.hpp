// The language screen: every start passes through it. With a language stored in "language.ini"
// it hands on at once; otherwise the player steps through the seven names and takes one, which
// is stored, and "OK, Loading..." shows for 120 frames. Then the fonts, the texts and the voices
// of that language are set up and room 2 starts. It also applies the full-screen option.
#pragma once

#include "engine/world/instance.hpp"

#include <string>

namespace game {

class obj_lang : public eng::Instance {
public:
    static constexpr int number = 5;
    static constexpr double no_language = 10; // "language" when none was ever taken
    static constexpr int next_room = 2;

    eng::Value fullscreen = true; // the "fullscreen" text of "savedata.ini"
    double select_time = 0;       // frames left before loading, counted after the choice
    double lang_selector = 0;     // the language under the selector, English first
    std::string lang_text;        // the line under the heading
    bool selected = false;        // a language has been taken

    void create() override;
    void step() override;
    void draw() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

private:
    bool handed_on_ = false; // the language's set-up has run
};

} // namespace game
