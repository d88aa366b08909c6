#include "game/common/worldnames.hpp"

#include "engine/core/numbers.hpp"

namespace game {

namespace {

// clang-format off
constexpr TextGlobal names[] = {
    {"txt_emberwick", &Globals::txt_emberwick},         // obj_face_emberwick
    {"txt_ashmere", &Globals::txt_ashmere},             // obj_face_ashmere
    {"txt_fdolv", &Globals::txt_fdolv},                 // obj_face_fortress_dolvane
    {"txt_morvaks_lair", &Globals::txt_morvaks_lair},   // obj_face_morvaks_lair
    {"txt_quolmar", &Globals::txt_quolmar},             // obj_face_quolmar
    {"txt_dashvel", &Globals::txt_dashvel},             // obj_face_dashvel
    {"txt_qbzr", &Globals::txt_qbzr},                   // obj_face_quibbard_bazaar
    {"txt_lmere", &Globals::txt_lmere},                 // obj_face_lonmere
    {"txt_ostrel", &Globals::txt_ostrel},               // obj_face_ostrel
    {"txt_brassgar", &Globals::txt_brassgar},           // obj_face_brassgar
    {"txt_presklin", &Globals::txt_presklin},           // obj_face_presklin
    {"txt_wexmoor_caves", &Globals::txt_wexmoor_caves}, // obj_face_wexmoor_caves
    {"txt_wscar", &Globals::txt_wscar},                 // obj_face_wrenscar
    {"txt_qfish_falls", &Globals::txt_qfish_falls},     // obj_face_quillmere_falls
    {"txt_caldry_lhouse", &Globals::txt_caldry_lhouse}, // obj_face_caldry_lighthouse
};
// clang-format on

} // namespace

std::span<const TextGlobal> worldname_globals() {
    return names;
}

void scr_worldname_sub() {
    Globals& g = global();
    const TextTable& table = text_tables().worldname_sub;
    for (int k = 0; k < language_count; ++k)
        if (eng::eq(g.lang, k))
            for (const TextGlobal& name : names)
                g.*name.member = text_of(table, k, name.name);
}

} // namespace game
