/*
 * Loads the game's data into a Package and checks it against the game's tables without running the
 * game. Each check walks rooms or rows and returns its faults as lines of text, so an empty list
 * means it found nothing. The geometry rests on Shape: a sprite put at a point, compared first by
 * box and then by mask pixels, from which meeting, standing and landing are built. Room shapes are
 * made on first use and kept in the package, so the rooms must stay as loaded. Several checks pass
 * over what another one reports, so a full verdict needs them run together.
 */
#include "tests/data/package_check.hpp"

#include "engine/core/log.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/world/contact.hpp"
#include "engine/world/fields.hpp"
#include "game/common/doors.hpp"
#include "game/common/faces.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/mover.hpp"
#include "game/hazards/hazards.hpp"
#include "game/hazards/spawners.hpp"
#include "game/objects.hpp"
#include "game/world/exits.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace datacheck {

namespace fs = std::filesystem;

namespace {

// Whether the file opened comes back in ok, since an empty string alone could also mean an empty
// file.
std::string read_text(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The kinds a mover stands on, in the game's order.
constexpr const char* ground_kinds[] = {"obj_solid", "obj_slope_solid",     "obj_ladder_floor",
                                        "obj_slope", "par_moving_platform", "obj_ladder_top"};

std::string at(const eng::Room& r, int line) {
    return r.file + ":" + std::to_string(line) + ": ";
}

// The line of the room file that names the room, for faults that belong to no instance.
int head_line(const eng::Room&) {
    return 1;
}

std::string point(double x, double y) {
    std::ostringstream s;
    s << "(" << x << ", " << y << ")";
    return s.str();
}

// Is pixel (px, py) solid for a shape? Mirrors the runner's per-pixel test.
bool solid_at(const eng::SpriteInfo& s, const eng::PixelMask* m, double ix, double iy, double xs,
              double ys, int px, int py) {
    // Without a mask every pixel counts as solid, even one outside the box. Callers must therefore
    // limit px and py to the box first, as shape_meets does with the shared rectangle and
    // check_map does with contains.
    if (!m) return true;
    // Takes the centre of the room pixel back into the picture: minus the instance's place,
    // divided by its scale, plus the origin. With ix 100, xs 2, xorig 8 and px 103 this is 3.5 / 2
    // + 8 = 9.75, so column 9; with xs -1 it is 4.5, column 4, the mirrored side. Rounding down
    // keeps -0.5 in column -1, where a plain cast would make it column 0.
    const double u = (px + 0.5 - ix) / xs + s.xorig;
    const double v = (py + 0.5 - iy) / ys + s.yorig;
    return m->at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
}

// Precise sprites are tested by the mask of frame 0, whatever frame the game would show. A null
// result tells the callers that the box alone is the shape.
const eng::PixelMask* mask_of(const eng::SpriteInfo& s) {
    return s.precise ? s.mask_for(0) : nullptr;
}

// Both shapes need a sprite, which is read without a test, so callers check it before calling.
// Boxes that do not overlap settle the answer cheaply, and two shapes without masks meet as soon
// as their boxes do. Otherwise the shared rectangle is scanned until one pixel is solid in both;
// box edges are inclusive, so boxes over columns 0 to 15 and 12 to 27 share columns 12 to 15.
bool shape_meets(const Shape& a, const Shape& b) {
    if (!eng::boxes_overlap(a.box, b.box)) return false;
    const eng::PixelMask* ma = mask_of(*a.sprite);
    const eng::PixelMask* mb = mask_of(*b.sprite);
    if (!ma && !mb) return true;
    const int l = std::max(a.box.left, b.box.left), r = std::min(a.box.right, b.box.right);
    const int t = std::max(a.box.top, b.box.top), btm = std::min(a.box.bottom, b.box.bottom);
    for (int py = t; py <= btm; ++py)
        for (int px = l; px <= r; ++px)
            if (solid_at(*a.sprite, ma, a.x, a.y, a.xscale, a.yscale, px, py) &&
                solid_at(*b.sprite, mb, b.x, b.y, b.xscale, b.yscale, px, py))
                return true;
    return false;
}

// Builds a shape at scale 1 that belongs to no instance. The caller sets placed itself where the
// shape must be told apart from the instance it stands for, as check_walker_ways does. The sprite
// is kept by pointer and must outlive the shape.
Shape probe(const eng::SpriteInfo& s, double x, double y) {
    Shape p;
    p.sprite = &s;
    p.x = x;
    p.y = y;
    p.box = eng::mask_bbox(&s, x, y, 1, 1);
    return p;
}

// The point is rounded down to its pixel and the box edges count as inside: 15.9 lies in a box
// whose right edge is 15, and 16.0 does not.
bool contains(const eng::BBox& b, double x, double y) {
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

// Where a thing dropped at (x, y) comes to stand, within max_fall pixels; -1 when it does not.
double landing(const Package& p, const eng::Room& r, const eng::SpriteInfo& s, double x, double y) {
    // Starts with no fall at all, so a thing already standing gets its own y back, and takes the
    // first height that works, which is the nearest floor below. A floor exactly max_fall pixels
    // down still counts.
    for (int k = 0; k <= max_fall; ++k)
        if (p.stands(r, s, x, y + k)) return y + k;
    return -1;
}

// Compares the exact object number, so objects derived from it are left out, unlike in meets. The
// pointers lead into the list that the package keeps for the room.
std::vector<const Shape*> placed_as(const Package& p, const eng::Room& r, int object) {
    std::vector<const Shape*> out;
    for (const Shape& s : p.shapes(r))
        if (s.object == object) out.push_back(&s);
    return out;
}

// Finds the first row that leads from d's destination to d's room. Where several rows join the
// same two rooms, the order of the table decides which one is used. The names are compared as
// text, because equal names may sit at different addresses.
const DoorRow* way_back(std::span<const DoorRow> doors, const DoorRow& d) {
    for (const DoorRow& r : doors)
        if (std::string_view(r.room) == d.dest && std::string_view(r.dest) == d.room) return &r;
    return nullptr;
}

// Where the hero of an arrival stands, checked: returns a fault message, or "" and the
// standing y in out_y.
std::string arrival_fault(const Package& p, const eng::Room& r, double x, double y, double& out_y) {
    const eng::SpriteInfo* hero = p.hero();
    if (!hero) return "the hero has no sprite";
    const eng::BBox b = eng::mask_bbox(hero, x, y, 1, 1);
    // Box edges are inclusive, so in a room 384 wide the last column is 383 and a right edge of
    // 384 is already outside.
    if (b.left < 0 || b.top < 0 || b.right >= r.width || b.bottom >= r.height)
        return "lies outside the room " + std::to_string(r.width) + "x" + std::to_string(r.height);
    for (const char* kind : {"obj_solid", "obj_slope", "obj_slope_solid"}) {
        // A kind the registry does not know gives a negative number and is passed over, here and
        // for the deadly floor below.
        const int k = p.registry.number_of(kind);
        if (k >= 0 && p.meets(r, *hero, x, y, k)) return std::string("is inside ") + kind;
    }
    // The tests run from the arrival point down to the floor, so a hero who starts in a wall is
    // told as that and not as one without ground. out_y is written from here on, also when the
    // result is a fault, and callers use it when the text is empty.
    out_y = landing(p, r, *hero, x, y);
    if (out_y < 0) return "has no ground within " + std::to_string(max_fall) + " pixels below";
    const int kill = p.registry.number_of("obj_kill_floor");
    // A hero at rest only touches the row beneath his box, so the deadly floor is looked for one
    // pixel lower than where he stands.
    if (kill >= 0 && p.meets(r, *hero, x, out_y + 1, kill)) return "lands on a deadly floor";
    return "";
}

} // namespace

// ---- loading ------------------------------------------------------------------------------

Package::Package(std::string data_dir) : dir(std::move(data_dir)) {
    // The order of the steps matters. Loading the rooms asks for the size of each named object's
    // sprite, which goes through the registry, the sprite table and objects.txt, so all three must
    // be filled before the rooms are read.
    eng::log_set_quiet(true);
    game::register_objects(registry);
    sprites.load_table((fs::path(dir) / "sprites" / "sprites.txt").string(), load_faults);
    // precise pictures: their masks come from the pictures' alpha
    std::vector<eng::SpriteInfo> pictures;
    // Copies are gathered first and put back afterwards, because sprites.add changes the table
    // that each() would still be walking.
    sprites.each([&](const eng::SpriteInfo& s) {
        if (s.shape == eng::MaskShape::Picture && s.precise && !s.file.empty())
            pictures.push_back(s);
    });
    for (eng::SpriteInfo s : pictures) {
        eng::Image strip;
        std::string err;
        if (!eng::read_png((fs::path(dir) / s.file).string(), strip, err)) continue;
        // A strip holds its frames side by side: 4 frames of 16x24 need a picture of 64x24. An
        // unreadable or misfitting picture is passed over here and keeps the sprite without new
        // masks; check_pictures reads the file again and reports it.
        if (strip.width != s.frames * s.width || strip.height != s.height) continue;
        s.masks.clear();
        for (int f = 0; f < s.frames; ++f)
            s.masks.push_back(eng::mask_from_alpha(
                reinterpret_cast<const std::uint8_t*>(&strip.pixels[std::size_t(f) * s.width]),
                s.width, s.height, strip.width * 4));
        sprites.add(std::move(s));
    }
    // which sprite each object uses
    const std::string map_path = (fs::path(dir) / "sprites" / "objects.txt").string();
    bool ok = false;
    const std::string map_text = read_text(map_path, ok);
    if (ok) {
        std::istringstream in(map_text);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            if (line.empty() || line[0] == '#') continue;
            std::istringstream w(line);
            std::string name;
            int sprite = -1;
            // The line needs a name and a number; what follows them is ignored, so notes may stand
            // there.
            if (!(w >> name >> sprite)) {
                load_faults.push_back(map_path + ":" + std::to_string(n) +
                                      ": expected 'OBJECT SPRITE'");
                continue;
            }
            if (registry.number_of(name) < 0)
                load_faults.push_back(map_path + ":" + std::to_string(n) + ": unknown object '" +
                                      name + "'");
            if (!sprites.find(sprite))
                load_faults.push_back(map_path + ":" + std::to_string(n) + ": sprite " +
                                      std::to_string(sprite) + " is not in the sprite table");
            // The line is recorded even after a fault above, and a later line for the same object
            // replaces an earlier one. The line number is kept with the sprite so that
            // check_named_sprites can point to it.
            object_sprites[name] = {sprite, n};
        }
    }
    sounds.load((fs::path(dir) / "sounds" / "sounds.txt").string(), load_faults);
    rooms.load_dir((fs::path(dir) / "rooms").string(),
                   [this](const std::string& name) -> std::pair<int, int> {
                       // The room loader gets the sprite's size for an object name, or 0 by 0 for
                       // an object that has no sprite in the table.
                       const eng::SpriteInfo* s = sprites.find(sprite_of(object_of(name)));
                       return s ? std::pair{s->width, s->height} : std::pair{0, 0};
                   },
                   room_faults);
    // Room faults are kept in their own list and also join the load faults, so check_loading
    // reports them too.
    load_faults.insert(load_faults.end(), room_faults.begin(), room_faults.end());
}

// A name made of digits alone is taken as an object number, and any other name is looked up in the
// registry. A number too large for an int leaves n at -1, and the result is -1 whatever the
// registry finds. Callers treat a negative result as an unknown object.
int Package::object_of(const std::string& name) const {
    if (!name.empty() &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int n = -1;
        std::from_chars(name.data(), name.data() + name.size(), n);
        return registry.find(n) ? n : -1;
    }
    return registry.number_of(name);
}

// The registry's own sprite wins, and objects.txt is asked only when the registry gives none. An
// unregistered object, or one that neither source knows, gives -1.
int Package::sprite_of(int object) const {
    const eng::ObjectInfo* o = registry.find(object);
    if (!o) return -1;
    if (o->sprite >= 0) return o->sprite;
    const auto it = object_sprites.find(o->name);
    return it == object_sprites.end() ? -1 : it->second.first;
}

// Builds the list on the first call for a room number and returns the same one afterwards. It has
// one entry for each placed instance in file order, including those with an unknown object or no
// sprite, so callers test object and sprite before using them. The entries point at the room's
// instances, which must stay where they are.
const std::vector<Shape>& Package::shapes(const eng::Room& room) const {
    auto it = shapes_.find(room.number);
    if (it != shapes_.end()) return it->second;
    std::vector<Shape> out;
    for (const eng::PlacedInstance& pi : room.instances) {
        Shape s;
        s.object = object_of(pi.object);
        s.sprite = sprites.find(sprite_of(s.object));
        s.x = pi.x;
        s.y = pi.y;
        s.xscale = pi.xscale;
        s.yscale = pi.yscale;
        s.placed = &pi;
        // The box follows from the sprite, so without one it is not computed and must not be read.
        if (s.sprite) s.box = eng::mask_bbox(s.sprite, s.x, s.y, s.xscale, s.yscale);
        out.push_back(s);
    }
    return shapes_[room.number] = std::move(out);
}

// Puts the sprite at (x, y) at scale 1 and looks for a placed shape of the kind or of one derived
// from it. Shapes without a sprite have no extent and are passed over.
bool Package::meets(const eng::Room& room, const eng::SpriteInfo& s, double x, double y,
                    int kind) const {
    const Shape me = probe(s, x, y);
    for (const Shape& o : shapes(room))
        if (o.sprite && o.object >= 0 && registry.is_a(o.object, kind) && shape_meets(me, o))
            return true;
    return false;
}

// Standing means meeting a kind one pixel lower but not one pixel higher. With a floor whose top
// row is 200, a box bottom of 199 stands, since 200 meets and 198 does not. At 201 the raised box
// still reaches row 200, so the body is inside the floor and does not stand. Each kind is judged
// alone: a second floor of the same kind close overhead spoils the result, while one of another
// kind does not.
bool Package::stands(const eng::Room& room, const eng::SpriteInfo& s, double x, double y) const {
    for (const char* kind : ground_kinds) {
        const int k = registry.number_of(kind);
        if (k >= 0 && meets(room, s, x, y + 1, k) && !meets(room, s, x, y - 1, k)) return true;
    }
    return false;
}

// Falls back to sprite 354 when obj_player leads to no sprite. That may be missing as well, so
// callers test for null or rely on an arrival test that passed.
const eng::SpriteInfo* Package::hero() const {
    const eng::SpriteInfo* s = sprites.find(sprite_of(registry.number_of("obj_player")));
    return s ? s : sprites.find(354);
}

// ---- checks -------------------------------------------------------------------------------

Faults check_loading(const Package& p) {
    return p.load_faults;
}

// Reports instances of unknown objects and terrain without a sprite, then lets the engine's own
// checks of fields and views add their faults to the same list.
Faults check_objects(const Package& p) {
    Faults out;
    p.rooms.each([&](const eng::Room& r) {
        std::set<std::string> told;
        for (const eng::PlacedInstance& pi : r.instances) {
            const int obj = p.object_of(pi.object);
            if (obj < 0) {
                out.push_back(at(r, pi.line) + "unknown object '" + pi.object + "'");
                continue;
            }
            // Objects of pure behaviour (the start-up controllers) need none; a shape does.
            const eng::ObjectInfo* info = p.registry.find(obj);
            const bool shape = info && info->terrain;
            // The insert comes last, so a name is remembered only once it has a fault to tell.
            // Twenty tiles of one object without a sprite give one line per room, at the first of
            // them.
            if (shape && !p.sprites.find(p.sprite_of(obj)) && told.insert(pi.object).second)
                out.push_back(at(r, pi.line) + "object '" + pi.object +
                              "' has no sprite, so no size and no mask");
        }
        eng::check_room_fields(p.registry, r, out);
        eng::check_room_views(p.registry, r, out);
    });
    return out;
}

// Looks for two rooms with one name and for rooms that the tables name but the package lacks.
// Other checks skip a missing room without a word because it is told here.
Faults check_rooms(const Package& p, std::span<const DoorRow> doors,
                   std::span<const Arrival> arrivals) {
    Faults out;
    std::map<std::string, std::string> names;
    p.rooms.each([&](const eng::Room& r) {
        // The first room keeps the name, so a third room of that name is also reported against the
        // first one's file.
        const auto [it, fresh] = names.emplace(r.name, r.file);
        if (!fresh)
            out.push_back(at(r, 1) + "room name '" + r.name + "' already used by " + it->second);
    });
    // Collecting the names in a set first gives one fault for a missing room, however many doors
    // and arrivals use it.
    std::set<std::string> needed;
    for (const DoorRow& d : doors) {
        needed.insert(d.room);
        needed.insert(d.dest);
    }
    for (const Arrival& a : arrivals)
        needed.insert(a.room);
    for (const std::string& n : needed)
        if (!p.room(n)) out.push_back(p.dir + "/rooms: no room named '" + n + "'");
    return out;
}

Faults check_views(const Package& p, std::span<const int> wide) {
    Faults out;
    p.rooms.each([&](const eng::Room& r) {
        const eng::RoomView& v = r.views[0];
        // A wrong view ends the check of this room, because the tests below measure the room and
        // the borders against the view.
        if (!v.enabled || v.width != 384 || v.height != 240) {
            out.push_back(at(r, head_line(r)) + "view 0 must be 384x240");
            return;
        }
        const bool is_wide = std::find(wide.begin(), wide.end(), r.number) != wide.end();
        // Rooms in the wide list must fill 430 pixels across and the others 384, while the height
        // asked for is 240 in both cases.
        if (r.width < (is_wide ? 430 : 384) || r.height < 240)
            out.push_back(at(r, head_line(r)) + "room smaller than its view");
        if (!v.follow.empty()) {
            if (p.registry.number_of(v.follow) < 0)
                out.push_back(at(r, head_line(r)) + "view follows unknown object '" + v.follow +
                              "'");
            // For the 384x240 view the borders come to 384 / 3 = 128 and 240 / 3 = 80, which
            // leaves the middle third of the view between them.
            if (v.border_x != v.width / 3 || v.border_y != v.height / 3)
                out.push_back(at(r, head_line(r)) +
                              "view borders must keep the followed object in the middle third");
        }
    });
    return out;
}

Faults check_arrivals(const Package& p, std::span<const DoorRow> doors,
                      std::span<const Arrival> others) {
    Faults out;
    // Tests one arrival and adds its fault under the room's head line, since an arrival comes from
    // a table and not from an instance in the room file.
    auto one = [&](const char* room, int x, int y, const std::string& by) {
        const eng::Room* r = p.room(room);
        if (!r) return; // told by check_rooms
        double stand = 0;
        const std::string why = arrival_fault(p, *r, x, y, stand);
        if (!why.empty())
            out.push_back(at(*r, head_line(*r)) + "arrival " + point(x, y) + " of " + by + " " +
                          why);
    };
    // A door's point lies in the room it leads to, so it is tested in d.dest and not in the room
    // that holds the door.
    for (const DoorRow& d : doors)
        one(d.dest, d.x, d.y, d.door);
    for (const Arrival& a : others)
        one(a.room, a.x, a.y, a.by);
    return out;
}

// For each door, checks that it is placed once, that a row leads back, and that the hero coming in
// by that row lands touching the door. The steps build on each other, so the first fault of a door
// ends its check.
Faults check_doors(const Package& p, std::span<const DoorRow> doors,
                   std::span<const char* const> shared_arrivals) {
    Faults out;
    for (const DoorRow& d : doors) {
        const eng::Room* r = p.room(d.room);
        if (!r) continue;
        const int obj = p.registry.number_of(d.door);
        const auto mine = placed_as(p, *r, obj);
        if (mine.size() != 1) {
            // For a repeated door the line of the second instance is given, the one that is too
            // many; a door that is not placed has no line, so the head of the room stands in.
            out.push_back(at(*r, mine.empty() ? head_line(*r) : mine[1]->placed->line) + d.door +
                          " placed " + std::to_string(mine.size()) + " times, once expected");
            continue;
        }
        if (!mine[0]->sprite) continue; // told by check_objects
        // the door must stand where the hero arrives through its way back
        const DoorRow* back = way_back(doors, d);
        if (!back) {
            out.push_back(at(*r, mine[0]->placed->line) + d.door + " has no door leading back");
            continue;
        }
        // Doors whose way back is in this list share their arrival point with something else and
        // need not hold it, so the two position tests are left out for them.
        if (std::find_if(shared_arrivals.begin(), shared_arrivals.end(), [&](const char* s) {
                return std::string_view(s) == back->door;
            }) != shared_arrivals.end())
            continue;
        const eng::BBox& box = mine[0]->box;
        // The row back leads into this room, so its x and y are the point where the hero appears
        // here. The bare point is tested against the door's box first, before the fall to the
        // ground is counted.
        if (!contains(box, back->x, back->y)) {
            out.push_back(at(*r, mine[0]->placed->line) + d.door + " does not hold the arrival " +
                          point(back->x, back->y) + " of " + back->door);
            continue;
        }
        double stand = 0;
        if (!arrival_fault(p, *r, back->x, back->y, stand).empty()) continue; // check_arrivals
        // Reads the hero's sprite without a test, which holds because an empty fault text above
        // means that the hero has one. The hero is put at the height he lands on, since a point
        // inside the door can still drop him below it.
        const Shape hero = probe(*p.hero(), back->x, stand);
        if (!shape_meets(hero, *mine[0]))
            out.push_back(at(*r, mine[0]->placed->line) + d.door + ": the hero landing from " +
                          point(back->x, back->y) + " at " + point(back->x, stand) +
                          " does not touch it");
    }
    return out;
}

// A door row may name a boulder that covers the door. The boulder must be in the door's room, and
// at least one of its instances must overlap the door.
Faults check_boulders(const Package& p, std::span<const DoorRow> doors) {
    Faults out;
    for (const DoorRow& d : doors) {
        if (!d.boulder) continue;
        const eng::Room* r = p.room(d.room);
        if (!r) continue;
        const auto door = placed_as(p, *r, p.registry.number_of(d.door));
        const auto boulders = placed_as(p, *r, p.registry.number_of(d.boulder));
        if (boulders.empty()) {
            out.push_back(at(*r, head_line(*r)) + d.boulder + " is not in the room of " + d.door);
            continue;
        }
        if (door.empty()) continue; // told by check_doors
        // Boxes are enough here, masks are not looked at, and any one instance may do the
        // covering. A door or boulder without a sprite counts as not covered.
        const bool covered = std::any_of(boulders.begin(), boulders.end(), [&](const Shape* b) {
            return b->sprite && door[0]->sprite && eng::boxes_overlap(b->box, door[0]->box);
        });
        if (!covered)
            out.push_back(at(*r, boulders[0]->placed->line) + d.boulder + " does not overlap " +
                          d.door);
    }
    return out;
}

// Lowers y until a guide lies one pixel beneath, giving up after as many pixels as the room is
// high. y keeps the distance tried even when no rail is found, and the failing callers then stop
// using it or print it as the place of the stop.
bool RaftCourse::settle(double x, double& y) const {
    for (int i = 0; i < r.height; ++i) {
        if (meets(x, y + 1, guide)) return true;
        y += 1;
    }
    return false;
}

// Moves the raft by d and returns an empty text, or names what stopped it. Before a wall x and y
// stay as they were, while at the end of the rail they have already changed.
std::string RaftCourse::step(double& x, double& y, double d) const {
    // Something ahead at the raft's height is a rise if the raft fits one pixel higher, and a wall
    // if not. With d at 1 or -1 it so climbs at most one pixel for each pixel sideways.
    if (meets(x + d, y, guide) || meets(x + d, y, slope)) {
        const int ahead = meets(x + d, y, guide) ? guide : slope;
        if (meets(x + d, y - 1, ahead)) return "a wall";
        y -= 1;
    }
    x += d;
    // The order of the tests matters: settle moves y, so it may run only when neither a guide nor
    // a slope is beneath. A drop then ends on the next guide below, because settle does not look
    // for slopes.
    if (!meets(x, y + 1, guide) && !meets(x, y + 1, slope) && !settle(x, y))
        return "the end of its rail";
    return "";
}

// Does not look at the box. For a shape without a mask the answer is yes at any pixel, so callers
// ask contains first.
bool covers(const Shape& s, int px, int py) {
    return s.sprite &&
           solid_at(*s.sprite, mask_of(*s.sprite), s.x, s.y, s.xscale, s.yscale, px, py);
}

// Rides a raft from both points of each row in both directions and demands that it reach the right
// dock. The raft is put on its rail first and then stepped by RaftCourse until it meets the dock
// or is stopped.
Faults check_raft_routes(const Package& p, std::span<const game::RaftRoom> rafts) {
    Faults out;
    const int dock_a = p.registry.number_of("obj_raft_dock_a");
    const int dock_b = p.registry.number_of("obj_raft_dock_b");
    for (const game::RaftRoom& row : rafts) {
        const eng::Room* r = p.rooms.find(row.room);
        if (!r) continue;
        const char* kind = row.lava ? "obj_lava_raft" : "obj_raft";
        const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(p.registry.number_of(kind)));
        if (!s) {
            out.push_back(at(*r, head_line(*r)) + kind + " has no sprite to ride with");
            continue;
        }
        const RaftCourse course{p, *r, *s, p.registry.number_of("obj_platform_guide"),
                                p.registry.number_of("obj_platform_slope")};
        const std::pair<double, double> points[] = {{row.left_x, row.left_y},
                                                    {row.right_x, row.right_y}};
        for (const auto& [px, py] : points) {
            const std::string from = std::string(kind) + " from " + point(px, py);
            double y0 = py;
            // The fall to the rail is done once per point, and both directions start from the
            // settled height y0.
            if (!course.settle(px, y0)) {
                out.push_back(at(*r, head_line(*r)) + from + " finds no rail below");
                continue;
            }
            // leaving dock A the raft goes right (the lava raft left); dock B the other way
            for (const double d : {-1.0, 1.0}) {
                // An ordinary raft going right (d = 1) gives true != false and wants dock B, and
                // going left dock A. For a lava raft the flag turns this round: going right gives
                // true != true and wants dock A.
                const int want = (d > 0) != row.lava ? dock_b : dock_a;
                const char* name = want == dock_a ? "dock A" : "dock B";
                double x = px, y = y0;
                std::string stop;
                int n = 0;
                // The dock is tested before each step, so a raft that starts at it is done at
                // once. The count ends a ride after one pixel step more than the room is wide,
                // which is enough to cross it.
                while (!course.meets(x, y, want) && stop.empty() && n++ <= r->width)
                    stop = course.step(x, y, d);
                // The dock is asked again because the last step may have reached it just as the
                // loop ended. An empty stop means that the steps ran out.
                if (!course.meets(x, y, want))
                    out.push_back(at(*r, head_line(*r)) + from + " meets " +
                                  (stop.empty() ? "no dock" : stop) + " on its way to " + name +
                                  " at " + point(x, y));
            }
        }
    }
    return out;
}

// Checks points where the game itself puts an object: not inside a solid, and with ground within
// reach below. A point marked as standing must be at the ground already.
Faults check_floor_points(const Package& p, std::span<const FloorPoint> points) {
    Faults out;
    for (const FloorPoint& f : points) {
        const eng::Room* r = p.room(f.room);
        if (!r) continue;
        const int obj = p.registry.number_of(f.object);
        const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(obj));
        if (!s) {
            out.push_back(at(*r, head_line(*r)) + f.object + " has no sprite to stand with");
            continue;
        }
        const int solid = p.registry.number_of("obj_solid");
        if (p.meets(*r, *s, f.x, f.y, solid)) {
            out.push_back(at(*r, head_line(*r)) + f.object + " at " + point(f.x, f.y) +
                          " is inside obj_solid");
            continue;
        }
        // For an object that never falls the landing must equal its own y. One put at y 100 whose
        // first standing height is 103 is reported as 3 pixels above the ground, while for a
        // falling object the same point is fine.
        const double land = landing(p, *r, *s, f.x, f.y);
        if (land < 0)
            out.push_back(at(*r, head_line(*r)) + f.object + " at " + point(f.x, f.y) +
                          " has no ground within " + std::to_string(max_fall) + " pixels below");
        else if (f.stands && land != f.y)
            out.push_back(at(*r, head_line(*r)) + f.object + " at " + point(f.x, f.y) +
                          " never falls but stands " + std::to_string(int(land - f.y)) +
                          " pixels above the ground");
    }
    return out;
}

namespace {

// The hero's box where each arrival of the room puts it, with what puts it there.
struct HeroAt {
    Shape box;
    std::string by;
};
// Lists the hero at the height he lands on, for each door or other arrival that leads into the
// room. Arrivals with a fault are left out, so a room whose arrivals are all faulty gives an empty
// list and the checks built on it compare nothing there.
std::vector<HeroAt> arrivals_in(const Package& p, const eng::Room& r,
                                std::span<const DoorRow> doors, std::span<const Arrival> others) {
    std::vector<HeroAt> out;
    const eng::SpriteInfo* hero = p.hero();
    if (!hero) return out;
    auto one = [&](int x, int y, const std::string& by) {
        double stand = 0;
        if (arrival_fault(p, r, x, y, stand).empty()) // else told by check_arrivals
            out.push_back({probe(*hero, x, stand), by + " " + point(x, stand)});
    };
    for (const DoorRow& d : doors)
        if (d.dest == r.name) one(d.x, d.y, d.door);
    for (const Arrival& a : others)
        if (a.room == r.name) one(a.x, a.y, a.by);
    return out;
}

// Values other than b and c give 'a', so callers sort out the ones without a trigger beforehand.
char letter_of(game::WaveWhen w) {
    return w == game::WaveWhen::b ? 'b' : w == game::WaveWhen::c ? 'c' : 'a';
}

} // namespace

// Tests where enemies begin, first those made by waves and then those placed in rooms. Each must
// have a sprite and a fitting place, on ground or in open air, and must not touch a hero who has
// just arrived. For waves, only arrivals that can matter at that moment are compared.
Faults check_enemy_points(const Package& p, std::span<const game::WaveSpawner> spawners,
                          std::span<const game::WaveRow> rows,
                          std::span<const game::WaveRule> rules, std::span<const DoorRow> doors,
                          std::span<const Arrival> others) {
    Faults out;
    auto is_a = [&](int obj, std::initializer_list<const char*> kinds) {
        for (const char* k : kinds)
            if (p.registry.is_a(obj, p.registry.number_of(k))) return true;
        return false;
    };
    // Ground enemies need a floor below them. The other kinds accepted by enemy() are held to the
    // test for open air instead.
    auto ground = [&](int obj) {
        return is_a(obj, {"par_enemy", "par_fire_enemy", "par_ice_enemy"});
    };
    auto enemy = [&](int obj) {
        return ground(obj) || is_a(obj, {"object_224", "object_236", "flying_enemy_spawn_parent"});
    };
    // the point of a flyer, as its spawner's box
    const eng::SpriteInfo* sky_box =
        p.sprites.find(p.sprite_of(p.registry.number_of("flying_enemy_spawn_parent")));
    // the enemy's shape at its point, after the ground test; nullptr when it has none
    auto placed = [&](const eng::Room& r, int obj, double x, double y,
                      const std::string& where) -> std::optional<Shape> {
        // A missing sprite or a start inside a wall ends the test without a shape. Missing ground
        // is reported too, but the shape is still returned, so the distance to the hero is checked
        // as well.
        const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(obj));
        const std::string what = std::string(p.registry.find(obj)->name) + " at " + point(x, y);
        if (!s) {
            out.push_back(where + what + " has no sprite to stand with");
            return std::nullopt;
        }
        if (ground(obj)) {
            for (const char* kind : {"obj_solid", "obj_slope", "obj_slope_solid"})
                if (p.meets(r, *s, x, y, p.registry.number_of(kind))) {
                    out.push_back(where + what + " is inside " + kind);
                    return std::nullopt;
                }
            if (landing(p, r, *s, x, y) < 0)
                out.push_back(where + what + " has no ground within " + std::to_string(max_fall) +
                              " pixels below");
        } else if (sky_box) {
            // a flyer starts in open air, with room above it to climb (flyers pass through walls,
            // but one born in a wall is lost to the player)
            for (const char* kind : {"obj_solid", "obj_slope", "obj_slope_solid"})
                for (int up = 0; up <= sky_clear - sky_box->height / 2; up += sky_box->height)
                    if (p.meets(r, *sky_box, x, y - up, p.registry.number_of(kind))) {
                        // The probes go up in steps of the box's own height, so they stack without
                        // gaps: for a box 16 high they sit 0, 16, 32 pixels up and so on. Step 0
                        // is the point itself, hence the other wording. The first hit ends the
                        // test, so one enemy gives one fault here.
                        out.push_back(where + what +
                                      (up == 0 ? std::string(" is inside ") + kind
                                               : std::string(" has ") + kind + " within " +
                                                     std::to_string(sky_clear) + " pixels above"));
                        return std::nullopt;
                    }
        }
        // The air was tested with the spawner's box, but the distance to the hero is measured with
        // the enemy's own sprite.
        return probe(*s, x, y);
    };
    auto clear_of = [&](const Shape& me, const std::vector<const HeroAt*>& heroes,
                        const std::string& where, const std::string& what) {
        for (const HeroAt* h : heroes)
            if (shape_meets(h->box, me))
                out.push_back(where + what + " stands where " + h->by + " puts the hero");
    };

    for (const game::WaveSpawner& sp : spawners) {
        const eng::Room* r = p.rooms.find(sp.room);
        if (!r) continue;
        const std::vector<HeroAt> heroes = arrivals_in(p, *r, doors, others);
        const std::string where = at(*r, head_line(*r)) + std::string(sp.name) + ": ";
        auto count_placed = [&](std::string_view name) {
            return placed_as(p, *r, p.registry.number_of(name)).size();
        };
        for (const game::WaveRow& w : rows) {
            // Rows for create and rearm are not tested here, nor are rows of other spawners.
            if (w.spawner != sp.name || w.when == game::WaveWhen::create ||
                w.when == game::WaveWhen::rearm)
                continue;
            const int obj = p.registry.number_of(w.object);
            // Waves also make things that are no enemies, such as triggers for a later wave, and
            // those need no place to stand.
            if (obj < 0 || !enemy(obj)) continue;
            const std::optional<Shape> me = placed(*r, obj, w.x, w.y, where);
            if (!me) continue;
            // the arrivals where the hero may still stand when this wave comes
            const game::WaveRule* rule = nullptr;
            // The search runs through the whole list, so if several rules fit, the last one
            // counts. Without a fitting rule the pointer stays null and defaults apply below.
            for (const game::WaveRule& ru : rules)
                if (ru.spawner == sp.name && ru.when == w.when) rule = &ru;
            std::vector<const HeroAt*> now;
            // A wave of this kind has no trigger. It is compared with every arrival when the room
            // places nothing of what its rule watches; with a watched object placed, or without a
            // rule, it is compared with none.
            if (w.when == game::WaveWhen::end_step) {
                if (rule && count_placed(rule->watches) == 0)
                    for (const HeroAt& h : heroes)
                        now.push_back(&h);
            } else {
                // A letter in the rule wins over the one that follows from the wave's own time.
                // Without one, a wave of WaveWhen::b looks for enemy_spawn_trigger_b.
                const char letter = rule && rule->trigger ? rule->trigger : letter_of(w.when);
                const std::string trigger = std::string("enemy_spawn_trigger_") + letter;
                std::vector<Shape> triggers;
                // Such a trigger is not looked up among the placed instances. Its place is taken
                // from the rows of the same spawner that make it, as a probe at each of those
                // points.
                if (rule && rule->after) {
                    // the trigger the earlier wave makes
                    for (const game::WaveRow& t : rows)
                        if (t.spawner == sp.name && t.object == trigger)
                            if (const eng::SpriteInfo* ts =
                                    p.sprites.find(p.sprite_of(p.registry.number_of(trigger))))
                                triggers.push_back(probe(*ts, t.x, t.y));
                } else {
                    for (const Shape* t : placed_as(p, *r, p.registry.number_of(trigger)))
                        if (t->sprite) triggers.push_back(*t);
                }
                // With no trigger found every arrival is compared, the strict choice. Otherwise
                // only those arrivals count where the hero touches a trigger as he lands, because
                // there the wave comes while he still stands at that point.
                for (const HeroAt& h : heroes)
                    if (triggers.empty() ||
                        std::any_of(triggers.begin(), triggers.end(),
                                    [&](const Shape& t) { return shape_meets(h.box, t); }))
                        now.push_back(&h);
            }
            clear_of(*me, now, where, std::string(w.object) + " at " + point(w.x, w.y));
        }
    }
    p.rooms.each([&](const eng::Room& r) {
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        // The pointers are taken after the list of heroes is complete, since growing it could move
        // its elements.
        std::vector<const HeroAt*> all;
        all.reserve(heroes.size());
        for (const HeroAt& h : heroes)
            all.push_back(&h);
        for (const Shape& s : p.shapes(r)) {
            // Placed enemies are there from the start, so they are compared with all arrivals of
            // the room and no trigger is asked for.
            if (s.object < 0 || !s.placed || !enemy(s.object)) continue;
            const std::string where = at(r, s.placed->line);
            const std::optional<Shape> me = placed(r, s.object, s.x, s.y, where);
            if (me)
                clear_of(*me, all, where,
                         std::string(p.registry.find(s.object)->name) + " at " + point(s.x, s.y));
        }
    });
    return out;
}

namespace {
// The name of every object some room places or some wave makes.
std::set<std::string, std::less<>> placed_or_made(const Package& p,
                                                  std::span<const game::WaveRow> rows) {
    // The comparison std::less<> lets the set be searched with a string_view without building a
    // string for each question.
    std::set<std::string, std::less<>> made;
    p.rooms.each([&](const eng::Room& r) {
        for (const Shape& s : p.shapes(r))
            if (s.object >= 0) made.insert(std::string(p.registry.find(s.object)->name));
    });
    for (const game::WaveRow& w : rows)
        made.insert(std::string(w.object));
    return made;
}
} // namespace

Faults check_flyers_made(const Package& p, std::span<const game::WaveRow> rows,
                         std::span<const game::FlyerSpawnerDesc> spawners,
                         std::span<const game::FlyingKindDesc> kinds) {
    // The set grows in the loop below. A spawner that is present adds the enemy it releases, so
    // the spawners must be gone through before the flying kinds are looked up.
    std::set<std::string, std::less<>> made = placed_or_made(p, rows);
    Faults out;
    for (const game::FlyerSpawnerDesc& sp : spawners) {
        if (made.contains(sp.name))
            made.insert(std::string(sp.enemy));
        else
            out.push_back(p.dir + "/rooms: " + std::string(sp.name) +
                          " is placed in no room and made by no wave");
    }
    for (const game::FlyingKindDesc& k : kinds)
        if (!made.contains(k.name))
            out.push_back(p.dir + "/rooms: " + std::string(k.name) +
                          " is placed, made or released nowhere");
    return out;
}

// Follows what each hazard spawner drops, frame by frame until it leaves the room, and reports the
// arrivals it would hit. Floors and walls do not stop the path, so a hero beneath a floor counts
// as well.
Faults check_hazard_paths(const Package& p, std::span<const DoorRow> doors,
                          std::span<const Arrival> others) {
    Faults out;
    const int marker = p.registry.number_of("object_330");
    p.rooms.each([&](const eng::Room& r) {
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        for (const Shape& s : p.shapes(r)) {
            // The marker is the parent of the spawners. Its descendants are tested, the marker
            // object itself is not.
            if (s.object < 0 || s.object == marker || !s.placed ||
                !p.registry.is_a(s.object, marker))
                continue;
            const game::SpawnerDesc* sp = game::find_spawner(s.object);
            if (!sp) continue;
            // One set serves both hazards and all their drifts, so an arrival is told once per
            // spawner even when many frames of the path cross it.
            std::set<std::string> told;
            for (const int kind : {sp->hazard_a, sp->hazard_b}) {
                const game::HazardDesc* h = game::find_hazard(kind);
                const eng::SpriteInfo* hs = p.sprites.find(p.sprite_of(kind));
                if (!h || !hs) continue;
                const bool rises =
                    kind == game::obj_fire_a::number || kind == game::obj_fire_b::number;
                // The two fires are followed on three paths, a pixel left, straight and a pixel
                // right per frame. Other hazards have one path with their own sideways speed.
                for (const double drift :
                     rises ? std::vector<double>{-1, 0, 1} : std::vector<double>{h->hspeed}) {
                    double x = s.x, y = s.y;
                    // the frame of release moves it by its Create speeds; a fire climbs in the
                    // next four
                    for (int t = 0; t < 10000; ++t) {
                        x += drift;
                        // A fire stands still in frame 0, climbs 3 pixels in each of frames 1 to 4
                        // and falls 3 per frame after that. It peaks 12 pixels up and is back at
                        // its starting height in frame 8. Other hazards move by their fixed
                        // vertical speed.
                        y += rises ? (t == 0 ? 0 : t <= 4 ? -3 : 3) : h->vspeed;
                        const Shape me = probe(*hs, x, y);
                        // Leaving by the bottom or a side ends the path. Being above the top does
                        // not, since a climbing fire comes down again. A hazard that never leaves
                        // is ended by the frame limit of the loop.
                        if (me.box.top >= r.height || me.box.right < 0 || me.box.left >= r.width)
                            break;
                        for (const HeroAt& hero : heroes)
                            if (shape_meets(me, hero.box) && told.insert(hero.by).second)
                                out.push_back(at(r, s.placed->line) +
                                              std::string(p.registry.find(s.object)->name) +
                                              " at " + point(s.x, s.y) + " drops " +
                                              std::string(p.registry.find(kind)->name) + " where " +
                                              hero.by + " puts the hero");
                    }
                }
            }
        }
    });
    return out;
}

namespace {

// The inner faces of the room's side walls down to `bottom`: the solid that runs from the room's
// top at its left and right edges, which a flyer at that height crosses only to leave the room
// and turn.
std::pair<int, int> side_walls(const Package& p, const eng::Room& r, int bottom) {
    // The result is the first open column and the column after the last open one. A room 384 wide
    // with walls of 16 pixels on both sides gives 16 and 368, and one without side walls gives 0
    // and 384.
    const int solid = p.registry.number_of("obj_solid");
    std::vector<const Shape*> walls;
    for (const Shape& s : p.shapes(r))
        if (s.sprite && s.object >= 0 && p.registry.is_a(s.object, solid)) walls.push_back(&s);
    const auto full_height = [&](int px) {
        // A column is wall only if every pixel from the top down to bottom, or to the room's last
        // row, is covered. Different solids may cover different parts of it, so a wall built of
        // stacked blocks counts. The box is asked before covers, which knows no box limit.
        for (int py = 0; py <= std::min(bottom, r.height - 1); ++py)
            if (std::none_of(walls.begin(), walls.end(), [&](const Shape* w) {
                    return contains(w->box, px, py) && covers(*w, px, py);
                }))
                return false;
        return true;
    };
    int left = 0, right = r.width;
    while (left < r.width && full_height(left))
        ++left;
    // Stopping at left keeps the range from turning inside out when every column is wall.
    while (right > left && full_height(right - 1))
        --right;
    return {left, right};
}

} // namespace

// Flies each fairy and flyer level with the hero at every arrival and reports the first obstacle
// in its way. The list of flights comes from placed objects and from waves, with spawners replaced
// by the kind they release. The stretch flown depends on the kind: a fairy crosses the open room,
// a flyer stays near the hero.
Faults check_level_flights(const Package& p, std::span<const char* const> fairies,
                           std::span<const game::FlyingKindDesc> kinds,
                           std::span<const game::FlyerSpawnerDesc> spawners,
                           std::span<const game::WaveSpawner> waves,
                           std::span<const game::WaveRow> rows, std::span<const DoorRow> doors,
                           std::span<const Arrival> others, int turn_gap) {
    Faults out;
    std::set<int> fairy_kinds;
    for (const char* f : fairies)
        fairy_kinds.insert(p.registry.number_of(f));
    // the kind that flies from an object placed or made there: itself, or what a spawner releases
    const auto flyer = [&](int obj) {
        // Gives -1 for an object that neither flies nor releases a flyer, and callers drop it on
        // that sign.
        if (obj < 0) return -1;
        const std::string_view name = p.registry.find(obj)->name;
        if (fairy_kinds.contains(obj)) return obj;
        for (const game::FlyingKindDesc& k : kinds)
            if (k.name == name) return obj;
        for (const game::FlyerSpawnerDesc& sp : spawners)
            if (sp.name == name) return p.registry.number_of(sp.enemy);
        return -1;
    };
    std::vector<int> air;
    for (const char* k :
         {"obj_solid", "obj_ramp", "obj_ramp_solid", "obj_ladder_floor", "obj_ladder_top"})
        air.push_back(p.registry.number_of(k));
    p.rooms.each([&](const eng::Room& r) {
        struct Flight {
            int kind;
            double x, y;
            std::string what;
        };
        std::vector<Flight> list;
        for (const Shape& s : p.shapes(r))
            if (const int k = flyer(s.object); k >= 0 && s.placed)
                list.push_back({k, s.x, s.y,
                                at(r, s.placed->line) +
                                    std::string(p.registry.find(s.object)->name) + " at " +
                                    point(s.x, s.y)});
        for (const game::WaveRow& w : rows) {
            const auto sp =
                std::find_if(waves.begin(), waves.end(),
                             [&](const game::WaveSpawner& s) { return s.name == w.spawner; });
            // A wave row counts only in the room of its own spawner; a row whose spawner is not in
            // the list belongs to no room and is left out.
            if (const int k = flyer(p.object_of(std::string(w.object)));
                k >= 0 && sp != waves.end() && sp->room == r.number)
                list.push_back({k, w.x, w.y,
                                at(r, head_line(r)) + std::string(w.object) + " that " +
                                    std::string(w.spawner) + " makes at " + point(w.x, w.y)});
        }
        if (list.empty()) return;
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        for (const Flight& f : list) {
            const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(f.kind));
            if (!s) continue;
            // The box around origin (0, 0) gives the offsets of its edges, which the limits below
            // use to turn edges into origin positions.
            const eng::BBox b0 = eng::mask_bbox(s, 0, 0, 1, 1);
            const bool fairy = fairy_kinds.contains(f.kind);
            for (const HeroAt& h : heroes) {
                const eng::BBox& hb = h.box.box;
                // it climbs or dives until its sight line meets the hero's box, then flies level
                const double y = std::clamp(f.y, double(hb.top), double(hb.bottom));
                // a fairy drifts on to the room's edge; a flyer turns back past the hero
                const auto [wall_l, wall_r] = side_walls(p, r, static_cast<int>(y) + b0.bottom);
                // These are origin positions at which the box just touches the wall from inside.
                // With open columns 16 to 367 and offsets -8 and 7, lo is 16 + 8 = 24 and hi is
                // 367 - 7 = 360.
                int lo = wall_l - b0.left, hi = wall_r - 1 - b0.right;
                if (!fairy) {
                    const int w = b0.right - b0.left + 1;
                    // The box may lie turn_gap plus its own width beyond the hero's edge before
                    // the flyer turns. The wall limit still holds where it is nearer.
                    lo = std::max(lo, hb.left - turn_gap - w - b0.left);
                    hi = std::min(hi, hb.right + turn_gap + w - b0.right);
                }
                for (int x = lo; x <= hi; ++x) {
                    // level with his feet it flies half in his floor: the air is what lies above it
                    Shape me = probe(*s, x, y);
                    // Cutting the box also limits the mask test, because shape_meets scans only
                    // the rows that both boxes share. The hero's own floor is then no obstacle.
                    me.box.bottom = std::min(me.box.bottom, hb.bottom);
                    const Shape* hit = nullptr;
                    for (const Shape& o : p.shapes(r))
                        if (o.sprite && o.object >= 0 &&
                            std::any_of(
                                air.begin(), air.end(),
                                [&](int k) { return k >= 0 && p.registry.is_a(o.object, k); }) &&
                            shape_meets(me, o)) {
                            hit = &o;
                            break;
                        }
                    if (!hit) continue;
                    // The first position that hits something is reported and ends this flight for
                    // this arrival, as the columns after it would mostly repeat the same fault.
                    out.push_back(f.what + ", level with the hero where " + h.by +
                                  " puts him, flies at y " + std::to_string(int(y)) + " into " +
                                  std::string(p.registry.find(hit->object)->name) + " at " +
                                  point(hit->x, hit->y) + " at x " + std::to_string(x));
                    break;
                }
            }
        }
    });
    return out;
}

Faults check_clear_of_arrivals(const Package& p, std::span<const char* const> kinds,
                               std::span<const DoorRow> doors, std::span<const Arrival> others) {
    Faults out;
    std::set<int> numbers;
    for (const char* k : kinds)
        numbers.insert(p.registry.number_of(k));
    p.rooms.each([&](const eng::Room& r) {
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        for (const Shape& s : p.shapes(r)) {
            // The numbers must match exactly, so a kind derived from a listed one has to be listed
            // itself.
            if (!numbers.contains(s.object) || !s.placed || !s.sprite) continue;
            for (const HeroAt& hero : heroes)
                if (shape_meets(s, hero.box))
                    out.push_back(at(r, s.placed->line) +
                                  std::string(p.registry.find(s.object)->name) + " at " +
                                  point(s.x, s.y) + " stands where " + hero.by + " puts the hero");
        }
    });
    return out;
}

namespace {

// What a villager may not stand in: a wall, or an obstacle, whose block the game makes inside
// its box.
constexpr const char* villager_blocks[] = {"obj_solid", "obj_ramp_solid", "par_boulder",
                                           "par_skull_wall"};

// The kind of the list that obj is, or nullptr.
const char* kind_of(const Package& p, int obj, std::span<const char* const> names) {
    // The first fitting name in the list is returned, so for an object that is of two listed kinds
    // the order of the list decides what the fault says.
    for (const char* k : names)
        if (p.registry.is_a(obj, p.registry.number_of(k))) return k;
    return nullptr;
}

// The first shape of the room, of a kind of the list, that `me` meets, with its kind.
std::pair<const Shape*, const char*> first_met(const Package& p, const eng::Room& r,
                                               const Shape& me,
                                               std::span<const char* const> names) {
    // The instance that `me` stands for is passed over, or a walker would meet itself. This works
    // only if the caller has set me.placed.
    for (const Shape& o : p.shapes(r))
        if (o.sprite && o.object >= 0 && o.placed != me.placed)
            if (const char* k = kind_of(p, o.object, names); k && shape_meets(me, o))
                return {&o, k};
    return {nullptr, nullptr};
}

} // namespace

// Checks that villagers stand on ground, clear of walls, obstacles, doors, ladders and arrivals.
// Kinds derived from a listed one are included. The faults do not exclude each other, so one
// villager may give several.
Faults check_villagers(const Package& p, std::span<const char* const> kinds,
                       std::span<const DoorRow> doors, std::span<const Arrival> others) {
    Faults out;
    constexpr const char* in_the_way[] = {"par_door", "obj_ladder", "obj_ladder_top"};
    auto villager = [&](int obj) {
        for (const char* k : kinds)
            if (p.registry.is_a(obj, p.registry.number_of(k))) return true;
        return false;
    };
    p.rooms.each([&](const eng::Room& r) {
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        for (const Shape& s : p.shapes(r)) {
            if (s.object < 0 || !s.placed || !villager(s.object)) continue;
            const std::string what = at(r, s.placed->line) +
                                     std::string(p.registry.find(s.object)->name) + " at " +
                                     point(s.x, s.y);
            if (!s.sprite) {
                out.push_back(what + " has no sprite to stand with");
                // The tests below read the sprite, so a villager without one ends here.
                continue;
            }
            if (!p.stands(r, *s.sprite, s.x, s.y)) out.push_back(what + " stands on no ground");
            for (const Shape& o : p.shapes(r)) {
                if (!o.sprite || o.object < 0 || !shape_meets(s, o)) continue;
                // Both lists are asked for each shape met, giving at most one fault from each. The
                // villager itself is among the shapes too, but it matters only if it is of a
                // listed kind.
                for (const std::span<const char* const> list :
                     {std::span<const char* const>(in_the_way),
                      std::span<const char* const>(villager_blocks)})
                    if (const char* k = kind_of(p, o.object, list))
                        out.push_back(what + " meets " + k + " " +
                                      std::string(p.registry.find(o.object)->name) + " at " +
                                      point(o.x, o.y));
            }
            for (const HeroAt& hero : heroes)
                if (shape_meets(s, hero.box))
                    out.push_back(what + " stands where " + hero.by + " puts the hero");
        }
    });
    return out;
}

// Checks that pickups lie close over the ground, off the arrival points and not too far from the
// nearest of them. Distances are in pixels: lift is measured downwards, reach across and down
// added together.
Faults check_pickups(const Package& p, std::span<const int> kinds, std::span<const DoorRow> doors,
                     std::span<const Arrival> others, int lift, int reach) {
    Faults out;
    const std::set<int> numbers(kinds.begin(), kinds.end());
    p.rooms.each([&](const eng::Room& r) {
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        for (const Shape& s : p.shapes(r)) {
            if (!numbers.contains(s.object) || !s.placed || !s.sprite) continue;
            const std::string what = at(r, s.placed->line) +
                                     std::string(p.registry.find(s.object)->name) + " at " +
                                     point(s.x, s.y);
            // k is how far the pickup is above a place to stand. With lift 4 the drops 0 to 4 are
            // tried, and a k of 5 means that none of them worked.
            int k = 0;
            while (k <= lift && !p.stands(r, *s.sprite, s.x, s.y + k))
                ++k;
            if (k > lift)
                out.push_back(what + " lies more than " + std::to_string(lift) +
                              " pixels over the ground");
            int nearest = -1;
            for (const HeroAt& hero : heroes) {
                if (shape_meets(s, hero.box))
                    out.push_back(what + " lies where " + hero.by + " puts the hero");
                // Measures from the middle of the hero's box to the pickup's x and adds the
                // difference of their bottom edges. A pickup at x 200 with bottom 111 and a hero
                // with middle 120 and bottom 127 are 80 + 16 = 96 apart.
                const double hx = (hero.box.box.left + hero.box.box.right) / 2.0;
                const int d = static_cast<int>(std::abs(s.x - hx) +
                                               std::abs(s.box.bottom - hero.box.box.bottom));
                if (nearest < 0 || d < nearest) nearest = d;
            }
            // In a room without a usable arrival nearest stays -1, which does not exceed a reach
            // of 0 or more, so nothing is reported.
            if (nearest > reach)
                out.push_back(what + " lies " + std::to_string(nearest) +
                              " pixels from the nearest arrival, more than " +
                              std::to_string(reach));
        }
    });
    return out;
}

// Checks walkers that go to and fro between two turn markers. It finds the nearest marker on each
// side and then tries every pixel between them for level ground and for things in the way.
Faults check_walker_ways(const Package& p, std::span<const char* const> walkers) {
    Faults out;
    std::set<int> numbers;
    for (const char* k : walkers)
        numbers.insert(p.registry.number_of(k));
    const int marker = p.registry.number_of("obj_turn_marker");
    p.rooms.each([&](const eng::Room& r) {
        for (const Shape& s : p.shapes(r)) {
            if (!numbers.contains(s.object) || !s.placed || !s.sprite) continue;
            const std::string what = at(r, s.placed->line) +
                                     std::string(p.registry.find(s.object)->name) + " at " +
                                     point(s.x, s.y);
            const Shape* left = nullptr;
            const Shape* right = nullptr;
            for (const Shape& m : p.shapes(r)) {
                // Only markers whose box shares a row with the walker can turn it; those on other
                // floors are passed over.
                if (m.object != marker || !m.sprite || m.box.bottom < s.box.top ||
                    m.box.top > s.box.bottom)
                    continue;
                // The nearest marker on a side is the one whose facing edge is closest. A marker
                // that overlaps the walker's own columns counts for neither side.
                if (m.box.right < s.box.left && (!left || m.box.right > left->box.right)) left = &m;
                if (m.box.left > s.box.right && (!right || m.box.left < right->box.left))
                    right = &m;
            }
            if (!left || !right) {
                out.push_back(what + " has no turn marker on its " + (left ? "right" : "left"));
                continue;
            }
            // Shifts the walker's x by the distance from its box to the marker, so that the box
            // edge ends on the marker's edge. With x 100, box 92 to 107 and marker edges 60 and
            // 180, the way runs from 100 - 32 = 68 to 100 + 73 = 173.
            const int from = static_cast<int>(s.x) - (s.box.left - left->box.right);
            const int to = static_cast<int>(s.x) + (right->box.left - s.box.right);
            for (int x = from; x <= to; ++x) {
                // The height stays fixed at the placed y, so a step or a slope on the way counts
                // as leaving the ground. The first bad pixel ends the walk.
                if (!p.stands(r, *s.sprite, x, s.y)) {
                    out.push_back(what + " leaves level ground at x " + std::to_string(x) +
                                  " on its way between the markers");
                    break;
                }
                Shape me = probe(*s.sprite, x, s.y);
                // Marks the probe as this walker, so that first_met does not report the walker's
                // own instance.
                me.placed = s.placed;
                if (const auto [o, k] = first_met(p, r, me, villager_blocks); o) {
                    out.push_back(what + " walks into " + k + " " +
                                  std::string(p.registry.find(o->object)->name) + " at " +
                                  point(o->x, o->y) + " at x " + std::to_string(x) +
                                  " on its way between the markers");
                    break;
                }
            }
        }
    });
    return out;
}

namespace {

// One walking enemy's way in one direction, a pixel at a time by the enemies' own sideways pass
// (game::walk_sideways): "" where a wall or a turn marker turns it, else what takes it off its
// stretch. Each arrival within gap of the way is told once through `near`.
struct PatrolWalk {
    const Package& p;
    const eng::Room& r;
    const eng::SpriteInfo& s;
    int solid, slope, marker, kill;

    bool meets(double x, double y, int kind) const {
        // A negative kind means that there is none and is met nowhere. The walk relies on this for
        // the -1 it passes below.
        return kind >= 0 && p.meets(r, s, x, y, kind);
    }

    // through: it starts on a marker, which turned it at once, and walks on until it is off it
    template <class Near>
    std::string walk(double x, double y, int d, bool through, Near&& near) const {
        const game::StepKinds kinds{solid, slope, -1};
        const auto at = [this](int kind, double px, double py) { return meets(px, py, kind); };
        for (int step = 0; step <= r.width; ++step) {
            // The place is shown to the caller before anything is tested, so the starting point
            // and the last one reached are compared with the arrivals too.
            near(x, y);
            const bool on = meets(x, y, marker);
            // Stays true only as long as every place since the start was on a marker. Once the
            // walker has stepped off, it turns false for good and the next marker ends the walk as
            // a proper turn.
            through = through && on;
            if (on && !through) return "";
            const double from = x;
            if (game::walk_sideways(x, y, d, true, kinds, at).wall) return "";
            // The pass changes x and y itself. If it reports no wall and x is still the same, the
            // walker is stuck and would neither go on nor turn.
            if (x == from) return "stops against a slope at " + point(x, y);
            if (x < 0 || x >= r.width) return "walks out of the room at " + point(x, y);
            // The ground is tested after the step, at the height the pass has set. The deadly
            // floor is looked for one pixel below, only to choose the wording.
            if (!p.stands(r, s, x, y))
                return std::string(meets(x, y + 1, kill) ? "walks onto a deadly floor"
                                                         : "walks off its ground") +
                       " at " + point(x, y);
        }
        // Reached when one step more than the room is wide has met no wall, no marker and no
        // fault.
        return "walks on for good";
    }
};

} // namespace

// Follows each walking enemy from where it lands, left and right, until a wall or marker turns it.
// It reports walks that leave their stretch and walks that come too near an arrival. Enemies
// placed in rooms and those made by waves go through the same steps.
Faults check_enemy_patrols(const Package& p, std::span<const game::GroundKindDesc> kinds,
                           std::span<const game::WaveSpawner> spawners,
                           std::span<const game::WaveRow> rows, std::span<const DoorRow> doors,
                           std::span<const Arrival> others, int gap) {
    Faults out;
    std::map<int, int> facing; // the walking kinds, and the way each starts
    for (const game::GroundKindDesc& k : kinds)
        if (k.hspd != 0) facing[p.object_of(std::string(k.name))] = k.hspd > 0 ? 1 : -1;
    const int solid = p.registry.number_of("obj_solid"), slope = p.registry.number_of("obj_slope"),
              marker = p.registry.number_of("obj_turn_marker"),
              kill = p.registry.number_of("obj_kill_floor");
    p.rooms.each([&](const eng::Room& r) {
        const std::vector<HeroAt> heroes = arrivals_in(p, r, doors, others);
        struct Walker {
            int object;
            double x, y;
            std::string what;
            bool made; // by a wave, at the game's own point
        };
        std::vector<Walker> list;
        for (const Shape& sh : p.shapes(r))
            if (facing.contains(sh.object) && sh.placed)
                list.push_back({sh.object, sh.x, sh.y,
                                at(r, sh.placed->line) +
                                    std::string(p.registry.find(sh.object)->name) + " at " +
                                    point(sh.x, sh.y),
                                false});
        for (const game::WaveRow& w : rows) {
            const int obj = p.object_of(std::string(w.object));
            const auto sp =
                std::find_if(spawners.begin(), spawners.end(),
                             [&](const game::WaveSpawner& s) { return s.name == w.spawner; });
            if (!facing.contains(obj) || sp == spawners.end() || sp->room != r.number) continue;
            list.push_back({obj, w.x, w.y,
                            at(r, head_line(r)) + std::string(w.object) + " that " +
                                std::string(w.spawner) + " makes at " + point(w.x, w.y),
                            true});
        }
        for (const Walker& w : list) {
            const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(w.object));
            if (!s) continue;
            // An enemy may be placed above its floor, so the walk starts where it lands and not at
            // its given y.
            const double y = landing(p, r, *s, w.x, w.y);
            if (y < 0) continue; // told by check_enemy_points
            const PatrolWalk walk{p, r, *s, solid, slope, marker, kill};
            // Shared by both directions, so an arrival between them is told once per walker.
            std::set<std::string> told;
            // a marker under it at the start turns it at once: it walks the other way first,
            // and the marker turns it on its way back
            const bool on = walk.meets(w.x, y, walk.marker);
            for (const int d : {-1, 1}) {
                // A walker that starts on a marker is turned away from its own facing, so that
                // direction is never walked. The other walk gets `on` as its leave to step off the
                // marker first.
                if (on && d == facing[w.object]) continue;
                const std::string fault = walk.walk(w.x, y, d, on, [&](double x, double wy) {
                    const Shape me = probe(*s, x, wy);
                    for (const HeroAt& h : heroes) {
                        // Level means that the two boxes share at least one row. A walker on the
                        // floor above passes over the hero without counting as near.
                        const bool level =
                            me.box.top <= h.box.box.bottom && h.box.box.top <= me.box.bottom;
                        // a wave's walker born beside an arrival is the game's own
                        if (!level || std::abs(x - h.box.x) >= gap ||
                            (w.made && std::abs(w.x - h.box.x) < gap) || !told.insert(h.by).second)
                            continue;
                        // Nearness is the distance between the two x positions, not between the
                        // boxes. With gap 48 and the hero at x 200, a walker at 150 is clear and
                        // one at 153 is reported. The place given is the first one found too near.
                        out.push_back(w.what + " walks within " + std::to_string(gap) +
                                      " pixels of where " + h.by + " puts the hero, at " +
                                      point(x, wy));
                    }
                });
                if (!fault.empty())
                    out.push_back(w.what + (d < 0 ? " walking left " : " walking right ") + fault);
            }
        }
    });
    return out;
}

// Looks for places where one floor hangs so low over another of the same kind that a mover beneath
// it counts as standing on neither. That follows from the rule in Package::stands, where meeting
// the kind one pixel higher cancels the ground below. Pairs of floors are first thinned out by
// their boxes, then each mover is slid along beneath the upper one.
Faults check_headroom(const Package& p, std::span<const char* const> movers) {
    struct Mover {
        const char* name;
        const eng::SpriteInfo* sprite;
        eng::BBox box; // about the origin
        Shape at0;     // placed at the origin
    };
    std::vector<Mover> list;
    for (const char* m : movers) {
        // Movers that share a sprite behave alike here, so only the first of them is kept and its
        // name stands in the fault.
        const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(p.object_of(m)));
        if (s &&
            std::none_of(list.begin(), list.end(), [s](const Mover& o) { return o.sprite == s; }))
            list.push_back({m, s, eng::mask_bbox(s, 0, 0, 1, 1), probe(*s, 0, 0)});
    }
    // The largest height and width over all movers allow a pair of floors to be dropped before any
    // mover is tried on it.
    int tallest = 0, widest = 0;
    for (const Mover& m : list) {
        tallest = std::max(tallest, m.box.bottom - m.box.top + 1);
        widest = std::max(widest, m.box.right - m.box.left + 1);
    }
    // a moving platform leaves: only fixed floors hang over each other
    std::vector<int> kinds;
    for (const char* k : ground_kinds)
        if (std::string_view(k) != "par_moving_platform") kinds.push_back(p.registry.number_of(k));
    std::vector<int> walls;
    for (const char* k : {"obj_solid", "obj_slope", "obj_slope_solid"})
        walls.push_back(p.registry.number_of(k));
    const auto name = [&p](const Shape& s) { return std::string(p.registry.find(s.object)->name); };
    Faults out;
    p.rooms.each([&](const eng::Room& r) {
        // A shape that is of several ground kinds is listed once for each, because standing is
        // judged kind by kind.
        std::vector<std::pair<const Shape*, int>> floors;
        for (const Shape& s : p.shapes(r))
            for (int k : kinds)
                if (s.sprite && s.object >= 0 && k >= 0 && p.registry.is_a(s.object, k))
                    floors.emplace_back(&s, k);
        // whether a mover resting on b meets a one pixel higher and so stands on neither, at (sx,
        // sy)
        const auto sinks = [&](const Mover& m, const Shape& a, const Shape& b, bool wall,
                               double& sx, double& sy) {
            // the mover's shape at whole pixels: its box shifted
            const auto body = [&m](int x, int y) {
                // The shape is moved from the origin by whole pixels, which saves computing its
                // box from the sprite again for each of the many places tried.
                Shape s = m.at0;
                s.x = x;
                s.y = y;
                s.box = {s.box.left + x, s.box.top + y, s.box.right + x, s.box.bottom + y};
                return s;
            };
            // Tries each left edge at which the mover's box shares a column with the stretch
            // common to both floors. For common columns 100 to 115 and a width of 16 the left edge
            // runs from 85 to 115.
            const int w = m.box.right - m.box.left + 1;
            const int to = std::min(a.box.right, b.box.right);
            for (int left = std::max(a.box.left, b.box.left) - w + 1; left <= to; ++left) {
                const int x = left - m.box.left;
                // the highest place it rests on b (a slope's top lies below its box's)
                int y = b.box.top - 1 - m.box.bottom;
                while (y <= b.box.bottom && !shape_meets(body(x, y + 1), b))
                    ++y;
                // Drops the place if the mover finds no rest on b at all, or if lifting it by one
                // pixel does not touch a. Without that touch a has no effect on the standing.
                if (y > b.box.bottom || !shape_meets(body(x, y - 1), a)) continue;
                // nothing walks into a wall: a wall it meets is not overhead
                if (wall && shape_meets(body(x, y), a)) continue;
                // A place inside a wall cannot be reached on foot, so it is no fault even though
                // nothing stands there.
                const bool fits = std::none_of(walls.begin(), walls.end(), [&](int k) {
                    return k >= 0 && p.meets(r, *m.sprite, x, y, k);
                });
                // Asks the whole room and not just this pair: another floor may still hold the
                // mover, and then there is nothing to report.
                if (fits && !p.stands(r, *m.sprite, x, y)) {
                    sx = x;
                    sy = y;
                    return true;
                }
            }
            return false;
        };
        for (const auto& [a, ka] : floors)
            for (const auto& [b, kb] : floors) {
                // Keeps pairs of one kind with a above b, near enough for the tallest and widest
                // mover. For a tallest mover of 32 and b's top at 200, a's bottom must be at least
                // 200 - 32 - 1 = 167. That leaves exactly 32 free rows, where a lift of one pixel
                // already touches a.
                if (a == b || ka != kb || a->box.bottom >= b->box.top ||
                    a->box.bottom < b->box.top - tallest - 1 ||
                    std::max(a->box.left, b->box.left) - std::min(a->box.right, b->box.right) >=
                        widest)
                    continue;
                for (const Mover& m : list) {
                    const int h = m.box.bottom - m.box.top + 1;
                    const bool wall = std::find(walls.begin(), walls.end(), ka) != walls.end();
                    // between boxes a wall overhead either leaves the mover room or holds it out
                    if (wall && !mask_of(*a->sprite) && !mask_of(*b->sprite) &&
                        a->box.bottom >= b->box.top - h)
                        continue;
                    double x = 0, y = 0;
                    // The same limit as in the first filter, now with this mover's own height. It
                    // comes before sinks because that search tries many places.
                    if (a->box.bottom < b->box.top - h - 1 || !sinks(m, *a, *b, wall, x, y))
                        continue;
                    out.push_back(at(r, a->placed->line) + name(*a) + " at " + point(a->x, a->y) +
                                  " hangs " + std::to_string(b->box.top - a->box.bottom - 1) +
                                  " pixels over " + name(*b) + " at " + point(b->x, b->y) +
                                  " (line " + std::to_string(b->placed->line) + "): " + m.name +
                                  " walking beneath stands on neither and sinks at " + point(x, y));
                    // One mover is enough to show the fault, so each pair of floors and kind is
                    // told once.
                    break;
                }
            }
    });
    return out;
}

// Lets each bell drop in steps of 4 pixels until an obj_slope_solid lies 10 pixels below it. Other
// floors do not count, so a bell over plain obj_solid is reported as well.
Faults check_falling_bells(const Package& p) {
    Faults out;
    const int bell = p.registry.number_of("obj_collectable_bell");
    const int floor = p.registry.number_of("obj_slope_solid");
    p.rooms.each([&](const eng::Room& r) {
        for (const Shape& s : p.shapes(r)) {
            if (s.object != bell || !s.placed || !s.sprite) continue;
            double y = s.y;
            while (!p.meets(r, *s.sprite, s.x, y + 10, floor) && y < r.height)
                y += 4;
            // The loop ends either on a floor or with y past the bottom of the room, so y alone
            // tells which of the two happened.
            if (y >= r.height)
                out.push_back(at(r, s.placed->line) + "obj_collectable_bell at " + point(s.x, s.y) +
                              " finds no obj_slope_solid beneath it and falls out of the room");
        }
    });
    return out;
}

// Asks that each listed kind occurs somewhere, in a room or in a wave. A name missing from the
// registry gets its own wording, since it could not be placed under any circumstances.
Faults check_kinds_met(const Package& p, std::span<const std::string_view> kinds,
                       std::span<const game::WaveRow> rows) {
    const std::set<std::string, std::less<>> made = placed_or_made(p, rows);
    Faults out;
    for (std::string_view kind : kinds) {
        if (p.registry.number_of(kind) < 0)
            out.push_back(std::string(kind) + " is not an object of the game");
        else if (!made.contains(kind))
            out.push_back(std::string(kind) + ": no room or wave holds it");
    }
    return out;
}

// Finds enemies of the listed kinds that stand too close together. Each pair is looked at once and
// reported at the line of the later one. Kinds are matched by exact number.
Faults check_enemy_spacing(const Package& p, std::span<const std::string_view> kinds, int gap) {
    std::set<int> numbers;
    for (std::string_view k : kinds)
        numbers.insert(p.registry.number_of(k));
    Faults out;
    p.rooms.each([&](const eng::Room& r) {
        std::vector<const Shape*> enemies;
        for (const Shape& s : p.shapes(r))
            if (s.placed && numbers.contains(s.object)) enemies.push_back(&s);
        for (std::size_t i = 0; i < enemies.size(); ++i)
            for (std::size_t j = i + 1; j < enemies.size(); ++j) {
                const Shape& a = *enemies[i];
                const Shape& b = *enemies[j];
                // Enemies count as neighbours when their y differs by less than 32 and their x by
                // less than gap. Both are measured between their placed points, so wide sprites
                // may come closer than the number in the fault says.
                if (std::abs(a.y - b.y) >= 32 || std::abs(a.x - b.x) >= gap) continue;
                out.push_back(at(r, b.placed->line) + std::string(p.registry.find(b.object)->name) +
                              " at " + point(b.x, b.y) + " stands " +
                              std::to_string(int(std::abs(a.x - b.x))) + " pixels from " +
                              std::string(p.registry.find(a.object)->name) + " at " +
                              point(a.x, a.y));
            }
    });
    return out;
}

// Checks that each point where the map cursor can rest is off the borders and on the face it
// belongs to. Without the menu room or the cursor's sprite nothing can be measured, so that single
// fault is returned at once.
Faults check_map(const Package& p, std::span<const MapPoint> points,
                 std::span<const char* const> open_faces) {
    Faults out;
    const eng::Room* r = p.room("main_menu");
    if (!r) return {p.dir + "/rooms: no room named 'main_menu'"};
    const eng::SpriteInfo* cursor =
        p.sprites.find(p.sprite_of(p.registry.number_of("obj_glimstar_cursor")));
    if (!cursor) return {at(*r, head_line(*r)) + "obj_glimstar_cursor has no sprite"};
    const int border = p.registry.number_of("obj_map_border");
    for (const MapPoint& m : points) {
        const std::string where = "map point " + point(m.x, m.y) + " of " + m.face;
        if (p.meets(*r, *cursor, m.x, m.y, border))
            out.push_back(at(*r, head_line(*r)) + where + " is on a border");
        const int face = p.registry.number_of(m.face);
        const eng::SpriteInfo* fs_ = p.sprites.find(p.sprite_of(face));
        if (!fs_) {
            out.push_back(at(*r, head_line(*r)) + m.face + " has no sprite");
            continue;
        }
        Shape f;
        // An open face is taken from where the room places it, with its scale. The others are not
        // looked for in the room and are put at the controller's point at scale 1.
        const bool open = std::find_if(open_faces.begin(), open_faces.end(), [&](const char* s) {
                              return std::string_view(s) == m.face;
                          }) != open_faces.end();
        if (open) {
            const auto placed = placed_as(p, *r, face);
            if (placed.empty()) {
                out.push_back(at(*r, head_line(*r)) + m.face + " is not placed on the map");
                continue;
            }
            f = *placed[0];
        } else {
            f = probe(*fs_, controller_x, controller_y);
        }
        f.object = face;
        const Shape pt = probe(*cursor, m.x, m.y);
        // The pixel under the point itself must be solid in the face. The box is tested first
        // because solid_at says yes everywhere for a face without a mask. The cursor's shape must
        // touch the face too, since its mask need not cover its own origin.
        const bool inside =
            contains(f.box, m.x, m.y) &&
            solid_at(*fs_, mask_of(*fs_), f.x, f.y, f.xscale, f.yscale,
                     static_cast<int>(std::floor(m.x)), static_cast<int>(std::floor(m.y)));
        if (!inside || !shape_meets(pt, f))
            out.push_back(at(*r, head_line(*r)) + where + " is outside its face");
    }
    return out;
}

// Turns the game's own tables into the plain rows that the checks take, with room numbers replaced
// by names.
GameRows game_rows(const Package& p) {
    GameRows rows;
    // The rows hold bare pointers into names, so names has to live as long as they do and must not
    // move its strings as it grows.
    auto name = [&rows](std::string_view text) { return rows.names.emplace_back(text).c_str(); };
    auto room_name = [&](int number) {
        const eng::Room* r = p.rooms.find(number);
        // A number without a room becomes its own digits as a name. No room is found under that
        // name, so check_rooms reports it.
        return name(r ? r->name : std::to_string(number));
    };
    // The points are cut to whole pixels. A door without an obstacle gets a null pointer, which
    // check_boulders takes as having nothing to check.
    for (const game::DoorDesc& d : game::door_table())
        rows.doors.push_back({name(d.name), room_name(d.in), room_name(d.to),
                              static_cast<int>(d.spawn_x), static_cast<int>(d.spawn_y),
                              d.obstacle.empty() ? nullptr : name(d.obstacle)});
    for (const game::FaceDesc& f : game::face_table())
        rows.arrivals.push_back({room_name(f.room), static_cast<int>(f.spawn_x),
                                 static_cast<int>(f.spawn_y), name(f.name)});
    return rows;
}

// Compares the cursor places in the game's tables with the known map points. The exit table, the
// regions and the start of a new game are all covered.
Faults check_game_map_points(std::span<const MapPoint> points) {
    Faults out;
    auto check = [&](std::string_view by, double x, double y) {
        // The coordinates must be equal exactly, without a tolerance, so both sides have to hold
        // the same numbers.
        const bool known = std::any_of(points.begin(), points.end(),
                                       [&](const MapPoint& m) { return m.x == x && m.y == y; });
        if (!known)
            out.push_back("game/common/island_tables.hpp:1: " + std::string(by) +
                          " puts the map cursor at " + point(x, y) +
                          ", no map point of the island");
    };
    for (const game::ExitDesc& e : game::exit_table()) {
        check(e.name, e.map_x, e.map_y);
        // The first position is used only by exits that open something; for the others its value
        // has no meaning and is not tested.
        if (e.opens) check(e.name, e.first_x, e.first_y);
    }
    for (const game::RegionEntry& r : game::island::regions)
        check(r.room, r.last_area_x, r.last_area_y);
    check("a new game", game::island::start_map_x, game::island::start_map_y);
    return out;
}

// Checks objects that must be placed once in a given room and, where asked, must have ground
// below. Unlike most checks here it reports a missing room itself.
Faults check_placed(const Package& p, std::span<const Placed> placed) {
    Faults out;
    for (const Placed& pl : placed) {
        const eng::Room* r = p.room(pl.room);
        if (!r) {
            out.push_back(p.dir + "/rooms: no room named '" + std::string(pl.room) + "'");
            continue;
        }
        const auto got = placed_as(p, *r, p.registry.number_of(pl.object));
        if (got.size() != 1)
            out.push_back(at(*r, got.size() > 1 ? got[1]->placed->line : head_line(*r)) +
                          pl.object + " placed " + std::to_string(got.size()) +
                          " times, once expected");
        if (!pl.on_floor) continue;
        // Goes through all instances even after a wrong count, so an extra one is also tested for
        // its place. If none is placed, there is nothing to go through.
        for (const Shape* s : got) {
            if (!s->sprite) continue;
            const bool inside = s->box.left >= 0 && s->box.top >= 0 && s->box.right < r->width &&
                                s->box.bottom < r->height;
            // The test for lying inside comes first and decides the wording, and an instance
            // outside the room is not dropped to look for ground.
            if (!inside || landing(p, *r, *s->sprite, s->x, s->y) < 0)
                out.push_back(
                    at(*r, s->placed->line) + pl.object + " at " + point(s->x, s->y) +
                    (inside ? " has no ground within " + std::to_string(max_fall) + " pixels below"
                            : " lies outside the room"));
        }
    }
    return out;
}

// Compares the codes in the room files with the expected ones, for the room as a whole and for its
// instances.
Faults check_codes(const Package& p, std::span<const RoomCode> room_codes,
                   std::span<const InstanceCodes> instance_codes) {
    Faults out;
    p.rooms.each([&](const eng::Room& r) {
        // Stays empty for a room that is not listed, so such a room must have no creation code. If
        // a room is listed twice, the last entry counts.
        std::string want;
        for (const RoomCode& c : room_codes)
            if (r.name == c.room) want = c.code;
        if (r.creation_code != want)
            out.push_back(at(r, head_line(r)) + "creation code '" + r.creation_code +
                          "', expected '" + want + "'");
        // Unused places in the table's code lists are null and are left out. The order counts: the
        // codes must follow each other in the file as they do in the table.
        std::vector<std::string> expect;
        for (const InstanceCodes& ic : instance_codes)
            if (r.name == ic.room)
                for (const char* c : ic.codes)
                    if (c) expect.push_back(c);
        std::vector<std::string> got;
        // Points to the last instance that has a code, or to the head of the room if none has one.
        int line = head_line(r);
        for (const eng::PlacedInstance& pi : r.instances)
            if (!pi.code.empty()) {
                got.push_back(pi.code);
                line = pi.line;
            }
        if (got != expect) {
            std::string g, e;
            for (auto& s : got)
                g += (g.empty() ? "" : ", ") + s;
            for (auto& s : expect)
                e += (e.empty() ? "" : ", ") + s;
            out.push_back(at(r, line) + "instance codes [" + g + "], expected [" + e + "]");
        }
    });
    return out;
}

// Collects the sprite or sound numbers written out in the sources, with the file and line of each.
// The search is by text, so a number held in a constant is not seen, and one inside a comment is.
// A directory that does not exist gives an empty list.
std::vector<std::pair<std::string, int>> numbers_in_sources(const std::string& dir, bool sounds) {
    std::vector<std::pair<std::string, int>> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    static const std::regex sprite_re(
        R"((?:draw_sprite(?:_ext)?\s*\(|sprite_index\s*=|mask_index\s*=|sprite_index\s*==)\s*(\d+))");
    static const std::regex sound_re(
        R"((?:audio_play_sound|audio_is_playing|audio_stop_sound)\s*\(\s*(\d+))");
    const std::regex& re = sounds ? sound_re : sprite_re;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(e.path());
        std::string line;
        int n = 0;
        // Each line is searched alone, so a call counts only if its number stands on the same line
        // as its name.
        while (std::getline(in, line)) {
            ++n;
            // One line may hold several matches, and the first group of each is the number:
            // draw_sprite(12, 0 gives 12.
            for (std::sregex_iterator it(line.begin(), line.end(), re), end; it != end; ++it)
                out.emplace_back(e.path().string() + ":" + std::to_string(n), std::stoi((*it)[1]));
        }
    }
    return out;
}

// Checks that sprites and masks named by the registry or in the sources are in the table, and that
// objects.txt agrees with the registry.
Faults check_named_sprites(const Package& p, const std::string& source_dir) {
    Faults out;
    const std::string table = p.dir + "/sprites/sprites.txt";
    for (int obj = 0; obj <= p.registry.max_number(); ++obj) {
        const eng::ObjectInfo* o = p.registry.find(obj);
        // Object numbers may have gaps, so a number without an object is passed over.
        if (!o) continue;
        if (o->sprite >= 0 && !p.sprites.find(o->sprite))
            out.push_back(table + ":1: sprite " + std::to_string(o->sprite) + " of " + o->name +
                          " is missing");
        if (o->mask >= 0 && !p.sprites.find(o->mask))
            out.push_back(table + ":1: mask " + std::to_string(o->mask) + " of " + o->name +
                          " is missing");
        const auto it = p.object_sprites.find(o->name);
        // Package::sprite_of prefers the registry, so a different number in objects.txt would have
        // no effect. It is reported at the line kept when the file was read.
        if (o->sprite >= 0 && it != p.object_sprites.end() && it->second.first != o->sprite)
            out.push_back(p.dir + "/sprites/objects.txt:" + std::to_string(it->second.second) +
                          ": " + o->name + " has sprite " + std::to_string(o->sprite) +
                          " in the registry");
    }
    for (const auto& [where, n] : numbers_in_sources(source_dir, false))
        if (!p.sprites.find(n))
            out.push_back(where + ": sprite " + std::to_string(n) + " is not in the sprite table");
    return out;
}

// Checks each sprite of the table against its picture: the mask box within the frame, the file
// readable, the strip of the right size, and no empty frame where the mask comes from the picture.
Faults check_pictures(const Package& p) {
    Faults out;
    const std::string table = p.dir + "/sprites/sprites.txt";
    // the line of each sprite in the table, for the messages
    std::map<int, int> lines;
    bool ok = false;
    std::istringstream in(read_text(table, ok));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        int num = -1;
        // Lines that do not begin with a number, such as comments or blank ones, are left out
        // without a fault.
        if (std::from_chars(line.data(), line.data() + line.size(), num).ec == std::errc())
            lines[num] = n;
    }
    p.sprites.each([&](const eng::SpriteInfo& s) {
        const std::string where = table + ":" + std::to_string(lines[s.number]) + ": sprite " +
                                  std::to_string(s.number) + " (" + s.name + ") ";
        if (s.bbox_left < 0 || s.bbox_top < 0 || s.bbox_right >= s.width ||
            s.bbox_bottom >= s.height)
            out.push_back(where + "has a mask box outside its " + std::to_string(s.width) + "x" +
                          std::to_string(s.height) + " frame");
        // Without a readable picture of the right size the later tests have nothing to read, so
        // each of these faults ends the check of the sprite. The mask box above needs only the
        // table and is tested in any case.
        if (s.file.empty()) {
            out.push_back(where + "has no picture");
            return;
        }
        eng::Image strip;
        std::string err;
        if (!eng::read_png((fs::path(p.dir) / s.file).string(), strip, err)) {
            out.push_back(where + "picture " + s.file + ": " + err);
            return;
        }
        if (strip.width != s.frames * s.width || strip.height != s.height) {
            out.push_back(where + "picture is " + std::to_string(strip.width) + "x" +
                          std::to_string(strip.height) + ", " + std::to_string(s.frames) +
                          " frames of " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                          " expected");
            return;
        }
        if (s.shape == eng::MaskShape::Picture)
            for (int f = 0; f < s.frames; ++f) {
                // The search ends at the first pixel that is not fully transparent, so only an
                // empty frame is read to its end.
                bool any = false;
                for (int y = 0; y < s.height && !any; ++y)
                    for (int x = 0; x < s.width && !any; ++x)
                        any = strip.at(f * s.width + x, y).a > 0;
                if (!any)
                    out.push_back(where + "frame " + std::to_string(f) +
                                  " is empty, so its mask is");
            }
    });
    return out;
}

// Checks that full-screen pictures cover the view at both widths. The list given is joined by the
// sprites of all objects derived from par_cutscene.
Faults check_scene_pictures(const Package& p, std::span<const ScenePicture> listed) {
    Faults out;
    const std::string table = p.dir + "/sprites/sprites.txt";
    std::vector<std::pair<ScenePicture, std::string>> all; // with what puts it
    for (const ScenePicture& s : listed)
        all.push_back({s, "a scene picture"});
    const int parent = p.registry.number_of("par_cutscene");
    // With no such parent in the registry the loop does not run, and only the listed pictures are
    // checked.
    for (int obj = 0; parent >= 0 && obj <= p.registry.max_number(); ++obj) {
        const eng::ObjectInfo* o = p.registry.find(obj);
        if (!o || !p.registry.is_a(obj, parent)) continue;
        const int sprite = p.sprite_of(obj);
        // An object without a sprite draws nothing to check. The others are tested with the
        // sideways shift used for the wide view and without a raise.
        if (sprite >= 0) all.push_back({{sprite, cutscene_wide_dx, 0}, "the sprite of " + o->name});
    }
    for (const auto& [place, what] : all) {
        const eng::SpriteInfo* s = p.sprites.find(place.sprite);
        const std::string where =
            table + ":1: sprite " + std::to_string(place.sprite) + " (" + what + ")";
        if (!s) {
            out.push_back(where + " is missing");
            continue;
        }
        // the picture's edges from the view's corner, in the base view and in the wide one
        const double left = -s->xorig, top = -s->yorig - place.raise;
        const bool covers =
            left <= 0 && left + s->width >= base_view_w && left + place.wide_dx <= 0 &&
            left + place.wide_dx + s->width >= wide_view_w && top <= 0 && top + s->height >= view_h;
        if (!covers)
            out.push_back(where + ", " + std::to_string(s->width) + "x" +
                          std::to_string(s->height) + " with its origin at " +
                          std::to_string(int(s->xorig)) + "," + std::to_string(int(s->yorig)) +
                          ", does not cover the view from where it stands");
    }
    return out;
}

// Checks that each room's tile set exists, has frames of the room's tile size and holds every
// frame that the tiles draw.
Faults check_tiles(const Package& p) {
    Faults out;
    p.rooms.each([&](const eng::Room& r) {
        if (r.tileset.empty()) return; // tiles without a tile set are a load fault
        const eng::SpriteInfo* s = p.sprites.find(std::string_view(r.tileset));
        // The tile set may be given by name or by number. The name is tried first, and digits are
        // read as a number only if no sprite has them as its name.
        if (!s && std::all_of(r.tileset.begin(), r.tileset.end(),
                              [](char c) { return c >= '0' && c <= '9'; }))
            s = p.sprites.find(std::atoi(r.tileset.c_str()));
        if (!s) {
            out.push_back(at(r, head_line(r)) + "tileset '" + r.tileset +
                          "' is not in the sprite table");
            return;
        }
        if (s->width != r.tile || s->height != r.tile)
            out.push_back(at(r, head_line(r)) + "tileset " + s->name + " has frames of " +
                          std::to_string(s->width) + "x" + std::to_string(s->height) +
                          ", the room's tiles are " + std::to_string(r.tile));
        // A missing frame is told once per room, at the first tile that draws it. Frames count
        // from 0, so with 8 frames the last valid one is 7.
        std::set<int> told;
        for (const eng::Tile& t : r.tiles)
            if (t.frame >= s->frames && told.insert(t.frame).second)
                out.push_back(at(r, head_line(r)) + "the tile at " + point(t.x, t.y) +
                              " draws frame " + std::to_string(t.frame) + " of " + s->name +
                              ", which has " + std::to_string(s->frames));
    });
    return out;
}

// The counterpart of the sprite search for sounds: each number that the sources hand to an audio
// call must be in the sound table.
Faults check_named_sounds(const Package& p, const std::string& source_dir) {
    Faults out;
    std::set<int> have;
    for (const eng::SoundDesc& d : p.sounds.sounds)
        have.insert(d.number);
    for (const auto& [where, n] : numbers_in_sources(source_dir, true))
        if (!have.count(n))
            out.push_back(where + ": sound " + std::to_string(n) + " is not in the sound table");
    return out;
}

} // namespace datacheck
