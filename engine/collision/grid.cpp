#include "engine/collision/grid.hpp"

#include <cstdint>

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

void InstanceGrid::insert(Instance* inst, const BBox& box) {
    if (box.empty()) return;
    for (int cy = row(box.top); cy <= row(box.bottom); ++cy)
        for (int cx = col(box.left); cx <= col(box.right); ++cx)
            cells_[index(cx, cy)].push_back({inst, box});
    ++count_;
}

void InstanceGrid::remove(Instance* inst, const BBox& box) {
    if (box.empty()) return;
    for (int cy = row(box.top); cy <= row(box.bottom); ++cy)
        for (int cx = col(box.left); cx <= col(box.right); ++cx) {
            auto& v = cells_[index(cx, cy)];
            v.erase(
                std::remove_if(v.begin(), v.end(), [&](const Entry& e) { return e.inst == inst; }),
                v.end());
        }
    --count_;
}

} // namespace eng
