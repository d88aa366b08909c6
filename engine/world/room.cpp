/*
 * Turns room text into Room values and keeps them by number and by name. load_dir reads the shared
 * legend first, then gives it to parse_room with each .room file. parse_room gathers all lines
 * before it expands the character grids into tiles and instances, so legend, tile and tileset
 * lines may also stand below the grids they affect. A faulty line is reported and parsing goes on,
 * so one pass can report several faults, and a Room comes back even then.
 */
#include "engine/world/room.hpp"

#include "engine/collision/sprites.hpp"
#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/named_vars.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace eng {

namespace {

constexpr const char* legend_form = "expected 'legend CHAR OBJECT|- [single] [tile=FRAME]'";

// "legend CHAR OBJECT|- [single] [tile=FRAME]"
bool parse_legend_line(const LineReader& in, Legend& legend) {
    // The symbol must be a single byte, because grid rows are matched against the legend byte by
    // byte.
    if (in.size() < 3 || in[1].size() != 1) {
        in.fail(legend_form);
        return false;
    }
    LegendEntry e;
    e.object = std::string(in[2]);
    for (std::size_t k = 3; k < in.size(); ++k) {
        std::string_view key, val;
        if (in[k] == "single") {
            e.single = true;
        } else if (split_key_value(in[k], key, val) && key == "tile") {
            // Frames count from 0, hence the bound of max_sprite_frames - 1.
            if (!in.whole(key, val, 0, max_sprite_frames - 1, e.tile)) return false;
        } else {
            in.fail(legend_form);
            return false;
        }
    }
    // "legend g - tile=3" passes as a pure tile, while "legend g -" would give the character no
    // meaning.
    if (e.object == "-" && e.tile < 0) { // neither an instance nor a tile
        in.fail(legend_form);
        return false;
    }
    // Stored only once the whole line has passed. It replaces an earlier entry for the same
    // character, which is how a room's own line overrides the shared legend.
    legend[in[1][0]] = e;
    return true;
}

// "view N W H [follow=OBJ] [border=BX,BY] [port=PW,PH] [at=X,Y]"
void parse_view_line(const LineReader& in, Room& room) {
    int n = 0;
    double size[2] = {};
    if (in.size() < 4) {
        in.fail("expected 'view N W H [follow=OBJ] [border=BX,BY] [port=PW,PH] [at=X,Y]'");
        return;
    }
    // The upper bound keeps n a valid index into room.views for the store at the end. The tests
    // stop at the first one that fails.
    if (!in.whole("view", in[1], 0, static_cast<int>(room.views.size()) - 1, n) ||
        !in.real("view width", in[2], 0, max_room_side, size[0]) ||
        !in.real("view height", in[3], 0, max_room_side, size[1]))
        return;
    // The range given to in.real above includes 0, so zero sizes have to be refused here.
    if (!(size[0] > 0 && size[1] > 0)) {
        in.fail("a view's width and height must be above 0");
        return;
    }
    // The view is built in a local, so a bad field further on returns without touching the room's
    // slot.
    RoomView v;
    v.enabled = true;
    v.line = in.line();
    v.width = size[0];
    v.height = size[1];
    for (std::size_t k = 4; k < in.size(); ++k) {
        std::string_view key, val;
        double pair[2] = {};
        int port[2] = {};
        bool ok = split_key_value(in[k], key, val);
        if (ok && key == "follow" && !val.empty()) {
            v.follow = std::string(val);
        } else if (ok && key == "border") {
            if (!in.reals(key, val, ',', 0, max_room_side, pair)) return;
            v.border_x = pair[0], v.border_y = pair[1];
        } else if (ok && key == "port") {
            if (!in.wholes(key, val, ',', 0, max_room_side, port)) return;
            v.port_w = port[0], v.port_h = port[1];
        } else if (ok && key == "at") {
            // Unlike border and port, a position may be negative.
            if (!in.reals(key, val, ',', -max_position, max_position, pair)) return;
            v.x = pair[0], v.y = pair[1];
        } else {
            in.fail("bad view field '" + std::string(in[k]) + "'");
            return;
        }
    }
    // The whole slot is replaced: a second line for the same view starts from defaults and keeps
    // nothing from the first.
    room.views[static_cast<std::size_t>(n)] = v;
}

// "instance OBJECT X Y [code=NAME] [xscale=S] [yscale=S] [FIELD=VALUE]..."
bool parse_instance_line(const LineReader& in, PlacedInstance& p) {
    // Set before any test. On a fault p may be left partly filled, so the caller must use it only
    // when the result is true.
    p.line = in.line();
    if (in.size() < 4) {
        in.fail("expected 'instance OBJECT X Y [code=NAME] [xscale=S] [yscale=S] "
                "[FIELD=VALUE]...'");
        return false;
    }
    p.object = std::string(in[1]);
    if (!in.real("x", in[2], -max_position, max_position, p.x) ||
        !in.real("y", in[3], -max_position, max_position, p.y))
        return false;
    for (std::size_t k = 4; k < in.size(); ++k) {
        std::string_view key, val;
        const bool ok = split_key_value(in[k], key, val);
        if (ok && key == "code" && !val.empty()) {
            p.code = std::string(val);
        } else if (ok && key == "xscale") {
            if (!in.real(key, val, -max_scale, max_scale, p.xscale)) return false;
        } else if (ok && key == "yscale") {
            // Scales may be negative, unlike the view's sizes.
            if (!in.real(key, val, -max_scale, max_scale, p.yscale)) return false;
        } else if (ok && !val.empty()) {
            // checked against the object's fields once the objects are known
            Value v;
            std::string why;
            // Any key not handled above becomes a field, so a misspelt "xscal=2" is accepted at
            // this point.
            if (!parse_value_checked(val, v, why)) {
                in.fail(std::string(key) + ": " + why);
                return false;
            }
            p.fields.emplace_back(std::string(key), std::move(v));
        } else {
            in.fail("bad instance field '" + std::string(in[k]) + "'");
            return false;
        }
    }
    return true;
}

using Rows = std::vector<std::pair<int, std::string_view>>; // line number, row

// The rows of a grid must stay within the largest room, so cell positions stay small integers.
bool grid_fits(const LineReader& in, const Rows& rows, int tile) {
    // Integer division counts whole cells only: a limit of 100 pixels with a tile of 32 would
    // allow 3.
    const std::int64_t most = max_room_side / tile;
    if (static_cast<std::int64_t>(rows.size()) > most) {
        // The report points at the first row too many: if most is 3, rows[3] is the fourth row.
        // The size test above makes that index valid.
        in.fail_at(rows[static_cast<std::size_t>(most)].first,
                   "grid row " + std::to_string(most + 1) + " lies beyond " +
                       std::to_string(max_room_side) + " pixels, the largest room");
        return false;
    }
    for (const auto& [line, row] : rows)
        if (static_cast<std::int64_t>(row.size()) > most) {
            in.fail_at(line, "grid row of " + std::to_string(row.size()) +
                                 " cells reaches beyond " + std::to_string(max_room_side) +
                                 " pixels, the largest room");
            return false;
        }
    return true;
}

} // namespace

// A bad line is reported and skipped, and the entries around it are still kept.
Legend parse_legend(std::string_view text, const std::string& file,
                    std::vector<std::string>& errors) {
    Legend legend;
    LineReader in(text, file, errors);
    while (in.next()) {
        if (in[0] != "legend")
            in.fail(legend_form);
        else
            parse_legend_line(in, legend);
    }
    return legend;
}

Room parse_room(std::string_view text, const std::string& file, const Legend& default_legend,
                const ObjectSizeFn& sprite_size, std::vector<std::string>& errors) {
    Room room;
    room.file = file;
    // A copy, so that legend lines in this room do not reach the next one.
    Legend legend = default_legend;
    Rows terrain, decor;
    std::vector<PlacedInstance> listed;
    bool has_room = false;
    LineReader in(text, file, errors);
    while (in.next()) {
        const std::string_view kw = in[0];
        if (kw == "terrain" || kw == "decor") {
            // Rows are appended, so a second block of the same kind continues below the first.
            Rows& grid = kw == "terrain" ? terrain : decor;
            bool closed = false;
            // Until "end", lines are taken as rows and not as keywords, so a missing "end"
            // swallows the rest of the text.
            while (!closed && in.next_raw()) {
                if (in.text() == "end")
                    closed = true;
                else
                    grid.emplace_back(in.line(), in.text());
            }
            if (!closed) in.fail("terrain or decor without 'end'");
        } else if (kw == "room") {
            if (in.size() != 3) {
                in.fail("expected 'room NUMBER NAME'");
            } else if (in.whole("room number", in[1], 0, max_room_number, room.number)) {
                room.name = std::string(in[2]);
                // Set only when the number was accepted, so a bad number also brings the report of
                // a missing room line.
                has_room = true;
            }
        } else if (kw == "size") {
            // Both sides are read into a temporary and stored together, so a bad height does not
            // leave a new width with the old height.
            int wh[2] = {room.width, room.height};
            if (in.size() != 3)
                in.fail("expected 'size W H'");
            else if (in.whole("room width", in[1], 1, max_room_side, wh[0]) &&
                     in.whole("room height", in[2], 1, max_room_side, wh[1]))
                room.width = wh[0], room.height = wh[1];
        } else if (kw == "speed") {
            if (in.size() != 2)
                in.fail("expected 'speed N'");
            else
                in.whole("speed", in[1], 1, max_room_speed, room.speed);
        } else if (kw == "background") {
            std::int64_t rgb = 0;
            // The range is tested on the 64-bit value, before it is narrowed to int.
            if (in.size() != 2 || !parse_whole(in[1], rgb, true) || rgb < 0 || rgb > 0xFFFFFF)
                in.fail("expected 'background 0xRRGGBB'");
            else
                room.background = static_cast<int>(rgb);
        } else if (kw == "persistent") {
            room.persistent = true;
        } else if (kw == "creation") {
            if (in.size() != 2)
                in.fail("expected 'creation CODE'");
            else
                room.creation_code = std::string(in[1]);
        } else if (kw == "tile") {
            if (in.size() != 2)
                in.fail("expected 'tile N'");
            else
                in.whole("tile", in[1], 1, max_tile, room.tile);
        } else if (kw == "legend") {
            parse_legend_line(in, legend);
        } else if (kw == "tileset") {
            if (in.size() != 2)
                in.fail("expected 'tileset SPRITE'");
            else
                room.tileset = std::string(in[1]);
        } else if (kw == "view") {
            parse_view_line(in, room);
        } else if (kw == "instance") {
            PlacedInstance p;
            // A faulty instance line is dropped whole. Good ones wait in listed, because terrain
            // has to come first in room.instances.
            if (parse_instance_line(in, p)) listed.push_back(std::move(p));
        } else {
            in.fail("unknown line '" + std::string(kw) + "'");
        }
    }
    if (!has_room) in.fail_at(1, "missing 'room NUMBER NAME'");
    // Can only be checked now, since the final tile size is known after the last line. A grid that
    // is too large is dropped whole, while the other one is still used.
    if (!grid_fits(in, terrain, room.tile)) terrain.clear();
    if (!grid_fits(in, decor, room.tile)) decor.clear();
    // Characters without a legend: one report a room, at the first, so that a room read without
    // its legend is one line and not one a cell.
    std::string unknown;
    int unknown_line = 0;
    // unknown holds each missing character once, in the order met, and unknown_line belongs to its
    // first. Decor is scanned before terrain, so the first may stand further down in the text.
    const auto no_legend = [&](int line, char ch) {
        if (unknown.find(ch) != std::string::npos) return;
        if (unknown.empty()) unknown_line = line;
        unknown += ch;
    };
    // The tile layer: decor cells, then the terrain's cells that carry a tile.
    for (const Rows* rows : {&decor, &terrain}) {
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const auto& [row_line, row] = (*rows)[r];
            for (std::size_t c = 0; c < row.size(); ++c) {
                const auto it = legend.find(row[c]);
                // Blanks are not skipped before this lookup, so a '.' that has a legend entry with
                // a tile is drawn.
                if (it == legend.end() || it->second.tile < 0) continue;
                // Column 3 of row 2 with a tile of 32 lands at (96, 64).
                room.tiles.push_back({static_cast<int>(c) * room.tile,
                                      static_cast<int>(r) * room.tile, it->second.tile});
            }
            // Only decor is checked here; the terrain loop below reports its own missing
            // characters.
            if (rows == &decor)
                for (char ch : row)
                    if (ch != '.' && ch != ' ' && !legend.count(ch)) no_legend(row_line, ch);
        }
    }
    if (!room.tiles.empty() && room.tileset.empty()) in.fail_at(1, "tiles without a 'tileset'");
    // Terrain first, row by row, runs of one character merged into one stretched instance.
    for (std::size_t r = 0; r < terrain.size(); ++r) {
        const auto& [row_line, row] = terrain[r];
        // The loop header does not advance c. Each path through the body must do so, or the loop
        // never ends.
        for (std::size_t c = 0; c < row.size();) {
            const char ch = row[c];
            if (ch == '.' || ch == ' ') {
                ++c;
                continue;
            }
            const auto it = legend.find(ch);
            if (it == legend.end()) {
                no_legend(row_line, ch);
                ++c;
                continue;
            }
            // Its tile was already placed by the loop above, so no instance is made.
            if (it->second.object == "-") { // a tile only
                ++c;
                continue;
            }
            // In "##.#" the first two cells become one instance with run 2 at column 0, and the
            // last becomes another at column 3. With `single`, each cell stays an instance of its
            // own. Runs never span rows.
            std::size_t run = 1;
            if (!it->second.single)
                while (c + run < row.size() && row[c + run] == ch)
                    ++run;
            PlacedInstance p;
            p.object = it->second.object;
            p.x = static_cast<double>(c) * room.tile;
            p.y = static_cast<double>(r) * room.tile;
            p.line = row_line;
            // Without a size function, or with a size of 0, the scales keep their defaults and
            // nothing is divided by zero.
            const auto [sw, sh] = sprite_size ? sprite_size(p.object) : std::pair{0, 0};
            if (sw > 0 && sh > 0) {
                // Scales stretch the sprite over the run: 5 cells of 32 pixels with a sprite 16
                // wide give 5 * 32 / 16 = 10. The height covers one cell, so a sprite 16 high gets
                // 32 / 16 = 2.
                p.xscale = static_cast<double>(run) * room.tile / sw;
                p.yscale = static_cast<double>(room.tile) / sh;
            }
            room.instances.push_back(std::move(p));
            c += run;
        }
    }
    // If X, Y and Z are missing, the one line reads: no legend for 'X', nor for Y Z.
    if (!unknown.empty()) {
        std::string others;
        for (const char ch : unknown.substr(1))
            others += std::string(others.empty() ? "" : " ") + ch;
        in.fail_at(unknown_line, "no legend for '" + unknown.substr(0, 1) + "'" +
                                     (others.empty() ? "" : ", nor for " + others));
    }
    // Listed instances follow all terrain, in the order of the file.
    for (auto& p : listed)
        room.instances.push_back(std::move(p));
    return room;
}

void RoomTable::add(Room room) {
    // Name and number are read before the room is moved into the table. A room already held under
    // this number is replaced.
    by_name_[room.name] = room.number;
    const int n = room.number;
    rooms_[n] = std::move(room);
}

const Room* RoomTable::find(int number) const {
    const auto it = rooms_.find(number);
    return it == rooms_.end() ? nullptr : &it->second;
}

const Room* RoomTable::find(std::string_view name) const {
    const auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : find(it->second);
}

int RoomTable::number_of(std::string_view name) const {
    const Room* r = find(name);
    return r ? r->number : -1;
}

int RoomTable::first() const {
    return rooms_.empty() ? -1 : rooms_.begin()->first;
}

int RoomTable::next(int number) const {
    // Finds the lowest number strictly above the given one, which need not exist itself: with
    // rooms 1, 4 and 9, both next(4) and next(5) give 9, and next(9) gives -1.
    const auto it = rooms_.upper_bound(number);
    return it == rooms_.end() ? -1 : it->first;
}

void RoomTable::load_dir(const std::string& dir, const ObjectSizeFn& sprite_size,
                         std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The form with an error code does not throw, so a path that cannot be examined is reported
    // like a missing folder.
    if (!fs::is_directory(dir, ec)) {
        errors.push_back(dir + ": no room folder");
        return;
    }
    Legend legend;
    const std::string legend_path = (fs::path(dir) / "legend.txt").string();
    // symlink_status does not follow links, so a legend link with a missing target still counts as
    // present and goes to read_data_file, instead of passing for a folder without a legend.
    if (fs::exists(fs::symlink_status(legend_path, ec))) {
        std::string text;
        if (read_data_file(legend_path, file_kind::data, text, errors))
            legend = parse_legend(text, legend_path, errors);
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".room") files.push_back(e.path());
    // Directory order is unspecified. Sorting fixes the order of the reports and decides which of
    // two files with the same room number is kept.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string text;
        if (!read_data_file(f, file_kind::data, text, errors)) continue;
        Room r = parse_room(text, f.string(), legend, sprite_size, errors);
        // Such a room has no usable number to be stored under, and parse_room has already reported
        // the missing room line.
        if (r.number < 0) continue;
        // The first file in sorted order keeps the number. The check is needed because add() would
        // overwrite it without a word.
        if (find(r.number)) {
            errors.push_back(f.string() + ": room number " + std::to_string(r.number) +
                             " already used by " + find(r.number)->file);
            continue;
        }
        add(std::move(r));
    }
}

} // namespace eng
