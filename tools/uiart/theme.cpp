// The museum look: finishes, mouldings, difficulty styles and page colours.
#include "tools/uiart/theme.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

// Here the colours run from darkest to brightest, the order finish_of() also fills. These consts
// have external linkage only because theme.h declares them extern first.
const Finish GOLD = {rgb(0x3A2404), rgb(0x7A5412), rgb(0xB8892A), rgb(0xE8C55E), rgb(0xFFF4C4), 0.05};
const Finish SILVER = {rgb(0x26282C), rgb(0x5C6168), rgb(0x9BA1A9), rgb(0xD3D7DC), rgb(0xFFFFFF), 0.04};
const Finish COPPER = {rgb(0x2E140A), rgb(0x6A3318), rgb(0xAE6238), rgb(0xE39B6B), rgb(0xFFE2CB), 0.05};
const Finish EBONY = {rgb(0x040303), rgb(0x120E0C), rgb(0x2A2320), rgb(0x5A4E47), rgb(0xA89A90), 0.05};
const Finish WALNUT = {rgb(0x170D07), rgb(0x3A2214), rgb(0x6A4326), rgb(0x9C6A3E), rgb(0xD9AA78), 0.12};
const Finish PEWTER = {rgb(0x2A2927), rgb(0x4B4A46), rgb(0x74736D), rgb(0x9F9E97), rgb(0xCBCAC3), 0.06};
const Finish GESSO = {rgb(0x5E4E33), rgb(0x9F8B62), rgb(0xD6C59B), rgb(0xF0E4C2), rgb(0xFFFBEF), 0.04};
const Finish BRASS = {rgb(0x33230A), rgb(0x6E5218), rgb(0xA88634), rgb(0xD8BD6A), rgb(0xFBEFC0), 0.05};

// In each pair the first number rises from 0 to 1, from outer edge to inner, and the second is the
// height there: the bead peaks at 0.18, the cove dips at 0.55, the lip peaks at 0.88.
const Profile PROFILE_CARD = {{0.0, 0.15}, {0.18, 0.75}, {0.32, 0.55}, {0.55, 0.2}, {0.75, 0.6}, {0.88, 0.85},
                              {1.0, 0.3}};
const Profile PROFILE_ORNATE = {{0.0, 0.1}, {0.12, 0.8}, {0.25, 0.55}, {0.4, 0.35}, {0.7, 0.35},
                                {0.8, 0.9}, {0.9, 0.6}, {1.0, 0.2}};
const Profile PROFILE_RIM = {{0.0, 0.1}, {0.35, 0.85}, {0.6, 0.75}, {1.0, 0.15}};
const Profile PROFILE_ROUND = {{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}};

const Difficulty& difficulty(int i) {
    // Jade, cobalt and oxblood; luminance falls from easy to hard.
    static const Difficulty D[3] = {
        {'E', rgb(0xA9D6B0), rgb(0x5F9E72), rgb(0x356548), rgb(0x1C3A28), Symbol::Circle},
        {'N', rgb(0x7C9FD6), rgb(0x2F5596), rgb(0x1A3263), rgb(0x0C1A38), Symbol::Diamond},
        {'H', rgb(0x9A3A58), rgb(0x5E1630), rgb(0x360A1A), rgb(0x1A040C), Symbol::Star},
    };
    // Out-of-range indices take the nearest end: -1 gives easy, 7 gives hard. The table is static,
    // so the reference stays valid.
    return D[std::clamp(i, 0, 2)];
}

const Finish& page_finish(int page) {
    switch (page) {
        case 1: return GOLD;
        case 2: return SILVER;
        case 3: return COPPER;
        case 4: return EBONY;
        case 5: return WALNUT;
        case 6: return GESSO;
        default: return PEWTER;
    }
}

// Only builds the path; the caller fills or strokes it. With r = 10 the circle's radius is 8.2,
// while the star's points reach 10.
void symbol_path(cairo_t* cr, Symbol s, double cx, double cy, double r) {
    switch (s) {
        case Symbol::Circle: circle(cr, cx, cy, r * 0.82); break;
        case Symbol::Diamond: diamond(cr, cx, cy, r * 0.78, r); break;
        case Symbol::Star: star(cr, cx, cy, r, r * 0.45, 5); break;
    }
}

// A Difficulty has only four colours, so the brightest is derived from `light`.
Finish finish_of(const Difficulty& d) {
    return {d.deep, d.dark, d.base, d.light, lighter(d.light, 0.6), 0.03};
}

void faceted_star(cairo_t* cr, double cx, double cy, double ro, double ri, int n, const Finish& f, double outline) {
    // Unit vector towards the light, up and left because cairo's y axis points down.
    const double lx = -0.55, ly = -0.835;
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < 2 * n; ++i) {
        // Starts at the top and alternates outer and inner corners, 36 degrees apart for n = 5.
        const double a = -PI / 2 + i * PI / n, r = (i % 2) ? ri : ro;
        v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        // The facet leans towards the outward normal of its outer edge.
        double nx = b.second - a.second, ny = -(b.first - a.first);
        // The normal points outwards only because the corners run clockwise on screen.
        // Neighbouring corners must not coincide, or the length is zero.
        const double len = std::hypot(nx, ny);
        nx /= len;
        ny /= len;
        // Ranges from 1 facing the light to about -0.7 facing away. With n = 5 and ri = 0.45 ro,
        // the top point's left half gets about 0.85 and its right half about -0.01.
        const double shade = 0.15 + 0.85 * (nx * lx + ny * ly);
        polygon(cr, {{cx, cy}, a, b});
        src(cr, finish_at(f, shade));
        // Keeps the path so the thin stroke in the same colour covers antialiasing seams between
        // facets.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // The last stroke cleared the path, so the outline is traced anew; zero or less skips it.
    if (outline > 0.0) {
        star(cr, cx, cy, ro, ri, n);
        src(cr, f.deep, 0.9);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace ui
