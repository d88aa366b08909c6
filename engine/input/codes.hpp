// The runner's key codes and gamepad constants. Key codes follow the runner's virtual-key
// numbering: letters and digits are their upper-case ASCII codes (ord("A") is 65).
#pragma once

namespace eng {

// ---- keyboard ---------------------------------------------------------------------------
inline constexpr int key_code_count = 256; // codes 0..255

// This code and vk_anykey are questions rather than keys: they ask whether no key or any key is
// held. Input refuses them as device keys, and its scans over real keys start at vk_anykey + 1, so
// both must stay below every real code.
inline constexpr int vk_nokey = 0;
inline constexpr int vk_anykey = 1;
inline constexpr int vk_backspace = 8;
inline constexpr int vk_tab = 9;
inline constexpr int vk_enter = 13;
// Same value as vk_enter, so the two cannot both be case labels in one switch.
inline constexpr int vk_return = 13;
inline constexpr int vk_shift = 16;
inline constexpr int vk_control = 17;
inline constexpr int vk_alt = 18;
inline constexpr int vk_pause = 19;
inline constexpr int vk_escape = 27;
inline constexpr int vk_space = 32;
inline constexpr int vk_pageup = 33;
inline constexpr int vk_pagedown = 34;
inline constexpr int vk_end = 35;
inline constexpr int vk_home = 36;
inline constexpr int vk_left = 37;
inline constexpr int vk_up = 38;
inline constexpr int vk_right = 39;
inline constexpr int vk_down = 40;
inline constexpr int vk_printscreen = 44;
inline constexpr int vk_insert = 45;
inline constexpr int vk_delete = 46;
// Digit n is vk_numpad0 + n, so 101 is the numpad 5.
inline constexpr int vk_numpad0 = 96; // .. vk_numpad9 = 105
inline constexpr int vk_multiply = 106;
inline constexpr int vk_add = 107;
// Code 108 is left out between vk_add and vk_subtract, so these operators are not an unbroken run.
inline constexpr int vk_subtract = 109;
inline constexpr int vk_decimal = 110;
inline constexpr int vk_divide = 111;
// Function key n is vk_f1 + n - 1; for 12 that is 112 + 11 = 123.
inline constexpr int vk_f1 = 112; // .. vk_f12 = 123
inline constexpr int vk_f2 = 113;
inline constexpr int vk_f3 = 114;
inline constexpr int vk_f4 = 115;
inline constexpr int vk_f5 = 116;
inline constexpr int vk_f6 = 117;
inline constexpr int vk_f7 = 118;
inline constexpr int vk_f8 = 119;
inline constexpr int vk_f9 = 120;
inline constexpr int vk_f10 = 121;
inline constexpr int vk_f11 = 122;
inline constexpr int vk_f12 = 123;
// Punctuation keys of a US layout, by the codes of their places.
inline constexpr int vk_semicolon = 186;
inline constexpr int vk_equals = 187;
inline constexpr int vk_comma = 188;
inline constexpr int vk_minus = 189;
inline constexpr int vk_period = 190;
inline constexpr int vk_slash = 191;
inline constexpr int vk_backquote = 192;
// The punctuation codes jump here from 192 to 219, so a range test over them would take in codes
// that have no name here.
inline constexpr int vk_lbracket = 219;
inline constexpr int vk_backslash = 220;
inline constexpr int vk_rbracket = 221;
inline constexpr int vk_quote = 222;
// The sided modifiers; holding either side also holds vk_shift, vk_control or vk_alt.
inline constexpr int vk_lshift = 160;
inline constexpr int vk_rshift = 161;
inline constexpr int vk_lcontrol = 162;
inline constexpr int vk_rcontrol = 163;
inline constexpr int vk_lalt = 164;
inline constexpr int vk_ralt = 165;

// ---- gamepads ---------------------------------------------------------------------------
inline constexpr int gamepad_slot_count = 12;

// The button codes must stay consecutive from here to gp_padr: Input stores a button under code -
// gp_face1, so gp_start is bit 9.
inline constexpr int gp_face1 = 32769; // bottom face button
inline constexpr int gp_face2 = 32770; // right
inline constexpr int gp_face3 = 32771; // left
inline constexpr int gp_face4 = 32772; // top
inline constexpr int gp_shoulderl = 32773;
inline constexpr int gp_shoulderr = 32774;
// This and gp_shoulderrb sit among the buttons but also carry an analogue value, so Input accepts
// them both as buttons and as axis reports.
inline constexpr int gp_shoulderlb = 32775; // analogue trigger
inline constexpr int gp_shoulderrb = 32776; // analogue trigger
inline constexpr int gp_select = 32777;
inline constexpr int gp_start = 32778;
inline constexpr int gp_stickl = 32779;
inline constexpr int gp_stickr = 32780;
inline constexpr int gp_padu = 32781;
inline constexpr int gp_padd = 32782;
inline constexpr int gp_padl = 32783;
inline constexpr int gp_padr = 32784;
// The axes follow the buttons directly and must stay consecutive too, as an axis is stored under
// code - gp_axislh.
inline constexpr int gp_axislh = 32785;
inline constexpr int gp_axislv = 32786;
inline constexpr int gp_axisrh = 32787;
inline constexpr int gp_axisrv = 32788;

// Input sizes its button sets by this count, so a code added between the two ends widens them,
// while one added after gp_padr would not be counted.
inline constexpr int gamepad_button_count = gp_padr - gp_face1 + 1;  // 16
inline constexpr int gamepad_axis_count = gp_axisrv - gp_axislh + 1; // 4

// True for the two triggers as well, since their codes lie inside the range.
inline constexpr bool is_gamepad_button(int code) {
    return code >= gp_face1 && code <= gp_padr;
}
// False for the triggers, so code that takes analogue reports has to test for them separately.
inline constexpr bool is_gamepad_axis(int code) {
    return code >= gp_axislh && code <= gp_axisrv;
}
inline constexpr bool is_gamepad_trigger(int code) {
    return code == gp_shoulderlb || code == gp_shoulderrb;
}

} // namespace eng
