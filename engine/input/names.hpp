// Names of keys and gamepad inputs as scripts and tools write them.
#pragma once

#include <string_view>

namespace eng {

// "vk_left", "vk_space", "vk_f1" (also without the "vk_" prefix, any case), or a single
// character: a letter in either case gives its upper-case code, a digit its own, and the
// punctuation keys their virtual-key codes. -1 when the name is unknown; the caller reports it,
// knowing where the name came from.
int key_code_from_name(std::string_view name);

// "gp_face1" .. "gp_padr" (also without "gp_", any case); -1 when unknown or an axis.
int pad_button_from_name(std::string_view name);

// "gp_axislh" .. "gp_axisrv" (also without "gp_", any case); -1 when unknown or a button.
int pad_axis_from_name(std::string_view name);

} // namespace eng
