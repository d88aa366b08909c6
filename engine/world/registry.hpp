// The object registry: every object type under its number, with its parent and defaults.
// Rooms and stored values name objects by number; code names them by C++ type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Instance;
class SpriteTable;

inline constexpr int noone = -4;
inline constexpr int all = -3;

struct ObjectInfo {
    int number = -1;
    std::string name;
    int parent = -1; // object number of the parent type, -1 for none
    int sprite = -1; // default sprite_index
    int mask = -1;   // default mask_index (-1: the sprite's own)
    double depth = 0;
    bool visible = true;
    double alpha = 1; // image_alpha at creation
    bool persistent = false;
    // Placed shapes without events that never move (walls, ramps, ladders): kept in the spatial
    // grid and passed over by the frame's logic phases.
    bool terrain = false;
    std::function<std::unique_ptr<Instance>()> factory;
};

class Registry {
public:
    // Registers type T under T::number. parent is the parent's number (or -1).
    template <class T> void add(std::string name, ObjectInfo info = {}) {
        info.number = T::number;
        info.name = std::move(name);
        info.factory = [] { return T::template make_of<T>(); };
        add(std::move(info));
    }
    void add(ObjectInfo info);

    const ObjectInfo* find(int number) const;
    // The data package gives types their default sprites (what instances start with).
    void set_sprite(int number, int sprite);
    const ObjectInfo* find(std::string_view name) const;
    int number_of(std::string_view name) const; // -1 when unknown

    // True when object is ancestor or one of its descendants.
    bool is_a(int object, int ancestor) const;
    // The type and all its descendants, ascending (computed on first use after a change).
    const std::vector<int>& family(int number) const;
    struct Family {
        std::vector<int> members;     // ascending
        std::vector<int> non_terrain; // members that are not terrain
        bool has_terrain = false;
        std::vector<std::uint8_t> is_member; // by object number
    };
    const Family& family_info(int number) const;
    bool is_terrain(int number) const {
        const ObjectInfo* o = find(number);
        return o && o->terrain;
    }
    int max_number() const { return static_cast<int>(objects_.size()) - 1; }

private:
    std::vector<ObjectInfo> objects_; // indexed by number; number -1 marks a hole
    std::unordered_map<std::string, int> by_name_;
    void build_families() const;
    mutable std::vector<Family> families_; // by number; the last slot is `all`
    mutable bool families_dirty_ = true;
};

// Reads the sprites of object types ("OBJECT SPRITE" a line, by name or number; '#' comments)
// into the registry's default sprites. Unknown objects or sprites are faults ("file:line: ...").
void parse_object_sprites(std::string_view text, const std::string& origin, Registry& registry,
                          const SpriteTable& sprites, std::vector<std::string>& errors);
void load_object_sprites(const std::string& path, Registry& registry, const SpriteTable& sprites,
                         std::vector<std::string>& errors);

} // namespace eng
