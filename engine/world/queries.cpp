// The place, position, point, rectangle and line tests of the runner.
#include "engine/collision/grid.hpp"
#include "engine/world/contact.hpp"
#include "engine/world/world.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Calls fn(inst, box) for every active instance of obj (or its children) whose box may meet
// box, each through its grid. fn returns true to stop.
template <class F> void each_candidate(World& w, int obj, const BBox& box, F&& fn) {
    // An unknown obj gives an empty family: no non-terrain members and no terrain, so neither grid
    // is queried.
    const Registry::Family& fam = w.registry.family_info(obj);
    const auto member = [&](int type) {
        // A negative object_index turns into a huge unsigned value here and fails the size test,
        // so it counts as no member.
        const auto k = static_cast<std::size_t>(type);
        return k < fam.is_member.size() && fam.is_member[k] != 0;
    };
    bool stop = false;
    auto visit = [&](Instance* i, const BBox& b) {
        // Activity and type are tested again per instance, so fn sees neither destroyed nor
        // deactivated ones.
        if (!i->active() || !member(i->object_index)) return false;
        stop = fn(*i, b);
        return stop;
    };
    if (!fam.non_terrain.empty()) {
        // a pixel more each way: a line that only touches a box's far edge meets it
        w.movers().query({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1}, member, visit);
    }
    // stop carries over from the first grid: once fn has ended the search among movers, terrain is
    // not searched. The box is not widened here.
    if (!stop && fam.has_terrain) w.grid().query(box, member, visit);
}

// The lowest-id instance for which hit(inst, box) holds.
template <class Hit> Instance* lowest_hit(World& w, int obj, const BBox& box, Hit&& hit) {
    // Candidates arrive in grid order, not id order, so the callback returns false to see them
    // all. The id test comes first to spare the costlier hit test: with ids 12, 7, 9 all hitting,
    // 12 and then 7 become best, and 9 is passed over without calling hit.
    Instance* best = nullptr;
    each_candidate(w, obj, box, [&](Instance& i, const BBox& b) {
        if ((!best || i.id < best->id) && hit(i, b)) best = &i;
        return false;
    });
    return best;
}

// Corners may come in any order: x1 = 10 and x2 = 3 still give left from 3 and right from 10.
BBox rect_box(double x1, double y1, double x2, double y2) {
    return {pixel_floor(std::min(x1, x2)), pixel_floor(std::min(y1, y2)),
            pixel_floor(std::max(x1, x2)), pixel_floor(std::max(y1, y2))};
}

} // namespace

BBox Instance::bbox_at(double px, double py) const {
    const int s = collision_sprite();
    // Without a collision sprite or a world, mask_bbox is given a null info.
    const SpriteInfo* info = s < 0 || !world_ ? nullptr : world_->sprites.find(s);
    return mask_bbox(info, px, py, image_xscale, image_yscale);
}

// The position is passed to the probe and x and y are never written, so testing a place does not
// mark the box as changed. An empty probe box ends the search before world_ is used.
Instance* Instance::instance_place(double px, double py, int obj) const {
    const MaskProbe probe(*this, px, py);
    if (probe.box.empty()) return nullptr;
    return lowest_hit(*world_, obj, probe.box, [&](Instance& other, const BBox& b) {
        // The instance can be among its own candidates, and near its present place its mask would
        // meet itself.
        return &other != this && probe.meets(other, b);
    });
}

bool Instance::place_meeting(double px, double py, int obj) const {
    const MaskProbe probe(*this, px, py);
    if (probe.box.empty()) return false;
    bool found = false;
    each_candidate(*world_, obj, probe.box, [&](Instance& other, const BBox& b) {
        // found is overwritten for each candidate, so returning it matters: the search must end on
        // the first true, or a later miss would reset it. Which instance was hit is of no interest
        // here, so no lowest id is sought.
        found = &other != this && probe.meets(other, b);
        return found;
    });
    return found;
}

double Instance::distance_to_object(int obj) const {
    const BBox a = bbox();
    double best = 1000000;
    for (Instance* other : world_->instances_of(obj)) {
        if (other == this) continue;
        const BBox b = other->bbox();
        if (a.empty() || b.empty()) continue;
        // At most one of the two differences is positive, and neither when the boxes overlap on
        // this axis. With a.right = 10 and b.left = 13, dx is 3; together with a dy of 4 the gap
        // is 5.
        const double dx = std::max({0, b.left - a.right, a.left - b.right});
        const double dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

void Instance::move_snap(double hsnap, double vsnap) {
    // A step of 0 or less leaves that axis alone, which also avoids dividing by zero. Halves round
    // away from zero: x = 24 with hsnap = 16 gives 1.5, then 2, so x becomes 32.
    if (hsnap > 0) x = std::round(x / hsnap) * hsnap;
    if (vsnap > 0) y = std::round(y / vsnap) * vsnap;
}

Instance* collision_rectangle(double x1, double y1, double x2, double y2, int obj, bool prec,
                              bool notme) {
    World& w = world();
    const BBox rect = rect_box(x1, y1, x2, y2);
    Instance* me = notme ? w.self() : nullptr;
    return lowest_hit(w, obj, rect, [&](Instance& i, const BBox& b) {
        return &i != me && boxes_overlap(b, rect) && mask_meets_rect(i, rect, prec);
    });
}

Instance* collision_point(double px, double py, int obj, bool prec, bool notme) {
    // A point is a rectangle whose corners coincide, so left equals right and top equals bottom.
    return collision_rectangle(px, py, px, py, obj, prec, notme);
}

Instance* collision_line(double x1, double y1, double x2, double y2, int obj, bool prec,
                         bool notme) {
    World& w = world();
    Instance* me = notme ? w.self() : nullptr;
    const BBox span = rect_box(x1, y1, x2, y2);
    return lowest_hit(w, obj, span, [&](Instance& i, const BBox& b) {
        if (&i == me) return false;
        if (b.empty() || !segment_meets_box(x1, y1, x2, y2, b)) return false;
        const int sprite = i.collision_sprite();
        const SpriteInfo* s = w.sprites.find(sprite);
        // When precision is not asked for, or the sprite is not precise, meeting the box is
        // already a hit.
        if (!prec || !s || !s->precise) return true;
        // precise shapes: walk the segment pixel by pixel
        const double len = std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
        // One step per pixel along the longer side: from (0, 0) to (10, 4) there are 10 steps and
        // 11 points, y growing by 0.4. The minimum of 1 keeps the division for t valid when both
        // ends coincide.
        const int steps = std::max(1, pixel_ceil(len));
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            if (mask_covers_point(i, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, true)) return true;
        }
        return false;
    });
}

bool position_meeting(double px, double py, int obj) {
    // notme is false, so the calling instance can be found too.
    return collision_point(px, py, obj, true, false) != nullptr;
}

Instance* instance_position(double px, double py, int obj) {
    return collision_point(px, py, obj, true, false);
}

bool point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2) {
    // Edges count as inside. The corners must be given in order, unlike in rect_box: with x1 = 10
    // and x2 = 3 no px passes.
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

} // namespace eng
