#include "engine/collision/grid.hpp"

namespace eng {

void InstanceGrid::reset(int room_width, int room_height) {
    // entries of instances that survive a room change (persistent ones) are re-added by the
    // world, so the cells start empty
    // in 64 bits and bounded, whatever size code asks for (shapes beyond go to the edge cells)
    static constexpr std::int64_t most = 1024; // 65536 pixels a side
    const auto cells = [](int side) {
        return static_cast<int>(
            std::clamp((std::int64_t{side} + cell - 1) / cell, std::int64_t{1}, most));
    };
    cols_ = cells(room_width);
    rows_ = cells(room_height);
    cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), {});
    count_ = 0;
}

void InstanceGrid::place(Instance* inst, int type, const BBox& box, GridPlace& where) {
    if (where.placed && where.type == type) {
        if (box == where.box) return;
        if (!box.empty() && same_cells(box, where.box)) {
            // the same cells: only the stored boxes change
            std::size_t k = 0;
            for (int cy = row(box.top); cy <= row(box.bottom); ++cy)
                for (int cx = col(box.left); cx <= col(box.right); ++cx, ++k) {
                    const GridPlace::Slot s = where.slots[k];
                    cells_[index(cx, cy)][s.list].entries[s.entry].box = box;
                }
            where.box = box;
            return;
        }
    }
    remove(where);
    if (!box.empty()) {
        where.type = type;
        insert(inst, box, where);
    }
}

void InstanceGrid::insert(Instance* inst, const BBox& box, GridPlace& where) {
    where.slots.clear();
    for (int cy = row(box.top); cy <= row(box.bottom); ++cy)
        for (int cx = col(box.left); cx <= col(box.right); ++cx) {
            Cell& c = cells_[index(cx, cy)];
            auto it = std::find_if(c.begin(), c.end(),
                                   [&](const List& l) { return l.type == where.type; });
            if (it == c.end()) it = c.insert(c.end(), List{where.type, {}});
            where.slots.push_back({static_cast<std::uint32_t>(it - c.begin()),
                                   static_cast<std::uint32_t>(it->entries.size())});
            it->entries.push_back({inst, &where, box});
        }
    where.box = box;
    where.placed = true;
    ++count_;
}

void InstanceGrid::remove(GridPlace& where) {
    if (!where.placed) return;
    std::size_t k = 0;
    for (int cy = row(where.box.top); cy <= row(where.box.bottom); ++cy)
        for (int cx = col(where.box.left); cx <= col(where.box.right); ++cx, ++k) {
            const GridPlace::Slot s = where.slots[k];
            std::vector<Entry>& entries = cells_[index(cx, cy)][s.list].entries;
            // the last entry of the list takes the removed one's place
            if (s.entry + 1 != entries.size()) {
                Entry& moved = entries[s.entry];
                moved = entries.back();
                moved.place->slots[slot_of(moved.box, cx, cy)].entry = s.entry;
            }
            entries.pop_back();
        }
    forget(where);
    --count_;
}

} // namespace eng
