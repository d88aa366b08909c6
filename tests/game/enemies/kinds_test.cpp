// The kind tables against the object table: every row names a kind object of the family its
// behaviour is written for, and every kind object made by the kinds' classes has its row.
#include "tests/game/enemies/enemy_fixture.hpp"

#include "game/objects.hpp"

#include <set>
#include <string>

namespace enemytest {
namespace {

class Kinds : public EnemyTest {};

// Chooses by the address of the shared behaviour object, so a row with a new fire or ice behaviour
// counts as plain par_enemy until its object is added here.
int family_of(const game::GroundBehaviour* b) {
    if (b == &game::fire_walker || b == &game::fire_stationary) return game::par_fire_enemy::number;
    if (b == &game::ice_walker || b == &game::ice_stationary) return game::par_ice_enemy::number;
    return par_enemy::number;
}

TEST_F(Kinds, EveryGroundRowIsAKindOfItsFamilyAndStartsFromItsRow) {
    room(320, 240, "");
    std::set<std::string> seen;
    for (const game::GroundKindDesc& k : game::ground_kinds()) {
        SCOPED_TRACE(std::string(k.name));
        // The second member of what insert returns is false when the name is already in the set,
        // so a repeated kind fails here.
        EXPECT_TRUE(seen.insert(std::string(k.name)).second) << "one row a kind";
        const game::ObjectRow* row = game::find_object(k.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->parent, family_of(k.behaviour));
        auto* e = dynamic_cast<par_enemy*>(make(row->number, 100, 100));
        ASSERT_NE(e, nullptr) << "made by a ground kind class";
        EXPECT_EQ(e->hspd, k.hspd);
        EXPECT_EQ(e->flipped, k.flipped);
        EXPECT_EQ(e->enemy_health, k.enemy_health);
        // A row without a throwable leaves -1 on the instance instead of an object number.
        EXPECT_EQ(e->throwable_obj, k.throwable.empty() ? -1 : game::object_number(k.throwable));
        if (!k.pickup.empty()) {
            EXPECT_EQ(e->pickup, game::object_number(k.pickup));
        }
        // Holds for rows without a pickup name too: their pickup may be whatever number the kind
        // gives, but not a negative one.
        EXPECT_GE(e->pickup, 0);
    }
}

TEST_F(Kinds, EveryFlyingRowIsAFlyerFacingByItsName) {
    room(320, 240, "");
    for (const game::FlyingKindDesc& k : game::flying_kinds()) {
        SCOPED_TRACE(std::string(k.name));
        const game::ObjectRow* row = game::find_object(k.name);
        ASSERT_NE(row, nullptr);
        auto* f = dynamic_cast<game::FlyingKind*>(make(row->number, 100, 100));
        ASSERT_NE(f, nullptr);
        // Compares addresses, so k has to stay a reference into the table; a copied row would not
        // match.
        EXPECT_EQ(f->desc, &k);
        // A name without the _r ending is expected to face left, with flipped at -1.
        EXPECT_EQ(f->flipped, k.name.ends_with("_r") ? 1 : -1);
        EXPECT_EQ(f->pickup, game::object_number(k.pickup));
    }
}

} // namespace
} // namespace enemytest
