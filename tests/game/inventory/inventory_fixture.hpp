// The inventory suites' fixture: the items' room with the real hero, a pouch opened as the hero
// opens it (inside a Step), and the verbs the pouch and its cursor read.
#pragma once

#include "game/common/items.hpp"
#include "game/common/pouch.hpp"
#include "game/inventory/panels.hpp"
#include "tests/game/items/items_fixture.hpp"

#include <string>

namespace invtest {

// A table case's test name: its `name`, which is written as an identifier.
struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

class InventoryTest : public itemtest::ItemTest {
protected:
    // The pouch made in the Step of the next frame at the hero's place for it (the view's top
    // centre), after that frame.
    game::obj_magic_pouch* open();
    game::obj_magic_pouch* pouch() { return eng::first<game::obj_magic_pouch>(); }
    game::obj_inv_select* cursor() { return eng::first<game::obj_inv_select>(); }
    // One frame in which the menu verb is pressed.
    void menu();
    // The instance of a type, nullptr when none is active.
    eng::Instance* first(int obj) { return sim.world().first(obj); }
};

} // namespace invtest
