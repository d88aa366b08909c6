// The unlock message after the credits of an ending that unlocked something new: the text of
// the unlock in the player's language, a jingle, and on the jump verb the record that it was
// seen, then the opening fade to the world map. Placed by its room (79); no code creates it.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <string>
#include <string_view>

namespace game {

#define OWN_VARS(X) X(std::string, message_text)
class obj_message : public eng::Instance {
public:
    static constexpr int number = 108;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw_gui() override;
};
#undef OWN_VARS

// The message for the language and how far the game has been beaten (0, 2 or 4); an empty text
// for any other pair.
std::string message_text_for(double lang, double game_beaten);

// The text as drawn: its run of spaces before the last sentence, which puts that sentence on a
// line of its own in one font only, becomes a paragraph break, so the lines end where the words
// do in every font.
std::string message_layout(std::string_view text);

// Writes the caller's message_text; any other pair leaves the text as it was.
void scr_message_text(obj_message& self);

} // namespace game
