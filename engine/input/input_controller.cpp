/*
 * Ties the verb state kept in the input service to an object's events: Begin Step refreshes it and
 * must run before other code reads a verb in that frame.
 */
#include "engine/input/input_controller.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

namespace eng {

namespace {

Input* service() {
    Input* in = ctx().input;
    if (!in) log_warn_once("input.none", "input_controller_object: no input service is installed");
    return in;
}

void wake_kept_object() {
    const Input* in = service();
    if (in && in->verbs.keep_active() >= 0) instance_activate_object(in->verbs.keep_active());
}

} // namespace

void InputController::create() {
    wake_kept_object();
}

void InputController::begin_step() {
    Input* in = service();
    if (!in) return;
    in->verbs.update(*in);
    // The end key is read from the device state, not through a verb, so it works in either
    // profile; the first test keeps the -1 for none away from the query.
    if (in->verbs.end_key() >= 0 && in->keyboard_check_pressed(in->verbs.end_key())) game_end();
}

void InputController::step() {
    wake_kept_object();
}

void input_keep_active(int object) {
    if (Input* in = service()) in->verbs.set_keep_active(object);
}

void input_end_game_key(int key) {
    if (Input* in = service()) in->verbs.set_end_key(key);
}

} // namespace eng
