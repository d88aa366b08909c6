// The plain walking kinds: each walks, turns at walls and markers, hurts by touch and dies at
// one blow, leaving its drop. Sprites: walking, then the attack pose.
#include "game/assets/sprites.hpp"
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    // the _l rows of the first three keep a phspd of the right; the first Step puts it right
    {.name = "obj_axescale_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = spr_axescale_walk, .attack = spr_axescale_attack},
    {.name = "obj_axescale_l", .behaviour = &walker, .hspd = -1, .phspd = 1, .flipped = -1, .walk = spr_axescale_walk, .attack = spr_axescale_attack},
    {.name = "obj_hurlok_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = spr_hurlok_walk, .attack = spr_hurlok_attack},
    {.name = "obj_hurlok_l", .behaviour = &walker, .hspd = -1, .phspd = 1, .flipped = -1, .walk = spr_hurlok_walk, .attack = spr_hurlok_attack},
    {.name = "obj_tuskard_r", .behaviour = &walker, .hspd = 0.5, .phspd = 0.5, .flipped = -1, .pickup = "obj_collectable_snowball", .walk = spr_tuskard_walk, .attack = spr_tuskard_attack},
    {.name = "obj_tuskard_l", .behaviour = &walker, .hspd = -1, .phspd = 0.5, .flipped = -1, .pickup = "obj_collectable_snowball", .walk = spr_tuskard_walk, .attack = spr_tuskard_attack},
    {.name = "obj_bonewight_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .walk = spr_bonewight_walk, .attack = spr_bonewight_attack, .remastered_walk = spr_bonewight_remastered_walk, .remastered_attack = spr_bonewight_remastered_attack},
    {.name = "obj_bonewight_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .walk = spr_bonewight_walk, .attack = spr_bonewight_attack, .remastered_walk = spr_bonewight_remastered_walk, .remastered_attack = spr_bonewight_remastered_attack},
    {.name = "obj_stoneguard_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = spr_stoneguard_walk, .attack = spr_stoneguard_attack},
    {.name = "obj_stoneguard_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = spr_stoneguard_walk, .attack = spr_stoneguard_attack},
    {.name = "obj_boars_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = spr_boars_walk},
    {.name = "obj_boars_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = spr_boars_walk},
    {.name = "obj_oozelings_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = spr_oozelings_walk},
    {.name = "obj_oozelings_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = spr_oozelings_walk},
    {.name = "obj_spiders_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_10", .walk = spr_spiders_walk},
    {.name = "obj_spiders_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_10", .walk = spr_spiders_walk},
    {.name = "obj_sidesteppers_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = spr_sidesteppers_walk},
    {.name = "obj_sidesteppers_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = spr_sidesteppers_walk},
    {.name = "obj_bots_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = spr_bots_walk},
    // a bots like any other but for what it leaves: the key of its area
    {.name = "obj_bots_special_ostrel_area_3", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_key_ostrel_area_3", .walk = spr_bots_walk},
    {.name = "obj_bots_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = spr_bots_walk},
    {.name = "obj_ants_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .walk = spr_ants_walk},
    {.name = "obj_ants_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .walk = spr_ants_walk},
    {.name = "obj_worms_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = spr_worms_walk},
    {.name = "obj_worms_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = spr_worms_walk},
    {.name = "obj_webdrop_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_5", .walk = spr_webdrop_walk, .attack = spr_webdrop_attack},
    {.name = "obj_webdrop_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_5", .walk = spr_webdrop_walk, .attack = spr_webdrop_attack},
    {.name = "obj_shellbug_r", .behaviour = &walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_none", .walk = spr_shellbug_walk},
    {.name = "obj_shellbug_l", .behaviour = &walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_none", .walk = spr_shellbug_walk},
};
// clang-format on

} // namespace

// Hands out the table of plain walkers as a view, without copying it. From the bonewight on, hspd
// and phspd are equal and flipped has the opposite sign: right is 1, 1, -1 and left is -1, -1, 1.
// The axescale, hurlok and tuskard rows above them break that pattern, with flipped -1 on both
// sides and a positive phspd on the left, so they are no model for a new pair. The tuskard also
// differs by side: its right row starts at 0.5 and its left row at -1. The key-carrying bots row
// has no left twin.
std::span<const GroundKindDesc> walking_kinds() {
    // The span refers to the constexpr array, which lasts for the whole program, and takes its
    // length from it, so rows can be added without keeping a count. Fields left out take the
    // defaults of GroundKindDesc. For pickup that is not the same as writing obj_none: the
    // axescale, hurlok and bonewight rows leave the field to the default, while the boars, bots,
    // worms and shellbug rows name obj_none themselves. Rows such as the ants and spiders name no
    // attack sprite, and only the bonewight rows name remastered ones.
    return rows;
}

} // namespace game
