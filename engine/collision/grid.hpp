// A uniform grid over instances' boxes, so that a place test costs about the same in a room of
// ten thousand tiles or movers as in one of ten. The world keeps two: terrain (shapes that never
// move) and every other instance, moved as its box changes. Cells cover the room; shapes beyond
// its edges fall into the edge cells. Each cell keeps a list per object type, so that a query
// for a few types passes over the crowds of others that share its cells, and an instance's
// record knows where its entries lie, so that moving or removing it costs only its own cells.
#pragma once

#include "engine/collision/bbox.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Instance; // only held, never looked into

// Where an instance stands in a grid: kept by the instance, changed only by the grid.
struct GridPlace {
    bool placed = false;
    int type = -1;
    BBox box{};
    // for each cell of box, row by row: its list of this type and the entry's index there
    struct Slot {
        std::uint32_t list, entry;
    };
    std::vector<Slot> slots;
};

class InstanceGrid {
public:
    static constexpr int cell = 64;

    // Empties every cell for a room of that size; places held by instances are forgotten, so
    // each must be marked unplaced by its owner (forget).
    void reset(int room_width, int room_height);
    // Puts inst, of object type `type`, at box (an empty box takes it out), moving its entries
    // only when its cells change.
    void place(Instance* inst, int type, const BBox& box, GridPlace& where);
    void remove(GridPlace& where);
    static void forget(GridPlace& where) {
        where.placed = false;
        where.slots.clear();
    }

    // Calls fn(inst, box) once for each instance of a type that wanted(type) accepts whose
    // stored box may meet box, cell by cell (row by row) in the first cell the two boxes share;
    // fn returns true to stop.
    template <class Wanted, class F> void query(const BBox& box, Wanted&& wanted, F&& fn) const {
        if (box.empty() || count_ == 0) return;
        const int cx0 = col(box.left), cx1 = col(box.right);
        const int cy0 = row(box.top), cy1 = row(box.bottom);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                for (const List& list : cells_[index(cx, cy)]) {
                    if (list.entries.empty() || !wanted(list.type)) continue;
                    for (const Entry& e : list.entries) {
                        // an entry lies in every cell of its box: report it in the first shared
                        // one
                        if (cx != std::max(col(e.box.left), cx0) ||
                            cy != std::max(row(e.box.top), cy0))
                            continue;
                        if (fn(e.inst, e.box)) return;
                    }
                }
    }

private:
    struct Entry {
        Instance* inst;
        GridPlace* place;
        BBox box;
    };
    struct List {
        int type;
        std::vector<Entry> entries;
    };
    using Cell = std::vector<List>; // lists stay once made, so their indices hold

    void insert(Instance* inst, const BBox& box, GridPlace& where);
    std::size_t index(int cx, int cy) const {
        return static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(cx);
    }
    int col(int px) const { return std::clamp(floor_div(px), 0, cols_ - 1); }
    int row(int py) const { return std::clamp(floor_div(py), 0, rows_ - 1); }
    // The index in GridPlace::slots of cell (cx, cy) for an entry stored with box.
    std::size_t slot_of(const BBox& box, int cx, int cy) const {
        const int width = col(box.right) - col(box.left) + 1;
        const int slot = (cy - row(box.top)) * width + (cx - col(box.left));
        return static_cast<std::size_t>(slot);
    }
    bool same_cells(const BBox& a, const BBox& b) const {
        return col(a.left) == col(b.left) && col(a.right) == col(b.right) &&
               row(a.top) == row(b.top) && row(a.bottom) == row(b.bottom);
    }
    // Rounds down for negative v too, without negating it (-INT_MIN overflows).
    static int floor_div(int v) { return v >= 0 ? v / cell : (v + 1) / cell - 1; }
    std::vector<Cell> cells_ = std::vector<Cell>(1);
    int cols_ = 1, rows_ = 1;
    std::size_t count_ = 0;
};

} // namespace eng
