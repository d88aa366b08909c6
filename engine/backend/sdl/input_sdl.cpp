#include "engine/backend/sdl/input_sdl.hpp"

#include "engine/core/log.hpp"

#include <string>

namespace eng {

namespace {

int key_from_keycode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    switch (k) {
    case SDLK_BACKSPACE:
        return vk_backspace;
    case SDLK_TAB:
        return vk_tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return vk_enter;
    case SDLK_PAUSE:
        return vk_pause;
    case SDLK_ESCAPE:
        return vk_escape;
    case SDLK_SPACE:
        return vk_space;
    case SDLK_PAGEUP:
        return vk_pageup;
    case SDLK_PAGEDOWN:
        return vk_pagedown;
    case SDLK_END:
        return vk_end;
    case SDLK_HOME:
        return vk_home;
    case SDLK_LEFT:
        return vk_left;
    case SDLK_UP:
        return vk_up;
    case SDLK_RIGHT:
        return vk_right;
    case SDLK_DOWN:
        return vk_down;
    case SDLK_PRINTSCREEN:
        return vk_printscreen;
    case SDLK_INSERT:
        return vk_insert;
    case SDLK_DELETE:
        return vk_delete;
    case SDLK_KP_0:
        return vk_numpad0;
    case SDLK_KP_1:
        return vk_numpad0 + 1;
    case SDLK_KP_2:
        return vk_numpad0 + 2;
    case SDLK_KP_3:
        return vk_numpad0 + 3;
    case SDLK_KP_4:
        return vk_numpad0 + 4;
    case SDLK_KP_5:
        return vk_numpad0 + 5;
    case SDLK_KP_6:
        return vk_numpad0 + 6;
    case SDLK_KP_7:
        return vk_numpad0 + 7;
    case SDLK_KP_8:
        return vk_numpad0 + 8;
    case SDLK_KP_9:
        return vk_numpad0 + 9;
    case SDLK_KP_MULTIPLY:
        return vk_multiply;
    case SDLK_KP_PLUS:
        return vk_add;
    case SDLK_KP_MINUS:
        return vk_subtract;
    case SDLK_KP_PERIOD:
        return vk_decimal;
    case SDLK_KP_DIVIDE:
        return vk_divide;
    case SDLK_LSHIFT:
        return vk_lshift;
    case SDLK_RSHIFT:
        return vk_rshift;
    case SDLK_LCTRL:
        return vk_lcontrol;
    case SDLK_RCTRL:
        return vk_rcontrol;
    case SDLK_LALT:
        return vk_lalt;
    case SDLK_RALT:
        return vk_ralt;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) return vk_f1 + (k - SDLK_F1);
    return -1;
}

// Keys whose layout gives a character the runner has no code for (a Cyrillic letter, say)
// still work by where they sit.
int key_from_scancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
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
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return gp_shoulderlb;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return gp_shoulderrb;
    default:
        return -1;
    }
}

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
    if (input.pad_attach(id) < 0) SDL_GameControllerClose(gc);
}

void controller_removed(Input& input, SDL_JoystickID id) {
    if (input.pad_detach(id) < 0) return;
    if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(gc);
}

} // namespace

int sdl_input_key_code(const SDL_Keysym& key) {
    const int code = key_from_keycode(key.sym);
    return code >= 0 ? code : key_from_scancode(key.scancode);
}

void sdl_input_handle_event(Input& input, const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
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
        input.pad_axis(slot, code, v);
        return;
    }
    default:
        return;
    }
}

void sdl_input_close_all(Input& input) {
    for (int s = 0; s < gamepad_slot_count; ++s) {
        const long id = input.pad_device(s);
        if (id < 0) continue;
        if (SDL_GameController* gc =
                SDL_GameControllerFromInstanceID(static_cast<SDL_JoystickID>(id)))
            SDL_GameControllerClose(gc);
        input.pad_detach(id);
    }
}

} // namespace eng
