#include "engine/gfx/raster.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// v / 255 rounded, for v in 0..255*255, without a division.
inline int div255(int v) {
    const int t = v + 128;
    return (t + (t >> 8)) >> 8;
}

#if defined(__SSE2__)
// Channels in 16-bit lanes, four to a pixel, so that one instruction blends them all (every
// product stays below 65536). The alpha channel goes through the same sum with 255 for its
// source: div255(255 * a + x) is exactly a + div255(x), as blend computes it.
inline __m128i div255_lanes(__m128i v) {
    const __m128i t = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
inline __m128i lanes(Rgba p) {
    const auto v = std::bit_cast<std::uint32_t>(p);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), _mm_setzero_si128());
}
inline Rgba pixel(__m128i v) {
    return std::bit_cast<Rgba>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
}
inline __m128i times(__m128i v, int k) {
    return _mm_mullo_epi16(v, _mm_set1_epi16(static_cast<short>(k)));
}
#endif

// Blends s over d with the effective opacity a (0..255).
inline void blend(Rgba& d, Rgba s, int a) {
    if (a >= 255) {
        d = Rgba{s.r, s.g, s.b, 255};
        return;
    }
    if (a <= 0) return;
    const int ia = 255 - a;
#if defined(__SSE2__)
    d = pixel(
        div255_lanes(_mm_add_epi16(times(lanes({s.r, s.g, s.b, 255}), a), times(lanes(d), ia))));
#else
    d.r = static_cast<std::uint8_t>(div255(s.r * a + d.r * ia));
    d.g = static_cast<std::uint8_t>(div255(s.g * a + d.g * ia));
    d.b = static_cast<std::uint8_t>(div255(s.b * a + d.b * ia));
    d.a = static_cast<std::uint8_t>(a + div255(d.a * ia));
#endif
}

// The source's colour multiplied by the tint's (a tint's alpha of 255 keeps the source's).
inline Rgba tinted(Rgba s, Rgba tint) {
#if defined(__SSE2__)
    return pixel(div255_lanes(_mm_mullo_epi16(lanes(s), lanes({tint.r, tint.g, tint.b, 255}))));
#else
    return Rgba{static_cast<std::uint8_t>(div255(s.r * tint.r)),
                static_cast<std::uint8_t>(div255(s.g * tint.g)),
                static_cast<std::uint8_t>(div255(s.b * tint.b)), s.a};
#endif
}

template <bool Tinted> inline void put(Rgba& d, Rgba s, Rgba tint, int alpha) {
    if (s.a == 0) return;
    if constexpr (Tinted) s = tinted(s, tint);
    blend(d, s, alpha == 255 ? s.a : div255(s.a * alpha));
}

// n pixels from d on blended with colour at opacity a (1..254), as blend does each.
inline void blend_run(Rgba* d, int n, Rgba colour, int a) {
    int k = 0;
#if defined(__SSE2__)
    const __m128i one = times(lanes({colour.r, colour.g, colour.b, 255}), a);
    const __m128i source = _mm_unpacklo_epi64(one, one); // two pixels' worth
    for (; k + 1 < n; k += 2) {
        const __m128i two = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + k)), _mm_setzero_si128());
        const __m128i mixed = div255_lanes(_mm_add_epi16(source, times(two, 255 - a)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + k), _mm_packus_epi16(mixed, mixed));
    }
#endif
    for (; k < n; ++k)
        blend(d[k], colour, a);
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

// Rows shorter than this are drawn pixel by pixel: sooner than runs are looked up or scanned
// (a glyph's row in a wide atlas).
constexpr int short_row = 32;

// n target pixels from source pixels s[Step * k] that are all opaque: copied, tinted on the way,
// without blending (what put gives at full alpha).
template <bool Tinted, int Step> void copy_opaque(Rgba* d, const Rgba* s, int n, Rgba tint) {
    if constexpr (!Tinted && Step > 0) {
        // a picture is never drawn onto itself (the sanitizer checks the overlap)
        std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(Rgba));
    } else {
        for (int i = 0; i < n; ++i) {
            const Rgba p = s[Step * i];
            if constexpr (Tinted)
                d[i] = tinted(p, tint);
            else
                d[i] = p;
        }
    }
}

// put for n pixels, source pixel i at s[Step * i]. In SSE2 two pixels go at once without a branch:
// the blend's sum is exact at the ends too (an opacity of 0 leaves the target, one of 255 gives
// the source with alpha 255), so clear, opaque and partly covered pixels take the same path.
// (Inlined into the row loops, which then make its constants once for the whole picture.)
template <bool Tinted, int Step>
[[gnu::always_inline]] inline void put_each(Rgba* d, const Rgba* s, int n, Rgba tint, int alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint2 = _mm_unpacklo_epi64(lanes({tint.r, tint.g, tint.b, 255}),
                                             lanes({tint.r, tint.g, tint.b, 255}));
    const __m128i colour_lanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    // source and target pixels (one or two) in 16-bit lanes: the blended pixels
    const auto over = [&](__m128i src, __m128i target) {
        if constexpr (Tinted) src = div255_lanes(_mm_mullo_epi16(src, tint2));
        // each pixel's opacity in all four of its lanes
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        if (alpha != 255) a = div255_lanes(times(a, alpha));
        src = _mm_or_si128(_mm_and_si128(src, colour_lanes), alpha_lanes);
        const __m128i mixed = div255_lanes(_mm_add_epi16(
            _mm_mullo_epi16(src, a), _mm_mullo_epi16(target, _mm_sub_epi16(full, a))));
        return _mm_packus_epi16(mixed, mixed);
    };
    for (; i + 1 < n; i += 2) {
        // source pixels i and i + 1, in that order
        __m128i src = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(Step > 0 ? s + i : s - i - 1)), zero);
        if constexpr (Step < 0) src = _mm_shuffle_epi32(src, _MM_SHUFFLE(1, 0, 3, 2));
        const __m128i target =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + i)), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), over(src, target));
    }
    if (i < n) {
        d[i] = std::bit_cast<Rgba>(_mm_cvtsi128_si32(over(lanes(s[Step * i]), lanes(d[i]))));
        ++i;
    }
#endif
    for (; i < n; ++i)
        put<Tinted>(d[i], s[Step * i], tint, alpha);
}

// Two pixels' bytes as one number, and the bits of their two alphas in it.
inline std::uint64_t two_pixels(const Rgba* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline std::uint64_t two_alphas() {
    constexpr Rgba pair[2] = {{0, 0, 0, 255}, {0, 0, 0, 255}};
    return two_pixels(pair);
}

// One row of n target pixels from source pixels s[Step * k] of a picture without runs. A short
// row (a glyph's) blends every pixel; a long one passes over clear pixels two at a time and at
// full alpha copies opaque runs.
template <bool Tinted, int Step>
[[gnu::always_inline]] inline void blit_row(Rgba* d, const Rgba* s, int n, Rgba tint, int alpha) {
    if (n < short_row) {
        put_each<Tinted, Step>(d, s, n, tint, alpha);
        return;
    }
    const std::uint64_t alphas = two_alphas();
    // the pair of source pixels k and k + 1, in memory order
    const auto pair = [&](int k) { return two_pixels(Step > 0 ? s + k : s - k - 1); };
    int k = 0;
    while (k < n) {
        while (k + 1 < n && (pair(k) & alphas) == 0)
            k += 2;
        if (k >= n) break;
        if (alpha == 255 && s[Step * k].a == 255) {
            int end = k + 1;
            while (end + 1 < n && (pair(end) & alphas) == alphas)
                end += 2;
            while (end < n && s[Step * end].a == 255)
                ++end;
            copy_opaque<Tinted, Step>(d + k, s + Step * k, end - k, tint);
            k = end;
            continue;
        }
        put<Tinted>(d[k], s[Step * k], tint, alpha);
        ++k;
    }
}

// The same from the runs of the source row `row`: target pixel k shows source column
// c0 + Step * k.
template <bool Tinted, int Step>
void blit_row_runs(Rgba* d, const Rgba* srow, const RowRuns& rr, int row, int c0, int n, Rgba tint,
                   int alpha) {
    // the source columns [lo, hi) in view
    const int lo = Step > 0 ? c0 : c0 - n + 1, hi = lo + n;
    const RowRuns::Run* first = rr.runs.data() + rr.first[static_cast<std::size_t>(row)];
    const RowRuns::Run* last = rr.runs.data() + rr.first[static_cast<std::size_t>(row) + 1];
    const RowRuns::Run* run =
        std::upper_bound(first, last, lo, [](int c, const RowRuns::Run& r) { return c < r.end; });
    for (int begin = run == first ? 0 : (run - 1)->end; run != last && begin < hi;
         begin = run->end, ++run) {
        if (run->kind == RowRuns::Clear) continue;
        const int a = std::max(begin, lo), b = std::min(run->end, hi);
        // the target pixels of columns a .. b - 1, and the source pixel of the first of them
        const int k = Step > 0 ? a - c0 : c0 - (b - 1);
        const Rgba* s = srow + (Step > 0 ? a : b - 1);
        if (run->kind == RowRuns::Opaque && alpha == 255)
            copy_opaque<Tinted, Step>(d + k, s, b - a, tint);
        else
            put_each<Tinted, Step>(d + k, s, b - a, tint, alpha);
    }
}

// Unscaled, unrotated placement (mirroring allowed): source indices by addition, a row at a
// time, by the picture's runs where it has them.
template <bool Tinted>
void blit_unit(Image& dst, const Image& src, int sx, int sy, int u0, int u1, int v0, int v1,
               const Affine& m, Rgba tint, int alpha, int x_first, int x_end, int y_first,
               int y_end) {
    const UnitAxis cx = unit_axis(m.a, m.tx, x_first, x_end, u0, u1, sx);
    const UnitAxis cy = unit_axis(m.d, m.ty, y_first, y_end, v0, v1, sy);
    if (cx.first >= cx.end || cy.first >= cy.end) return;
    const int n = cx.end - cx.first;
    const int c0 = cx.base + cx.step * cx.first; // source column of the first target pixel
    const bool runs =
        n >= short_row && src.runs.first.size() == static_cast<std::size_t>(src.height) + 1;
    for (int y = cy.first; y < cy.end; ++y) {
        const int r = cy.base + cy.step * y;
        const Rgba* srow = &src.pixels[static_cast<std::size_t>(r) * src.width];
        Rgba* drow = &dst.pixels[static_cast<std::size_t>(y) * dst.width + cx.first];
        if (runs && cx.step > 0)
            blit_row_runs<Tinted, 1>(drow, srow, src.runs, r, c0, n, tint, alpha);
        else if (runs)
            blit_row_runs<Tinted, -1>(drow, srow, src.runs, r, c0, n, tint, alpha);
        else if (cx.step > 0)
            blit_row<Tinted, 1>(drow, srow + c0, n, tint, alpha);
        else
            blit_row<Tinted, -1>(drow, srow + c0, n, tint, alpha);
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

namespace {

// What a blit covers: the part of the cell inside the source picture (in cell coordinates) and
// the target pixels that may have their centres in the placed cell.
struct BlitArea {
    int u0, u1, v0, v1;
    int x_first, x_end, y_first, y_end;
};

bool blit_area(const Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m,
               BlitArea& a) {
    if (dst.empty() || src.empty() || sw <= 0 || sh <= 0) return false;
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(m.tx) ||
        !std::isfinite(m.ty))
        return false;
    a.u0 = std::max(0, -sx);
    a.u1 = std::min(sw, src.width - sx);
    a.v0 = std::max(0, -sy);
    a.v1 = std::min(sh, src.height - sy);
    if (a.u0 >= a.u1 || a.v0 >= a.v1) return false;
    // Target bounds of the cell's corners.
    double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
    for (int k = 0; k < 4; ++k) {
        const double u = (k & 1) ? a.u1 : a.u0, v = (k & 2) ? a.v1 : a.v0;
        const double x = m.a * u + m.b * v + m.tx, y = m.c * u + m.d * v + m.ty;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    if (max_x < -1 || max_y < -1 || min_x > dst.width + 1 || min_y > dst.height + 1) return false;
    centre_span(min_x, max_x, dst.width, a.x_first, a.x_end);
    centre_span(min_y, max_y, dst.height, a.y_first, a.y_end);
    return a.x_first < a.x_end && a.y_first < a.y_end;
}

} // namespace

bool blit_bounds(const Image& dst, const Image& src, int sx, int sy, int sw, int sh,
                 const Affine& m, PixelBounds& out) {
    BlitArea a{};
    if (!blit_area(dst, src, sx, sy, sw, sh, m, a)) return false;
    out = {a.x_first, a.x_end, a.y_first, a.y_end};
    return true;
}

bool blit_covers(const Image& dst, const Image& src, int sx, int sy, int sw, int sh,
                 const Affine& m, int alpha) {
    BlitArea a{};
    if (alpha < 255 || src.runs.first.size() != static_cast<std::size_t>(src.height) + 1 ||
        m.b != 0 || m.c != 0 || !(m.a == 1 || m.a == -1) || !(m.d == 1 || m.d == -1) ||
        !exact_pixel_offset(m.tx) || !exact_pixel_offset(m.ty) ||
        !blit_area(dst, src, sx, sy, sw, sh, m, a))
        return false;
    const UnitAxis cx = unit_axis(m.a, m.tx, 0, dst.width, a.u0, a.u1, sx);
    const UnitAxis cy = unit_axis(m.d, m.ty, 0, dst.height, a.v0, a.v1, sy);
    if (cx.first != 0 || cx.end != dst.width || cy.first != 0 || cy.end != dst.height) return false;
    // the source columns under the target's row, all within one opaque run in every row
    const int c0 = cx.base, c1 = cx.base + cx.step * (dst.width - 1);
    const int lo = std::min(c0, c1), hi = std::max(c0, c1) + 1;
    for (int y = 0; y < dst.height; ++y) {
        const int row = cy.base + cy.step * y;
        const auto r = static_cast<std::size_t>(row);
        const RowRuns::Run* first = src.runs.runs.data() + src.runs.first[r];
        const RowRuns::Run* last = src.runs.runs.data() + src.runs.first[r + 1];
        const RowRuns::Run* run = std::upper_bound(
            first, last, lo, [](int c, const RowRuns::Run& x) { return c < x.end; });
        if (run == last || run->kind != RowRuns::Opaque || run->end < hi) return false;
    }
    return true;
}

void blit(Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, Rgba tint,
          int alpha) {
    BlitArea a{};
    if (alpha <= 0 || !blit_area(dst, src, sx, sy, sw, sh, m, a)) return;
    const bool tinted = !(tint.r == 255 && tint.g == 255 && tint.b == 255);
    Placement how = Placement::General;
    if (m.b == 0 && m.c == 0)
        how = (m.a == 1 || m.a == -1) && (m.d == 1 || m.d == -1) && exact_pixel_offset(m.tx) &&
                      exact_pixel_offset(m.ty)
                  ? Placement::Unit
                  : Placement::Axis;
    if (tinted)
        blit_placed<true>(how, dst, src, sx, sy, a.u0, a.u1, a.v0, a.v1, m, tint, alpha, a.x_first,
                          a.x_end, a.y_first, a.y_end);
    else
        blit_placed<false>(how, dst, src, sx, sy, a.u0, a.u1, a.v0, a.v1, m, tint, alpha, a.x_first,
                           a.x_end, a.y_first, a.y_end);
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
            blend_run(row + x0, w, colour, alpha);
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

void index_runs(Image& img) {
    RowRuns& rr = img.runs;
    rr.first.clear();
    rr.runs.clear();
    const auto kind_of = [](Rgba p) {
        return p.a == 0 ? RowRuns::Clear : p.a == 255 ? RowRuns::Opaque : RowRuns::Partial;
    };
    for (int y = 0; y < img.height; ++y) {
        rr.first.push_back(static_cast<std::uint32_t>(rr.runs.size()));
        const Rgba* row = &img.pixels[static_cast<std::size_t>(y) * img.width];
        for (int x = 0; x < img.width; ++x) {
            const RowRuns::Kind k = kind_of(row[x]);
            if (x == 0 || rr.runs.back().kind != k)
                rr.runs.push_back({x + 1, k});
            else
                rr.runs.back().end = x + 1;
        }
    }
    rr.first.push_back(static_cast<std::uint32_t>(rr.runs.size()));
}

void clear(Image& dst, Rgba colour) {
    fill_pixels(dst.pixels.data(), dst.pixels.size(), colour);
}

} // namespace eng
