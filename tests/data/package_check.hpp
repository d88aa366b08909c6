// Checks of the data package: it is loaded with the runner's own loaders and the game's object
// registry, and every check returns all the faults it finds as "file:line: message".
#pragma once

#include "engine/audio/sound_table.hpp"
#include "engine/collision/sprites.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/enemies/waves.hpp"
#include "game/world/rafts.hpp"
#include "tests/data/island_points.hpp"

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace datacheck {

using Faults = std::vector<std::string>;

// One placed instance as the collision tests see it.
struct Shape {
    int object = -1;
    const eng::SpriteInfo* sprite = nullptr;
    double x = 0, y = 0, xscale = 1, yscale = 1;
    eng::BBox box;
    const eng::PlacedInstance* placed = nullptr;
};

class Package {
public:
    // Loads dir/sprites/sprites.txt (and the pictures of picture-shaped sprites),
    // dir/sprites/objects.txt, dir/sounds/sounds.txt and dir/rooms/.
    explicit Package(std::string dir);

    std::string dir;
    eng::Registry registry;
    eng::SpriteTable sprites;
    eng::RoomTable rooms;
    eng::SoundTable sounds;
    std::unordered_map<std::string, std::pair<int, int>> object_sprites; // name -> sprite, line
    Faults load_faults; // every fault the loaders reported
    Faults room_faults; // those of the room files alone

    // The sprite an object is drawn and collides with: the registry's, else objects.txt's.
    int sprite_of(int object) const;
    int object_of(const std::string& name) const; // name or digits; -1 when unknown
    const std::vector<Shape>& shapes(const eng::Room& room) const;
    // Whether the mask of sprite s placed at (x, y) meets an instance of kind or its children.
    bool meets(const eng::Room& room, const eng::SpriteInfo& s, double x, double y, int kind) const;
    // The standing rule of the movers: some ground kind one pixel below and not one above.
    bool stands(const eng::Room& room, const eng::SpriteInfo& s, double x, double y) const;
    const eng::SpriteInfo* hero() const;
    const eng::Room* room(const std::string& name) const { return rooms.find(name); }

private:
    mutable std::map<int, std::vector<Shape>> shapes_;
};

// Whether pixel (px, py) is inside a placed shape, by its mask as the runner tests it.
bool covers(const Shape& s, int px, int py);

// The carrier mover of the rafts and moving platforms on the room's rails and ramps, a pixel at
// a time.
struct RaftCourse {
    const Package& p;
    const eng::Room& r;
    const eng::SpriteInfo& s;
    int guide, slope;
    bool meets(double x, double y, int kind) const { return p.meets(r, s, x, y, kind); }
    // Falls onto the rail below; false when none is there.
    bool settle(double x, double& y) const;
    // One pixel ahead; "" or what stopped the raft.
    std::string step(double& x, double& y, double d) const;
};

inline constexpr int max_fall = 48;  // the longest drop from an arrival to the ground
inline constexpr int sky_clear = 40; // the open air above where a flyer starts

// The game's own rows as the checks read them: the doors of its door table and the arrivals of
// its world-map faces, with their rooms named as the package names them (a room the package
// lacks keeps its number). `names` holds the rows' texts.
struct GameRows {
    std::deque<std::string> names;
    std::vector<DoorRow> doors;
    std::vector<Arrival> arrivals;
};
GameRows game_rows(const Package& p);

// Parse faults of the room files, the sprite table, the object sprites and the sound table.
Faults check_loading(const Package& p);
// Objects the registry does not know, and placed shapes (terrain kinds) without any sprite.
Faults check_objects(const Package& p);
// Room numbers and names used once each, and the rooms the island needs present.
Faults check_rooms(const Package& p, std::span<const DoorRow> doors,
                   std::span<const Arrival> arrivals);
// View 0 of every room: the base size, the followed object and middle-third borders.
Faults check_views(const Package& p, std::span<const int> wide);
// Every arrival point inside its room, clear of solids, above ground within a short fall.
Faults check_arrivals(const Package& p, std::span<const DoorRow> doors,
                      std::span<const Arrival> others);
// Every door placed once in its room, and standing where its way back puts the hero.
Faults check_doors(const Package& p, std::span<const DoorRow> doors,
                   std::span<const char* const> shared_arrivals);
// Every blocking boulder overlapping the door it closes.
Faults check_boulders(const Package& p, std::span<const DoorRow> doors);
// Every raft route: from each spawner's point the raft comes down onto its rail and rides it
// both ways, level or over climbs of a pixel, to dock A one way and dock B the other.
Faults check_raft_routes(const Package& p, std::span<const game::RaftRoom> rafts);
// Floor under everything the game creates at fixed points.
Faults check_floor_points(const Package& p, std::span<const FloorPoint> points);
// Every ground enemy that a wave makes or a room places stands on ground within a short fall
// (a flyer, or its spawner, in open air: its spawner's box free there and up to `sky_clear`
// pixels above the point). No enemy a room
// places stands where a hero arrives, and no wave makes one there while the hero can still stand
// there on arriving: a wave released at once (no trigger of its own in the room, or the kind an End
// Step waits on absent) or by a trigger lying on that arrival.
Faults check_enemy_points(const Package& p, std::span<const game::WaveSpawner> spawners,
                          std::span<const game::WaveRow> rows,
                          std::span<const game::WaveRule> rules, std::span<const DoorRow> doors,
                          std::span<const Arrival> others);
// Every flyer spawner type placed in a room or made by a wave, and every flying kind made by a
// wave, placed, or released by a spawner that is.
Faults check_flyers_made(const Package& p, std::span<const game::WaveRow> rows,
                         std::span<const game::FlyerSpawnerDesc> spawners,
                         std::span<const game::FlyingKindDesc> kinds);
// No hazard a spawner releases passes where a hero arrives, on its whole way through the room:
// straight at its speeds, or for the rising fires up four frames and down, drifting either way
// or not at all.
Faults check_hazard_paths(const Package& p, std::span<const DoorRow> doors,
                          std::span<const Arrival> others);
// Every fairy of the list and every flyer that a room places or releases, or a wave makes, flies
// level in open air between its turns once level with the hero where an arrival of its room puts
// him: from where it starts it climbs or dives until its sight line meets the hero's box, then a
// fairy drifts across the room (it turns only outside it) and a flyer turns back `turn_gap`
// pixels past the hero's box. Open air: no wall, slope, ledge floor or ladder top meets its box
// on the way; the side walls (the solid from the room's top at its edges), crossed only to leave
// the room, aside.
Faults check_level_flights(const Package& p, std::span<const char* const> fairies,
                           std::span<const game::FlyingKindDesc> kinds,
                           std::span<const game::FlyerSpawnerDesc> spawners,
                           std::span<const game::WaveSpawner> waves,
                           std::span<const game::WaveRow> rows, std::span<const DoorRow> doors,
                           std::span<const Arrival> others, int turn_gap);
// The things the hero strikes where they lie (the quest items, the springs) stand clear of every
// point where a hero arrives.
Faults check_clear_of_arrivals(const Package& p, std::span<const char* const> kinds,
                               std::span<const DoorRow> doors, std::span<const Arrival> others);
// Every villager placed (the kinds given and their children) stands on ground, and meets no door,
// no ladder, no wall, no obstacle (a boulder or a skull wall) and no point where a hero arrives.
Faults check_villagers(const Package& p, std::span<const char* const> kinds,
                       std::span<const DoorRow> doors, std::span<const Arrival> others);
// The pick-ups of the list that a room lays out lie on ground (at most `lift` pixels over it),
// clear of every point where a hero arrives and at most `reach` pixels, walked and climbed, from
// one: they go a few seconds after the room starts.
Faults check_pickups(const Package& p, std::span<const int> kinds, std::span<const DoorRow> doors,
                     std::span<const Arrival> others, int lift, int reach);
// Every walker placed (of the kinds given) has a turn marker on each side at its height, and level
// ground free of walls and obstacles at every place its box takes up to the first pixel inside
// either marker.
Faults check_walker_ways(const Package& p, std::span<const char* const> walkers);
// Every walking enemy (the kinds with a speed) that a room places or a wave makes keeps to its
// stretch: walked each way from where it lands, a pixel at a time as its mover takes it, a wall
// or a turn marker turns it before it leaves its ground, walks onto a deadly floor or out of the
// room, and it never comes within `gap` pixels of a point where a hero arrives on its level (a
// wave's walker born that close to one is the game's). One that starts on a marker is turned at
// once, and walks the way it did not face until the next turn.
Faults check_enemy_patrols(const Package& p, std::span<const game::GroundKindDesc> kinds,
                           std::span<const game::WaveSpawner> spawners,
                           std::span<const game::WaveRow> rows, std::span<const DoorRow> doors,
                           std::span<const Arrival> others, int gap);
// Every floor a mover of the list (the hero, the ground enemies) can walk onto leaves its box room
// under anything of the floor's own kind overhead: the standing rule wants that kind one pixel
// below and not one above, so under a ledge hanging lower than the mover is tall it stands on
// neither and sinks into the floor. Faults name the ledge, the floor and where the mover sinks.
Faults check_headroom(const Package& p, std::span<const char* const> movers);
// Every bell placed comes down, 4 pixels a Step, onto obj_slope_solid, the one floor that holds it.
Faults check_falling_bells(const Package& p);
// Every enemy kind of the list stands in some room or comes with some wave.
Faults check_kinds_met(const Package& p, std::span<const std::string_view> kinds,
                       std::span<const game::WaveRow> rows);
// The enemies of the list that a room places stand at least `gap` pixels apart where they stand
// on about the same floor (within two tiles), so that no two crowd into one fight.
Faults check_enemy_spacing(const Package& p, std::span<const std::string_view> kinds, int gap);
// Map points inside their faces and off the map borders.
Faults check_map(const Package& p, std::span<const MapPoint> points,
                 std::span<const char* const> open_faces);
// Every map point of the game's exits, region entries and new game among the island's map
// points.
Faults check_game_map_points(std::span<const MapPoint> points);
// Objects placed exactly once in their rooms.
Faults check_placed(const Package& p, std::span<const Placed> placed);
// Room and instance creation codes where the game expects them, and nowhere else.
Faults check_codes(const Package& p, std::span<const RoomCode> room_codes,
                   std::span<const InstanceCodes> instance_codes);
// Sprite numbers named by the registry, objects.txt and the game's sources as literals (the
// names of game/assets/ fail to compile once their sprite is gone).
Faults check_named_sprites(const Package& p, const std::string& source_dir);
// Every sprite's frames and mask fitting its picture.
Faults check_pictures(const Package& p);

// Where a scene's picture is put, from the view's top-left corner: the wide view puts it
// wide_dx pixels further right (cutscenes stand at the game's view point, 22 pixels in from
// the wide view's edge), and raise pixels above.
struct ScenePicture {
    int sprite;
    int wide_dx;
    int raise;
};
inline constexpr int base_view_w = 384, wide_view_w = 430, view_h = 240;
inline constexpr int cutscene_wide_dx = 22;
// Every picture a scene draws covers the view, base and wide, from where it is put: the
// sprites of every cutscene (the cutscene parent's family, at the game's view point) and the
// pictures listed.
Faults check_scene_pictures(const Package& p, std::span<const ScenePicture> listed);
// Every room's tile layer drawn from a tile set in the sprite table: frames of the room's tile
// size, and every tile's frame one the set has.
Faults check_tiles(const Package& p);
// Sound numbers the game's sources name as literals (named ones are checked by the compiler).
Faults check_named_sounds(const Package& p, const std::string& source_dir);

// Literal numbers the game's sources pass as sprites or sounds: (file:line, number).
std::vector<std::pair<std::string, int>> numbers_in_sources(const std::string& dir, bool sounds);

} // namespace datacheck
