// A uniform grid over instances' boxes, so that a place test costs about the same in a room of
// ten thousand tiles or movers as in one of ten. The world keeps two: terrain (shapes that never
// move) and every other instance, moved as its box changes. Cells cover the room; shapes beyond
// its edges fall into the edge cells.
#pragma once

#include "engine/collision/bbox.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

class Instance; // only held, never looked into

class InstanceGrid {
public:
    static constexpr int cell = 64;

    void reset(int room_width, int room_height);
    void insert(Instance* inst, const BBox& box);
    void remove(Instance* inst, const BBox& box);
    // Calls fn(inst, box) once for each instance whose stored box may meet box, in the order of
    // the first cell (row by row) where the two boxes share cells.
    template <class F> void query(const BBox& box, F&& fn) const {
        if (box.empty() || count_ == 0) return;
        const int cx0 = col(box.left), cx1 = col(box.right);
        const int cy0 = row(box.top), cy1 = row(box.bottom);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                for (const Entry& e : cells_[index(cx, cy)]) {
                    // an entry lies in every cell of its box: report it in the first shared one
                    if (cx != std::max(col(e.box.left), cx0) || cy != std::max(row(e.box.top), cy0))
                        continue;
                    fn(e.inst, e.box);
                }
    }

private:
    struct Entry {
        Instance* inst;
        BBox box;
    };
    std::size_t index(int cx, int cy) const {
        return static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(cx);
    }
    int col(int px) const { return std::clamp(floor_div(px), 0, cols_ - 1); }
    int row(int py) const { return std::clamp(floor_div(py), 0, rows_ - 1); }
    // Rounds down for negative v too, without negating it (-INT_MIN overflows).
    static int floor_div(int v) { return v >= 0 ? v / cell : (v + 1) / cell - 1; }
    std::vector<std::vector<Entry>> cells_ = std::vector<std::vector<Entry>>(1);
    int cols_ = 1, rows_ = 1;
    std::size_t count_ = 0;
};

} // namespace eng
