// The plain walking kinds: each walks, turns at walls and markers, hurts by touch and dies at
// one blow, leaving its drop. Sprites by number: walking, then the attack pose.
#include "game/enemies/kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    // the _l rows of the first three keep a phspd of the right; the first Step puts it right
    {.name = "obj_axescale_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = 145, .attack = 146},
    {.name = "obj_axescale_l", .behaviour = &walker, .hspd = -1, .phspd = 1, .flipped = -1, .walk = 145, .attack = 146},
    {.name = "obj_hurlok_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = 138, .attack = 133},
    {.name = "obj_hurlok_l", .behaviour = &walker, .hspd = -1, .phspd = 1, .flipped = -1, .walk = 138, .attack = 133},
    {.name = "obj_tuskard_r", .behaviour = &walker, .hspd = 0.5, .phspd = 0.5, .flipped = -1, .pickup = "obj_collectable_snowball", .walk = 142, .attack = 139},
    {.name = "obj_tuskard_l", .behaviour = &walker, .hspd = -1, .phspd = 0.5, .flipped = -1, .pickup = "obj_collectable_snowball", .walk = 142, .attack = 139},
    {.name = "obj_stoneguard_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = 156, .attack = 157},
    {.name = "obj_stoneguard_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = 156, .attack = 157},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> walking_kinds() {
    return rows;
}

} // namespace game
