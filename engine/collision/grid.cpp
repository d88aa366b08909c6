#include "engine/collision/grid.hpp"

namespace eng {

void TerrainGrid::reset(int room_width, int room_height) {
    // entries of instances that survive a room change (persistent terrain) are re-added by the
    // world, so the cells start empty
    cols_ = std::max(1, (room_width + cell - 1) / cell);
    rows_ = std::max(1, (room_height + cell - 1) / cell);
    cells_.assign(static_cast<std::size_t>(cols_ * rows_), {});
    count_ = 0;
}

void TerrainGrid::insert(Instance* inst, const BBox& box) {
    if (box.empty()) return;
    for (int cy = row(box.top); cy <= row(box.bottom); ++cy)
        for (int cx = col(box.left); cx <= col(box.right); ++cx)
            cells_[static_cast<std::size_t>(cy * cols_ + cx)].push_back({inst, box});
    ++count_;
}

void TerrainGrid::remove(Instance* inst, const BBox& box) {
    if (box.empty()) return;
    for (int cy = row(box.top); cy <= row(box.bottom); ++cy)
        for (int cx = col(box.left); cx <= col(box.right); ++cx) {
            auto& v = cells_[static_cast<std::size_t>(cy * cols_ + cx)];
            v.erase(
                std::remove_if(v.begin(), v.end(), [&](const Entry& e) { return e.inst == inst; }),
                v.end());
        }
    --count_;
}

} // namespace eng
