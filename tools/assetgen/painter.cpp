// Marvessa's hand: layered curved brush strokes, largest brush first, each layer painting where
// the canvas still differs from the underpainting blurred to that brush's scale; then relief,
// canvas weave and grading.
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include <sys/mman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace gen {
namespace {

// Allocator for the big per-picture buffers: 2 MiB aligned and marked for huge pages where the
// system offers them, so strokes landing all over the canvas do not keep missing the TLB.
template <class T>
struct BigAlloc {
    using value_type = T;
    BigAlloc() = default;
    template <class U> BigAlloc(const BigAlloc<U>&) {}
    static constexpr size_t HUGE = size_t(2) << 20;
    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        void* p = nullptr;
        if (bytes >= HUGE / 2) {
            const size_t len = (bytes + HUGE - 1) / HUGE * HUGE;
            if (posix_memalign(&p, HUGE, len) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            madvise(p, len, MADV_HUGEPAGE);
#endif
        } else {
            p = std::malloc(bytes ? bytes : 1);
            if (!p) throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { std::free(p); }
    template <class U> bool operator==(const BigAlloc<U>&) const { return true; }
};
using Floats = std::vector<float, BigAlloc<float>>;

// Large float buffers are kept per thread and handed out again: a painting needs the same few
// sizes over and over, and fresh ones cost a page fault per 4 KiB plus the zero fill.
class Pool {
public:
    // A vector of n floats with undefined contents.
    static Floats take(size_t n) {
        auto& f = free_();
        size_t best = f.size();
        for (size_t i = 0; i < f.size(); ++i)
            if (f[i].capacity() >= n && (best == f.size() || f[i].capacity() < f[best].capacity())) best = i;
        Floats v;
        if (best < f.size()) {
            v = std::move(f[best]);
            f.erase(f.begin() + long(best));
        }
        v.resize(n);
        return v;
    }
    static void give(Floats&& v) {
        if (v.capacity() == 0) return;
        auto& f = free_();
        if (f.size() < 8) f.push_back(std::move(v));
        v = {};
    }

private:
    static std::vector<Floats>& free_() {
        static thread_local std::vector<Floats> f;
        return f;
    }
};

// A pooled vector of floats (contents undefined until written).
struct Scratch {
    Floats v;
    explicit Scratch(size_t n) : v(Pool::take(n)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { Pool::give(std::move(v)); }
    float& operator[](size_t i) { return v[i]; }
    const float& operator[](size_t i) const { return v[i]; }
    size_t size() const { return v.size(); }
};

// Interleaved RGB floats in 0..1; the contents are undefined until written.
struct Buf {
    int w = 0, h = 0;
    Floats v;
    Buf(int w_, int h_) : w(w_), h(h_), v(Pool::take(size_t(w_) * size_t(h_) * 3)) {}
    Buf(const Buf& o) : w(o.w), h(o.h), v(Pool::take(o.v.size())) { std::copy(o.v.begin(), o.v.end(), v.begin()); }
    Buf(Buf&& o) noexcept : w(o.w), h(o.h), v(std::move(o.v)) {}
    Buf& operator=(const Buf&) = delete;
    Buf& operator=(Buf&&) = delete;
    ~Buf() { Pool::give(std::move(v)); }
    const float* at(int x, int y) const { return &v[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
    float* at(int x, int y) { return &v[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};

Buf to_buf(const Image& img) {
    img.flush();
    Buf b(img.width(), img.height());
    for (int y = 0; y < b.h; ++y) {
        const uint32_t* r = img.row(y);
        float* o = b.at(0, y);
        for (int x = 0; x < b.w; ++x) {
            o[x * 3 + 0] = float((r[x] >> 16) & 255) * (1.f / 255);
            o[x * 3 + 1] = float((r[x] >> 8) & 255) * (1.f / 255);
            o[x * 3 + 2] = float(r[x] & 255) * (1.f / 255);
        }
    }
    return b;
}

// floor and ceil to int for values well inside the int range: the same results as std::floor
// and std::ceil, without the general-case handling they need on plain SSE2.
inline int ifloor(double v) {
    const int i = int(v);
    return i - (double(i) > v ? 1 : 0);
}
inline int iceil(double v) {
    const int i = int(v);
    return i + (double(i) < v ? 1 : 0);
}

// Box filter of radius r along one row of w pixels, edges clamped; running sums keep it O(n)
// for any radius. The three channels run side by side, each summed in the same order.
void box_row(const float* src, float* dst, int w, int r) {
    const float inv = 1.f / float(2 * r + 1);
    float s0 = 0, s1 = 0, s2 = 0;
    for (int i = -r; i <= r; ++i) {
        const float* p = src + std::clamp(i, 0, w - 1) * 3;
        s0 += p[0];
        s1 += p[1];
        s2 += p[2];
    }
    auto step = [&](int i, const float* a, const float* b) {
        dst[i * 3 + 0] = s0 * inv;
        dst[i * 3 + 1] = s1 * inv;
        dst[i * 3 + 2] = s2 * inv;
        s0 += a[0] - b[0];
        s1 += a[1] - b[1];
        s2 += a[2] - b[2];
    };
    // Pixels whose window reaches past an end take the clamped edge pixel; the ones between
    // need no clamping.
    const int midLo = std::min(r, w), midHi = std::max(midLo, w - r - 1);
    int i = 0;
    for (; i < midLo; ++i) step(i, src + std::min(i + r + 1, w - 1) * 3, src);
    for (; i < midHi; ++i) step(i, src + (i + r + 1) * 3, src + (i - r) * 3);
    for (; i < w; ++i) step(i, src + std::min(i + r + 1, w - 1) * 3, src + std::max(i - r, 0) * 3);
}

void box_rows(const Buf& in, Buf& out, int r) {
    for (int y = 0; y < in.h; ++y) box_row(in.at(0, y), out.at(0, y), in.w, r);
}

// The same along columns, walking whole rows at a time so memory is read in order; with
// `thenRows` each finished row is at once filtered along the row as well (the next pass), while
// it is still in the cache.
void box_cols(const Buf& in, Buf& out, int r, bool thenRows) {
    const int w = in.w, h = in.h;
    const size_t n = size_t(w) * 3;
    const float inv = 1.f / float(2 * r + 1);
    std::vector<float> sum(n, 0.f), tmp(thenRows ? n : 0);
    auto row = [&](int y) { return in.at(0, std::clamp(y, 0, h - 1)); };
    for (int i = -r; i <= r; ++i) {
        const float* p = row(i);
        for (size_t k = 0; k < n; ++k) sum[k] += p[k];
    }
    for (int y = 0; y < h; ++y) {
        float* dst = thenRows ? tmp.data() : out.at(0, y);
        const float* add = row(y + r + 1);
        const float* sub = row(y - r);
        for (size_t k = 0; k < n; ++k) {
            dst[k] = sum[k] * inv;
            sum[k] += add[k] - sub[k];
        }
        if (thenRows) box_row(tmp.data(), out.at(0, y), w, r);
    }
}

// Gaussian blur approximated by three box passes (rows, then columns, three times).
Buf blur(const Buf& src, double sigma) {
    const int r = std::max(0, int(std::lround(std::sqrt(sigma * sigma + 0.25) - 0.5)));
    if (r == 0) return src;
    Buf a(src.w, src.h), b(src.w, src.h);
    box_rows(src, a, r);
    box_cols(a, b, r, true);
    box_cols(b, a, r, true);
    box_cols(a, b, r, false);
    return b;
}

inline float dist3(const float* a, const float* b) {
    const float dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// The pigment closest to c (plain RGB distance).
Col nearest(const std::vector<Col>& palette, Col c) {
    Col best = palette.front();
    double bd = 1e9;
    for (const Col& p : palette) {
        const double d = (p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) + (p.b - c.b) * (p.b - c.b);
        if (d < bd) { bd = d; best = p; }
    }
    return best;
}

struct Stroke {
    Pts pts;
    Col c;
    double r = 1;
};

// Samples the Catmull-Rom spline through the control points into a centre line with unit normals.
struct Line {
    std::vector<double> x, y, nx, ny;
};
// The result goes into `l`, whose buffers are reused from stroke to stroke.
void centre_line(const Pts& p, int perSegment, Line& l) {
    l.x.clear();
    l.y.clear();
    const size_t n = p.size();
    auto P = [&](long i) { return p[size_t(std::clamp(i, 0L, long(n) - 1))]; };
    for (size_t s = 0; s + 1 < n; ++s) {
        const auto p0 = P(long(s) - 1), p1 = P(long(s)), p2 = P(long(s) + 1), p3 = P(long(s) + 2);
        const int steps = perSegment + (s + 2 == n ? 1 : 0);
        for (int k = 0; k < steps; ++k) {
            const double t = double(k) / perSegment, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            l.x.push_back(cr(p0.first, p1.first, p2.first, p3.first));
            l.y.push_back(cr(p0.second, p1.second, p2.second, p3.second));
        }
    }
    const size_t m = l.x.size();
    l.nx.resize(m);
    l.ny.resize(m);
    for (size_t k = 0; k < m; ++k) {
        const size_t a = k == 0 ? 0 : k - 1, b = std::min(m - 1, k + 1);
        double tx = l.x[b] - l.x[a], ty = l.y[b] - l.y[a];
        const double len = std::hypot(tx, ty);
        if (len < 1e-9) { tx = 1; ty = 0; } else { tx /= len; ty /= len; }
        l.nx[k] = -ty;
        l.ny[k] = tx;
    }
}

// p[i] += (c - p[i]) * cov[i] over n RGB pixels.
// Four pixels (twelve floats) at a time where SSE is at hand: the same operations on every
// component, so the same results as the plain loop.
void blend_span(float* __restrict p, const float* __restrict cov, int n, float cr, float cg, float cb) {
    int k = 0;
#if defined(__SSE2__)
    const __m128 c0 = _mm_setr_ps(cr, cg, cb, cr), c1 = _mm_setr_ps(cg, cb, cr, cg), c2 = _mm_setr_ps(cb, cr, cg, cb);
    for (; k + 4 <= n; k += 4) {
        float* q = p + size_t(k) * 3;
        const __m128 a = _mm_loadu_ps(cov + k);   // a0 a1 a2 a3
        const __m128 a0 = _mm_shuffle_ps(a, a, _MM_SHUFFLE(1, 0, 0, 0));
        const __m128 a1 = _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 1, 1));
        const __m128 a2 = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 3, 2));
        __m128 q0 = _mm_loadu_ps(q), q1 = _mm_loadu_ps(q + 4), q2 = _mm_loadu_ps(q + 8);
        q0 = _mm_add_ps(q0, _mm_mul_ps(_mm_sub_ps(c0, q0), a0));
        q1 = _mm_add_ps(q1, _mm_mul_ps(_mm_sub_ps(c1, q1), a1));
        q2 = _mm_add_ps(q2, _mm_mul_ps(_mm_sub_ps(c2, q2), a2));
        _mm_storeu_ps(q, q0);
        _mm_storeu_ps(q + 4, q1);
        _mm_storeu_ps(q + 8, q2);
    }
#endif
    for (; k < n; ++k) {
        const float a = cov[k];
        float* q = p + size_t(k) * 3;
        q[0] += (cr - q[0]) * a;
        q[1] += (cg - q[1]) * a;
        q[2] += (cb - q[2]) * a;
    }
}

// Running coverage sums of four accumulator rows at once. `blk` holds the four rows interleaved
// by column (see Raster); from column lo to hi each row's sum is carried on, the accumulator is
// cleared behind it and the coverage min(1, |sum|) * alpha lands in cov[row * stride + x - lo].
// Each row keeps its own sum in the order of its columns, so the results are those of one row
// at a time; only the four chains run side by side.
void coverage4(float* __restrict blk, int lo, int hi, float alpha, float* __restrict cov, size_t stride) {
    int x = lo;
#if defined(__SSE2__)
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)), one = _mm_set1_ps(1.f),
                 al = _mm_set1_ps(alpha), zero = _mm_setzero_ps();
    __m128 sum = zero;
    for (; x + 4 <= hi + 1; x += 4) {
        float* q = blk + size_t(x) * 4;
        __m128 c[4];
        for (int i = 0; i < 4; ++i) {
            sum = _mm_add_ps(sum, _mm_loadu_ps(q + i * 4));
            _mm_storeu_ps(q + i * 4, zero);
            c[i] = _mm_mul_ps(_mm_min_ps(_mm_and_ps(sum, absMask), one), al);
        }
        _MM_TRANSPOSE4_PS(c[0], c[1], c[2], c[3]);   // now one row's four columns per vector
        const size_t k = size_t(x - lo);
        for (int r = 0; r < 4; ++r) _mm_storeu_ps(cov + r * stride + k, c[r]);
    }
    float s[4];
    _mm_storeu_ps(s, sum);
#else
    float s[4] = {0, 0, 0, 0};
#endif
    for (; x <= hi; ++x) {
        float* q = blk + size_t(x) * 4;
        for (int r = 0; r < 4; ++r) {
            s[r] += q[r];
            q[r] = 0.f;
            cov[r * stride + size_t(x - lo)] = std::min(1.f, std::fabs(s[r])) * alpha;
        }
    }
}

// The canvas under the next stroke, asked of the cache while the current one is painted: the
// lines are handed out a few at a time, so the memory system has a whole stroke's time to
// deliver them without the requests piling up.
class Prefetcher {
public:
    // Plans the squares round the stroke's control points, merged into one run per canvas row.
    void plan(const Buf& cv, const Pts& pts, double r) {
        runs_.clear();
        next_ = 0;
        cursor_ = nullptr;
        const double m = r * 1.2 + 1;
        double miny = pts[0].second, maxy = miny;
        for (const auto& p : pts) {
            miny = std::min(miny, p.second);
            maxy = std::max(maxy, p.second);
        }
        const int y0 = std::max(0, int(miny - m)), y1 = std::min(cv.h - 1, int(maxy + m));
        if (y1 < y0) return;
        lo_.assign(size_t(y1 - y0 + 1), cv.w);
        hi_.assign(size_t(y1 - y0 + 1), -1);
        for (const auto& [x, y] : pts) {
            const int xa = std::max(0, int(x - m)), xb = std::min(cv.w - 1, int(x + m));
            const int ya = std::max(y0, int(y - m)), yb = std::min(y1, int(y + m));
            for (int yy = ya; yy <= yb; ++yy) {
                lo_[size_t(yy - y0)] = std::min(lo_[size_t(yy - y0)], xa);
                hi_[size_t(yy - y0)] = std::max(hi_[size_t(yy - y0)], xb);
            }
        }
        for (int y = y0; y <= y1; ++y) {
            const int a = lo_[size_t(y - y0)], b = hi_[size_t(y - y0)];
            if (b < a) continue;
            runs_.push_back({reinterpret_cast<const char*>(cv.at(a, y)),
                             reinterpret_cast<const char*>(cv.at(b, y)) + 3 * sizeof(float)});
        }
    }

    size_t lines() const {
        size_t n = 0;
        for (const auto& [p, e] : runs_) n += size_t(e - p) / 64 + 1;
        return n;
    }

    // Asks for up to n more cache lines.
    void issue(size_t n) {
        while (n > 0 && next_ < runs_.size()) {
            const auto [p, e] = runs_[next_];
            if (!cursor_) cursor_ = p;
            for (; n > 0 && cursor_ < e; --n, cursor_ += 64) __builtin_prefetch(cursor_, 1, 3);
            if (cursor_ >= e) {
                __builtin_prefetch(e - 1, 1, 3);
                ++next_;
                cursor_ = nullptr;
            }
        }
    }

private:
    std::vector<std::pair<const char*, const char*>> runs_;
    std::vector<int> lo_, hi_;
    size_t next_ = 0;
    const char* cursor_ = nullptr;
};

// Anti-aliased polygon coverage by accumulated signed area (exact for each pixel crossed by an
// edge), then blended into the float canvas. Overlapping parts of one outline count once.
class Raster {
public:
    void clear() { pts_.clear(); }
    void add(double x, double y) { pts_.push_back({x, y}); }

    // Fills the closed outline into `dst` with colour c at opacity `alpha`; `ahead`, when given,
    // has its prefetches handed out over the rows of this fill.
    void fill(Buf& dst, Col c, double alpha, Prefetcher* ahead = nullptr) {
        if (pts_.size() < 3) return;
        double minx = pts_[0].first, maxx = minx, miny = pts_[0].second, maxy = miny;
        for (const auto& [x, y] : pts_) {
            minx = std::min(minx, x); maxx = std::max(maxx, x);
            miny = std::min(miny, y); maxy = std::max(maxy, y);
        }
        ox_ = int(std::floor(minx));
        oy_ = std::max(0, int(std::floor(miny)));
        const int y1 = std::min(dst.h, int(std::ceil(maxy)));
        if (y1 <= oy_ || maxx < 0 || minx >= dst.w) return;
        w_ = int(std::ceil(maxx)) - ox_ + 3;
        h_ = y1 - oy_;
        // The accumulator stays zero between fills: only the spans an outline touched are visited
        // and cleared again.
        const size_t blocks = size_t(h_ + 3) / 4;
        if (acc_.size() < blocks * 4 * size_t(w_)) acc_.resize(blocks * 4 * size_t(w_), 0.f);
        if (cov_.size() < 4 * size_t(w_)) cov_.resize(4 * size_t(w_));
        spanLo_.assign(blocks * 4, w_);
        spanHi_.assign(blocks * 4, -1);
        for (size_t i = 0; i < pts_.size(); ++i) {
            const auto& a = pts_[i];
            const auto& b = pts_[(i + 1) % pts_.size()];
            line(a.first - ox_, a.second - oy_, b.first - ox_, b.second - oy_);
        }
        const float cr = float(c.r), cg = float(c.g), cb = float(c.b), al = float(alpha);
        const size_t stride = size_t(w_);
        size_t toFetch = ahead ? ahead->lines() : 0;
        for (int yb = 0; yb < h_; yb += 4) {
            if (toFetch > 0) {
                const size_t left = blocks - size_t(yb / 4);   // blocks still to paint
                const size_t n = (toFetch + left - 1) / left;
                ahead->issue(n);
                toFetch -= std::min(n, toFetch);
            }
            for (int y = yb + 4; y < std::min(yb + 8, h_); ++y) prefetch_row(dst, y);
            int lo = w_, hi = -1;
            for (int r = 0; r < 4; ++r) {
                lo = std::min(lo, spanLo_[size_t(yb + r)]);
                hi = std::max(hi, spanHi_[size_t(yb + r)]);
            }
            if (hi < lo) continue;
            // Every row is summed over the block's columns: outside a row's own span its
            // accumulator is zero, which leaves its sum as it is.
            coverage4(block(yb), lo, hi, al, cov_.data(), stride);
            for (int r = 0; r < 4 && yb + r < h_; ++r) {
                const int rlo = spanLo_[size_t(yb + r)], rhi = spanHi_[size_t(yb + r)];
                if (rhi < rlo) continue;
                // Only the row's columns on the canvas are blended. A pixel of zero coverage
                // within the span is blended too: adding (c - p) * 0 leaves it as is.
                const int a = std::clamp(-ox_, rlo, rhi + 1), b = std::clamp(dst.w - ox_, a, rhi + 1);
                if (b > a)
                    blend_span(dst.at(a + ox_, yb + r + oy_), cov_.data() + size_t(r) * stride + size_t(a - lo), b - a,
                               cr, cg, cb);
            }
        }
    }

private:
    // The accumulator keeps rows in blocks of four, interleaved by column: the value of (x, y)
    // is block(y)[x * 4 + y % 4], so four rows' running sums are carried together.
    float* block(int y) { return &acc_[size_t(y / 4) * 4 * size_t(w_)]; }

    void prefetch_row(const Buf& dst, int y) const {
        const int lo = std::max(spanLo_[size_t(y)] + ox_, 0), hi = std::min(spanHi_[size_t(y)] + ox_, dst.w - 1);
        if (hi < lo) return;
        const char* p = reinterpret_cast<const char*>(dst.at(lo, y + oy_));
        const char* e = reinterpret_cast<const char*>(dst.at(hi, y + oy_)) + 3 * sizeof(float);
        for (; p < e; p += 64) __builtin_prefetch(p, 1, 3);
        __builtin_prefetch(e - 1, 1, 3);
    }

    void line(double x0, double y0, double x1, double y1) {
        if (y0 == y1) return;
        float dir = 1;
        if (y0 > y1) { std::swap(x0, x1); std::swap(y0, y1); dir = -1; }
        const double dxdy = (x1 - x0) / (y1 - y0);
        double x = x0;
        if (y0 < 0) { x -= y0 * dxdy; y0 = 0; }
        y1 = std::min(y1, double(h_));
        if (y1 <= y0) return;
        const int yEnd = iceil(y1);
        for (int y = int(y0); y < yEnd; ++y) {
            float* row = block(y) + y % 4;
            auto at = [row](int xi) -> float& { return row[size_t(xi) * 4]; };
            const double dy = std::min(double(y + 1), y1) - std::max(double(y), y0);
            const double xnext = x + dxdy * dy;
            const float d = float(dy) * dir;
            const double xa = std::min(x, xnext), xb = std::max(x, xnext);
            const int ia = std::clamp(ifloor(xa), 0, w_ - 2);
            const int ib = std::clamp(iceil(xb), 0, w_ - 1);
            spanLo_[size_t(y)] = std::min(spanLo_[size_t(y)], ia);
            spanHi_[size_t(y)] = std::max(spanHi_[size_t(y)], ib);
            if (ib <= ia + 1) {
                const float xm = float(0.5 * (x + xnext) - ia);
                at(ia) += d - d * xm;
                at(ia + 1) += d * xm;
            } else {
                const float sInv = float(1.0 / (xb - xa));
                const float fa = float(xa - ia);
                const float a0 = 0.5f * sInv * (1 - fa) * (1 - fa);
                const float fb = float(xb - ib + 1);
                const float am = 0.5f * sInv * fb * fb;
                at(ia) += d * a0;
                if (ib == ia + 2) {
                    at(ia + 1) += d * (1 - a0 - am);
                } else {
                    const float a1 = sInv * (1.5f - fa);
                    at(ia + 1) += d * (a1 - a0);
                    for (int xi = ia + 2; xi < ib - 1; ++xi) at(xi) += d * sInv;
                    const float a2 = a1 + float(ib - ia - 3) * sInv;
                    at(ib - 1) += d * (1 - a2 - am);
                }
                at(ib) += d * am;
            }
            x = xnext;
        }
    }

    std::vector<std::pair<double, double>> pts_;
    std::vector<float> acc_, cov_;
    std::vector<int> spanLo_, spanHi_;
    int ox_ = 0, oy_ = 0, w_ = 0, h_ = 0;
};

// Outline of a brush mark along the centre line, offset by `off` across it, half-width tapering
// from `r` to r * (1 - taper), with rounded ends. With `step` > 1 only every step-th point of the
// centre line (and its last) is followed: plenty for a thin mark.
void mark_outline(Raster& ras, const Line& l, double off, double r, double taper, size_t step = 1) {
    ras.clear();
    const size_t m = l.x.size();
    auto next = [&](size_t k) { return k + 1 >= m ? m : std::min(k + step, m - 1); };
    auto half = [&](size_t k) { const double t = m > 1 ? double(k) / double(m - 1) : 0; return r * (1 - taper * t * t); };
    auto cx = [&](size_t k) { return l.x[k] + l.nx[k] * off; };
    auto cy = [&](size_t k) { return l.y[k] + l.ny[k] * off; };
    for (size_t k = 0; k < m; k = next(k)) ras.add(cx(k) + l.nx[k] * half(k), cy(k) + l.ny[k] * half(k));
    {   // end cap: half a circle round the last point
        const size_t k = m - 1;
        const double hw = half(k), tx = l.ny[k], ty = -l.nx[k];
        for (int i = 1; i < 4; ++i) {
            const double a = PI * i / 4;
            ras.add(cx(k) + (l.nx[k] * std::cos(a) + tx * std::sin(a)) * hw,
                    cy(k) + (l.ny[k] * std::cos(a) + ty * std::sin(a)) * hw);
        }
    }
    // Back along the other side through the same points: the last one, then down the multiples of step.
    for (size_t k = m - 1;;) {
        ras.add(cx(k) - l.nx[k] * half(k), cy(k) - l.ny[k] * half(k));
        if (k == 0) break;
        k = k % step ? k - k % step : k - step;
    }
    {
        const double hw = half(0), tx = -l.ny[0], ty = l.nx[0];
        for (int i = 1; i < 4; ++i) {
            const double a = PI * i / 4;
            ras.add(cx(0) + (-l.nx[0] * std::cos(a) + tx * std::sin(a)) * hw,
                    cy(0) + (-l.ny[0] * std::cos(a) + ty * std::sin(a)) * hw);
        }
    }
}

}  // namespace

// Hertzmann's layering: per brush a grid of cells; a cell whose mean error exceeds the threshold
// starts a stroke at its worst pixel, bent along the edges (perpendicular to the gradient) until
// its colour stops helping. Two departures: where the gradient vanishes the stroke follows a slow
// flow field instead of stopping, so flat skies still show the brush; and the marks are filled
// by our own coverage rasteriser straight into a float canvas, several times faster than
// stroking them with Cairo.
Image paint(const Image& under, uint64_t seed, const PaintStyle& st) {
    Rng rng(seed ^ 0x5eed5eedull);
    const int w = under.width(), h = under.height();
    const Buf base = to_buf(under);
    const double s = st.scale;

    Buf cv(w, h);
    {
        const Col ground = rgb(0x8a6a48);   // warm toned ground shows between the first strokes
        for (size_t i = 0; i < cv.v.size(); i += 3) {
            cv.v[i] = float(ground.r);
            cv.v[i + 1] = float(ground.g);
            cv.v[i + 2] = float(ground.b);
        }
    }
    Raster ras;

    const double fp1 = rng.range(0, 6.28), fp2 = rng.range(0, 6.28);
    auto flow = [&](double x, double y) {
        const double a = st.flowAngle + 0.55 * std::sin(x / (90 * s) + fp1) * std::cos(y / (70 * s) + fp2) +
                         0.25 * std::sin((x + y) / (37 * s) + fp2);
        return std::pair<double, double>{std::cos(a), std::sin(a)};
    };

    const double radii[] = {11 * s, 5.5 * s, 2.8 * s, 1.45 * s};
    bool first = true;
    for (const double R : radii) {
        const Buf ref = blur(base, 0.5 * R);
        Scratch L(size_t(w) * size_t(h));
        for (size_t i = 0; i < L.size(); ++i)
            L[i] = 0.3f * ref.v[i * 3] + 0.59f * ref.v[i * 3 + 1] + 0.11f * ref.v[i * 3 + 2];
        const int gh = std::max(1, int(R / 3));
        auto lum_at = [&](int x, int y) { return L[size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(std::clamp(x, 0, w - 1))]; };

        std::vector<Stroke> strokes;
        // The first layer's cells are half again as wide: its long opaque strokes still cover the
        // canvas several times over.
        const int grid = std::max(2, int(first ? R * 1.5 : R));
        const int maxLen = R > 8 * s ? 9 : (R > 4 * s ? 11 : 8);
        const int minLen = R > 4 * s ? 2 : 1;
        for (int gy = 0; gy < h; gy += grid) {
            for (int gx = 0; gx < w; gx += grid) {
                const int x1 = std::min(w, gx + grid), y1 = std::min(h, gy + grid);
                double sum = 0, best = -1;
                int bx = gx, by = gy;
                for (int y = first ? y1 : gy; y < y1; ++y)   // the first layer covers every cell anyway
                    for (int x = gx; x < x1; ++x) {
                        const double d = dist3(ref.at(x, y), cv.at(x, y));
                        sum += d;
                        if (d > best) { best = d; bx = x; by = y; }
                    }
                const double area = sum / double((x1 - gx) * (y1 - gy));
                if (!first && area < st.threshold) continue;
                if (first) {
                    bx = std::clamp(gx + rng.below(grid), 0, w - 1);
                    by = std::clamp(gy + rng.below(grid), 0, h - 1);
                }
                Stroke sk;
                sk.r = R * rng.range(0.78, 1.0);
                const float* c0 = ref.at(bx, by);
                sk.c = jitter({c0[0], c0[1], c0[2]}, rng, st.jitterH, st.jitterS, st.jitterV);
                if (!st.palette.empty()) sk.c = mix(sk.c, nearest(st.palette, sk.c), st.palettePull);
                const float sc[3] = {c0[0], c0[1], c0[2]};
                double x = bx, y = by, ldx = 0, ldy = 0;
                sk.pts.push_back({x, y});
                for (int i = 1; i < maxLen; ++i) {
                    const int ix = std::clamp(int(x), 0, w - 1), iy = std::clamp(int(y), 0, h - 1);
                    if (i > minLen && dist3(ref.at(ix, iy), cv.at(ix, iy)) < dist3(ref.at(ix, iy), sc)) break;
                    const double gxv = lum_at(ix + gh, iy) - lum_at(ix - gh, iy);
                    const double gyv = lum_at(ix, iy + gh) - lum_at(ix, iy - gh);
                    const double mag = std::hypot(gxv, gyv);
                    double dx = 0, dy = 0;
                    if (mag < 0.012) {
                        const auto f = flow(x, y);
                        dx = f.first;
                        dy = f.second;
                    } else {
                        dx = -gyv / mag;
                        dy = gxv / mag;
                    }
                    if (ldx * dx + ldy * dy < 0) { dx = -dx; dy = -dy; }
                    if (i > 1) {
                        dx = 0.65 * dx + 0.35 * ldx;
                        dy = 0.65 * dy + 0.35 * ldy;
                        const double l = std::hypot(dx, dy);
                        if (l < 1e-6) break;
                        dx /= l;
                        dy /= l;
                    }
                    x += R * dx;
                    y += R * dy;
                    if (x < -R || y < -R || x > w + R || y > h + R) break;
                    ldx = dx;
                    ldy = dy;
                    sk.pts.push_back({x, y});
                }
                if (sk.pts.size() == 1) {   // a dab: a short mark along the flow
                    const auto f = flow(x, y);
                    sk.pts.push_back({x + f.first * R * 0.7, y + f.second * R * 0.7});
                }
                strokes.push_back(std::move(sk));
            }
        }
        rng.shuffle(strokes);

        const bool bristles = R >= 5 * s;
        const int perSegment = R >= 8 * s ? 4 : (R >= 4 * s ? 3 : 2);   // centre-line samples between control points
        Line line;
        Prefetcher ahead;
        for (size_t si = 0; si < strokes.size(); ++si) {
            const bool more = si + 1 < strokes.size();
            if (more) ahead.plan(cv, strokes[si + 1].pts, strokes[si + 1].r);
            const Stroke& sk = strokes[si];
            centre_line(sk.pts, perSegment, line);
            mark_outline(ras, line, 0, sk.r, 0.35);
            ras.fill(cv, sk.c, first ? 1.0 : 0.96, more ? &ahead : nullptr);
            if (bristles) {
                for (int b = 0; b < 3; ++b) {
                    const double off = sk.r * rng.sym(0.7);
                    const Col bc = rng.chance(0.5) ? darker(sk.c, rng.range(0.06, 0.14)) : lighter(sk.c, rng.range(0.05, 0.12));
                    mark_outline(ras, line, off, sk.r * rng.range(0.06, 0.12), 0.6, 2);
                    ras.fill(cv, bc, 0.45);
                }
            }
        }
        first = false;
    }

    // Finish: impasto relief from the paint's own edges, canvas weave, grading, vignette.
    const Buf& out = cv;
    Image canvas(w, h);
    Scratch L(size_t(w) * size_t(h));
    for (size_t i = 0; i < L.size(); ++i) L[i] = 0.3f * out.v[i * 3] + 0.59f * out.v[i * 3 + 1] + 0.11f * out.v[i * 3 + 2];
    Rng weave(0xC4A17A5ull);   // the same canvas for every painting
    std::vector<float> rowT(static_cast<size_t>(h)), colT(static_cast<size_t>(w));
    for (auto& v : rowT) v = float(weave.sym(1.0));
    for (auto& v : colT) v = float(weave.sym(1.0));
    const double wave[4] = {0, std::sin(0.785), std::sin(1.57), std::sin(2.355)};
    const Col dark = {0.075, 0.055, 0.04};
    const double dk[3] = {dark.r, dark.g, dark.b};
    const double cx = w * 0.5, cy = h * 0.5, rr2 = cx * cx + cy * cy;
    std::vector<double> dx2(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) dx2[size_t(x)] = (x - cx) * (x - cx);
    for (int y = 0; y < h; ++y) {
        const double dy2 = (y - cy) * (y - cy);
        uint32_t* o = canvas.row(y);
        const int ym = std::max(0, y - 1), yp = std::min(h - 1, y + 1);
        for (int x = 0; x < w; ++x) {
            const int xm = std::max(0, x - 1), xp = std::min(w - 1, x + 1);
            double relief = (L[size_t(ym) * size_t(w) + size_t(xm)] - L[size_t(yp) * size_t(w) + size_t(xp)]) * 0.6;
            relief = std::clamp(relief, -0.08, 0.08);
            // Weave: threads alternate over and under in a twill of 4 px threads.
            const int tx = x / 4, ty = y / 4;
            const double thread = ((tx + ty) & 1) ? colT[size_t(x)] * 0.6 + wave[y % 4] * 0.5
                                                  : rowT[size_t(y)] * 0.6 + wave[x % 4] * 0.5;
            const double g = 1.0 + 0.035 * thread;
            const double d2 = (dx2[size_t(x)] + dy2) / rr2;
            const double vig = 1.0 - 0.22 * d2;
            const float* p = out.at(x, y);
            const double c[3] = {p[0] * 1.03, p[1] * 1.0, p[2] * 0.93};
            uint32_t v = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                double t = c[k];
                t = t + 0.18 * t * (1 - t) * (t - 0.5) * 2;   // mild S-curve
                t = (t + relief) * g * vig;
                t = dk[k] + t * (1 - dk[k]);
                const double v255 = std::clamp(t, 0.0, 1.0) * 255;
                int q = int(v255);                 // round half up, as lround does for v >= 0
                q += v255 - q >= 0.5 ? 1 : 0;
                v |= uint32_t(q) << (16 - 8 * k);
            }
            o[x] = v;
        }
    }
    canvas.mark_dirty();
    return canvas;
}

}  // namespace gen
