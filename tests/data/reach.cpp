#include "tests/data/reach.hpp"

#include "engine/collision/masks.hpp"
#include "engine/core/numbers.hpp"
#include "game/common/boss.hpp"
#include "game/common/doors.hpp"
#include "game/common/mover.hpp"
#include "game/common/platforms.hpp"
#include "game/common/player.hpp"
#include "game/common/quest_items.hpp"
#include "game/common/terrain.hpp"
#include "game/objects.hpp"
#include "game/world/autodoors.hpp"
#include "game/world/exits.hpp"
#include "game/world/keys.hpp"
#include "tests/support/game_fixture.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace datacheck {

// ---- the hero, measured ---------------------------------------------------------------------

namespace {

constexpr int flight_frames = 150; // longer than any drop in a room
// vspd is measured this far, by when it holds at the fall's top speed; hspd holds from a dozen
// frames after a plan's last switch, so each plan is run that far and its last hspd kept.
constexpr int measured_frames = 60;
constexpr int settle_frames = 12;
constexpr int plan_switches[] = {8, 20};

// Held left, nothing, right for the first k frames, then another; k = 0 holds d2 throughout.
std::vector<AirPlan> plans(bool jump, std::span<const double> starts) {
    std::vector<AirPlan> out;
    for (double h0 : starts)
        for (int d2 = -1; d2 <= 1; ++d2) {
            out.push_back({jump, h0, d2, 0, d2});
            for (int d1 = -1; d1 <= 1; ++d1)
                for (int k : plan_switches)
                    if (d1 != d2) out.push_back({jump, h0, d1, k, d2});
        }
    return out;
}

Flight fly(support::GameSim& sim, const AirPlan& plan) {
    game::Globals& g = sim.g();
    sim.empty_room(4000, 4000);
    // one tile of floor, gone once the hero has left it: the rest of the flight is open air
    auto* floor = sim.create<game::obj_solid>(1992, 200);
    auto* hero = sim.create<game::obj_player>(2000, 184, -400);
    g.key_left = g.key_right = g.key_up = g.key_down = g.key_jump = false;
    sim.run(2); // the first Step's jump speed is Create's; later ones are the jump's own
    if (!hero->on_ground) throw std::runtime_error("the measured hero does not stand on its floor");
    if (!plan.jump) floor->instance_destroy();
    hero->hspd = plan.h0;
    Flight f{plan, {}};
    const int frames =
        plan.d1 == 0 && plan.d2 == 0 && plan.k == 0 ? measured_frames : plan.k + settle_frames;
    for (int t = 0; t < frames; ++t) {
        const int d = t < plan.k ? plan.d1 : plan.d2;
        g.key_right = d > 0;
        g.key_left = d < 0;
        g.key_jump = plan.jump && t == 0;
        sim.run(1);
        if (t == 0 && plan.jump) floor->instance_destroy();
        f.frames.push_back({hero->hspd, hero->vspd, hero->on_ground});
    }
    return f;
}

} // namespace

HeroMoves measure_hero_moves() {
    HeroMoves m;
    support::GameSim sim(support::GameSim::Data::Package);
    constexpr double jump_starts[] = {0, 2};
    constexpr double drop_starts[] = {0, 2};
    for (const AirPlan& p : plans(true, jump_starts))
        m.jumps.push_back(fly(sim, p));
    for (const AirPlan& p : plans(false, drop_starts))
        m.drops.push_back(fly(sim, p));
    for (const auto& [list, fall] : {std::pair{&m.jumps, &m.rise}, {&m.drops, &m.fall_from_rest}})
        for (const Flight& f : *list) {
            if (!eng::eq(f.plan.h0, 0) || f.plan.k != 0) continue;
            if (list == &m.drops)
                for (const AirFrame& a : f.frames)
                    m.run_from_rest[f.plan.d2 + 1].push_back(a.hspd);
            if (f.plan.d2 == 0)
                for (const AirFrame& a : f.frames)
                    fall->push_back(a.vspd);
        }
    return m;
}

// ---- the room's collision -------------------------------------------------------------------

namespace {

struct Box {
    int l, t, r, b;
};

// One kind drawn into the room pixel by pixel, summed so a box test takes four reads.
class Layer {
public:
    Layer(int w, int h) : w_(w), h_(h), sum_(std::size_t(w + 1) * (h + 1), 0) {}
    void build(const std::vector<std::uint8_t>& bits) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                at(x + 1, y + 1) =
                    bits[std::size_t(y) * w_ + x] + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }
    bool any(Box b) const {
        b.l = std::max(b.l, 0);
        b.t = std::max(b.t, 0);
        b.r = std::min(b.r, w_ - 1);
        b.b = std::min(b.b, h_ - 1);
        if (b.r < b.l || b.b < b.t) return false;
        return get(b.r + 1, b.b + 1) - get(b.l, b.b + 1) - get(b.r + 1, b.t) + get(b.l, b.t) > 0;
    }

private:
    int& at(int x, int y) { return sum_[std::size_t(y) * (w_ + 1) + x]; }
    int get(int x, int y) const { return sum_[std::size_t(y) * (w_ + 1) + x]; }
    int w_, h_;
    std::vector<int> sum_;
};

// The kinds the hero's movement tests, each a layer.
enum Kind {
    solid,
    slope,
    slope_solid,
    ladder_floor,
    ladder_top,
    ladder,
    ladder_block,
    kill_floor,
    rope_anchor,
    kind_count
};
constexpr const char* kind_names[kind_count] = {
    "obj_solid",  "obj_slope",        "obj_slope_solid", "obj_ladder_floor", "obj_ladder_top",
    "obj_ladder", "obj_ladder_block", "obj_kill_floor",  "obj_rope_anchor"};

std::int64_t key_of(int x, int y) {
    return (std::int64_t(x) << 32) ^ std::uint32_t(y);
}

// A platform or raft: where the hero can stand on it anywhere along its route.
struct Carrier {
    std::string what;
    std::vector<std::pair<int, int>> spots; // hero positions standing on it, a few per place
};

struct Grid {
    const Package& p;
    const eng::Room& r;
    std::vector<Layer> layers;
    Box hero0{};                 // the hero's box at (0, 0)
    std::vector<int> on_carrier; // standing spot -> carrier, -1 for none; the room's pixels
    std::vector<Carrier> carriers;

    Grid(const Package& pk, const eng::Room& room) : p(pk), r(room) {
        const eng::BBox hb = eng::mask_bbox(p.hero(), 0, 0, 1, 1);
        hero0 = {hb.left, hb.top, hb.right, hb.bottom};
        on_carrier.assign(std::size_t(r.width) * r.height, -1);
        // The Wrenscar barrier stands only until the winged helmet is had, which the progression
        // check proves comes first: its room is walked with it gone.
        const int barrier = p.registry.number_of("wrensk_wh_barrier");
        for (int k = 0; k < kind_count; ++k) {
            const int kind = p.registry.number_of(kind_names[k]);
            std::vector<std::uint8_t> bits(std::size_t(r.width) * r.height, 0);
            for (const Shape& s : p.shapes(r)) {
                if (!s.sprite || s.object < 0 || kind < 0 || !p.registry.is_a(s.object, kind))
                    continue;
                if (s.object == barrier) continue;
                for (int y = std::max(s.box.top, 0); y <= std::min(s.box.bottom, r.height - 1); ++y)
                    for (int x = std::max(s.box.left, 0); x <= std::min(s.box.right, r.width - 1);
                         ++x)
                        if (covers(s, x, y)) bits[std::size_t(y) * r.width + x] = 1;
            }
            layers.emplace_back(r.width, r.height);
            layers.back().build(bits);
        }
    }

    Box hero_at(int x, int y) const { return {hero0.l + x, hero0.t + y, hero0.r + x, hero0.b + y}; }
    bool meets(Kind k, int x, int y) const { return layers[k].any(hero_at(x, y)); }

    // The tests a flight makes at every pixel, worked out once for every hero position in the
    // room: bit k for the End Step's kinds, then standing and the deadly floor.
    enum Flag : std::uint8_t {
        f_solid = 1,
        f_slope = 2,
        f_slope_solid = 4,
        f_stands = 8,
        f_deadly = 16
    };
    std::vector<std::uint8_t> flags;
    void fill_flags() {
        flags.assign(std::size_t(r.width) * r.height, 0);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                flags[std::size_t(y) * r.width + x] = std::uint8_t(
                    (meets(solid, x, y) ? f_solid : 0) | (meets(slope, x, y) ? f_slope : 0) |
                    (meets(slope_solid, x, y) ? f_slope_solid : 0) |
                    (stands_slow(x, y) ? f_stands : 0) | (deadly_slow(x, y) ? f_deadly : 0));
    }
    bool flag(int x, int y, Flag f, bool (Grid::*slow)(int, int) const) const {
        if (x >= 0 && y >= 0 && x < r.width && y < r.height)
            return flags[std::size_t(y) * r.width + x] & f;
        return (this->*slow)(x, y);
    }
    bool solid_slow(int x, int y) const { return meets(solid, x, y); }
    bool slope_slow(int x, int y) const { return meets(slope, x, y); }
    bool slope_solid_slow(int x, int y) const { return meets(slope_solid, x, y); }
    bool meets_number(int number, double x, double y) const {
        if (number == game::obj_solid::number)
            return flag(int(x), int(y), f_solid, &Grid::solid_slow);
        if (number == game::obj_slope::number)
            return flag(int(x), int(y), f_slope, &Grid::slope_slow);
        return flag(int(x), int(y), f_slope_solid, &Grid::slope_solid_slow);
    }
    bool stands(int x, int y) const { return flag(x, y, f_stands, &Grid::stands_slow); }
    bool deadly(int x, int y) const { return flag(x, y, f_deadly, &Grid::deadly_slow); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < r.width && y < r.height; }
    std::size_t at(int x, int y) const { return std::size_t(y) * r.width + x; }
    int carrier_at(int x, int y) const { return inside(x, y) ? on_carrier[at(x, y)] : -1; }
    // checkBelow: each ground kind in turn, one pixel below and not one above.
    bool stands_slow(int x, int y) const {
        for (Kind k : {solid, slope_solid, ladder_floor, slope})
            if (meets(k, x, y + 1) && !meets(k, x, y - 1)) return true;
        if (carrier_at(x, y) >= 0) return true;
        return meets(ladder_top, x, y + 1) && !meets(ladder_top, x, y - 1);
    }
    bool deadly_slow(int x, int y) const { return meets(kill_floor, x, y + 1); }
    // The hero wholly outside the room has left it (the game sends him back to the map).
    bool gone(int x, int y) const {
        const Box b = hero_at(x, y);
        return fell_out(x, y) || flew_out(x, y) || b.r < 0 || b.l >= r.width;
    }
    bool fell_out(int x, int y) const { return hero_at(x, y).t >= r.height; }
    bool flew_out(int x, int y) const { return hero_at(x, y).b < 0; }
};

// Every place a carrier's mover takes it from (x, y): along its rails both ways until a turn
// marker (or, for a raft, a dock), a wall or the end of the rail.
std::vector<std::pair<double, double>> route(const RaftCourse& course, double x, double y,
                                             std::span<const int> stops) {
    std::vector<std::pair<double, double>> out;
    if (!course.settle(x, y)) return {{x, y}};
    out.emplace_back(x, y);
    for (const double d : {-1.0, 1.0}) {
        double cx = x, cy = y;
        for (int n = 0; n <= course.r.width; ++n) {
            if (!course.step(cx, cy, d).empty()) break;
            out.emplace_back(cx, cy);
            if (std::any_of(stops.begin(), stops.end(),
                            [&](int k) { return course.meets(cx, cy, k); }))
                break;
        }
    }
    return out;
}

void add_carrier(Grid& g, const std::string& what, const eng::SpriteInfo& s,
                 const std::vector<std::pair<double, double>>& places) {
    Carrier c{what, {}};
    const int index = int(g.carriers.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const eng::BBox b = eng::mask_bbox(&s, places[i].first, places[i].second, 1, 1);
        const int y = b.top - 1 - g.hero0.b;
        // every x stands; the ride reaches the ends and the middle, every fourth place
        for (int x = b.left - g.hero0.r; x <= b.right - g.hero0.l; ++x) {
            if (g.inside(x, y) && g.on_carrier[g.at(x, y)] < 0) g.on_carrier[g.at(x, y)] = index;
            const bool end =
                x == b.left - g.hero0.r || x == b.right - g.hero0.l || x == (b.left + b.right) / 2;
            if (end && (i % 4 == 0 || i + 1 == places.size())) c.spots.emplace_back(x, y);
        }
    }
    g.carriers.push_back(std::move(c));
}

void add_carriers(Grid& g, std::span<const game::RaftRoom> rafts) {
    const Package& p = g.p;
    const int guide = p.registry.number_of("obj_platform_guide");
    const int slope = p.registry.number_of("obj_platform_slope");
    const int marker = p.registry.number_of("obj_turn_marker");
    const int platform = p.registry.number_of("par_moving_platform");
    const int docks[] = {p.registry.number_of("obj_raft_dock_a"),
                         p.registry.number_of("obj_raft_dock_b")};
    for (const Shape& s : p.shapes(g.r)) {
        if (!s.sprite || s.object < 0 || !p.registry.is_a(s.object, platform)) continue;
        const RaftCourse course{p, g.r, *s.sprite, guide, slope};
        const int stops[] = {marker};
        add_carrier(g, s.placed->object, *s.sprite, route(course, s.x, s.y, stops));
    }
    for (const game::RaftRoom& row : rafts) {
        if (row.room != g.r.number) continue;
        const char* kind = row.lava ? "obj_lava_raft" : "obj_raft";
        const eng::SpriteInfo* s = p.sprites.find(p.sprite_of(p.registry.number_of(kind)));
        if (!s) continue; // told by check_raft_routes
        const RaftCourse course{p, g.r, *s, guide, slope};
        for (const auto& [x, y] : {std::pair{row.left_x, row.left_y}, {row.right_x, row.right_y}})
            add_carrier(g, kind, *s, route(course, x, y, docks));
    }
}

// ---- the walk -------------------------------------------------------------------------------

struct Node {
    int x, y;
    bool ladder; // holding a ladder, not standing
};

struct TargetHit {
    int from, to; // touched on the way from node `from`, the hero then at node `to`
};

class Walk {
public:
    Walk(const Grid& g, const HeroMoves& m, const std::vector<ReachPoint>& points,
         const eng::SpriteInfo* sword)
        : g_(g), m_(m), points_(points), hits_(points.size()), rest_only_{drop_rest()} {
        for (const ReachPoint& pt : points) {
            const eng::SpriteInfo* s = g.p.sprites.find(g.p.sprite_of(pt.object));
            const eng::BBox b = s ? eng::mask_bbox(s, pt.x, pt.y, pt.xscale, pt.yscale)
                                  : eng::BBox{int(pt.x), int(pt.y), int(pt.x), int(pt.y)};
            boxes_.push_back({b.left, b.top, b.right, b.bottom});
        }
        if (sword) {
            for (const double xs : {1.0, -1.0}) {
                const eng::BBox b = eng::mask_bbox(sword, 0, 0, xs, 1);
                swords_.push_back({b.left, b.top, b.right, b.bottom});
            }
        }
    }

    // The standing node where a hero put at (x, y) comes down, or -1.
    int arrive(int x, int y) {
        if (g_.stands(x, y)) return standing(x, y);
        int landed = -1;
        fly(x, y, drop_rest(), 1, [&](int to) { landed = to; });
        return landed;
    }

    // Explores every node reachable from the starts.
    void explore(const std::vector<int>& starts) {
        std::deque<int> todo(starts.begin(), starts.end());
        std::vector<bool> seen(nodes_.size(), false);
        auto visit = [&](int n) {
            if (std::size_t(n) >= seen.size()) seen.resize(nodes_.size(), false);
            if (!seen[n]) {
                seen[n] = true;
                todo.push_back(n);
            }
        };
        for (int s : starts)
            visit(s);
        while (!todo.empty()) {
            const int n = todo.front();
            todo.pop_front();
            expand(n);
            for (int to : edges_[n])
                visit(to);
        }
    }

    // Nodes reachable from `start` (forward) or from which `start` is reached (back).
    std::vector<bool> reach(const std::vector<int>& from, bool back) const {
        std::vector<std::vector<int>> rev;
        if (back) {
            rev.resize(nodes_.size());
            for (std::size_t n = 0; n < edges_.size(); ++n)
                for (int to : edges_[n])
                    rev[to].push_back(int(n));
        }
        const auto& adj = back ? rev : edges_;
        std::vector<bool> seen(nodes_.size(), false);
        std::deque<int> todo(from.begin(), from.end());
        for (int n : from)
            seen[n] = true;
        while (!todo.empty()) {
            const int n = todo.front();
            todo.pop_front();
            if (std::size_t(n) >= adj.size()) continue;
            for (int to : adj[n])
                if (!seen[to]) {
                    seen[to] = true;
                    todo.push_back(to);
                }
        }
        return seen;
    }

    const std::vector<TargetHit>& hits(std::size_t point) const { return hits_[point]; }
    // Nodes from which some flight leaves the room through its bottom, and through its top.
    const std::vector<int>& falls() const { return falls_; }
    const std::vector<int>& flights_out() const { return flights_out_; }
    const Node& node(int n) const { return nodes_[n]; }
    // Adds every node standing on a carrier.
    void carried(std::vector<int>& out) const {
        for (std::size_t n = 0; n < nodes_.size(); ++n)
            if (!nodes_[n].ladder && g_.carrier_at(nodes_[n].x, nodes_[n].y) >= 0)
                out.push_back(int(n));
    }

private:
    // Nodes by place: a flat table over the room's pixels, a map for a hero partly outside it.
    int id(int x, int y, bool ladder) {
        int* slot = nullptr;
        if (g_.inside(x, y)) {
            if (ids_.empty()) ids_.assign(2 * std::size_t(g_.r.width) * g_.r.height, -1);
            slot = &ids_[2 * g_.at(x, y) + (ladder ? 1 : 0)];
        } else {
            slot = &outside_.try_emplace(key_of(x, y) * 2 + (ladder ? 1 : 0), -1).first->second;
        }
        if (*slot < 0) {
            *slot = int(nodes_.size());
            nodes_.push_back({x, y, ladder});
            edges_.emplace_back();
            expanded_.push_back(false);
        }
        return *slot;
    }
    int standing(int x, int y) { return id(x, y, false); }

    void edge(int from, int to) {
        if (from != to) edges_[from].push_back(to);
    }

    // Targets the hero meets at (x, y), touched or struck from there.
    template <class F> void touching(int x, int y, bool standing_still, const F& hit) const {
        const Box h = g_.hero_at(x, y);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const Box& b = boxes_[i];
            auto overlap = [&](const Box& a) {
                return a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b;
            };
            bool met = overlap(h);
            if (points_[i].by == ReachPoint::By::standing) met = met && standing_still;
            if (points_[i].by == ReachPoint::By::strike)
                for (const Box& s : swords_)
                    met = met || overlap({s.l + x, s.t + y, s.r + x, s.b + y});
            if (met) hit(i);
        }
    }

    const Flight& drop_rest() const {
        for (const Flight& f : m_.drops)
            if (eng::eq(f.plan.h0, 0) && f.plan.k == 0 && f.plan.d2 == 0) return f;
        return m_.drops.front();
    }

    // One flight from (x, y), mirrored by `mirror`; calls land(node) where it comes to stand.
    // Walls and ceilings end the table's speeds as they end the hero's: a wall leaves hspd 0 and
    // the held direction builds it again, a ceiling leaves vspd 0 and gravity starts again.
    // Approximate where the hero would: a rise through a one-way floor is flown as open air (the
    // real hero meets ground in a Begin Step there and could jump again).
    template <class F> bool fly(int sx, int sy, const Flight& f, int mirror, const F& land) {
        double x = sx, y = sy;
        int wall_at = -1, ceiling_at = -1;
        const StepKindsAt at{g_};
        const int from = current_;
        for (int t = 0; t < flight_frames; ++t) {
            // past its own frames a plan keeps its last hspd and falls as every plan does
            const std::vector<double>& vert = f.plan.jump ? m_.rise : m_.fall_from_rest;
            const AirFrame a =
                std::size_t(t) < f.frames.size()
                    ? f.frames[t]
                    : AirFrame{f.frames.back().hspd,
                               vert[std::min<std::size_t>(t, vert.size() - 1)], false};
            const int d = mirror * (t < f.plan.k ? f.plan.d1 : f.plan.d2);
            const auto& rest = m_.run_from_rest[d + 1];
            const double h = wall_at >= 0
                                 ? rest[std::min<std::size_t>(t - wall_at, rest.size() - 1)]
                                 : mirror * a.hspd;
            const auto& fall = m_.fall_from_rest;
            const double v = ceiling_at >= 0
                                 ? fall[std::min<std::size_t>(t - ceiling_at, fall.size() - 1)]
                                 : a.vspd;
            const bool ground = wall_at < 0 && ceiling_at < 0 && a.on_ground;
            const game::Sideways s = game::step_sideways(x, y, h, ground, at.kinds, at);
            if (s.wall) wall_at = t + 1;
            const bool stopped =
                game::step_vertical(x, y, v, at.kinds, at, [&](double px, double py) {
                    return g_.stands(int(px), int(py));
                });
            const int ix = int(x), iy = int(y);
            if (g_.fell_out(ix, iy) && from >= 0) falls_.push_back(from);
            if (g_.flew_out(ix, iy) && from >= 0) flights_out_.push_back(from);
            if (g_.gone(ix, iy) || g_.deadly(ix, iy)) return false;
            touching(ix, iy, false, [&](std::size_t i) { pending_.push_back(i); });
            if (stopped && eng::gt(v, 0)) {
                const int to = standing(ix, iy);
                for (std::size_t i : pending_)
                    hits_[i].push_back({from, to});
                pending_.clear();
                land(to);
                return true;
            }
            if (stopped) ceiling_at = t + 1;
        }
        pending_.clear();
        return false;
    }

    struct StepKindsAt {
        const Grid& g;
        game::StepKinds kinds{game::obj_solid::number, game::obj_slope::number,
                              game::obj_slope_solid::number};
        bool operator()(int kind, double x, double y) const { return g.meets_number(kind, x, y); }
    };

    void flights(int n, int x, int y, const std::vector<Flight>& list, int only_dir) {
        for (const Flight& f : list)
            for (const int mirror : {1, -1}) {
                if (mirror == -1 && eng::eq(f.plan.h0, 0)) continue; // its plans hold both ways
                if (only_dir != 0 && !eng::eq(f.plan.h0, 0) && mirror != only_dir) continue;
                fly(x, y, f, mirror, [&](int to) { edge(n, to); });
            }
    }

    void expand(int n) {
        if (expanded_[n]) return;
        expanded_[n] = true;
        const Node me = nodes_[n];
        current_ = n;
        touching(me.x, me.y, !me.ladder, [&](std::size_t i) { hits_[i].push_back({n, n}); });
        if (me.ladder) {
            climb(n, me.x, me.y);
            return;
        }
        const StepKindsAt at{g_};
        // No crouch is walked: it changes no box that walls or floors see (only the hit box).
        // A pixel each way, by the End Step's rule; off an edge the hero falls, still running.
        bool edge_here = false;
        for (const int d : {-1, 1}) {
            double x = me.x, y = me.y;
            if (game::step_sideways(x, y, d, true, at.kinds, at).wall) {
                edge_here = true;
                continue;
            }
            const int ix = int(x), iy = int(y);
            if (g_.deadly(ix, iy) || g_.gone(ix, iy)) continue;
            if (g_.stands(ix, iy)) {
                edge(n, standing(ix, iy));
            } else {
                edge_here = true;
                current_ = n;
                flights(n, ix, iy, m_.drops, d);
            }
        }
        // jumps from every fourth pixel and from the ends of the ground; every start speed is
        // taken as reachable there (a run-up of a few pixels)
        if (edge_here || me.x % 4 == 0) {
            current_ = n;
            flights(n, me.x, me.y, m_.jumps, 0);
        }
        // on a carrier: ride it anywhere along its route
        const int c = g_.carrier_at(me.x, me.y);
        if (c >= 0)
            for (const auto& [cx, cy] : g_.carriers[c].spots)
                if (g_.stands(cx, cy)) edge(n, standing(cx, cy));
        // a ladder below or here: up it, or down through its top piece
        if (g_.meets(ladder, me.x, me.y + 1) && !g_.meets(ladder_block, me.x, me.y))
            edge(n, id(me.x, me.y, true));
        if (g_.meets(ladder_top, me.x, me.y + 1) && !g_.meets(ladder_block, me.x, me.y + 1))
            edge(n, id(me.x, me.y + 2, true));
        rope(n, me.x, me.y);
    }

    // On a ladder: a pixel up or down while the ladder holds the hero, standing where it ends,
    // jumping off at every fourth pixel both ways.
    void climb(int n, int x, int y) {
        if (g_.meets(ladder, x, y) && !g_.meets(solid, x, y - 1)) {
            if (g_.meets(ladder, x, y - 1))
                edge(n, id(x, y - 1, true));
            else // over the top the hero falls back onto the ladder's top piece
                flights(n, x, y - 1, rest_only_, 0);
        }
        if (g_.stands(x, y))
            edge(n, standing(x, y));
        else if (g_.meets(ladder, x, y + 1))
            edge(n, id(x, y + 1, true));
        else
            flights(n, x, y, rest_only_, 0);
        if (y % 4 == 0 && x % 4 == 0) {
            current_ = n;
            flights(n, x, y, m_.jumps, 0);
        }
    }

    // A rope thrown from beside the hero (8 pixels left, 15 up) that meets an anchor pulls the
    // hero up two pixels a frame, twenty frames at least, until the anchor is 25 pixels below its
    // origin, or until a wall meets his head once the rope has gone (thirty frames); then he falls
    // free. The climb is flown with the hero's box, the figure it shows then aside.
    void rope(int n, int x, int y) {
        if (!rope_) return;
        const eng::BBox b = eng::mask_bbox(rope_, x - 8, y - 15, 1, 1);
        if (!g_.layers[rope_anchor].any({b.left, b.top, b.right, b.bottom})) return;
        int cy = y;
        for (int frames = 1; cy > -g_.r.height; ++frames) {
            cy -= 2;
            if (frames >= 20 && g_.meets(rope_anchor, x, cy + 25)) break;
            if (frames > 30 && g_.meets(solid, x, cy - 1)) break;
        }
        current_ = n;
        flights(n, x, cy, m_.drops, 0);
    }

    const Grid& g_;
    const HeroMoves& m_;
    const std::vector<ReachPoint>& points_;
    std::vector<Box> boxes_, swords_;
    std::vector<int> ids_;
    std::unordered_map<std::int64_t, int> outside_;
    std::vector<Node> nodes_;
    std::vector<std::vector<int>> edges_;
    std::vector<bool> expanded_;
    std::vector<std::vector<TargetHit>> hits_;
    std::vector<std::size_t> pending_;
    std::vector<int> falls_, flights_out_;
    std::vector<Flight> rest_only_; // a fall from rest, steered by nothing
    const eng::SpriteInfo* rope_ =
        g_.p.sprites.find(g_.p.sprite_of(g_.p.registry.number_of("obj_item_rope")));
    int current_ = -1;
};

std::string point_text(double x, double y) {
    std::ostringstream s;
    s << "(" << x << ", " << y << ")";
    return s.str();
}

} // namespace

// ---- the points -----------------------------------------------------------------------------

namespace {

struct Taking {
    ReachPoint::By by;
    bool way_out;
};

// How the hero takes a point of this kind, or nothing for a kind that is no point.
std::optional<Taking> taken_by(const Package& p, int object) {
    using By = ReachPoint::By;
    const eng::ObjectInfo* info = p.registry.find(object);
    if (!info) return std::nullopt;
    if (p.registry.is_a(object, p.registry.number_of("par_door")))
        return Taking{By::standing, true};
    if (p.registry.is_a(object, p.registry.number_of("par_npc"))) return Taking{By::touch, false};
    if (!info->factory) return std::nullopt;
    // the exits, keys, quest items, raft doors and bosses, by the classes the game runs
    const std::unique_ptr<eng::Instance> probe = info->factory();
    const eng::Instance* i = probe.get();
    if (dynamic_cast<const game::obj_autodoor*>(i)) return Taking{By::touch, true};
    if (dynamic_cast<const game::obj_tt_to_map*>(i)) return Taking{By::strike, true};
    if (dynamic_cast<const game::obj_key*>(i) || dynamic_cast<const game::obj_quest_item*>(i) ||
        dynamic_cast<const game::Boss*>(i))
        return Taking{By::strike, false};
    return std::nullopt;
}

} // namespace

std::vector<ReachPoint> reach_points(const Package& p, const eng::Room& r,
                                     std::span<const FloorPoint> created) {
    std::vector<ReachPoint> out;
    for (const Shape& s : p.shapes(r))
        if (const auto t = s.object >= 0 ? taken_by(p, s.object) : std::nullopt)
            out.push_back({s.placed->object, s.object, s.x, s.y, s.xscale, s.yscale, s.placed->line,
                           t->by, t->way_out});
    for (const FloorPoint& f : created) {
        const int object = p.registry.number_of(f.object);
        if (f.room != r.name || object < 0) continue;
        if (const auto t = taken_by(p, object))
            out.push_back({f.object, object, double(f.x), double(f.y), 1, 1, 0, t->by, t->way_out});
    }
    return out;
}

// ---- the check ------------------------------------------------------------------------------

namespace {

struct Start {
    int x, y;
    std::string by;
};

// One room walked from all its arrivals at once, then judged from each.
Faults walk_room(const Package& p, const eng::Room& r, const HeroMoves& moves,
                 const std::vector<Start>& starts, const std::vector<ReachPoint>& points,
                 std::span<const game::RaftRoom> rafts, const eng::SpriteInfo* sword) {
    Faults out;
    Grid g(p, r);
    add_carriers(g, rafts);
    g.fill_flags();
    Walk walk(g, moves, points, sword);
    std::vector<int> nodes, valid;
    for (const Start& s : starts) {
        nodes.push_back(walk.arrive(s.x, s.y));
        if (nodes.back() >= 0) valid.push_back(nodes.back());
    }
    walk.explore(valid);
    const auto has = [](const std::vector<bool>& v, int n) {
        return n >= 0 && std::size_t(n) < v.size() && v[n];
    };
    // the places from which the hero can still leave the room
    std::vector<int> leaving;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].way_out)
            for (const TargetHit& h : walk.hits(i))
                if (h.from >= 0) leaving.push_back(h.from); // not met in the arrival's drop
    const std::vector<bool> leaves = walk.reach(leaving, true);
    const auto marked = [](const std::vector<int>& list) {
        std::vector<bool> marks;
        for (int n : list) {
            if (std::size_t(n) >= marks.size()) marks.resize(n + 1, false);
            marks[n] = true;
        }
        return marks;
    };
    const std::vector<bool> falls = marked(walk.falls()), flights_out = marked(walk.flights_out());
    for (std::size_t a = 0; a < starts.size(); ++a) {
        if (nodes[a] < 0) continue; // told by check_arrivals
        const std::string from =
            r.file + ":1: from " + starts[a].by + " " + point_text(starts[a].x, starts[a].y) + ": ";
        const std::vector<bool> fwd = walk.reach({nodes[a]}, false);
        std::vector<int> homes{nodes[a]};
        if (starts[a].by.starts_with("obj_autodoor")) walk.carried(homes);
        const std::vector<bool> back = walk.reach(homes, true);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const ReachPoint& pt = points[i];
            const std::string what =
                pt.what + " at " + point_text(pt.x, pt.y) +
                (pt.line > 0 ? " (line " + std::to_string(pt.line) + ")" : " (made there)");
            bool reached = false, returns = false;
            for (const TargetHit& h : walk.hits(i))
                if (has(fwd, h.from)) {
                    reached = true;
                    returns = returns || has(back, h.to);
                }
            if (!reached)
                out.push_back(from + what + " cannot be reached");
            else if (!returns)
                out.push_back(from + "no way back from " + what);
        }
        // the first trap, fall and flight over the top found, and how many more places hold one
        enum class Leak { trap, fall, top };
        for (const Leak leak : {Leak::trap, Leak::fall, Leak::top}) {
            const auto holds = [&](int n) {
                if (leak == Leak::fall) return has(falls, n);
                if (leak == Leak::top) return has(flights_out, n);
                return !leaving.empty() && !has(leaves, n);
            };
            int first = -1, count = 0;
            for (std::size_t n = 0; n < fwd.size(); ++n)
                if (fwd[n] && holds(int(n)))
                    if (count++ == 0) first = int(n);
            if (count == 0) continue;
            const Node& at = walk.node(first);
            const std::string place = point_text(at.x, at.y);
            const std::string more =
                count > 1 ? " (and " + std::to_string(count - 1) + " more places)" : "";
            if (leak == Leak::trap)
                out.push_back(from + "a trap at " + place +
                              ": no door or exit is reached from there" + more);
            else if (leak == Leak::fall)
                out.push_back(from + "the hero falls out of the room's bottom from " + place +
                              more);
            else
                out.push_back(from + "a jump carries the hero out over the room's top from " +
                              place + more);
        }
    }
    return out;
}

} // namespace

Faults check_reach(const Package& p, const HeroMoves& moves, std::span<const DoorRow> doors,
                   std::span<const Arrival> others, std::span<const game::RaftRoom> rafts,
                   std::span<const FloorPoint> created, std::string_view rooms_named) {
    const eng::SpriteInfo* sword =
        p.sprites.find(p.sprite_of(p.registry.number_of("obj_player_attack")));
    if (!p.hero()) return {"the hero has no sprite to walk with"};
    struct Job {
        const eng::Room* room;
        std::vector<Start> starts;
        std::vector<ReachPoint> points;
        Faults faults;
    };
    std::vector<Job> jobs;
    p.rooms.each([&](const eng::Room& r) {
        if (!r.name.starts_with(rooms_named)) return;
        Job j{&r, {}, {}, {}};
        for (const DoorRow& d : doors)
            if (d.dest == r.name) j.starts.push_back({d.x, d.y, d.door});
        for (const Arrival& a : others)
            if (a.room == r.name) j.starts.push_back({a.x, a.y, a.by});
        if (j.starts.empty()) return;
        // made here, on one thread: the shapes' cache fills and the points' classes are probed
        p.shapes(r);
        j.points = reach_points(p, r, created);
        jobs.push_back(std::move(j));
    });
    // The rooms are walked apart, a few at a time; each reads the package alone.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].faults =
                walk_room(p, *jobs[i].room, moves, jobs[i].starts, jobs[i].points, rafts, sword);
    };
    const unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    Faults out;
    for (const Job& j : jobs)
        out.insert(out.end(), j.faults.begin(), j.faults.end());
    return out;
}

} // namespace datacheck
