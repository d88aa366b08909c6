#include "game/common/verbs.hpp"

#include "engine/input/codes.hpp"
#include "engine/input/input_controller.hpp"
#include "game/common/obj_controls.hpp"

namespace game {

std::vector<eng::VerbConfig> input_config_verbs() {
    using eng::input_binding_gamepad_axis;
    using eng::input_binding_gamepad_button;
    using eng::input_binding_key;
    constexpr bool neg = true; // the half below zero: stick up or left
    // clang-format off
    return {
        // verb      keyboard_and_mouse                                     gamepad
        {"up",     {input_binding_key(eng::vk_up),    input_binding_key("W")},
                   {input_binding_gamepad_axis(eng::gp_axislv, neg),  input_binding_gamepad_button(eng::gp_padu)}},
        {"down",   {input_binding_key(eng::vk_down),  input_binding_key("S")},
                   {input_binding_gamepad_axis(eng::gp_axislv, !neg), input_binding_gamepad_button(eng::gp_padd)}},
        {"left",   {input_binding_key(eng::vk_left),  input_binding_key("A")},
                   {input_binding_gamepad_axis(eng::gp_axislh, neg),  input_binding_gamepad_button(eng::gp_padl)}},
        {"right",  {input_binding_key(eng::vk_right), input_binding_key("D")},
                   {input_binding_gamepad_axis(eng::gp_axislh, !neg), input_binding_gamepad_button(eng::gp_padr)}},
        {"jump",   {input_binding_key("Z")},          {input_binding_gamepad_button(eng::gp_face1)}},
        {"attack", {input_binding_key("X")},          {input_binding_gamepad_button(eng::gp_face3)}},
        {"menu",   {input_binding_key("C")},          {input_binding_gamepad_button(eng::gp_face4)}},
        {"use",    {input_binding_key("V")},          {input_binding_gamepad_button(eng::gp_face2)}},
        // select, not start: the start button drives no verb
        {"hint",   {input_binding_key(eng::vk_space)}, {input_binding_gamepad_button(eng::gp_select)}},
    };
    // clang-format on
}

void setup_controls() {
    eng::input_configure(input_config_verbs());
    eng::input_keep_active(obj_controls::number);
    // Escape ends the game wherever the player is: the verb library's controller watches it, and
    // every pause and cutscene keeps that object awake, even when it has put the game's
    // controller and the input flags object to sleep.
    eng::input_end_game_key(eng::vk_escape);
}

} // namespace game
