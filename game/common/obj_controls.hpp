// The controls object: copies the verbs into the global input flags every frame, keeps the
// game's record of the device in use and the gamepad slot it reads, and ends the program on
// Escape. One persistent instance; the verb library's controller wakes it through pauses.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, keyboard) /* the keyboard is the device in use (gamepad is a global)                   \
                       */
class obj_controls : public eng::Instance {
public:
    static constexpr int number = 1;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void async_system(const eng::AsyncEvent& e) override;
    void key_press(int key) override;

private:
    void read_verbs();
};
#undef OWN_VARS

} // namespace game
