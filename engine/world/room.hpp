// Rooms: the data of one room file, the table of rooms, and the creation codes that rooms and
// placed instances name, registered by the game in C++.
#pragma once

#include "engine/core/value.hpp"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class Instance;
class Registry;

// What the game can use of a room; the reader refuses more (a broken or hostile file).
inline constexpr int max_room_number = 9999;
inline constexpr int max_room_side = 16384; // size, views, and the reach of the grids
inline constexpr int max_room_speed = 1000;
inline constexpr int max_tile = 1024;
inline constexpr double max_position = 1e6; // instances and cameras, either side of the room
inline constexpr double max_scale = 1024;

struct RoomView {
    bool enabled = false;
    double x = 0, y = 0; // camera position in the room
    double width = 384, height = 240;
    int port_w = 0, port_h = 0; // 0: the view's size
    std::string follow;         // object name the camera follows ("" = none)
    double border_x = 0, border_y = 0;
    int line = 0; // in the room file, for error reports
};

struct PlacedInstance {
    std::string object; // name, or number written as digits
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    std::string code; // instance creation code name ("" = none)
    // FIELD=VALUE pairs, in line order: set after Create, before the creation code
    std::vector<std::pair<std::string, Value>> fields;
    int line = 0; // line in the room file, for error reports
};

// A picture cell of the room's tile layer: a frame of the room's tileset drawn at (x, y), behind
// every instance. Tiles only look; collision comes from the instances.
struct Tile {
    int x = 0, y = 0;
    int frame = 0;
};

struct Room {
    int number = -1;
    std::string name;
    std::string file;
    int width = 384, height = 240;
    int speed = 60;
    int background = 0; // 0xRRGGBB
    bool persistent = false;
    std::string creation_code;
    std::array<RoomView, 8> views{};
    // Instances in creation order: the terrain grid first (row by row), then the listed ones.
    std::vector<PlacedInstance> instances;
    std::string tileset;     // sprite (name or number) whose frames the tiles draw; "" = none
    std::vector<Tile> tiles; // decor grid first, then the terrain grid's tiles
    int tile = 16;
};

// Parses room files:
//   room NUMBER NAME            size W H          speed N         background 0xRRGGBB
//   view N W H [follow=OBJ] [border=BX,BY] [port=PW,PH] [at=X,Y]
//   creation CODE               tile N            legend CHAR OBJECT [xscale=S]
//   terrain  ...rows of legend characters... end        decor ...rows... end (tiles only)
//   tileset SPRITE              legend CHAR OBJECT|- [single] [tile=FRAME]
//   instance OBJECT X Y [code=NAME] [xscale=S] [yscale=S] [FIELD=VALUE]...
// A FIELD is any variable the object's instances list by name (instance_fields); its VALUE is
// true, false, a number or "text" without blanks. '#' starts a comment only as the first word
// of a line. Numbers stay within the limits above.
// Runs of one character in a terrain row become
// one stretched instance (its sprite width times the run) unless the legend says single.
// Faults go to errors as "file:line: message"; a room with faults is still returned as far as read.
struct LegendEntry {
    std::string object;  // "-": no instance, only a tile
    bool single = false; // one instance a cell, never merged into runs
    int tile = -1;       // frame of the room's tileset drawn in each cell; -1: none
};
using Legend = std::unordered_map<char, LegendEntry>;

// Terrain cells expand into instances stretched to the tile: the loader asks the size of an
// object's sprite through this callback ({0, 0} when unknown: no stretching).
using ObjectSizeFn = std::function<std::pair<int, int>(const std::string& object)>;

Room parse_room(std::string_view text, const std::string& file, const Legend& default_legend,
                const ObjectSizeFn& sprite_size, std::vector<std::string>& errors);

// Reads a legend file (lines "legend CHAR OBJECT|- [single] [tile=FRAME]").
Legend parse_legend(std::string_view text, const std::string& file,
                    std::vector<std::string>& errors);

class RoomTable {
public:
    void add(Room room);
    const Room* find(int number) const;
    const Room* find(std::string_view name) const;
    int number_of(std::string_view name) const;
    // Room order: ascending number.
    int first() const;
    int next(int number) const; // -1 when last
    template <class F> void each(F&& fn) const {
        for (const auto& [n, r] : rooms_)
            fn(r);
    }
    // Loads every "*.room" file of a folder (and its "legend.txt" first).
    void load_dir(const std::string& dir, const ObjectSizeFn& sprite_size,
                  std::vector<std::string>& errors);

private:
    std::map<int, Room> rooms_;
    std::unordered_map<std::string, int> by_name_;
};

// Creation codes, registered by name.
struct CodeTable {
    std::unordered_map<std::string, std::function<void()>> room_codes;
    std::unordered_map<std::string, std::function<void(Instance&)>> instance_codes;
};

} // namespace eng
