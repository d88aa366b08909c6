/*
 * Finds the table row of each world-map face and runs the face from it. A face looks up its row by
 * object name when it is created, and every Step then reads that row: the cursor on an open face
 * makes it visible, and the jump key there starts the trip to the face's room. The trip is handed
 * over through the globals (arrival point, destination room, facing) together with a new obj_fade.
 * While a fade exists no face starts another trip, though visibility and the language picture are
 * still updated.
 */
#include "game/common/faces.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/fade.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/map_cursor.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

// A view of the constant table, not a copy: the rows live as long as the program, and the length
// follows the array when rows are added.
std::span<const FaceDesc> face_table() {
    return island::faces;
}

// Searches from the first row and compares whole names, so a name must match its row exactly. The
// pointer leads into the constant table, so it can be kept and must not be freed. It is null when
// no row has the name, and callers have to test for that.
const FaceDesc* find_face(std::string_view name) {
    const auto it = std::find_if(std::begin(island::faces), std::end(island::faces),
                                 [name](const FaceDesc& f) { return f.name == name; });
    return it != std::end(island::faces) ? it : nullptr;
}

// Takes no position of its own: a face the controller makes stands where it was made.
void obj_face::create() {
    highlight = 0;
    // One class serves every face, so the object number is what tells them apart: number to object
    // row, row name to face row. Either lookup can fail, and both failures end as a null desc.
    const ObjectRow* row = find_object(object_index);
    desc = row ? find_face(row->name) : nullptr;
    // A face without a row stays in the room but does nothing: step() returns at once, so its
    // alpha and picture are never set there.
    if (!desc) eng::log_warn_once("face without row", "a face object has no row in the face table");
}

// Visibility is worked out afresh each Step from the flag and the cursor, so a face whose flag
// turns true responds on its next Step without being made again.
void obj_face::step() {
    if (!desc) return;
    Globals& g = global();
    // A row with no flag is open from the start, as obj_face_presklin is. The null test must come
    // first, because reading through a null member pointer is undefined. The arrow binds before
    // the member access, so this reads the global that the row names.
    const bool open = !desc->flag || g.*desc->flag == true;
    // Both conditions guard the whole branch: a closed face stays hidden and ignores the key even
    // with the cursor on it.
    if (open && place_meeting<obj_glimstar_cursor>(x, y)) {
        image_alpha = 2; // drawn as at 1
        // The fade test keeps a key that is still down, or pressed again, from making a second
        // fade and writing the trip's globals again.
        if (!eng::instance_exists<obj_fade>() && g.key_jump) {
            g.player_spawn_x = desc->spawn_x;
            g.player_spawn_y = desc->spawn_y;
            // The arrival point is already written here, but the destination room and the facing
            // follow. Code that runs inside this call therefore still sees their old values.
            eng::instance_create_depth<obj_fade>(x, y, -1000);
            g.room_destination = desc->room;
            // The group's name comes from the row because it cannot be built from the face's name:
            // obj_face_ashmere uses txg_ashme_lake.
            eng::texturegroup_load(desc->texture_group);
            g.fade_flipped = desc->facing;
        }
    } else {
        // Reached when the cursor is elsewhere and also when the face is closed, so a face shows
        // only while it is open and under the cursor.
        image_alpha = 0;
    }
    // closed faces take the language's picture too
    int k = 0;
    // Languages 2, 3 and 4 take pictures 1, 2 and 3. Any other value keeps k at 0, the first
    // picture, so an unexpected language cannot index outside the row's four pictures.
    if (eng::eq(g.lang, 2))
        k = 1;
    else if (eng::eq(g.lang, 3))
        k = 2;
    else if (eng::eq(g.lang, 4))
        k = 3;
    // Set on every Step rather than in create(), so a change of language shows on faces that
    // already exist. With lang at 3, k is 2 and obj_face_presklin takes spr_face_presklin_de.
    sprite_index = desc->sprites[static_cast<std::size_t>(k)];
}

// Alpha 0 leaves the border in the room without drawing it visibly.
void obj_map_border::create() {
    image_alpha = 0;
}

} // namespace game
