/*
 * Translates SDL keyboard, controller and window-focus events into calls on the Input it is given.
 * A key goes through the keycode tables and then, if they fail, through its physical position; a
 * controller event is matched by instance id to a slot, and its button or axis to a runner code.
 * Events without a code or slot are dropped. No state is kept here: the slots in Input are the
 * record of which controllers are open, so opening and attaching, or detaching and closing, have
 * to go together.
 */
#include "engine/backend/sdl/input_sdl.hpp"

#include "engine/core/log.hpp"

#include <string>

namespace eng {

namespace {

// The runner's code of each key SDL names; letters, digits, F-keys and the number pad's digits
// follow by ranges.
struct KeyOf {
    SDL_Keycode key;
    // Two keys may share a code: Return and keypad Enter both give vk_enter.
    int code;
};
// clang-format off
constexpr KeyOf named_keys[] = {
    {SDLK_BACKSPACE, vk_backspace}, {SDLK_TAB, vk_tab},            {SDLK_RETURN, vk_enter},
    {SDLK_KP_ENTER, vk_enter},      {SDLK_PAUSE, vk_pause},        {SDLK_ESCAPE, vk_escape},
    {SDLK_SPACE, vk_space},         {SDLK_PAGEUP, vk_pageup},      {SDLK_PAGEDOWN, vk_pagedown},
    {SDLK_END, vk_end},             {SDLK_HOME, vk_home},          {SDLK_LEFT, vk_left},
    {SDLK_UP, vk_up},               {SDLK_RIGHT, vk_right},        {SDLK_DOWN, vk_down},
    {SDLK_PRINTSCREEN, vk_printscreen}, {SDLK_INSERT, vk_insert},  {SDLK_DELETE, vk_delete},
    {SDLK_KP_0, vk_numpad0},        {SDLK_KP_MULTIPLY, vk_multiply}, {SDLK_KP_PLUS, vk_add},
    {SDLK_KP_MINUS, vk_subtract},   {SDLK_KP_PERIOD, vk_decimal},  {SDLK_KP_DIVIDE, vk_divide},
    {SDLK_LSHIFT, vk_lshift},       {SDLK_RSHIFT, vk_rshift},      {SDLK_LCTRL, vk_lcontrol},
    {SDLK_RCTRL, vk_rcontrol},      {SDLK_LALT, vk_lalt},          {SDLK_RALT, vk_ralt},
    {SDLK_SEMICOLON, vk_semicolon}, {SDLK_EQUALS, vk_equals},      {SDLK_COMMA, vk_comma},
    {SDLK_MINUS, vk_minus},         {SDLK_PERIOD, vk_period},      {SDLK_SLASH, vk_slash},
    {SDLK_BACKQUOTE, vk_backquote}, {SDLK_LEFTBRACKET, vk_lbracket}, {SDLK_BACKSLASH, vk_backslash},
    {SDLK_RIGHTBRACKET, vk_rbracket}, {SDLK_QUOTE, vk_quote},
};
// clang-format on

struct KeyRange {
    // Both ends belong to the range.
    SDL_Keycode first, last;
    int code; // of the first
};
// Each range must run without gaps in both SDL's numbering and the runner's. SDL puts keypad 0
// after keypad 9, so the keypad range starts at 1 and 0 has its own entry in named_keys.
constexpr KeyRange key_ranges[] = {
    {SDLK_a, SDLK_z, 'A'},
    {SDLK_0, SDLK_9, '0'},
    {SDLK_F1, SDLK_F12, vk_f1},
    {SDLK_KP_1, SDLK_KP_9, vk_numpad0 + 1},
};

int key_from_keycode(SDL_Keycode k) {
    // The offset within the range carries over to the code: SDLK_c is 2 past SDLK_a, so it gives
    // 'A' + 2, which is 'C'.
    for (const KeyRange& r : key_ranges)
        if (k >= r.first && k <= r.last) return r.code + (k - r.first);
    for (const KeyOf& n : named_keys)
        if (n.key == k) return n.code;
    return -1;
}

// Keys whose layout gives a character the runner has no code for (a Cyrillic letter, say)
// still work by where they sit.
int key_from_scancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
    // Scancodes run 1 to 9 and then 0, unlike characters, so 0 cannot join the range above.
    if (s == SDL_SCANCODE_0) return '0';
    return -1;
}

int button_code(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return gp_face1;
    case SDL_CONTROLLER_BUTTON_B:
        return gp_face2;
    case SDL_CONTROLLER_BUTTON_X:
        return gp_face3;
    case SDL_CONTROLLER_BUTTON_Y:
        return gp_face4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return gp_shoulderl;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return gp_shoulderr;
    case SDL_CONTROLLER_BUTTON_BACK:
        return gp_select;
    case SDL_CONTROLLER_BUTTON_START:
        return gp_start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return gp_stickl;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return gp_stickr;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return gp_padu;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return gp_padd;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return gp_padl;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return gp_padr;
    default:
        return -1; // guide, paddles, touchpad: no runner code
    }
}

int axis_code(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return gp_axislh;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return gp_axislv;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return gp_axisrh;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return gp_axisrv;
    // SDL reports the triggers as axes, so they reach pad_axis, not pad_button, and run from 0 to
    // 1 without a negative half.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return gp_shoulderlb;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return gp_shoulderrb;
    default:
        return -1;
    }
}

// The added event carries a device index, which is good only for opening; later events carry the
// instance id, so that is what the slot stores.
void controller_added(Input& input, int device_index) {
    SDL_GameController* gc = SDL_GameControllerOpen(device_index);
    if (!gc) {
        log_warn(std::string("input: cannot open game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    // Opening an already open controller only adds a reference; drop it again.
    if (input.pad_slot_of(id) >= 0) {
        SDL_GameControllerClose(gc);
        return;
    }
    // With no slot to hold it the controller is closed at once, so every one left open here can be
    // found again through its slot.
    if (input.pad_attach(id) < 0) SDL_GameControllerClose(gc);
}

void controller_removed(Input& input, SDL_JoystickID id) {
    // A controller that never got a slot was already closed when it was added, so there is nothing
    // to release.
    if (input.pad_detach(id) < 0) return;
    if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(gc);
}

} // namespace

int sdl_input_key_code(const SDL_Keysym& key) {
    // The layout's letter wins over the position: on a French keyboard the key where a US one has
    // Q gives 'A'.
    const int code = key_from_keycode(key.sym);
    return code >= 0 ? code : key_from_scancode(key.scancode);
}

void sdl_input_handle_event(Input& input, const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat of a held key is dropped, so one press makes one key_down.
        if (event.key.repeat) return;
        const int code = sdl_input_key_code(event.key.keysym);
        if (code < 0) return;
        if (event.type == SDL_KEYDOWN)
            input.key_down(code);
        else
            input.key_up(code);
        return;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all_keys();
        return;
    case SDL_CONTROLLERDEVICEADDED:
        controller_added(input, event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        controller_removed(input, event.cdevice.which);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const int slot = input.pad_slot_of(event.cbutton.which);
        const int code = button_code(event.cbutton.button);
        if (slot >= 0 && code >= 0)
            input.pad_button(slot, code, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const int slot = input.pad_slot_of(event.caxis.which);
        const int code = axis_code(event.caxis.axis);
        if (slot < 0 || code < 0) return;
        // -32768..32767; both ends reach full deflection
        const double v =
            event.caxis.value < 0 ? event.caxis.value / 32768.0 : event.caxis.value / 32767.0;
        // Each side is divided by its own limit: -32768 gives -1, -16384 gives -0.5 and 32767
        // gives 1. No dead zone is applied here.
        input.pad_axis(slot, code, v);
        return;
    }
    // The joystick and remap events that the window's pump also passes on end here without effect.
    default:
        return;
    }
}

void sdl_input_close_all(Input& input) {
    for (int s = 0; s < gamepad_slot_count; ++s) {
        const long id = input.pad_device(s);
        // A negative id marks an empty slot.
        if (id < 0) continue;
        if (SDL_GameController* gc =
                SDL_GameControllerFromInstanceID(static_cast<SDL_JoystickID>(id)))
            SDL_GameControllerClose(gc);
        // The slot is freed even when SDL no longer knows the id.
        input.pad_detach(id);
    }
}

} // namespace eng
