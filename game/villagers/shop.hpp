// Pelgan's shop: the shopkeeper and the three goods bought with the sword.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/money_box.hpp"
#include "game/globals.hpp"
#include "game/vars.hpp"
#include "game/villagers/talk.hpp"
#include "game/villagers/walk.hpp"

namespace game {

// What a good costs and what it fills.
struct Good {
    int number;
    double price;            // in rubie_amt, the same in both modes
    double Globals::*amount; // raised by 3
};
const Good& good_of(int number);

// A good on display: struck with the sword it sells when the money and the room in the pouch
// suffice, else the shopkeeper refuses; either way it rests out of sight for a while.
#define OWN_VARS(X)                                                                                \
    X(bool, can_collect)    /* for sale now */                                                     \
    X(double, collectClock) /* frames of rest left, hidden meanwhile */
class ShopGood : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;

protected:
    explicit ShopGood(int number) : good_(good_of(number)) {}

private:
    const Good& good_;
};
#undef OWN_VARS

template <int N> class shop_good : public ShopGood {
public:
    static constexpr int number = N;
    shop_good() : ShopGood(N) {}
};
using obj_shop_lamp_oil = shop_good<546>;
using obj_shop_rope = shop_good<547>;
using obj_shop_bombs = shop_good<549>;

// The shopkeeper: walks and stands by his row, talks when struck, hero or not, and lets the
// hero's weapons glance off him.
class obj_npc_pelgan : public par_walker, public Talker {
public:
    static constexpr int number = 571;

    void create() override;
    int conversation(const Globals& g, int room) override;
    void step() override;
    void draw() override;
};

} // namespace game
