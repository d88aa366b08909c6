// Bounding boxes of collision masks: inclusive integer pixel edges.
#pragma once

namespace eng {

struct BBox {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive edges; right < left means empty
    bool empty() const { return right < left || bottom < top; }
    bool operator==(const BBox&) const = default;
};

inline bool boxes_overlap(const BBox& a, const BBox& b) {
    return !a.empty() && !b.empty() && a.left <= b.right && b.left <= a.right &&
           a.top <= b.bottom && b.top <= a.bottom;
}

} // namespace eng
