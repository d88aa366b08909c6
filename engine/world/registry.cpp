/*
 * Keeps object types in a vector indexed by object number, with a name map that leads to the same
 * slots. From the parent links it derives families, the descendants of each type, in one table
 * that is rebuilt on the first query after add() marks it dirty. The sprite loader at the end
 * resolves both names on each line and fills in default sprites through set_sprite.
 */
#include "engine/world/registry.hpp"

#include "engine/collision/sprites.hpp"
#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

namespace eng {

void Registry::add(ObjectInfo info) {
    if (info.number < 0) {
        log_warn("object '" + info.name + "' registered without a number; left out");
        return;
    }
    const auto n = static_cast<std::size_t>(info.number);
    // Grows to fit the number, leaving holes with number -1 between. Growth may move the elements,
    // so pointers obtained from find() do not outlive a call to add().
    if (objects_.size() <= n) objects_.resize(n + 1);
    if (objects_[n].number >= 0 && objects_[n].name != info.name) {
        log_warn("object number " + std::to_string(info.number) + " registered twice ('" +
                 objects_[n].name + "', '" + info.name + "'); the second stands");
    }
    // The name is used before the next line moves info away.
    by_name_[info.name] = info.number;
    objects_[n] = std::move(info);
    families_dirty_ = true;
}

void Registry::set_sprite(int number, int sprite) {
    // Unknown numbers and holes are ignored silently. Families stay valid, because they do not
    // depend on sprites.
    if (number < 0 || static_cast<std::size_t>(number) >= objects_.size()) return;
    if (objects_[static_cast<std::size_t>(number)].number >= 0)
        objects_[static_cast<std::size_t>(number)].sprite = sprite;
}

const ObjectInfo* Registry::find(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= objects_.size()) return nullptr;
    const auto& o = objects_[static_cast<std::size_t>(number)];
    return o.number >= 0 ? &o : nullptr;
}

const ObjectInfo* Registry::find(std::string_view name) const {
    const auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : find(it->second);
}

int Registry::number_of(std::string_view name) const {
    const auto* o = find(name);
    return o ? o->number : -1;
}

bool Registry::is_a(int object, int ancestor) const {
    // `all` is not a real ancestor on any parent chain, so it matches whatever is registered.
    if (ancestor == all) return find(object) != nullptr;
    // The chain is climbed at most 64 levels, so a loop of parents ends with false instead of
    // hanging.
    for (int guard = 0; object >= 0 && guard < 64; ++guard) {
        if (object == ancestor) return true;
        const auto* o = find(object);
        if (!o) return false;
        object = o->parent;
    }
    return false;
}

void Registry::build_families() const {
    // One slot more than there are objects: the last one serves `all`. References handed out by
    // family_info() and family() end here.
    families_.assign(objects_.size() + 1, {});
    for (const auto& o : objects_) {
        if (o.number < 0) continue;
        // add o to the family of each of its ancestors and to `all`
        int a = o.number;
        // If 2 has parent 1 and 1 has parent 0, object 2 joins families 2, 1 and 0. An object is
        // thus a member of its own family.
        for (int guard = 0; a >= 0 && guard < 64; ++guard) {
            families_[static_cast<std::size_t>(a)].members.push_back(o.number);
            const auto* p = find(a);
            a = p ? p->parent : -1;
        }
        families_.back().members.push_back(o.number);
    }
    for (auto& f : families_) {
        std::sort(f.members.begin(), f.members.end());
        // One flag per object number makes the membership test a single lookup, without searching
        // members.
        f.is_member.assign(objects_.size(), 0);
        for (int m : f.members) {
            f.is_member[static_cast<std::size_t>(m)] = 1;
            if (objects_[static_cast<std::size_t>(m)].terrain)
                f.has_terrain = true;
            else
                f.non_terrain.push_back(m);
        }
    }
    families_dirty_ = false;
}

const Registry::Family& Registry::family_info(int number) const {
    // Must come before the table is read: families_ is empty until the first build, and back() on
    // it would be undefined.
    if (families_dirty_) build_families();
    // Numbers out of range share this one empty family, so callers can loop over the result
    // without a check.
    static const Family none;
    if (number == all) return families_.back();
    if (number < 0 || static_cast<std::size_t>(number) >= objects_.size()) return none;
    return families_[static_cast<std::size_t>(number)];
}

const std::vector<int>& Registry::family(int number) const {
    return family_info(number).members;
}

void parse_object_sprites(std::string_view text, const std::string& origin, Registry& registry,
                          const SpriteTable& sprites, std::vector<std::string>& errors) {
    LineReader in(text, origin, errors, Comments::trailing);
    while (in.next()) {
        if (in.size() != 2) {
            in.fail("expected 'OBJECT SPRITE'");
            continue;
        }
        const ObjectInfo* info = registry.find(in[0]);
        if (!info) {
            in.fail("unknown object '" + std::string(in[0]) + "'");
            continue;
        }
        const SpriteInfo* s = sprites.find(in[1]);
        std::int64_t number = 0;
        // The name is tried first, so a sprite whose name is made of digits wins over the number.
        // The range is checked in 64 bits before narrowing to int.
        if (!s && parse_whole(in[1], number) && number >= 0 && number <= max_sprite_number)
            s = sprites.find(static_cast<int>(number));
        if (!s) {
            in.fail("unknown sprite '" + std::string(in[1]) + "'");
            continue;
        }
        registry.set_sprite(info->number, s->number);
    }
    in.expect_some("'OBJECT SPRITE' line; no object has its sprite");
}

void load_object_sprites(const std::string& path, Registry& registry, const SpriteTable& sprites,
                         std::vector<std::string>& errors) {
    std::string text;
    // Nothing is parsed after a failed read, so no default sprite changes.
    if (!read_data_file(path, file_kind::data, text, errors)) return;
    parse_object_sprites(text, path, registry, sprites, errors);
}

} // namespace eng
