// The controls object: copies the verbs into the global input flags every frame, keeps the
// game's record of the device in use and the gamepad slot it reads, and ends the program on
// Escape. One persistent instance; the verb library's controller wakes it through pauses.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class obj_controls : public eng::Instance {
public:
    static constexpr int number = 1;

    bool keyboard = false; // the keyboard is the device in use (gamepad is a global)

    void create() override;
    void step() override;
    void async_system(const eng::AsyncEvent& e) override;
    void key_press(int key) override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

private:
    void read_verbs();
};

} // namespace game
