#include "engine/gfx/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

namespace {

// v / 255 rounded, for v in 0..255*255, without a division.
inline int div255(int v) {
    const int t = v + 128;
    return (t + (t >> 8)) >> 8;
}

// Blends s over d with the effective opacity a (0..255).
inline void blend(Rgba& d, Rgba s, int a) {
    if (a >= 255) {
        d = Rgba{s.r, s.g, s.b, 255};
        return;
    }
    if (a <= 0) return;
    const int ia = 255 - a;
    d.r = static_cast<std::uint8_t>(div255(s.r * a + d.r * ia));
    d.g = static_cast<std::uint8_t>(div255(s.g * a + d.g * ia));
    d.b = static_cast<std::uint8_t>(div255(s.b * a + d.b * ia));
    d.a = static_cast<std::uint8_t>(a + div255(d.a * ia));
}

template <bool Tinted> inline void put(Rgba& d, Rgba s, Rgba tint, int alpha) {
    if (s.a == 0) return;
    if constexpr (Tinted) {
        s.r = static_cast<std::uint8_t>(div255(s.r * tint.r));
        s.g = static_cast<std::uint8_t>(div255(s.g * tint.g));
        s.b = static_cast<std::uint8_t>(div255(s.b * tint.b));
    }
    blend(d, s, alpha == 255 ? s.a : div255(s.a * alpha));
}

inline int clamp_index(double v, int n) {
    if (!(v > 0)) return 0; // NaN too
    return v >= n ? n : static_cast<int>(v);
}
// Target pixels that may have their centres in [lo, hi], clipped to [0, n): a pixel more on each
// side, since which edge is open depends on mirroring; the test in source space decides.
inline void centre_span(double lo, double hi, int n, int& first, int& end) {
    first = clamp_index(std::floor(lo - 0.5), n);
    end = clamp_index(std::ceil(hi + 0.5), n);
}

// Source index of each target pixel along one axis, for unrotated placement:
// out[k] is the source column (or row) of target pixel first + k, or -1 outside the cell.
void axis_map(double scale, double offset, int first, int end, int lo, int hi, int base,
              std::vector<int>& out) {
    out.resize(static_cast<std::size_t>(std::max(0, end - first)));
    for (int p = first; p < end; ++p) {
        const double u = (p + 0.5 - offset) / scale;
        const double fu = std::floor(u);
        int idx = -1;
        if (fu >= lo && fu < hi) idx = base + static_cast<int>(fu);
        out[static_cast<std::size_t>(p - first)] = idx;
    }
}

template <bool Tinted>
void blit_axis(Image& dst, const Image& src, int sx, int sy, int u0, int u1, int v0, int v1,
               const Affine& m, Rgba tint, int alpha, int x_first, int x_end, int y_first,
               int y_end) {
    // Scratch kept per thread: a blit never allocates once warmed up.
    thread_local std::vector<int> cols, rows;
    axis_map(m.a, m.tx, x_first, x_end, u0, u1, sx, cols);
    axis_map(m.d, m.ty, y_first, y_end, v0, v1, sy, rows);
    // the covered columns are one contiguous run
    int c_lo = 0, c_hi = static_cast<int>(cols.size());
    while (c_lo < c_hi && cols[static_cast<std::size_t>(c_lo)] < 0)
        ++c_lo;
    while (c_hi > c_lo && cols[static_cast<std::size_t>(c_hi - 1)] < 0)
        --c_hi;
    if (c_lo >= c_hi) return;
    for (int y = y_first; y < y_end; ++y) {
        const int r = rows[static_cast<std::size_t>(y - y_first)];
        if (r < 0) continue;
        const Rgba* srow = &src.pixels[static_cast<std::size_t>(r) * src.width];
        Rgba* drow = &dst.pixels[static_cast<std::size_t>(y) * dst.width + x_first];
        for (int k = c_lo; k < c_hi; ++k)
            put<Tinted>(drow[k], srow[cols[static_cast<std::size_t>(k)]], tint, alpha);
    }
}

// The target pixels [first, end) that a unit-scale axis (scale +1 or -1) maps into the source
// interval [lo, hi), clipped to [clip_first, clip_end); src_of(p) = base + step * p.
struct UnitAxis {
    int first, end;
    int base, step;
};
UnitAxis unit_axis(double scale, double offset, int clip_first, int clip_end, int lo, int hi,
                   int src_base) {
    UnitAxis a{};
    if (scale > 0) {
        // u = p + 0.5 - offset, so floor(u) = p + k
        const int k = static_cast<int>(std::floor(0.5 - offset));
        a.first = lo - k;
        a.end = hi - k;
        a.base = src_base + k;
        a.step = 1;
    } else {
        // u = offset - 0.5 - p, so floor(u) = k - p
        const int k = static_cast<int>(std::floor(offset - 0.5));
        a.first = k - hi + 1;
        a.end = k - lo + 1;
        a.base = src_base + k;
        a.step = -1;
    }
    a.first = std::max(a.first, clip_first);
    a.end = std::min(a.end, clip_end);
    return a;
}

// Unscaled, unrotated placement (mirroring allowed): source indices by addition, and a row that
// is opaque all along its span copied whole when nothing tints or fades it.
template <bool Tinted>
void blit_unit(Image& dst, const Image& src, int sx, int sy, int u0, int u1, int v0, int v1,
               const Affine& m, Rgba tint, int alpha, int x_first, int x_end, int y_first,
               int y_end) {
    const UnitAxis cx = unit_axis(m.a, m.tx, x_first, x_end, u0, u1, sx);
    const UnitAxis cy = unit_axis(m.d, m.ty, y_first, y_end, v0, v1, sy);
    if (cx.first >= cx.end || cy.first >= cy.end) return;
    const int n = cx.end - cx.first;
    for (int y = cy.first; y < cy.end; ++y) {
        const int r = cy.base + cy.step * y;
        const Rgba* srow = &src.pixels[static_cast<std::size_t>(r) * src.width];
        Rgba* drow = &dst.pixels[static_cast<std::size_t>(y) * dst.width + cx.first];
        const Rgba* s = srow + (cx.base + cx.step * cx.first);
        if (cx.step > 0) {
            if (!Tinted && alpha == 255) {
                int k = 0;
                while (k < n && s[k].a == 255)
                    ++k;
                if (k == n) {
                    // a picture is never drawn onto itself (the sanitizer checks the overlap)
                    std::memcpy(drow, s, static_cast<std::size_t>(n) * sizeof(Rgba));
                    continue;
                }
            }
            for (int k = 0; k < n; ++k)
                put<Tinted>(drow[k], s[k], tint, alpha);
        } else {
            for (int k = 0; k < n; ++k)
                put<Tinted>(drow[k], *(s - k), tint, alpha);
        }
    }
}

template <bool Tinted>
void blit_general(Image& dst, const Image& src, int sx, int sy, int u0, int u1, int v0, int v1,
                  const Affine& m, Rgba tint, int alpha, int x_first, int x_end, int y_first,
                  int y_end) {
    const double det = m.a * m.d - m.b * m.c;
    const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    for (int y = y_first; y < y_end; ++y) {
        const double py = y + 0.5 - m.ty;
        const double px = x_first + 0.5 - m.tx;
        double u = ia * px + ib * py;
        double v = ic * px + id * py;
        Rgba* drow = &dst.pixels[static_cast<std::size_t>(y) * dst.width];
        for (int x = x_first; x < x_end; ++x, u += ia, v += ic) {
            const double fu = std::floor(u), fv = std::floor(v);
            if (fu < u0 || fu >= u1 || fv < v0 || fv >= v1) continue;
            const Rgba s =
                src.pixels[static_cast<std::size_t>(sy + static_cast<int>(fv)) * src.width +
                           static_cast<std::size_t>(sx + static_cast<int>(fu))];
            put<Tinted>(drow[x], s, tint, alpha);
        }
    }
}

enum class Placement { Unit, Axis, General };

template <bool Tinted>
void blit_placed(Placement how, Image& dst, const Image& src, int sx, int sy, int u0, int u1,
                 int v0, int v1, const Affine& m, Rgba tint, int alpha, int x_first, int x_end,
                 int y_first, int y_end) {
    auto kernel = how == Placement::Unit   ? blit_unit<Tinted>
                  : how == Placement::Axis ? blit_axis<Tinted>
                                           : blit_general<Tinted>;
    kernel(dst, src, sx, sy, u0, u1, v0, v1, m, tint, alpha, x_first, x_end, y_first, y_end);
}

} // namespace

// p + 0.5 - offset is then exact for every pixel p of a surface.
bool exact_pixel_offset(double offset) {
    constexpr double frac_scale = 1 << 20;
    const double t = offset * frac_scale;
    return std::fabs(offset) < 1e9 && t == std::floor(t);
}

void blit(Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, Rgba tint,
          int alpha) {
    if (alpha <= 0 || dst.empty() || src.empty() || sw <= 0 || sh <= 0) return;
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(m.tx) ||
        !std::isfinite(m.ty))
        return;
    // The part of the cell that lies inside the source picture, in cell coordinates.
    const int u0 = std::max(0, -sx), u1 = std::min(sw, src.width - sx);
    const int v0 = std::max(0, -sy), v1 = std::min(sh, src.height - sy);
    if (u0 >= u1 || v0 >= v1) return;
    // Target bounds of the cell's corners.
    double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
    for (int k = 0; k < 4; ++k) {
        const double u = (k & 1) ? u1 : u0, v = (k & 2) ? v1 : v0;
        const double x = m.a * u + m.b * v + m.tx, y = m.c * u + m.d * v + m.ty;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    if (max_x < -1 || max_y < -1 || min_x > dst.width + 1 || min_y > dst.height + 1) return;
    int x_first, x_end, y_first, y_end;
    centre_span(min_x, max_x, dst.width, x_first, x_end);
    centre_span(min_y, max_y, dst.height, y_first, y_end);
    if (x_first >= x_end || y_first >= y_end) return;
    const bool tinted = !(tint.r == 255 && tint.g == 255 && tint.b == 255);
    Placement how = Placement::General;
    if (m.b == 0 && m.c == 0)
        how = (m.a == 1 || m.a == -1) && (m.d == 1 || m.d == -1) && exact_pixel_offset(m.tx) &&
                      exact_pixel_offset(m.ty)
                  ? Placement::Unit
                  : Placement::Axis;
    if (tinted)
        blit_placed<true>(how, dst, src, sx, sy, u0, u1, v0, v1, m, tint, alpha, x_first, x_end,
                          y_first, y_end);
    else
        blit_placed<false>(how, dst, src, sx, sy, u0, u1, v0, v1, m, tint, alpha, x_first, x_end,
                           y_first, y_end);
}

void fill_rect(Image& dst, int x0, int y0, int x1, int y1, Rgba colour, int alpha) {
    if (alpha <= 0 || dst.empty()) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, dst.width - 1);
    y1 = std::min(y1, dst.height - 1);
    if (x0 > x1 || y0 > y1) return;
    const int w = x1 - x0 + 1;
    for (int y = y0; y <= y1; ++y) {
        Rgba* row = &dst.pixels[static_cast<std::size_t>(y) * dst.width];
        if (alpha >= 255) {
            fill_pixels(row + x0, static_cast<std::size_t>(w),
                        Rgba{colour.r, colour.g, colour.b, 255});
        } else {
            for (int x = x0; x <= x1; ++x)
                blend(row[x], colour, alpha);
        }
    }
}

void fill_rect_gradient(Image& dst, int x0, int y0, int x1, int y1, const Rgba corners[4],
                        int alpha, bool only_edge) {
    if (alpha <= 0 || dst.empty() || x0 > x1 || y0 > y1) return;
    const bool flat =
        corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3];
    if (flat && !only_edge) {
        fill_rect(dst, x0, y0, x1, y1, corners[0], alpha);
        return;
    }
    const double w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
    const int cx0 = std::max(x0, 0), cy0 = std::max(y0, 0);
    const int cx1 = std::min(x1, dst.width - 1), cy1 = std::min(y1, dst.height - 1);
    for (int y = cy0; y <= cy1; ++y) {
        const double t = (y - y0) / h;
        const bool edge_row = y == y0 || y == y1;
        Rgba* row = &dst.pixels[static_cast<std::size_t>(y) * dst.width];
        for (int x = cx0; x <= cx1; ++x) {
            if (only_edge && !edge_row && x != x0 && x != x1) {
                x = x1 - 1; // jump to the right edge
                continue;
            }
            Rgba c = corners[0];
            if (!flat) {
                const double s = (x - x0) / w;
                auto mix = [&](auto pick) {
                    const double top = pick(corners[0]) + (pick(corners[1]) - pick(corners[0])) * s;
                    const double bot = pick(corners[3]) + (pick(corners[2]) - pick(corners[3])) * s;
                    return static_cast<std::uint8_t>(top + (bot - top) * t + 0.5);
                };
                c.r = mix([](Rgba q) { return double(q.r); });
                c.g = mix([](Rgba q) { return double(q.g); });
                c.b = mix([](Rgba q) { return double(q.b); });
            }
            blend(row[x], c, alpha);
        }
    }
}

void clear(Image& dst, Rgba colour) {
    fill_pixels(dst.pixels.data(), dst.pixels.size(), colour);
}

} // namespace eng
