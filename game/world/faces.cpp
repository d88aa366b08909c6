#include "game/world/faces.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/controller/fade.hpp"
#include "game/objects.hpp"
#include "game/world/map_cursor.hpp"

#include <algorithm>

namespace game {

namespace {

// clang-format off
constexpr FaceDesc faces[] = {
    {.name = "obj_face_presklin", .room = 6, .spawn_x = 998, .spawn_y = 171, .facing = -1, .texture_group = "txg_presklin", .sprites = {441, 490, 525, 132}},
    {.name = "obj_face_dashvel", .room = 16, .spawn_x = 132, .spawn_y = 116, .facing = 1, .texture_group = "txg_dashvel", .sprites = {442, 507, 513, 266}},
    {.name = "obj_face_emberwick", .room = 12, .spawn_x = 1022, .spawn_y = 131, .facing = 1, .texture_group = "txg_emberwick", .sprites = {443, 481, 173, 358}},
    {.name = "obj_face_ashmere", .flag = &Globals::face_unlocked_ashmere, .room = 20, .spawn_x = 90, .spawn_y = 63, .facing = 1, .texture_group = "txg_ashme_lake", .sprites = {445, 386, 100, 482}},
    {.name = "obj_face_fortress_dolvane", .flag = &Globals::face_unlocked_fortress_dolvane, .room = 37, .spawn_x = 105, .spawn_y = 50, .facing = 1, .texture_group = "txg_fdolv", .sprites = {446, 536, 484, 499}},
    {.name = "obj_face_morvaks_lair", .flag = &Globals::face_unlocked_morvaks_lair, .room = 70, .spawn_x = 63, .spawn_y = 131, .facing = 1, .texture_group = "txg_morvak", .sprites = {447, 515, 475, 512}},
    {.name = "obj_face_quolmar", .flag = &Globals::face_unlocked_quolmar, .room = 56, .spawn_x = 268, .spawn_y = 81, .facing = 1, .texture_group = "txg_quolmar", .sprites = {448, 479, 492, 110}},
    {.name = "obj_face_quibbard_bazaar", .flag = &Globals::face_unlocked_quibbard_bazaar, .room = 43, .spawn_x = 112, .spawn_y = 80, .facing = 1, .texture_group = "txg_quibbard", .sprites = {449, 517, 506, 373}},
    {.name = "obj_face_lonmere", .flag = &Globals::face_unlocked_lonmere, .room = 68, .spawn_x = 668, .spawn_y = 81, .facing = 1, .texture_group = "txg_lonmr", .sprites = {450, 478, 534, 498}},
    {.name = "obj_face_ostrel", .flag = &Globals::face_unlocked_ostrel, .room = 63, .spawn_x = 126, .spawn_y = 626, .facing = 1, .texture_group = "txg_ostrel", .sprites = {451, 528, 521, 504}},
    {.name = "obj_face_brassgar", .flag = &Globals::face_unlocked_brassgar, .room = 49, .spawn_x = 107, .spawn_y = 618, .facing = 1, .texture_group = "txg_brassgar", .sprites = {453, 410, 256, 510}},
    {.name = "obj_face_wexmoor_caves", .flag = &Globals::face_unlocked_wexmoor_caves, .room = 33, .spawn_x = 973, .spawn_y = 66, .facing = 1, .texture_group = "txg_wexmoor", .sprites = {454, 527, 531, 483}},
    {.name = "obj_face_wrenscar", .flag = &Globals::face_unlocked_wrenscar, .room = 53, .spawn_x = 186, .spawn_y = 181, .facing = 1, .texture_group = "txg_wrensk", .sprites = {455, 530, 532, 537}},
    {.name = "obj_face_quillmere_falls", .flag = &Globals::face_unlocked_quillmere_falls, .room = 26, .spawn_x = 137, .spawn_y = 67, .facing = 1, .texture_group = "txg_quillmere", .sprites = {456, 487, 523, 508}},
    {.name = "obj_face_caldry_lighthouse", .flag = &Globals::face_unlocked_caldry_lighthouse, .room = 22, .spawn_x = 201, .spawn_y = 175, .facing = 1, .texture_group = "txg_caldry", .sprites = {457, 83, 370, 520}},
};
// clang-format on

} // namespace

std::span<const FaceDesc> face_table() {
    return faces;
}

const FaceDesc* find_face(std::string_view name) {
    const auto it = std::find_if(std::begin(faces), std::end(faces),
                                 [name](const FaceDesc& f) { return f.name == name; });
    return it != std::end(faces) ? it : nullptr;
}

// Takes no position of its own: a face the controller makes stands where it was made.
void obj_face::create() {
    highlight = 0;
    const ObjectRow* row = find_object(object_index);
    desc = row ? find_face(row->name) : nullptr;
    if (!desc) eng::log_warn_once("face without row", "a face object has no row in the face table");
}

void obj_face::step() {
    if (!desc) return;
    Globals& g = global();
    const bool open = !desc->flag || g.*desc->flag == true;
    if (open && place_meeting<obj_glimstar_cursor>(x, y)) {
        image_alpha = 2; // drawn as at 1
        if (!eng::instance_exists<obj_fade>() && g.key_jump) {
            g.player_spawn_x = desc->spawn_x;
            g.player_spawn_y = desc->spawn_y;
            eng::instance_create_depth<obj_fade>(x, y, -1000);
            g.room_destination = desc->room;
            eng::texturegroup_load(desc->texture_group);
            g.fade_flipped = desc->facing;
        }
    } else {
        image_alpha = 0;
    }
    // closed faces take the language's picture too
    int k = 0;
    if (eng::eq(g.lang, 2))
        k = 1;
    else if (eng::eq(g.lang, 3))
        k = 2;
    else if (eng::eq(g.lang, 4))
        k = 3;
    sprite_index = desc->sprites[static_cast<std::size_t>(k)];
}

void obj_map_border::create() {
    image_alpha = 0;
}

} // namespace game
