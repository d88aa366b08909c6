// A game run with the two objects that live for the whole run, made as the start-up makes
// them: the verb library's controller first, then the controls object.
#pragma once

#include "game/common/obj_controls.hpp"
#include "game/common/verbs.hpp"
#include "tests/support/game_fixture.hpp"

#include <string>
#include <utility>

namespace controls_test {

struct Rig {
    Rig() {
        sim.empty_room(384, 240);
        sim.create<game::input_controller_object>(0, 0);
        controls = sim.create<game::obj_controls>(0, 0);
    }
    eng::Input& in() { return sim.runner().input; }
    game::Globals& g() { return sim.g(); }
    Rig& run(int frames = 1) {
        sim.run(frames);
        return *this;
    }

    support::GameSim sim;
    game::obj_controls* controls = nullptr;
};

// The thirteen input flags that are on, in the order they are written.
inline std::string flags_on(const game::Globals& g) {
    const std::pair<const char*, bool> flags[] = {
        {"key_right", g.key_right},
        {"key_left", g.key_left},
        {"key_up", g.key_up},
        {"key_down", g.key_down},
        {"menu_key_right", g.menu_key_right},
        {"menu_key_left", g.menu_key_left},
        {"menu_key_up", g.menu_key_up},
        {"menu_key_down", g.menu_key_down},
        {"key_jump", g.key_jump},
        {"key_attack", g.key_attack},
        {"key_use", g.key_use},
        {"key_menu", g.key_menu},
        {"key_hint", g.key_hint},
    };
    std::string out;
    for (const auto& [name, on] : flags)
        if (on) out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

} // namespace controls_test
