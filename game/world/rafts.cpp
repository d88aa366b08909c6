#include "game/world/rafts.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/mover.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "game/world/autodoors.hpp"

namespace game {

namespace {

constexpr double dock_wait = 900; // frames a raft left alone at a dock waits

const RaftRoom* raft_room(int room) {
    for (const RaftRoom& r : island::raft_rooms)
        if (r.room == room) return &r;
    return nullptr;
}

} // namespace

std::span<const RaftRoom> raft_rooms() {
    return island::raft_rooms;
}

void raft_rules::create() {
    par_moving_platform::create();
    hspd = 0;
    vspd = 0;
    phspd = 1;
    S_GRAVITY = 0.3;
    S_MAX_V = 1;
    touching_slope = false;
    touching_slope_left = false;
    touching_slope_right = false;
    touching_player = false;
    touch_timer = 0;
    touch_timer_set = false;
    player_stopped = false;
    automove = false;
}

bool raft_rules::at_dock_a() const {
    return place_meeting<obj_raft_dock_a>(x, y);
}

// Later rules override earlier ones: the docks can set the raft going again after the fade
// stop, dock B wins over dock A, and obj_raft's hold wins over all.
void raft_rules::step() {
    // 1. keep moving, as the previous frame left touching_player and automove
    if (touching_player || automove) {
        hspd = eng::sign(hspd);
        if (eng::eq(hspd, 0)) hspd = phspd;
        phspd = hspd;
    }
    // 2. aboard: the hero's box meets the raft's raised by 4 pixels
    if (place_meeting<obj_player>(x, y - 4)) {
        touching_player = true;
        automove = false;
    } else {
        touching_player = false;
    }
    // 3.
    if (eng::instance_exists<obj_fade>()) {
        hspd = 0;
        vspd = 0;
    }
    // 4.
    if (!place_meeting<obj_platform_slope>(x, y + 1)) {
        touching_slope = false;
        vspd = approach(vspd, S_MAX_V, S_GRAVITY);
    } else {
        touching_slope = true;
    }
    // 5.
    touching_slope_right = place_meeting<obj_raft_slope_right>(x + 2, y + 2);
    touching_slope_left = place_meeting<obj_raft_slope_left>(x - 2, y + 2);
    // 6. dock A: a raft alone sets off once its timer is out; with the hero it goes unless
    // it has just brought the hero here
    if (at_dock_a()) {
        if (!touching_player) {
            if (touch_timer_set) {
                touch_timer = dock_wait;
                touch_timer_set = false;
            }
            if (eng::eq(touch_timer, 0)) {
                hspd = depart_;
                automove = true;
            } else {
                hspd = 0;
            }
            player_stopped = false;
        } else {
            hspd = player_stopped ? 0 : depart_;
        }
    }
    // 7. dock B, the same the other way round
    if (place_meeting<obj_raft_dock_b>(x, y)) {
        if (!touching_player) {
            if (!touch_timer_set) {
                touch_timer = dock_wait;
                touch_timer_set = true;
            }
            if (eng::eq(touch_timer, 0)) {
                hspd = -depart_;
                automove = true;
            } else {
                hspd = 0;
            }
            player_stopped = true;
        } else {
            hspd = player_stopped ? -depart_ : 0;
        }
    }
    // 8.
    if (eng::ne(touch_timer, 0)) touch_timer -= 1;
}

void obj_raft::create() {
    raft_rules::create();
    scripted_left = false;
}

// 9. The falls' hold: a raft that the right spawner made drives to dock A and waits there.
// Without a right spawner in the room nothing was made on the right, so the hold is off.
void obj_raft::step() {
    raft_rules::step();
    if (eng::world().room() != rooms::quillmere_falls_area_1 || scripted_left) return;
    const auto* right = eng::first<raft_spawn_right>();
    if (!right || !right->created) return;
    if (!at_dock_a()) {
        hspd = -1;
    } else {
        hspd = 0;
        player_stopped = true;
    }
}

void raft_spawner::create() {
    created = false;
}

// Only the spawner the hero reaches first makes the raft, and only while the other one waits.
void raft_spawner::step() {
    const RaftRoom* row = raft_room(eng::world().room());
    if (!row) return;
    const raft_spawner* other =
        right_ ? static_cast<const raft_spawner*>(eng::first<raft_spawn_left>())
               : eng::first<raft_spawn_right>();
    if (!other || other->created) return;
    if (!place_meeting<obj_player_mask>(x, y)) return;
    if (created) return;
    const int raft = row->lava ? obj_lava_raft::number : obj_raft::number;
    if (right_) {
        eng::instance_create_depth(row->right_x, row->right_y, -101, raft);
    } else {
        eng::instance_create_depth(row->left_x, row->left_y, -101, raft);
        // the left spawner makes the room's door too, whether or not one is there
        if (!row->door.empty())
            eng::instance_create_depth(row->door_x, row->door_y, -100, object_number(row->door));
    }
    created = true;
}

} // namespace game
