/*
 * Holds keyboard and gamepad state that changes in steps of one frame. Device calls such as
 * key_down and pad_axis only queue changes; begin_frame saves the old state and applies the queue,
 * and the pressed and released queries compare the two. Slot assignment is tracked apart from this
 * and changes at once, so that devices can come and go between frames, and pad settings also take
 * effect immediately. The free functions at the end forward to the input service of the current
 * context, and without one they answer false or 0.
 */
#include "engine/input/input.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {

// A script that never ends a frame must not grow the queue without bound.
constexpr std::size_t max_pending = 4096;

// Codes 0 and 1 are the query-only no-key and any-key codes.
bool physical_key(int key) {
    return key > vk_anykey && key < key_code_count;
}

// Gives -1 for every unsided key, the plain modifiers included, so only a sided key brings a
// second change with it.
int plain_modifier(int key) {
    switch (key) {
    case vk_lshift:
    case vk_rshift:
        return vk_shift;
    case vk_lcontrol:
    case vk_rcontrol:
        return vk_control;
    case vk_lalt:
    case vk_ralt:
        return vk_alt;
    default:
        return -1;
    }
}

// Lets key_up find out whether the partner still holds the shared modifier down.
int other_side(int key) {
    switch (key) {
    case vk_lshift:
        return vk_rshift;
    case vk_rshift:
        return vk_lshift;
    case vk_lcontrol:
        return vk_rcontrol;
    case vk_rcontrol:
        return vk_lcontrol;
    case vk_lalt:
        return vk_ralt;
    case vk_ralt:
        return vk_lalt;
    default:
        return -1;
    }
}

// NaN would pass through std::clamp unchanged, so it is caught first. Infinities become 0 as well,
// not the nearer bound; 0 lies inside every range used here.
double clamp_finite(double v, double lo, double hi) {
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, lo, hi);
}

} // namespace

Input::Input() = default;

bool Input::valid_pad(int pad) {
    return pad >= 0 && pad < gamepad_slot_count;
}

// ---- the frame -----------------------------------------------------------------------------

void Input::begin_frame() {
    ++frames_;
    // Must come before the queue is applied, or no key would ever show as pressed or released.
    prev_keys_ = keys_;
    for (Pad& p : pads_) {
        // Cleared for unconnected slots too, so nothing from an earlier connection is left to
        // count as a release.
        p.prev_held.reset();
        if (!p.connected) continue;
        // Triggers are judged by the threshold in force now, so a threshold changed during the
        // last frame does not make a press or release in this one by itself.
        for (int b = 0; b < gamepad_button_count; ++b)
            p.prev_held[b] = button_held(p, b);
    }

    // Each switch changes at most once; its later changes wait, in order, for later frames.
    std::bitset<key_code_count> key_changed;
    std::array<std::bitset<gamepad_button_count>, gamepad_slot_count> button_changed{};
    std::vector<DeviceChange> waiting;
    // A key that goes down and up between two frames is held for one whole frame: the down is
    // applied now and the up waits, so the game sees a press and then, in the next frame, a
    // release.
    for (const DeviceChange& c : pending_) {
        // Key changes are queued with pad 0, so this index is valid for them too, though they
        // don't use p.
        Pad& p = pads_[static_cast<std::size_t>(c.pad)];
        switch (c.kind) {
        case Change::key: {
            const bool down = c.value != 0;
            // Once a key has changed, all its later changes wait, even one that matches the
            // present state, or they would overtake each other. Down, up, down takes three frames.
            // A repeated down on a key already held changes nothing and doesn't use up the key's
            // turn.
            if (key_changed[c.code]) {
                waiting.push_back(c);
            } else if (keys_[c.code] != down) {
                keys_[c.code] = down;
                key_changed[c.code] = true;
            }
            break;
        }
        case Change::button: {
            // Changes for a pad that is not connected at this point of the queue are dropped, not
            // kept for a later connection.
            if (!p.connected) break;
            const bool down = c.value != 0;
            auto& changed = button_changed[static_cast<std::size_t>(c.pad)];
            if (changed[c.code]) {
                waiting.push_back(c);
            } else if (p.digital[c.code] != down) {
                p.digital[c.code] = down;
                changed[c.code] = true;
            }
            break;
        }
        case Change::axis:
            if (!p.connected) break;
            // Codes 0 to 3 are axes, 4 and 5 the triggers, as pad_axis numbers them. Values don't
            // wait as switches do; the last one in the queue stands for the frame.
            if (c.code < gamepad_axis_count)
                p.axes[static_cast<std::size_t>(c.code)] = c.value;
            else
                p.triggers[static_cast<std::size_t>(c.code - gamepad_axis_count)] = c.value;
            break;
        case Change::connect:
        case Change::disconnect: {
            const bool connect = c.kind == Change::connect;
            // A repeated connect or disconnect is ignored here, so it neither resets the pad nor
            // reports a second event.
            if (p.connected == connect) break;
            // A pad starts and ends at rest; its settings stay with the slot.
            p.connected = connect;
            p.digital.reset();
            p.prev_held.reset();
            p.axes.fill(0);
            p.triggers.fill(0);
            // Lets a button that goes down after a reconnection count in this same frame, whatever
            // the slot did before.
            button_changed[static_cast<std::size_t>(c.pad)].reset();
            async_.push_back({connect ? "gamepad discovered" : "gamepad lost", c.pad});
            break;
        }
        }
    }
    // Changes held over stand ahead of anything pushed afterwards, so the order of arrival is kept
    // across frames.
    pending_ = std::move(waiting);
}

// Hands the events over and leaves the list empty, so each event is delivered to one caller only.
std::vector<AsyncEvent> Input::take_async() {
    std::vector<AsyncEvent> out;
    out.swap(async_);
    return out;
}

std::vector<int> Input::keys_pressed() const {
    std::vector<int> out;
    // Codes come out in ascending order. A sided modifier shows up along with its plain code,
    // because key_down queues both.
    for (int k = vk_anykey + 1; k < key_code_count; ++k)
        if (keys_[k] && !prev_keys_[k]) out.push_back(k);
    return out;
}

// A second call in the same frame gives the same keys but no events, since take_async has emptied
// them.
FrameInput Input::take_frame_input() {
    FrameInput f;
    f.keys_pressed = keys_pressed();
    f.async = take_async();
    return f;
}

// ---- keyboard ------------------------------------------------------------------------------

bool Input::keyboard_check(int key) const {
    if (key == vk_anykey) return keys_.any();
    if (key == vk_nokey) return keys_.none();
    // The range test must come first: the bitset's index operator does no checking of its own.
    return physical_key(key) && keys_[key];
}

bool Input::keyboard_check_pressed(int key) const {
    const auto pressed = keys_ & ~prev_keys_;
    if (key == vk_anykey) return pressed.any();
    // True when no key went down in this frame, even if some are still held from before.
    if (key == vk_nokey) return pressed.none();
    return physical_key(key) && pressed[key];
}

bool Input::keyboard_check_released(int key) const {
    // Held in the last frame and not in this one.
    const auto released = prev_keys_ & ~keys_;
    if (key == vk_anykey) return released.any();
    if (key == vk_nokey) return released.none();
    return physical_key(key) && released[key];
}

// ---- gamepads ------------------------------------------------------------------------------

const Input::Pad* Input::live_pad(int pad) const {
    // Goes by the state begin_frame applied, not by live_connected_, so a pad just plugged in
    // answers queries only from the next frame on. Null covers both a bad slot number and an empty
    // slot.
    if (!valid_pad(pad)) return nullptr;
    const Pad& p = pads_[static_cast<std::size_t>(pad)];
    return p.connected ? &p : nullptr;
}

// A trigger counts as held through a digital report or an analogue value strictly above the
// threshold. At 0.5 a value of 0.5 is not enough, and at a threshold of 1 the analogue side can
// never hold it, as values stop at 1.
bool Input::button_held(const Pad& p, int index) const {
    if (p.digital[index]) return true;
    const int code = gp_face1 + index;
    if (!is_gamepad_trigger(code)) return false;
    return p.triggers[code == gp_shoulderlb ? 0 : 1] > p.threshold;
}

bool Input::gamepad_is_connected(int pad) const {
    return live_pad(pad) != nullptr;
}

bool Input::gamepad_button_check(int pad, int button) const {
    const Pad* p = live_pad(pad);
    return p && is_gamepad_button(button) && button_held(*p, button - gp_face1);
}

bool Input::gamepad_button_check_pressed(int pad, int button) const {
    const Pad* p = live_pad(pad);
    if (!p || !is_gamepad_button(button)) return false;
    const int b = button - gp_face1;
    return button_held(*p, b) && !p->prev_held[b];
}

bool Input::gamepad_button_check_released(int pad, int button) const {
    const Pad* p = live_pad(pad);
    if (!p || !is_gamepad_button(button)) return false;
    const int b = button - gp_face1;
    // A pad that has been unplugged gives no release for the buttons it held, because live_pad
    // already turned it away.
    return !button_held(*p, b) && p->prev_held[b];
}

double Input::gamepad_button_value(int pad, int button) const {
    const Pad* p = live_pad(pad);
    if (!p || !is_gamepad_button(button)) return 0;
    const int b = button - gp_face1;
    // A digital report counts as fully pressed, so a trigger with both sources gives the larger
    // one. The threshold plays no part here.
    double v = p->digital[b] ? 1.0 : 0.0;
    if (is_gamepad_trigger(button)) v = std::max(v, p->triggers[button == gp_shoulderlb ? 0 : 1]);
    return v;
}

double Input::gamepad_axis_value(int pad, int axis) const {
    const Pad* p = live_pad(pad);
    if (!p || !is_gamepad_axis(axis)) return 0;
    const double v = p->axes[static_cast<std::size_t>(axis - gp_axislh)];
    // Each axis is cut on its own and not rescaled: with a dead zone of 0.2, a value of 0.2 reads
    // as 0 while 0.21 stays 0.21.
    return std::abs(v) <= p->deadzone ? 0.0 : v;
}

// Works on any valid slot, connected or not, and the setting outlives reconnections because
// begin_frame leaves it alone.
void Input::gamepad_set_axis_deadzone(int pad, double deadzone) {
    if (!valid_pad(pad)) {
        log_warn("gamepad_set_axis_deadzone: no gamepad slot " + std::to_string(pad));
        return;
    }
    pads_[static_cast<std::size_t>(pad)].deadzone = clamp_finite(deadzone, 0, 1);
}

double Input::gamepad_get_axis_deadzone(int pad) const {
    return valid_pad(pad) ? pads_[static_cast<std::size_t>(pad)].deadzone : 0;
}

void Input::gamepad_set_button_threshold(int pad, double threshold) {
    if (!valid_pad(pad)) {
        log_warn("gamepad_set_button_threshold: no gamepad slot " + std::to_string(pad));
        return;
    }
    pads_[static_cast<std::size_t>(pad)].threshold = clamp_finite(threshold, 0, 1);
}

double Input::gamepad_get_button_threshold(int pad) const {
    return valid_pad(pad) ? pads_[static_cast<std::size_t>(pad)].threshold : 0;
}

void Input::gamepad_set_vibration(int pad, double left, double right) {
    if (!valid_pad(pad)) {
        log_warn("gamepad_set_vibration: no gamepad slot " + std::to_string(pad));
        return;
    }
    // Only stored here, each side limited to 0..1; gamepad_vibration reads it back.
    pads_[static_cast<std::size_t>(pad)].vibration = {clamp_finite(left, 0, 1),
                                                      clamp_finite(right, 0, 1)};
}

Input::Vibration Input::gamepad_vibration(int pad) const {
    return valid_pad(pad) ? pads_[static_cast<std::size_t>(pad)].vibration : Vibration{};
}

// ---- devices -------------------------------------------------------------------------------

void Input::push(const DeviceChange& c) {
    // Erasing the front moves all the others down, which is acceptable only because it happens
    // solely when the queue is full.
    if (pending_.size() >= max_pending) {
        log_warn_once("input.queue", "input: device changes pile up without frames; "
                                     "dropping the oldest");
        pending_.erase(pending_.begin());
    }
    pending_.push_back(c);
}

// The key's state as the devices see it: the newest queued change decides, and the applied state
// counts only when none is queued. A key pressed since the last frame is therefore already live.
bool Input::key_live(int key) const {
    if (!physical_key(key)) return false;
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->kind == Change::key && it->code == key) return it->value != 0;
    return keys_[key];
}

void Input::key_down(int key) {
    if (!physical_key(key)) {
        log_warn_once("input.key." + std::to_string(key),
                      "input: no key with code " + std::to_string(key));
        return;
    }
    push({Change::key, 0, key, 1});
    const int plain = plain_modifier(key);
    // The sided change goes first and the plain one follows, so both normally take effect in the
    // same frame.
    if (plain >= 0) push({Change::key, 0, plain, 1});
}

void Input::key_up(int key) {
    if (!physical_key(key)) return;
    push({Change::key, 0, key, 0});
    const int plain = plain_modifier(key);
    // With both shifts down, letting go of the left one keeps vk_shift held; it is released when
    // the right one goes up as well. key_live is needed since the other side's latest change may
    // still be in the queue.
    if (plain >= 0 && !key_live(other_side(key))) push({Change::key, 0, plain, 0});
}

void Input::release_all_keys() {
    // Keys whose press is still queued are released too. Releases are pushed directly, not through
    // key_up, because the loop also reaches the plain modifiers on its own.
    for (int k = vk_anykey + 1; k < key_code_count; ++k)
        if (key_live(k)) push({Change::key, 0, k, 0});
}

bool Input::pad_live_connected(int pad) const {
    return valid_pad(pad) && live_connected_[static_cast<std::size_t>(pad)];
}

void Input::pad_connect(int pad) {
    if (!valid_pad(pad)) {
        log_warn("input: no gamepad slot " + std::to_string(pad));
        return;
    }
    // Set at once, so that a second pad_attach before the next frame finds this slot taken.
    live_connected_[static_cast<std::size_t>(pad)] = true;
    push({Change::connect, pad, 0, 0});
}

void Input::pad_disconnect(int pad) {
    if (!valid_pad(pad)) return;
    live_connected_[static_cast<std::size_t>(pad)] = false;
    // Frees the device number straight away, so the same device can be attached again before
    // begin_frame has seen the disconnection.
    pads_[static_cast<std::size_t>(pad)].device = -1;
    push({Change::disconnect, pad, 0, 0});
}

void Input::pad_button(int pad, int button, bool down) {
    if (!valid_pad(pad) || !is_gamepad_button(button)) {
        log_warn_once("input.button." + std::to_string(button),
                      "input: no gamepad button " + std::to_string(button) + " on slot " +
                          std::to_string(pad));
        return;
    }
    push({Change::button, pad, button - gp_face1, down ? 1.0 : 0.0});
}

void Input::pad_axis(int pad, int axis, double value) {
    if (!valid_pad(pad)) return;
    if (is_gamepad_axis(axis)) {
        // Sticks run from -1 to 1, triggers from 0 to 1.
        push({Change::axis, pad, axis - gp_axislh, clamp_finite(value, -1, 1)});
    } else if (is_gamepad_trigger(axis)) {
        // The triggers come after the axes in the shared numbering: gp_shoulderrb is 4 + 1 = 5.
        const int index = gamepad_axis_count + (axis == gp_shoulderlb ? 0 : 1);
        push({Change::axis, pad, index, clamp_finite(value, 0, 1)});
    } else {
        log_warn_once("input.axis." + std::to_string(axis),
                      "input: no gamepad axis " + std::to_string(axis));
    }
}

// Gives the device the lowest free slot and returns it. The result is -1 for a negative number,
// for a device that already has a slot, and when all slots are taken.
int Input::pad_attach(long device) {
    if (device < 0 || pad_slot_of(device) >= 0) return -1;
    for (int s = 0; s < gamepad_slot_count; ++s) {
        if (live_connected_[static_cast<std::size_t>(s)]) continue;
        pad_connect(s);
        pads_[static_cast<std::size_t>(s)].device = device;
        return s;
    }
    log_warn("input: every gamepad slot is taken; a new controller is ignored");
    return -1;
}

int Input::pad_detach(long device) {
    // Looked up before disconnecting, because pad_disconnect wipes the number the search goes by.
    const int s = pad_slot_of(device);
    if (s >= 0) pad_disconnect(s);
    return s;
}

int Input::pad_slot_of(long device) const {
    // -1 marks a slot without a device, so a negative number must not match one.
    if (device < 0) return -1;
    for (int s = 0; s < gamepad_slot_count; ++s)
        if (live_connected_[static_cast<std::size_t>(s)] &&
            pads_[static_cast<std::size_t>(s)].device == device)
            return s;
    return -1;
}

long Input::pad_device(int pad) const {
    // Also -1 for a bad slot number, which pad_live_connected rejects before the array is read.
    return pad_live_connected(pad) ? pads_[static_cast<std::size_t>(pad)].device : -1;
}

// ---- the runner API ------------------------------------------------------------------------

namespace {

// Fetches the service anew on every call, so a change of context takes effect at once. All callers
// share one warning key; fn only names the function in the message.
Input* service(const char* fn) {
    Input* in = ctx().input;
    if (!in) log_warn_once("input.none", std::string(fn) + ": no input service is installed");
    return in;
}

} // namespace

bool keyboard_check(int key) {
    const Input* in = service("keyboard_check");
    return in && in->keyboard_check(key);
}
bool keyboard_check_pressed(int key) {
    const Input* in = service("keyboard_check_pressed");
    return in && in->keyboard_check_pressed(key);
}
bool keyboard_check_released(int key) {
    const Input* in = service("keyboard_check_released");
    return in && in->keyboard_check_released(key);
}
bool gamepad_is_connected(int pad) {
    const Input* in = service("gamepad_is_connected");
    return in && in->gamepad_is_connected(pad);
}
int gamepad_get_device_count() {
    const Input* in = service("gamepad_get_device_count");
    return in ? in->gamepad_get_device_count() : 0;
}
bool gamepad_button_check(int pad, int button) {
    const Input* in = service("gamepad_button_check");
    return in && in->gamepad_button_check(pad, button);
}
bool gamepad_button_check_pressed(int pad, int button) {
    const Input* in = service("gamepad_button_check_pressed");
    return in && in->gamepad_button_check_pressed(pad, button);
}
bool gamepad_button_check_released(int pad, int button) {
    const Input* in = service("gamepad_button_check_released");
    return in && in->gamepad_button_check_released(pad, button);
}
double gamepad_button_value(int pad, int button) {
    const Input* in = service("gamepad_button_value");
    return in ? in->gamepad_button_value(pad, button) : 0;
}
double gamepad_axis_value(int pad, int axis) {
    const Input* in = service("gamepad_axis_value");
    return in ? in->gamepad_axis_value(pad, axis) : 0;
}
void gamepad_set_axis_deadzone(int pad, double deadzone) {
    // Without a service the setting is lost, not kept for one installed later.
    if (Input* in = service("gamepad_set_axis_deadzone"))
        in->gamepad_set_axis_deadzone(pad, deadzone);
}
void gamepad_set_button_threshold(int pad, double threshold) {
    if (Input* in = service("gamepad_set_button_threshold"))
        in->gamepad_set_button_threshold(pad, threshold);
}
void gamepad_set_vibration(int pad, double left, double right) {
    if (Input* in = service("gamepad_set_vibration")) in->gamepad_set_vibration(pad, left, right);
}

} // namespace eng
