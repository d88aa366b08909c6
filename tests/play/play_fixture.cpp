/*
 * Plays input scripts against a simulated game, one at a time or chained into a road where each
 * script carries on from the game the last one left. Text is parsed and bound to the runner, then
 * played frame by frame, and one PlayResult gathers the frames and the error. Between two scripts
 * of a road, the code waits for the world map, works out a way for the cursor, writes it as script
 * steps and plays those like any other text. The next script's leading set lines are then claims
 * to check, not values to write. A separate watch scans each frame's draw log for things that
 * should not be seen.
 */
#include "tests/play/play_fixture.hpp"

#include "app/input_script.hpp"
#include "app/sim_options.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw_log.hpp"
#include "engine/world/fields.hpp"
#include "game/common/faces.hpp"
#include "game/common/map_cursor.hpp"
#include "game/game.hpp"
#include "game/menus/cheats.hpp"
#include "game/objects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <queue>
#include <sstream>

namespace support {

namespace {

bool read_play_file(const std::string& name, std::string& text, std::string& error) {
    const std::string path = std::string(GLIMSTAR_PLAY_DIR) + "/" + name;
    // Binary mode keeps the line ends as the file has them on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool read_script(GameSim& sim, const std::string& text, const std::string& origin,
                 app::InputScript& script, std::string& error) {
    // Binding runs only on a script that parsed, so error comes from the first of the two stages
    // to fail.
    return app::parse_input_script(text, script, error, origin) &&
           app::bind_input_script(sim.runner(), script, error);
}

// The room a script starts in, -1 without one.
int start_room(eng::Runner& runner, const app::InputScript& script) {
    if (script.start_room.empty()) return -1;
    // The callers tell the two failures apart themselves: play_watched tests for an empty
    // start_room first, then takes a negative number as no such room.
    return app::room_named_or_numbered(runner.world.rooms, script.start_room);
}

// Plays a bound script to its end; its frames are added to r's, each shown to watch.
bool run(GameSim& sim, const app::InputScript& script, PlayResult& r,
         const FrameWatch& watch = {}) {
    app::ScriptPlayer player(script, sim.runner(), sim.video());
    // before_frame comes ahead of the simulated frame so that the script's input is in place when
    // it runs; watch then sees the finished frame. The loop also ends when the script fails.
    while (player.before_frame()) {
        sim.run(1);
        if (watch) watch(script.origin);
    }
    // Added even after a failure, so a road's total covers the frames up to the point where it
    // stopped. The error, by contrast, is replaced by this player's own.
    r.frames += player.frame();
    r.error = player.error();
    return !player.failed();
}

// Steps of the road's own between two scripts, read and played as a script's.
bool run_text(GameSim& sim, const std::string& text, const std::string& origin, PlayResult& r,
              const FrameWatch& watch) {
    app::InputScript script;
    return read_script(sim, text, origin, script, r.error) && run(sim, script, r, watch);
}

const game::FaceDesc* face_arriving_at(int room, std::optional<std::pair<double, double>> at) {
    // Without a point, the first face in table order that leads to the room is taken. With one,
    // both coordinates must equal the face's spawn point exactly, so a script has to start on the
    // very spot.
    for (const game::FaceDesc& f : game::face_table())
        if (f.room == room && (!at || (at->first == f.spawn_x && at->second == f.spawn_y)))
            return &f;
    return nullptr;
}

// A value as a script writes it.
std::string shown(const eng::Value& v) {
    if (v.is_undefined()) return "none";
    // Strings are quoted so that the text "3" and the number 3 look different in a failed claim.
    if (v.is_bool()) return v == true ? "true" : "false";
    if (v.is_string()) return "\"" + v.string() + "\"";
    return v.string();
}

// "; claims NAME=V, the game carries W" for each leading set line that the game carried does not
// bear out; "" when every one holds.
std::string unmet_claims(eng::Runner& runner, const app::InputScript& script) {
    std::string out;
    for (const auto& [name, claim] : script.leading_sets()) {
        const eng::Value carried = eng::read_named(runner.world, runner.vars, name);
        const bool amount = name.ends_with("_amt");
        // Names ending in _amt are minimums, all others must match exactly. With a claim of 6, a
        // carried health_amt of 8 passes and one of 5 fails; an undefined amount fails whatever
        // the claim.
        if (amount ? !carried.is_undefined() && !(carried < claim) : carried == claim) continue;
        out += "; claims " + name + "=" + shown(claim) + (amount ? " or more" : "") +
               ", the game carries " + shown(carried);
    }
    return out;
}

// The cursor's moves: right, left, up, down.
constexpr std::array<std::array<int, 2>, 4> dirs = {{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
// Shares its index with dirs. The order matters: map_route takes numbers below 2 as horizontal,
// and 0 and 3 as the directions in which a coordinate grows.
constexpr std::array<const char*, 4> keys = {"vk_right", "vk_left", "vk_up", "vk_down"};

// The cursor's way over the map to a point well inside the face and clear of the others, as hold
// steps: a path on a grid of 4 pixels, 6 clear of the border either way (a held key runs a frame
// past its mark), with as few turns as the island allows. False when no such way exists.
bool map_route(eng::World& world, int face, std::string& steps, std::string& error) {
    constexpr int cell = 4, margin = 6, turn_cost = 64;
    const eng::Instance* cursor = world.first(game::obj_glimstar_cursor::number);
    const eng::Room* map = world.rooms.find(world.room());
    if (!cursor || !map) {
        error = "no cursor on the map";
        return false;
    }
    // The extra point takes in the far edge: a map 640 wide has 161 columns, standing for x 0 to
    // 640.
    const int w = map->width / cell + 1, h = map->height / cell + 1;
    // True only if the cursor meets obj at the centre and at all four corners m pixels away, so
    // stopping slightly off the point still leaves it on the face.
    auto meets_all = [&](int px, int py, int obj, int m) {
        for (const int dx : {-m, m})
            for (const int dy : {-m, m})
                if (!cursor->place_meeting(px + dx, py + dy, obj)) return false;
        return cursor->place_meeting(px, py, obj);
    };
    // where the cursor meets no other face, whose confirm would come first
    auto alone = [&](int px, int py) {
        for (const game::FaceDesc& f : game::face_table()) {
            const int other = game::object_number(f.name);
            if (other == face) continue;
            for (const int dx : {-margin, 0, margin})
                for (const int dy : {-margin, 0, margin})
                    if (cursor->place_meeting(px + dx, py + dy, other)) return false;
        }
        return true;
    };
    // Tries the point and its eight neighbours at the margin's distance; one touch of the border
    // rules the point out.
    auto clear = [&](int px, int py) {
        for (const int dx : {-margin, 0, margin})
            for (const int dy : {-margin, 0, margin})
                if (cursor->place_meeting(px + dx, py + dy, game::obj_map_border::number))
                    return false;
        return true;
    };
    const int cx = static_cast<int>(std::lround(cursor->x)),
              cy = static_cast<int>(std::lround(cursor->y));
    // Rounds to the nearest grid point: 101 goes to column 25 (x 100), 102 to column 26 (x 104).
    // The clamp keeps a cursor beyond the map's edge from indexing outside the arrays.
    const int sx = std::clamp((cx + cell / 2) / cell, 0, w - 1),
              sy = std::clamp((cy + cell / 2) / cell, 0, h - 1);
    // state: (grid point, the direction it was entered by)
    const auto n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // A point has four states, one for each direction of entry, because the price of the next step
    // depends on it. With w 161, column 10, row 2, entered downwards is (2 * 161 + 10) * 4 + 3 =
    // 1331, and the divisions below take it apart again.
    std::vector<int> cost(n, std::numeric_limits<int>::max()), from(n, -1);
    using Entry = std::pair<int, int>; // cost, state
    // std::greater puts the cheapest entry on top; the default order would give the dearest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // The cursor starts at rest, so all four directions begin at cost 0 and the first move never
    // pays for a turn.
    for (int d = 0; d < 4; ++d) {
        const int s = (sy * w + sx) * 4 + d;
        cost[static_cast<std::size_t>(s)] = 0;
        open.emplace(0, s);
    }
    int goal = -1;
    while (!open.empty()) {
        const auto [c, s] = open.top();
        open.pop();
        // A state is pushed again whenever a cheaper way to it is found, and its older entries
        // stay queued. Those no longer match the recorded cost and are dropped here.
        if (c != cost[static_cast<std::size_t>(s)]) continue;
        const int d = s % 4, gx = s / 4 % w, gy = s / 4 / w;
        // Tested when a state is taken off the queue, not when it is put on, so the first goal
        // found is the cheapest one.
        if (meets_all(gx * cell, gy * cell, face, 2) && alone(gx * cell, gy * cell)) {
            goal = s;
            break;
        }
        for (int e = 0; e < 4; ++e) {
            const int nx = gx + dirs[static_cast<std::size_t>(e)][0],
                      ny = gy + dirs[static_cast<std::size_t>(e)][1];
            // Only the point being entered has to be clear of the border. The starting point is
            // never tested, so a cursor resting close to the border can still set off.
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !clear(nx * cell, ny * cell)) continue;
            // A turn weighs as much as 64 steps: 10 steps with one turn cost 74, so a way of 70
            // steps without a turn is preferred.
            const int t = (ny * w + nx) * 4 + e, tc = c + 1 + (e == d ? 0 : turn_cost);
            if (tc >= cost[static_cast<std::size_t>(t)]) continue;
            cost[static_cast<std::size_t>(t)] = tc;
            from[static_cast<std::size_t>(t)] = s;
            open.emplace(tc, t);
        }
    }
    if (goal < 0) {
        error = "no way on the map from the cursor at " + std::to_string(cx) + "," +
                std::to_string(cy) + " to the face";
        return false;
    }
    std::vector<int> path;
    // Starting states keep a from of -1, since no later cost can be below their 0, and that ends
    // the walk back.
    for (int s = goal; s >= 0; s = from[static_cast<std::size_t>(s)])
        path.push_back(s);
    std::reverse(path.begin(), path.end());
    // Writes one hold step that ends on the cursor's own coordinate, with 30 frames to spare. A
    // run of 40 pixels right to x 140 gives "hold vk_right until obj_glimstar_cursor.x >= 140
    // within 50".
    auto move = [&steps](int d, int to, int frames) {
        const bool x = d < 2;
        steps += std::string("hold ") + keys[static_cast<std::size_t>(d)] + " until " +
                 "obj_glimstar_cursor." + (x ? "x" : "y") + (d == 0 || d == 3 ? " >= " : " <= ") +
                 std::to_string(to) + " within " + std::to_string(frames + 30) + "\n";
    };
    // onto the grid first
    if (std::abs(sx * cell - cx) > 1) move(sx * cell > cx ? 0 : 1, sx * cell, 8);
    // One pixel off counts as on the grid. At y 102 the nearest point is 104, two pixels away, so
    // a short hold down comes first; at 103 none is written.
    if (std::abs(sy * cell - cy) > 1) move(sy * cell > cy ? 3 : 2, sy * cell, 8);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int d = path[i] % 4;
        if (i + 1 < path.size() && path[i + 1] % 4 == d) continue;
        // the end of a straight run
        std::size_t start = i;
        // Stops at index 1 because path[0] is where the cursor stands, and its direction is only
        // the one the search happened to start from.
        while (start > 1 && path[start - 1] % 4 == d)
            --start;
        const int gx = path[i] / 4 % w, gy = path[i] / 4 / w;
        const auto run = static_cast<int>(i - start + 1) * cell;
        // The mark is an absolute grid coordinate, not a distance, so a small overrun in one hold
        // does not shift the marks of those after it.
        move(d, (d < 2 ? gx : gy) * cell, d < 2 ? run / 2 : run / 3);
    }
    return true;
}

// From the world map, where the last script ended, to the arrival of the face of the next one.
bool travel(GameSim& sim, const game::FaceDesc& face, const std::string& room,
            const std::string& origin, PlayResult& r, const FrameWatch& watch) {
    const std::string name(face.name);
    const std::string on_map = "the map before " + origin;
    // Fades and cutscenes must be over, and both cursor and face present, before a route is
    // planned: map_route reads the cursor's position and tests it against the instances in the
    // room.
    if (!run_text(sim,
                  "expect room == main_menu\n"
                  "until count(obj_fade) == 0 within 600\n"
                  "until count(par_cutscene) == 0 within 3000\n"
                  "until count(obj_fade) == 0 within 600\n"
                  "until count(obj_glimstar_cursor) == 1 within 600\n"
                  "until count(" +
                      name +
                      ") == 1 within 120\n"
                      "wait 2\n",
                  on_map, r, watch))
        return false;
    std::string route, why;
    if (!map_route(sim.world(), game::object_number(face.name), route, why)) {
        r.error = on_map + ": " + why + " " + name;
        return false;
    }
    // The tap on z waits until the face shows an image_alpha of 2, and the steps succeed only once
    // the room has become the next script's starting room.
    return run_text(sim,
                    route + "until " + name +
                        ".image_alpha == 2 within 5\n"
                        "tap z\n"
                        "until room == " +
                        room + " within 600\n",
                    on_map, r, watch);
}

} // namespace

namespace {

PlayResult play_watched(GameSim& sim, const std::string& text, const std::string& origin,
                        const FrameWatch& watch) {
    PlayResult r;
    app::InputScript script;
    eng::Runner& runner = sim.runner();
    if (!read_script(sim, text, origin, script, r.error)) return r;
    // Used twice: called before the game starts, and handed to start_in_room as a callback so that
    // the values can be written again during that start.
    const auto set_leading = [&] {
        for (const auto& [name, value] : script.leading_sets())
            eng::write_named(runner.world, runner.vars, name, value, r.error);
    };
    set_leading();
    if (script.start_room.empty()) {
        game::start(runner);
    } else {
        const int room = start_room(runner, script);
        if (room < 0 || !game::start_in_room(runner, room, script.start_at, true, set_leading)) {
            r.error = origin + ": no room '" + script.start_room + "'";
            return r;
        }
    }
    r.ok = run(sim, script, r, watch);
    return r;
}

} // namespace

PlayResult play_script(GameSim& sim, const std::string& text, const std::string& origin) {
    return play_watched(sim, text, origin, {});
}

PlayResult play_file(GameSim& sim, const std::string& name) {
    std::string text;
    PlayResult r;
    // A file that cannot be read returns here with its error, before the game is started.
    if (!read_play_file(name, text, r.error)) return r;
    return play_script(sim, text, name);
}

PlayResult play_road(GameSim& sim, const std::vector<RoadScript>& scripts,
                     const FrameWatch& watch) {
    PlayResult r;
    // The first script starts the game and writes its set lines; each later one is reached over
    // the map and only has its set lines compared. r.ok is set after the loop, so every early
    // return leaves it untouched, while an empty list succeeds.
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const RoadScript& s = scripts[i];
        if (i == 0) {
            const PlayResult first = play_watched(sim, s.text, s.origin, watch);
            r.frames = first.frames;
            r.error = first.error;
            if (!first.ok) return r;
            continue;
        }
        app::InputScript script;
        if (!read_script(sim, s.text, s.origin, script, r.error)) return r;
        const game::FaceDesc* face =
            face_arriving_at(start_room(sim.runner(), script), script.start_at);
        // Checked before any travelling, because a script that starts elsewhere, or names no known
        // room, cannot be reached from the map.
        if (!face) {
            r.error = s.origin + ": starts where no face of the map arrives";
            return r;
        }
        if (!travel(sim, *face, script.start_room, s.origin, r, watch)) return r;
        // Compared after the arrival, so the claims are held against the game just as the steps
        // will find it. The text begins with "; ", and substr(1) drops the semicolon to leave
        // "origin: claims ...".
        if (const std::string unmet = unmet_claims(sim.runner(), script); !unmet.empty()) {
            r.error = s.origin + ":" + unmet.substr(1);
            return r;
        }
        // the claims held: the steps play on the game carried
        script.drop_leading_sets();
        if (!run(sim, script, r, watch)) return r;
    }
    r.ok = true;
    return r;
}

// Draw logging has to be on for scan to have calls to read. The callback holds this, so the watch
// must stay at one address while it is registered.
ScreenWatch::ScreenWatch(GameSim& sim) : sim_(sim) {
    sim_.log_draws();
    sim_.after_each_frame([this] { scan(); });
}

ScreenWatch::~ScreenWatch() {
    // Takes away the callback that points at this object before the object goes. The simulation
    // must therefore outlive the watch.
    sim_.after_each_frame({});
    sim_.log_draws(false);
}

void ScreenWatch::scan() {
    constexpr long reported = 40;
    ++frames_;
    eng::World& world = sim_.world();
    const auto fault = [&](const eng::DrawCall& c, const std::string& what) {
        // Every fault is counted, but only the first 40 are written out, so one bad sprite drawn
        // each frame cannot swell the report. The 41st raises faults_ and adds no line.
        if (++faults_ > reported) return;
        // The log keeps an instance id, not a pointer, and the lookup may find nothing by the time
        // the frame is over; the line then says "no instance".
        const eng::Instance* drawer = world.find(c.instance);
        const eng::ObjectInfo* type = drawer ? world.registry.find(drawer->object_index) : nullptr;
        report_ += "frame " + std::to_string(sim_.frame()) + ", room " +
                   std::to_string(world.room()) + ": " + (type ? type->name : "no instance") +
                   " draws " + what + "\n";
    };
    for (const eng::DrawCall& c : sim_.runner().gfx.draw_log.calls) {
        if (c.kind == eng::DrawKind::Sprite || c.kind == eng::DrawKind::SpritePart) {
            const eng::SpriteInfo* s = world.sprites.find(c.sprite);
            // A placeholder drawn at alpha 0 cannot be seen and is let through.
            if (s && s->placeholder && c.alpha > 0)
                fault(c, "the placeholder " + s->name + " at alpha " + eng::to_string(c.alpha));
        } else if (c.kind == eng::DrawKind::Text) {
            const auto* watcher = dynamic_cast<const game::obj_cheat*>(world.find(c.instance));
            // Text counts as a fault only when an obj_cheat draws it while its cheat_counter is
            // not above 0; text from other instances is ignored.
            if (watcher && !(watcher->cheat_counter > 0)) fault(c, "\"" + c.text + "\"");
        }
    }
}

PlayResult play_road_files(GameSim& sim, const std::vector<std::string>& names,
                           const FrameWatch& watch) {
    std::vector<RoadScript> scripts;
    // All files are read before the first is played, so a missing one at the end of the list fails
    // at once instead of after a long run.
    for (const std::string& name : names) {
        RoadScript s{.origin = name, .text = {}};
        if (PlayResult r; !read_play_file(name, s.text, r.error)) return r;
        scripts.push_back(std::move(s));
    }
    return play_road(sim, scripts, watch);
}

} // namespace support
