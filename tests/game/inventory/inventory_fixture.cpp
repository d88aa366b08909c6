/*
 * Opens the pouch and presses the menu verb for the inventory tests, running one frame for each.
 */
#include "tests/game/inventory/inventory_fixture.hpp"

namespace invtest {

game::obj_magic_pouch* InventoryTest::open() {
    make_in_next_step(game::obj_magic_pouch::number, 192, 0, -1000);
    frame();
    return pouch();
}

void InventoryTest::menu() {
    // Cleared again after the frame, so that later frames don't count as further presses.
    g.key_menu = true;
    frame();
    g.key_menu = false;
}

} // namespace invtest
