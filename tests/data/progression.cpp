#include "tests/data/progression.hpp"

#include "engine/core/numbers.hpp"
#include "game/common/boss.hpp"
#include "game/common/bosses.hpp"
#include "game/common/player.hpp"
#include "game/common/weapon_tables.hpp"
#include "game/villagers/talk.hpp"
#include "game/world/barrier_rope.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

// The model. The state is the game's own Globals, made as a new game makes them; each step sets
// what the game's code sets (a key's flag, a boss's win flag, a face's flag, a conversation's
// effect, run on the state). A room is reached once a face or a door leads into it; what stands
// in a reached room can be used unless a blocker (the barrier, a skull wall, a loose boulder)
// stands between it and every arrival point of the room. The per-room walk is the reachability
// check's business: here a room is one place.
//
// Money is counted once: each pick-up a room places, each boss's money reward, and each enemy's
// sure drop (its room code's, else its kind's, else the least of the drop by chance, a rubie of
// 1), at the value of the mode that pays least. A player can collect more by coming back (rooms
// make their enemies again); the search does not count on it, so a road it finds is one a first
// visit pays for. Purchases are made only when nothing else can be done, and only what the next
// step needs: the oil of one lighting for each dark room entered (the lantern of vision burns
// none), one bomb for a light obstacle and heavy_bomb_hits for a heavy one, unless the power
// glove is owned and the rubies pay for its punch (a boss's punches are not counted).

namespace datacheck {

namespace {

using game::Globals;
using game::Value;

bool on(const Value& v) {
    return v == true;
}

template <class T> std::string global_name(T Globals::*member) {
    static Globals probe;
    std::string out = "?";
    probe.each([&](const char* name, auto& m) {
        if (static_cast<const void*>(&m) == static_cast<const void*>(&(probe.*member))) out = name;
    });
    return out;
}

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string value_text(const Value& v) {
    if (v.is_bool()) return on(v) ? "true" : "false";
    if (v.is_number()) return number_text(v.number());
    return v.string();
}

// The globals that say how far a game has got: what the steps print and the conversations are
// judged by.
bool progress_global(std::string_view n) {
    auto ends = [&](std::string_view e) { return n.size() > e.size() && n.ends_with(e); };
    return n.starts_with("item_unlocked_") || n.starts_with("face_unlocked_") || ends("_key") ||
           ends("_dead") || ends("_destroyed") || n == "swordtype" || n == "shieldtype" ||
           n == "lanterntype";
}

std::map<std::string, std::string> progress_of(Globals& g) {
    std::map<std::string, std::string> out;
    g.each([&](const char* name, auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, Value>) {
            if (progress_global(name)) out[name] = value_text(m);
        } else if constexpr (std::is_same_v<M, double>) {
            if (progress_global(name)) out[name] = number_text(m);
        }
    });
    return out;
}

// One thing standing in a room: placed there, created there by the game, or left by an enemy or
// a boss there.
struct Thing {
    int room = -1;
    double x = 0, y = 0;
    int object = -1;
    std::string via;                     // how it comes: "" placed
    Value Globals::*while_set = nullptr; // kept there only once this is set
    bool done = false;
};

class Search {
public:
    Search(const Package& p, const Rules& r) : p_(p), r_(r) {}

    Progress run();

private:
    const Package& p_;
    const Rules& r_;
    Globals g_;
    std::set<int> reached_;
    std::vector<Thing> things_;
    std::set<int> played_;                        // the conversations whose effect has been run
    std::vector<std::pair<int, int>> shop_goods_; // (room, good object) on sale
    std::set<int> dark_;
    std::set<int> bosses_beaten_;
    std::set<int> doors_done_, faces_done_;
    bool ending_ = false;
    std::vector<std::string> order_;
    std::map<std::string, std::string> blocked_; // step -> why it cannot be made, last seen
    std::map<int, std::unique_ptr<eng::Instance>> made_;

    std::string room_name(int room) const {
        const eng::Room* rm = p_.rooms.find(room);
        return rm ? rm->name : "room " + std::to_string(room);
    }
    std::string object_name(int object) const {
        const eng::ObjectInfo* o = p_.registry.find(object);
        return o ? o->name : std::to_string(object);
    }
    const eng::Instance* made(int object) {
        auto it = made_.find(object);
        if (it != made_.end()) return it->second.get();
        const eng::ObjectInfo* o = p_.registry.find(object);
        std::unique_ptr<eng::Instance> i = o && o->factory ? o->factory() : nullptr;
        return (made_[object] = std::move(i)).get();
    }
    const game::Boss* boss(int object) { return dynamic_cast<const game::Boss*>(made(object)); }
    const game::BossDesc* boss_row(int object) {
        const game::Boss* b = boss(object);
        return b ? &b->row() : nullptr;
    }

    // Whether the road needs it: a key, a quest item, an unlocking exit, an obstacle, a good, a
    // boss or the gong.
    bool matters(int object) {
        const std::string name = object_name(object);
        auto named = [&](const auto& rows) {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const auto& r) { return r.name == name; });
        };
        return named(r_.keys) || named(r_.obstacles) || name == "obj_ardwyn_gong" ||
               std::any_of(r_.exits.begin(), r_.exits.end(),
                           [&](const auto& e) { return e.name == name && e.opens; }) ||
               std::any_of(r_.quest_items.begin(), r_.quest_items.end(),
                           [&](const auto& q) { return q.number == object; }) ||
               std::any_of(r_.goods.begin(), r_.goods.end(),
                           [&](const auto& g) { return g.object == object; }) ||
               boss_row(object) != nullptr;
    }

    void step(std::string text) { order_.push_back(std::move(text)); }
    void block(const std::string& what, std::string why) { blocked_[what] = std::move(why); }

    void gather();
    void add_drop(int room, double x, double y, int enemy, const std::string& code);
    std::vector<double> arrivals(int room) const;
    std::string blocker(int room, double x, double y);
    std::string light(int room, bool buy);
    std::string obtain(double Globals::*amount, double need, bool buy);
    bool take(Thing& t, bool buy);
    std::string armed(int object, bool buy);
    bool pass_doors(bool buy);
    bool enter_faces();
    std::string gives(const game::Scene& s, Globals& after);
    bool play(const game::Scene& s, const std::string& how);
    bool talk();
    void collect(int room);
    Faults goals();
};

void Search::gather() {
    const int dark_room = p_.registry.number_of("obj_dark_room");
    p_.rooms.each([&](const eng::Room& room) {
        for (const eng::PlacedInstance& pi : room.instances) {
            const int obj = p_.object_of(pi.object);
            if (obj < 0 || p_.registry.is_terrain(obj)) continue;
            if (obj == dark_room) dark_.insert(room.number);
            things_.push_back({.room = room.number, .x = pi.x, .y = pi.y, .object = obj});
            add_drop(room.number, pi.x, pi.y, obj, pi.code);
        }
    });
    for (const FloorPoint& f : r_.created) {
        const int room = p_.rooms.number_of(f.room), obj = p_.object_of(f.object);
        const bool kept = std::any_of(r_.travels.begin(), r_.travels.end(),
                                      [&](const auto& t) { return t.travel == f.object; });
        if (room >= 0 && obj >= 0 && !kept) // the kept ones come with their condition below
            things_.push_back({.room = room,
                               .x = double(f.x),
                               .y = double(f.y),
                               .object = obj,
                               .via = "created"});
    }
    for (const game::KeptTravel& t : r_.travels)
        things_.push_back({.room = t.room,
                           .x = t.x,
                           .y = t.y,
                           .object = p_.object_of(std::string(t.travel)),
                           .via = "kept once " + global_name(t.flag) + " is set",
                           .while_set = t.flag});
    for (const game::WaveRow& w : r_.waves) {
        const auto sp = std::find_if(r_.wave_spawners.begin(), r_.wave_spawners.end(),
                                     [&](const auto& s) { return s.name == w.spawner; });
        const int obj = p_.object_of(std::string(w.object));
        if (sp != r_.wave_spawners.end() && obj >= 0) add_drop(sp->room, w.x, w.y, obj, "");
    }
}

// What an enemy leaves where it falls: its room code's drop, else its kind's.
void Search::add_drop(int room, double x, double y, int enemy, const std::string& code) {
    const std::string name = object_name(enemy);
    std::string_view drop;
    bool kind = false;
    for (const game::GroundKindDesc& k : r_.ground_kinds)
        if (k.name == name) kind = true, drop = k.pickup;
    for (const game::FlyingKindDesc& k : r_.flying_kinds)
        if (k.name == name) kind = true, drop = k.pickup;
    if (!kind) return;
    std::string left = drop.empty() ? "obj_rubie_1" : std::string(drop); // the least by chance
    if (code.starts_with("pickup_")) left = code == "pickup_none" ? "" : "obj_" + code.substr(7);
    const int obj = p_.object_of(left);
    if (obj >= 0)
        things_.push_back({.room = room, .x = x, .y = y, .object = obj, .via = "left by " + name});
}

std::vector<double> Search::arrivals(int room) const {
    std::vector<double> out;
    for (const game::DoorDesc& d : r_.doors)
        if (d.to == room) out.push_back(d.spawn_x);
    for (const game::AutodoorDesc& d : r_.autodoors)
        if (d.to == room) out.push_back(d.spawn_x);
    for (const game::FaceDesc& f : r_.faces)
        if (f.room == room) out.push_back(f.spawn_x);
    return out;
}

constexpr double wall_reach = 96;
// a punch of the power glove costs what the dearer mode asks
constexpr double punch = std::max(game::glove_cost_classic, game::glove_cost_remastered);

// The blocker that still stands between (x, y) and every arrival of the room; "" none. The
// obstacles that close a door are the door's own lock, not a blocker of the room.
std::string Search::blocker(int room, double x, double y) {
    const eng::Room* rm = p_.rooms.find(room);
    if (!rm) return "";
    const std::vector<double> in = arrivals(room);
    if (in.empty()) return "";
    for (const Shape& s : p_.shapes(*rm)) {
        std::string why;
        if (s.object == game::wrensk_wh_barrier::number &&
            !on(g_.*game::wrensk_wh_barrier::gone_once))
            why = "until " + global_name(game::wrensk_wh_barrier::gone_once) + " is set";
        for (const game::ObstacleDesc& o : r_.obstacles) {
            if (object_name(s.object) != o.name || on(g_.*o.flag)) continue;
            const bool on_door = std::any_of(r_.doors.begin(), r_.doors.end(),
                                             [&](const auto& d) { return d.obstacle == o.name; });
            if (!on_door) why = "until it is broken";
        }
        // a wall bars its own floor and what is near it, not the whole height of a tall room
        if (why.empty() || !s.sprite || y < s.box.top - wall_reach || y > s.box.bottom + wall_reach)
            continue;
        const bool cut = std::all_of(in.begin(), in.end(), [&](double a) {
            return (a < s.box.left && x > s.box.right) || (a > s.box.right && x < s.box.left);
        });
        if (cut) return "behind " + object_name(s.object) + " in " + room_name(room) + ", " + why;
    }
    return "";
}

// Raises an amount to `need`, buying in a reached shop when `buy` allows; "" done.
std::string Search::obtain(double Globals::*amount, double need, bool buy) {
    const std::string name = global_name(amount);
    while (g_.*amount < need) {
        const SaleGood* good = nullptr;
        int where = -1;
        for (const SaleGood& s : r_.goods)
            for (const auto& [room, obj] : shop_goods_)
                if (s.amount == amount && obj == s.object) good = &s, where = room;
        if (!good) {
            const bool placed =
                std::any_of(r_.goods.begin(), r_.goods.end(), [&](const SaleGood& s) {
                    return s.amount == amount &&
                           std::any_of(things_.begin(), things_.end(),
                                       [&](const Thing& t) { return t.object == s.object; });
                });
            return name + " " + number_text(need) +
                   (placed ? " needed, no reached shop sells it"
                           : " needed, no room places a good that sells it");
        }
        if (g_.rubie_amt < good->price)
            return name + " " + number_text(need) + " needed: " + object_name(good->object) +
                   " costs " + number_text(good->price) + ", the rubies collected so far leave " +
                   number_text(g_.rubie_amt);
        if (!buy) return name + " " + number_text(need) + " needed: to be bought";
        const double before = g_.rubie_amt;
        g_.rubie_amt -= good->price;
        g_.*amount += r_.batch;
        step("buy " + object_name(good->object) + " in " + room_name(where) + " for " +
             number_text(good->price) + " (rubie_amt " + number_text(before) + " -> " +
             number_text(g_.rubie_amt) + ", " + name + " " + number_text(g_.*amount) + ")");
    }
    return "";
}

// A dark room is entered with the lantern lit: some lantern, and the oil of one lighting.
std::string Search::light(int room, bool buy) {
    if (!dark_.contains(room)) return "";
    if (g_.lanterntype < 1) return room_name(room) + " is dark and lanterntype is 0";
    const std::string oil = obtain(&Globals::lampoil_amt, 1, buy);
    if (!oil.empty()) return room_name(room) + " is dark: " + oil;
    if (!eng::eq(g_.lanterntype, 3)) g_.lampoil_amt -= 1;
    return "";
}

void Search::collect(int room) {
    std::map<std::string, double> got;
    for (Thing& t : things_) {
        if (t.done || t.room != room || !reached_.contains(room)) continue;
        const game::PickupDesc* pk = nullptr;
        for (const game::PickupDesc& d : r_.pickups)
            if (d.number == t.object) pk = &d;
        if (!pk || !blocker(room, t.x, t.y).empty()) continue;
        const double v = std::min(pk->value_classic, pk->value_remastered);
        g_.*pk->amount += v;
        got[global_name(pk->amount)] += v;
        t.done = true;
    }
    std::string text;
    for (const auto& [name, v] : got)
        text += (text.empty() ? "" : ", ") + name + " +" + number_text(v);
    if (!text.empty())
        step("collect in " + room_name(room) + ": " + text + " (rubie_amt " +
             number_text(g_.rubie_amt) + ")");
}

// What the hero needs to wield each weapon a boss can be hurt by (the hero's item rules).
struct Wielded {
    int weapon;
    double Globals::*amount = nullptr; // some of it carried
    double level = 0;                  // or this sword level at least
    Value Globals::*owned = nullptr;   // or this item owned
};
constexpr Wielded wielded[] = {
    {.weapon = game::weapon::sword},
    {.weapon = game::weapon::shot, .level = 2},
    {.weapon = game::weapon::firestone, .amount = &Globals::firestone_amt},
    {.weapon = game::weapon::firestone_up, .amount = &Globals::firestone_amt},
    {.weapon = game::weapon::firestone_down, .amount = &Globals::firestone_amt},
    {.weapon = game::weapon::snowball, .amount = &Globals::snowball_amt},
    {.weapon = game::weapon::bomb, .amount = &Globals::bomb_amt},
    {.weapon = game::weapon::blast, .amount = &Globals::bomb_amt},
    {.weapon = game::weapon::glove, .owned = &Globals::item_unlocked_gloves_of_power},
    {.weapon = game::obj_book_of_velmora_throwable::number,
     .owned = &Globals::item_unlocked_book_of_velmora},
};

// The bosses that no weapon row hurts, and the level their own rule of hurting wants.
struct OwnRule {
    std::string_view boss;
    double Globals::*level;
    double at_least;
};
constexpr OwnRule own_rules[] = {
    // only its fire, sent back by the second shield, hurts the ostrel
    {.boss = "obj_ostrel_1", .level = &Globals::shieldtype, .at_least = 2},
};

// "" when the hero can hurt the boss with some weapon of its rows, or by the boss's own rule (a
// boss hurt only by rules of its own that are not listed is taken as beatable); bombs are bought
// when `buy` allows.
std::string Search::armed(int object, bool buy) {
    const game::Boss& b = *boss(object);
    std::vector<int> hurting;
    for (std::span<const game::WeaponRow> rows : b.weapon_tables())
        for (const game::WeaponRow& w : rows)
            if (w.hit != game::Hit::deflect) hurting.push_back(w.weapon);
    if (hurting.empty()) {
        const std::string name = object_name(object);
        for (const OwnRule& o : own_rules)
            if (o.boss == name && g_.*o.level < o.at_least)
                return "hurt only by its own rule, which wants " + global_name(o.level) + " " +
                       number_text(o.at_least);
        return "";
    }
    std::string lacking;
    for (int weapon : hurting) {
        const auto it = std::find_if(std::begin(wielded), std::end(wielded),
                                     [&](const Wielded& w) { return w.weapon == weapon; });
        if (it == std::end(wielded)) {
            lacking += " " + object_name(weapon) + " (no rule)";
            continue;
        }
        if (!it->amount && !it->owned && g_.swordtype >= it->level) return "";
        if (it->owned && on(g_.*it->owned)) return "";
        if (it->amount && g_.*it->amount >= 1) return "";
        lacking += " " + object_name(weapon) + " (" +
                   (it->owned    ? global_name(it->owned)
                    : it->amount ? global_name(it->amount)
                                 : "swordtype " + number_text(it->level)) +
                   ")";
    }
    for (int weapon : hurting)
        if (weapon == game::weapon::bomb || weapon == game::weapon::blast)
            if (obtain(&Globals::bomb_amt, 1, buy).empty()) return "";
    return "hurt only by" + lacking;
}

// Uses one thing of a reached room; whether it did.
bool Search::take(Thing& t, bool buy) {
    if (std::any_of(r_.pickups.begin(), r_.pickups.end(),
                    [&](const auto& d) { return d.number == t.object; }))
        return false; // collected with its room
    const std::string name = object_name(t.object), where = room_name(t.room);
    const std::string what = name + " in " + where + (t.via.empty() ? "" : " (" + t.via + ")");
    if (!matters(t.object)) {
        t.done = true;
        return false;
    }
    if (t.while_set && !on(g_.*t.while_set)) return false;
    if (const std::string b = blocker(t.room, t.x, t.y); !b.empty()) {
        block("use " + what, b);
        return false;
    }
    blocked_.erase("use " + what);
    blocked_.erase("break " + what);
    for (const game::KeyDesc& k : r_.keys)
        if (k.name == name) {
            g_.*k.flag = true;
            step("take " + what + ": " + global_name(k.flag));
            return t.done = true;
        }
    for (const game::QuestItemDesc& q : r_.quest_items)
        if (q.number == t.object) {
            g_.*q.flag = true;
            step("take " + what + ": " + global_name(q.flag));
            return t.done = true;
        }
    for (const game::ExitDesc& e : r_.exits)
        if (e.name == name && e.opens) {
            if (!on(g_.*e.opens)) step("strike " + what + ": " + global_name(e.opens));
            g_.*e.opens = true;
            return t.done = true;
        }
    for (const game::ObstacleDesc& o : r_.obstacles)
        if (o.name == name) {
            if (on(g_.*o.flag)) return t.done = true;
            const bool glove = on(g_.item_unlocked_gloves_of_power);
            if (glove && g_.rubie_amt >= punch) {
                const double before = g_.rubie_amt;
                g_.rubie_amt -= punch;
                step("break " + what + " with the power glove for " + number_text(punch) +
                     " (rubie_amt " + number_text(before) + " -> " + number_text(g_.rubie_amt) +
                     ")");
            } else {
                const double bombs = o.heavy ? game::heavy_bomb_hits : 1;
                if (const std::string why = obtain(&Globals::bomb_amt, bombs, buy); !why.empty()) {
                    block("break " + what,
                          why + (glove ? " (or " + number_text(punch) + " for a punch of the glove)"
                                       : " (or item_unlocked_gloves_of_power)"));
                    return false;
                }
                g_.bomb_amt -= bombs;
                step("break " + what + " with " + number_text(bombs) + " bomb(s)");
            }
            g_.*o.flag = true;
            return t.done = true;
        }
    for (const SaleGood& s : r_.goods)
        if (s.object == t.object) {
            shop_goods_.emplace_back(t.room, t.object);
            return t.done = true;
        }
    if (const game::BossDesc* b = boss_row(t.object)) {
        if (const std::string why = armed(t.object, buy); !why.empty()) {
            block("beat " + what, why);
            return false;
        }
        blocked_.erase("beat " + what);
        if (b->win_flag) g_.*b->win_flag = true;
        bosses_beaten_.insert(t.object);
        std::string text = "beat " + what;
        if (b->win_flag) text += ": " + global_name(b->win_flag);
        if (!b->reward.empty()) {
            const int reward = p_.object_of(std::string(b->reward));
            if (reward >= 0)
                things_.push_back({.room = t.room,
                                   .x = t.x,
                                   .y = t.y,
                                   .object = reward,
                                   .via = "left by " + name});
            text += ", leaves " + std::string(b->reward);
        }
        step(text);
        return t.done = true;
    }
    if (name == "obj_ardwyn_gong") {
        ending_ = true;
        step("strike " + what + ": the ending");
        return t.done = true;
    }
    return false;
}

bool Search::enter_faces() {
    bool moved = false;
    for (std::size_t i = 0; i < r_.faces.size(); ++i) {
        const game::FaceDesc& f = r_.faces[i];
        if (faces_done_.contains(int(i))) continue;
        if (f.flag && !on(g_.*f.flag)) {
            block("enter " + room_name(f.room) + " from the map by " + std::string(f.name),
                  global_name(f.flag) + " is never set");
            continue;
        }
        faces_done_.insert(int(i));
        blocked_.erase("enter " + room_name(f.room) + " from the map by " + std::string(f.name));
        if (reached_.insert(f.room).second) {
            step("enter " + room_name(f.room) + " from the map by " + std::string(f.name));
            collect(f.room);
        }
        moved = true;
    }
    return moved;
}

bool Search::pass_doors(bool buy) {
    bool moved = false;
    auto go = [&](int index, std::string_view name, int in, int to, const std::string& lock) {
        if (doors_done_.contains(index) || !reached_.contains(in)) return;
        const std::string what =
            "go through " + std::string(name) + " from " + room_name(in) + " to " + room_name(to);
        const auto placed = std::find_if(things_.begin(), things_.end(), [&](const Thing& t) {
            return t.room == in && object_name(t.object) == name && t.via.empty();
        });
        const bool raft_door = index >= int(r_.doors.size()); // made by the raft spawners
        if (!raft_door && placed == things_.end())
            return block(what, std::string(name) + " is not placed in " + room_name(in));
        if (!lock.empty()) return block(what, lock);
        if (!raft_door)
            if (const std::string b = blocker(in, placed->x, placed->y); !b.empty())
                return block(what, b);
        if (reached_.contains(to)) {
            doors_done_.insert(index);
            blocked_.erase(what);
            return;
        }
        if (const std::string l = light(to, buy); !l.empty()) return block(what, l);
        doors_done_.insert(index);
        blocked_.erase(what);
        reached_.insert(to);
        step(what);
        collect(to);
        moved = true;
    };
    for (std::size_t i = 0; i < r_.doors.size(); ++i) {
        const game::DoorDesc& d = r_.doors[i];
        std::string lock;
        if (d.key && !on(g_.*d.key)) lock = "locked until " + global_name(d.key) + " is set";
        for (const game::ObstacleDesc& o : r_.obstacles)
            if (!d.obstacle.empty() && o.name == d.obstacle && !on(g_.*o.flag))
                lock = "closed by " + std::string(o.name) + " until " + global_name(o.flag) +
                       " is set";
        if (!d.boss.empty()) {
            const game::BossDesc* b = boss_row(p_.object_of(std::string(d.boss)));
            if (!b || !b->win_flag)
                lock = "locked while " + std::string(d.boss) + " stands, and it never leaves";
            else if (!on(g_.*b->win_flag))
                lock = "locked while " + std::string(d.boss) + " stands (until " +
                       global_name(b->win_flag) + " is set)";
        }
        go(int(i), d.name, d.in, d.to, lock);
    }
    // the raft doors: made by the room's raft spawners, with no lock
    for (std::size_t i = 0; i < r_.autodoors.size(); ++i) {
        const game::AutodoorDesc& d = r_.autodoors[i];
        go(int(r_.doors.size() + i), d.name, d.in, d.to, "");
    }
    return moved;
}

// What a conversation's story effect would change of how far the game has got, "" nothing.
std::string Search::gives(const game::Scene& s, Globals& after) {
    if (!s.story.effect) return "";
    after = g_;
    s.story.effect(after);
    const auto was = progress_of(g_), now = progress_of(after);
    std::string text;
    for (const auto& [name, v] : now)
        if (was.at(name) != v)
            text += (text.empty() ? "" : ", ") + name + " " + was.at(name) + " -> " + v;
    return text;
}

// Runs a conversation's story effect where it changes how far the game has got; whether it did.
bool Search::play(const game::Scene& s, const std::string& how) {
    Globals after;
    const std::string text = gives(s, after);
    if (text.empty()) return false;
    g_ = after;
    played_.insert(s.number);
    step(how + " in " + room_name(s.story.room) + " (" + std::string(s.name) + "): " + text);
    return true;
}

// What each villager of a reached room says when struck now, as the villager itself chooses by
// the state, and the closing scene of each fight won.
bool Search::talk() {
    bool moved = false;
    auto scene_of = [&](auto same) -> const game::Scene* {
        const auto it = std::find_if(r_.scenes.begin(), r_.scenes.end(), same);
        return it == r_.scenes.end() ? nullptr : &*it;
    };
    for (const Thing& t : things_) {
        if (!t.via.empty() || !reached_.contains(t.room)) continue;
        if (!dynamic_cast<const game::Talker*>(made(t.object)) ||
            !blocker(t.room, t.x, t.y).empty())
            continue;
        // asked afresh, as on a new stay in the room
        const std::unique_ptr<eng::Instance> fresh = p_.registry.find(t.object)->factory();
        fresh->object_index = t.object;
        const int number = dynamic_cast<game::Talker&>(*fresh).conversation(g_, t.room);
        const game::Scene* s = scene_of(
            [&](const game::Scene& c) { return c.number == number && c.story.room == t.room; });
        if (s) moved = play(*s, "talk to " + object_name(t.object)) || moved;
    }
    for (const game::FollowUp& f : r_.followups) {
        if (!bosses_beaten_.contains(f.boss)) continue;
        const game::Scene* s = scene_of(
            [&](const game::Scene& c) { return c.name == f.closing && c.story.room == f.room; });
        if (s) moved = play(*s, "close the fight") || moved;
    }
    return moved;
}

Faults Search::goals() {
    Faults out;
    std::set<int> rooms;
    for (const game::DoorDesc& d : r_.doors)
        rooms.insert(d.in), rooms.insert(d.to);
    for (const game::FaceDesc& f : r_.faces)
        rooms.insert(f.room);
    for (int room : rooms)
        if (!reached_.contains(room))
            out.push_back("progression: " + room_name(room) + " is never reached");
    for (const Thing& t : things_)
        if (boss_row(t.object) && !bosses_beaten_.contains(t.object))
            out.push_back("progression: " + object_name(t.object) + " in " + room_name(t.room) +
                          " is never beaten");
    g_.each([&](const char* name, auto& m) {
        if constexpr (std::is_same_v<std::decay_t<decltype(m)>, Value>)
            if (std::string_view(name).starts_with("item_unlocked_") && !on(m))
                out.push_back(std::string("progression: ") + name + " is never set");
    });
    if (!ending_) {
        const auto gong = std::find_if(things_.begin(), things_.end(), [&](const Thing& t) {
            return object_name(t.object) == "obj_ardwyn_gong";
        });
        out.push_back(
            gong == things_.end()
                ? "progression: the ending is never reached: no room holds obj_ardwyn_gong"
                : "progression: the ending is never reached: obj_ardwyn_gong in " +
                      room_name(gong->room) + " is never struck");
    }
    // a gift that still waits at the end: no villager opens its conversation in its room
    for (const game::Scene& sc : r_.scenes) {
        Globals after;
        if (sc.story.room < 0 || played_.contains(sc.number)) continue;
        if (const std::string text = gives(sc, after); !text.empty())
            out.push_back("progression: " + std::string(sc.name) + " in " +
                          room_name(sc.story.room) + " is never opened, so " + text +
                          " never happens");
    }
    for (const auto& [what, why] : blocked_)
        out.push_back("progression: cannot " + what + ": " + why);
    return out;
}

Progress Search::run() {
    gather();
    step("start a new game on the world map (rubie_amt " + number_text(g_.rubie_amt) + ")");
    for (bool moved = true; moved;) {
        moved = false;
        for (bool buy : {false, true}) {
            moved = enter_faces() || moved;
            moved = pass_doors(buy) || moved;
            for (std::size_t i = 0; i < things_.size(); ++i) {
                if (things_[i].done || !reached_.contains(things_[i].room)) continue;
                Thing t = things_[i]; // things_ grows while a boss leaves its reward
                const bool did = take(t, buy);
                things_[i].done = t.done;
                moved = did || moved;
                if (did) collect(t.room);
            }
            moved = talk() || moved;
            if (moved) break; // purchases wait until nothing free is left
        }
    }
    Progress out;
    out.faults = goals();
    out.order = std::move(order_);
    return out;
}

} // namespace

Progress check_progression(const Package& p, const Rules& r) {
    return Search(p, r).run();
}

} // namespace datacheck
