// The plain walking kinds: each walks, turns at walls and markers, hurts by touch and dies at
// one blow, leaving its drop. Sprites by number: walking, then the attack pose.
#include "game/common/enemy_kinds.hpp"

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
    {.name = "obj_bonewight_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = 190, .attack = 194, .remastered_walk = 193, .remastered_attack = 195},
    {.name = "obj_bonewight_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .walk = 190, .attack = 194, .remastered_walk = 193, .remastered_attack = 195},
    {.name = "obj_stoneguard_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = 156, .attack = 157},
    {.name = "obj_stoneguard_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = 156, .attack = 157},
    {.name = "obj_boars_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = 158},
    {.name = "obj_boars_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = 158},
    {.name = "obj_oozelings_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = 199},
    {.name = "obj_oozelings_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = 199},
    {.name = "obj_spiders_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_10", .walk = 189},
    {.name = "obj_spiders_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_10", .walk = 189},
    {.name = "obj_sidesteppers_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = 188},
    {.name = "obj_sidesteppers_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = 188},
    {.name = "obj_bots_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = 159},
    // a bots like any other but for what it leaves: the key of its area
    {.name = "obj_bots_special_ostrel_area_3", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_key_ostrel_area_3", .walk = 159},
    {.name = "obj_bots_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = 159},
    {.name = "obj_ants_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = 155},
    {.name = "obj_ants_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = 155},
    {.name = "obj_worms_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = 198},
    {.name = "obj_worms_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = 198},
    {.name = "obj_webdrop_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_5", .walk = 162, .attack = 163},
    {.name = "obj_webdrop_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_5", .walk = 162, .attack = 163},
    {.name = "obj_shellbug_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = 184},
    {.name = "obj_shellbug_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = 184},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> walking_kinds() {
    return rows;
}

} // namespace game
