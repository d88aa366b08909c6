// The island played as a chain of what opens what: from a new game's state, a search through the
// game's own tables and the package's rooms for an order in which every room, every boss, every
// quest item and the ending are reached.
#pragma once

#include "game/common/doors.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/faces.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/pickups.hpp"
#include "game/common/quest_items.hpp"
#include "game/common/scene_table.hpp"
#include "game/controller/boss_followups.hpp"
#include "game/enemies/waves.hpp"
#include "game/globals.hpp"
#include "game/world/autodoors.hpp"
#include "game/world/exits.hpp"
#include "game/world/keys.hpp"
#include "tests/data/package_check.hpp"

#include <span>
#include <string>
#include <vector>

namespace datacheck {

// A good of a shop: the object, its price in rubie_amt and the amount it raises by `batch`.
struct SaleGood {
    int object = -1;
    double price = 0;
    double game::Globals::*amount = nullptr;
};

// The rules the search plays by, each one of the game's own tables (a fixture passes its own).
struct Rules {
    std::span<const game::FaceDesc> faces;
    std::span<const game::DoorDesc> doors;
    std::span<const game::AutodoorDesc> autodoors;
    std::span<const game::ExitDesc> exits;
    std::span<const game::KeyDesc> keys;
    std::span<const game::ObstacleDesc> obstacles;
    std::span<const game::QuestItemDesc> quest_items;
    std::span<const game::PickupDesc> pickups;
    std::span<const game::GroundKindDesc> ground_kinds;
    std::span<const game::FlyingKindDesc> flying_kinds;
    std::span<const game::WaveSpawner> wave_spawners;
    std::span<const game::WaveRow> waves;
    std::span<const game::Scene> scenes;
    std::span<const game::FollowUp> followups; // the scenes the controller starts after a fight
    std::span<const game::KeptTravel> travels; // exits the controller keeps once a prize is owned
    std::span<const FloorPoint> created;       // what the game creates at fixed points
    std::span<const SaleGood> goods;
    double batch = 3;
};

struct Progress {
    std::vector<std::string> order; // one line a step, in the order the search made them
    Faults faults; // each goal missed, then each step that could not be made where it stands
};

Progress check_progression(const Package& p, const Rules& r);

} // namespace datacheck
