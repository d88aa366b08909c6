#include "engine/world/room.hpp"

#include "engine/core/text_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace eng {

namespace {

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

bool to_double(std::string_view s, double& out) {
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool to_int(std::string_view s, int& out) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        const auto [p, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), out, 16);
        return ec == std::errc() && p == s.data() + s.size();
    }
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool pair_of(std::string_view s, char sep, double& a, double& b) {
    const auto pos = s.find(sep);
    return pos != std::string_view::npos && to_double(s.substr(0, pos), a) &&
           to_double(s.substr(pos + 1), b);
}

// "legend CHAR OBJECT|- [single] [tile=FRAME]"
bool parse_legend_line(const std::vector<std::string>& w, Legend& legend) {
    if (w.size() < 3 || w[1].size() != 1) return false;
    LegendEntry e;
    e.object = w[2];
    for (std::size_t k = 3; k < w.size(); ++k) {
        if (w[k] == "single")
            e.single = true;
        else if (w[k].rfind("tile=", 0) == 0 && to_int(std::string_view(w[k]).substr(5), e.tile) &&
                 e.tile >= 0) {
        } else
            return false;
    }
    if (e.object == "-" && e.tile < 0) return false; // neither an instance nor a tile
    legend[w[1][0]] = e;
    return true;
}

} // namespace

Legend parse_legend(std::string_view text, const std::string& file,
                    std::vector<std::string>& errors) {
    Legend legend;
    std::istringstream in{std::string(text)};
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = split_words(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] != "legend" || !parse_legend_line(w, legend))
            errors.push_back(file + ":" + std::to_string(line_no) +
                             ": expected 'legend CHAR OBJECT|- [single] [tile=FRAME]'");
    }
    return legend;
}

Room parse_room(std::string_view text, const std::string& file, const Legend& default_legend,
                const ObjectSizeFn& sprite_size, std::vector<std::string>& errors) {
    Room room;
    room.file = file;
    Legend legend = default_legend;
    std::vector<std::pair<int, std::string>> terrain; // line number, row
    std::vector<std::pair<int, std::string>> decor;
    std::vector<std::pair<int, std::string>>* grid = nullptr; // the block being read
    std::vector<PlacedInstance> listed;
    bool in_terrain = false, has_room = false;
    std::istringstream in{std::string(text)};
    std::string line;
    int line_no = 0;
    auto fail = [&](const std::string& why) {
        errors.push_back(file + ":" + std::to_string(line_no) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (in_terrain) {
            if (line == "end")
                in_terrain = false;
            else
                grid->emplace_back(line_no, line);
            continue;
        }
        const auto w = split_words(line);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string& kw = w[0];
        if (kw == "room") {
            if (w.size() != 3 || !to_int(w[1], room.number) || room.number < 0) {
                fail("expected 'room NUMBER NAME'");
                continue;
            }
            room.name = w[2];
            has_room = true;
        } else if (kw == "size") {
            if (w.size() != 3 || !to_int(w[1], room.width) || !to_int(w[2], room.height) ||
                room.width <= 0 || room.height <= 0)
                fail("expected 'size W H'");
        } else if (kw == "speed") {
            if (w.size() != 2 || !to_int(w[1], room.speed) || room.speed <= 0)
                fail("expected 'speed N'");
        } else if (kw == "background") {
            if (w.size() != 2 || !to_int(w[1], room.background))
                fail("expected 'background 0xRRGGBB'");
        } else if (kw == "persistent") {
            room.persistent = true;
        } else if (kw == "creation") {
            if (w.size() != 2)
                fail("expected 'creation CODE'");
            else
                room.creation_code = w[1];
        } else if (kw == "tile") {
            if (w.size() != 2 || !to_int(w[1], room.tile) || room.tile <= 0)
                fail("expected 'tile N'");
        } else if (kw == "legend") {
            if (!parse_legend_line(w, legend))
                fail("expected 'legend CHAR OBJECT|- [single] [tile=FRAME]'");
        } else if (kw == "tileset") {
            if (w.size() != 2)
                fail("expected 'tileset SPRITE'");
            else
                room.tileset = w[1];
        } else if (kw == "view") {
            int n = -1;
            double vw = 0, vh = 0;
            if (w.size() < 4 || !to_int(w[1], n) || n < 0 || n > 7 || !to_double(w[2], vw) ||
                !to_double(w[3], vh) || vw <= 0 || vh <= 0) {
                fail("expected 'view N W H [follow=OBJ] [border=BX,BY] [port=PW,PH] [at=X,Y]'");
                continue;
            }
            RoomView& v = room.views[static_cast<std::size_t>(n)];
            v.enabled = true;
            v.width = vw;
            v.height = vh;
            for (std::size_t k = 4; k < w.size(); ++k) {
                const auto eq = w[k].find('=');
                const std::string key = w[k].substr(0, eq == std::string::npos ? 0 : eq);
                const std::string val = eq == std::string::npos ? "" : w[k].substr(eq + 1);
                double a = 0, b = 0;
                if (key == "follow" && !val.empty())
                    v.follow = val;
                else if (key == "border" && pair_of(val, ',', a, b))
                    v.border_x = a, v.border_y = b;
                else if (key == "port" && pair_of(val, ',', a, b))
                    v.port_w = static_cast<int>(a), v.port_h = static_cast<int>(b);
                else if (key == "at" && pair_of(val, ',', a, b))
                    v.x = a, v.y = b;
                else
                    fail("bad view field '" + w[k] + "'");
            }
        } else if (kw == "terrain" || kw == "decor") {
            in_terrain = true;
            grid = kw == "terrain" ? &terrain : &decor;
        } else if (kw == "instance") {
            PlacedInstance p;
            p.line = line_no;
            if (w.size() < 4 || !to_double(w[2], p.x) || !to_double(w[3], p.y)) {
                fail("expected 'instance OBJECT X Y [code=NAME] [xscale=S] [yscale=S]'");
                continue;
            }
            p.object = w[1];
            bool ok = true;
            for (std::size_t k = 4; k < w.size() && ok; ++k) {
                const auto eq = w[k].find('=');
                const std::string key = w[k].substr(0, eq == std::string::npos ? 0 : eq);
                const std::string val = eq == std::string::npos ? "" : w[k].substr(eq + 1);
                if (key == "code" && !val.empty())
                    p.code = val;
                else if (key == "xscale" && to_double(val, p.xscale)) {
                } else if (key == "yscale" && to_double(val, p.yscale)) {
                } else {
                    fail("bad instance field '" + w[k] + "'");
                    ok = false;
                }
            }
            if (ok) listed.push_back(std::move(p));
        } else {
            fail("unknown line '" + kw + "'");
        }
    }
    if (in_terrain) fail("terrain or decor without 'end'");
    if (!has_room) {
        line_no = 1;
        fail("missing 'room NUMBER NAME'");
    }
    // The tile layer: decor cells, then the terrain's cells that carry a tile.
    for (const auto* rows : {&decor, &terrain}) {
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const auto& [row_line, row] = (*rows)[r];
            for (std::size_t c = 0; c < row.size(); ++c) {
                const auto it = legend.find(row[c]);
                if (it == legend.end() || it->second.tile < 0) continue;
                room.tiles.push_back({static_cast<int>(c) * room.tile,
                                      static_cast<int>(r) * room.tile, it->second.tile});
            }
            if (rows == &decor)
                for (char ch : row)
                    if (ch != '.' && ch != ' ' && !legend.count(ch))
                        errors.push_back(file + ":" + std::to_string(row_line) +
                                         ": no legend for '" + std::string(1, ch) + "'");
        }
    }
    if (!room.tiles.empty() && room.tileset.empty()) {
        line_no = 1;
        fail("tiles without a 'tileset'");
    }
    // Terrain first, row by row, runs of one character merged into one stretched instance.
    for (std::size_t r = 0; r < terrain.size(); ++r) {
        const auto& [row_line, row] = terrain[r];
        for (std::size_t c = 0; c < row.size();) {
            const char ch = row[c];
            if (ch == '.' || ch == ' ') {
                ++c;
                continue;
            }
            const auto it = legend.find(ch);
            if (it == legend.end()) {
                errors.push_back(file + ":" + std::to_string(row_line) + ": no legend for '" +
                                 std::string(1, ch) + "'");
                ++c;
                continue;
            }
            if (it->second.object == "-") { // a tile only
                ++c;
                continue;
            }
            std::size_t run = 1;
            if (!it->second.single)
                while (c + run < row.size() && row[c + run] == ch)
                    ++run;
            PlacedInstance p;
            p.object = it->second.object;
            p.x = static_cast<double>(c) * room.tile;
            p.y = static_cast<double>(r) * room.tile;
            p.line = row_line;
            const auto [sw, sh] = sprite_size ? sprite_size(p.object) : std::pair{0, 0};
            if (sw > 0 && sh > 0) {
                p.xscale = static_cast<double>(run) * room.tile / sw;
                p.yscale = static_cast<double>(room.tile) / sh;
            }
            room.instances.push_back(std::move(p));
            c += run;
        }
    }
    for (auto& p : listed)
        room.instances.push_back(std::move(p));
    return room;
}

void RoomTable::add(Room room) {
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
    const auto it = rooms_.upper_bound(number);
    return it == rooms_.end() ? -1 : it->first;
}

void RoomTable::load_dir(const std::string& dir, const ObjectSizeFn& sprite_size,
                         std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        errors.push_back(dir + ": no room folder");
        return;
    }
    Legend legend;
    const std::string legend_path = (fs::path(dir) / "legend.txt").string();
    if (fs::exists(legend_path, ec)) {
        std::string text;
        read_text_file(legend_path, text);
        legend = parse_legend(text, legend_path, errors);
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".room") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string text;
        if (!read_text_file(f.string(), text)) {
            errors.push_back(f.string() + ": cannot be read");
            continue;
        }
        Room r = parse_room(text, f.string(), legend, sprite_size, errors);
        if (r.number < 0) continue;
        if (find(r.number)) {
            errors.push_back(f.string() + ": room number " + std::to_string(r.number) +
                             " already used by " + find(r.number)->file);
            continue;
        }
        add(std::move(r));
    }
}

} // namespace eng
