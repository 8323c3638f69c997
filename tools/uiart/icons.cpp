// Button icons: cream glyphs on transparent 96 x 96 pictures, with a soft dark shadow so they
// read on the burgundy buttons and on lighter panels alike. Each glyph is drawn as a mask first.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/theme.h"

namespace ui {

namespace {

// Glyph coordinates below are mostly absolute pixels chosen for this size, so a larger S enlarges
// the canvas without scaling the drawings.
constexpr int S = 96;
constexpr double C = S / 2.0;

using Glyph = std::function<void(cairo_t*)>;   // draws the glyph in any opaque colour

// Strokes and clears the whole current path. The width, cap and join stay set on the context, so a
// later plain cairo_stroke in the same glyph inherits them unless it sets its own.
void rounded_stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The corners sit at -0.55 r and +0.85 r, which puts the centroid about 0.083 r left of cx. The
// callers' C + 2 makes up for that: with r = 30 the centroid lands at 50 - 2.5 = 47.5.
void triangle(cairo_t* cr, double cx, double cy, double r) {
    // Rounded play triangle pointing right, centred on its area.
    const double a = r, x0 = cx - a * 0.55, x1 = cx + a * 0.85;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, cy - a);
    cairo_line_to(cr, x1, cy);
    cairo_line_to(cr, x0, cy + a);
    cairo_close_path(cr);
    // The path is kept so that the same outline can be stroked. The stroke rounds the corners and
    // grows the shape by 0.11 r on each side, 3.3 pixels for r = 30.
    cairo_fill_preserve(cr);
    rounded_stroke(cr, r * 0.22);
}

// `dir` is 1 to point right and -1 to point left. It mirrors the x offsets around cx, so the arms
// span 0.9 r across and 2 r down before the stroke width is added.
void chevron(cairo_t* cr, double cx, double cy, double r, double dir, double width) {
    cairo_move_to(cr, cx - dir * r * 0.45, cy - r);
    cairo_line_to(cr, cx + dir * r * 0.45, cy);
    cairo_line_to(cr, cx - dir * r * 0.45, cy + r);
    rounded_stroke(cr, width);
}

void magnifier(cairo_t* cr, const std::string& label) {
    const double lx = 41, ly = 40, lr = 27;
    circle(cr, lx, ly, lr);
    rounded_stroke(cr, 7);
    // The handle starts at about (61, 60), some 28 pixels from the lens centre. That is within the
    // ring's stroke (23.5 to 30.5), so the two join without a gap and the handle stays out of the
    // lens.
    cairo_move_to(cr, lx + lr * 0.74, ly + lr * 0.74);
    cairo_line_to(cr, 82, 81);
    rounded_stroke(cr, 12);
    // The ring leaves a clear circle 47 pixels across. Labels of several characters such as "0.5"
    // take the smaller size to fit in it, single digits the larger.
    const double size = label.size() > 1 ? 21 : 30;
    text_path_centred(cr, label, {"Lato", true, false}, size, lx, ly);
    cairo_fill(cr);
}

// Built on the first call and then shared by reference. Each name becomes a PNG file name, so it
// must be unique, and the table order is the order in which the pictures are added.
const std::vector<std::pair<std::string, Glyph>>& glyphs() {
    static const std::vector<std::pair<std::string, Glyph>> G = {
        {"play", [](cairo_t* cr) {
             circle(cr, C, C, 37);
             rounded_stroke(cr, 6);
             triangle(cr, C + 2, C, 19);
         }},
        {"sergi", [](cairo_t* cr) {
             round_rect(cr, 14, 20, 68, 56, 4);
             rounded_stroke(cr, 7);
             cairo_move_to(cr, 22, 68);
             cairo_line_to(cr, 40, 44);
             cairo_line_to(cr, 52, 58);
             cairo_line_to(cr, 60, 50);
             cairo_line_to(cr, 74, 68);
             cairo_close_path(cr);
             cairo_fill(cr);
             circle(cr, 64, 35, 6);
             cairo_fill(cr);
             cairo_move_to(cr, 38, 20);
             cairo_line_to(cr, 48, 9);
             cairo_line_to(cr, 58, 20);
             rounded_stroke(cr, 4);
         }},
        {"ayarlar", [](cairo_t* cr) {
             const int teeth = 8;
             cairo_new_sub_path(cr);
             for (int i = 0; i < teeth * 4; ++i) {
                 // Each tooth takes four of the 32 points: two on the outer radius, then two on
                 // the inner. The half-step offset puts the first outer pair at -5.6 and +5.6
                 // degrees, so that tooth is symmetric about the horizontal axis.
                 const double a = 2 * PI * (i - 0.5) / (teeth * 4);
                 const double r = (i % 4 == 0 || i % 4 == 1) ? 38 : 29;
                 if (i == 0) cairo_move_to(cr, C + r * std::cos(a), C + r * std::sin(a));
                 else cairo_line_to(cr, C + r * std::cos(a), C + r * std::sin(a));
             }
             cairo_close_path(cr);
             circle(cr, C, C, 12);
             // Even-odd filling turns the inner circle into a hole whatever direction the two
             // outlines run in. The stroke that follows rounds the teeth and narrows the hole from
             // radius 12 to 10.5.
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_fill_preserve(cr);
             cairo_set_line_width(cr, 3);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             cairo_stroke(cr);
         }},
        {"cikis", [](cairo_t* cr) {
             // Door frame, the door swung open, and an arrow leaving.
             cairo_move_to(cr, 44, 14);
             cairo_line_to(cr, 16, 14);
             cairo_line_to(cr, 16, 82);
             cairo_line_to(cr, 44, 82);
             rounded_stroke(cr, 7);
             // The door leaf shares the frame's left edge at x = 16. Its free edge runs from 22 to
             // 88, below the frame's foot at 82, which makes it look swung towards the viewer.
             polygon(cr, {{16, 14}, {38, 22}, {38, 88}, {16, 82}});
             cairo_fill(cr);
             cairo_move_to(cr, 46, 48);
             cairo_line_to(cr, 80, 48);
             rounded_stroke(cr, 8);
             cairo_move_to(cr, 66, 33);
             cairo_line_to(cr, 82, 48);
             cairo_line_to(cr, 66, 63);
             rounded_stroke(cr, 8);
         }},
        {"nasil", [](cairo_t* cr) {
             text_path_centred(cr, "?", {"Noto Serif", true, false}, 82, C, C);
             cairo_fill(cr);
         }},
        {"pause", [](cairo_t* cr) {
             round_rect(cr, 24, 18, 17, 60, 5);
             round_rect(cr, 55, 18, 17, 60, 5);
             cairo_fill(cr);
         }},
        {"devam", [](cairo_t* cr) { triangle(cr, C + 2, C, 30); }},
        {"tekrar", [](cairo_t* cr) {
             // Clockwise circle with the arrowhead at its end, in the gap near the top.
             const double r = 28, cy = C + 3, a1 = PI * 1.33;
             // Angles grow clockwise on screen because y points down. The arc runs from about -50
             // to 239 degrees, leaving a gap of some 70 degrees across the top for the arrowhead.
             cairo_arc(cr, C, cy, r, -PI * 0.28, a1);
             rounded_stroke(cr, 9);
             const double ex = C + r * std::cos(a1), ey = cy + r * std::sin(a1);
             // (tx, ty) is the unit direction of travel at the arc's end and (nx, ny) the outward
             // radius. The head reaches 17 ahead, 3 back and 13 to either side, which puts its tip
             // near (48, 18). A change to a1 moves and turns the head with the arc.
             const double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
             polygon(cr, {{ex + tx * 17, ey + ty * 17}, {ex + nx * 13 - tx * 3, ey + ny * 13 - ty * 3},
                          {ex - nx * 13 - tx * 3, ey - ny * 13 - ty * 3}});
             cairo_fill_preserve(cr);
             rounded_stroke(cr, 4);
         }},
        {"sonraki", [](cairo_t* cr) {
             chevron(cr, 34, C, 24, 1, 10);
             chevron(cr, 60, C, 24, 1, 10);
         }},
        {"menu", [](cairo_t* cr) {
             for (int j = 0; j < 3; ++j)
                 for (int i = 0; i < 3; ++i) round_rect(cr, 17 + i * 23, 17 + j * 23, 17, 17, 4);
             cairo_fill(cr);
         }},
        {"geri", [](cairo_t* cr) {
             cairo_move_to(cr, 78, 48);
             // The shaft stops 3 pixels short of the head's tip so that its round cap stays buried
             // in the tip's rounded join.
             cairo_line_to(cr, 22, 48);
             rounded_stroke(cr, 10);
             cairo_move_to(cr, 42, 26);
             cairo_line_to(cr, 19, 48);
             cairo_line_to(cr, 42, 70);
             rounded_stroke(cr, 10);
         }},
        {"sol", [](cairo_t* cr) { chevron(cr, C - 2, C, 28, -1, 13); }},
        {"sag", [](cairo_t* cr) { chevron(cr, C + 2, C, 28, 1, 13); }},
        {"zoom05", [](cairo_t* cr) { magnifier(cr, "0.5"); }},
        {"zoom10", [](cairo_t* cr) { magnifier(cr, "1"); }},
        {"zoom15", [](cairo_t* cr) { magnifier(cr, "1.5"); }},
        {"zoom20", [](cairo_t* cr) { magnifier(cr, "2"); }},
        {"kapat", [](cairo_t* cr) {
             cairo_move_to(cr, 24, 24);
             cairo_line_to(cr, 72, 72);
             cairo_move_to(cr, 72, 24);
             cairo_line_to(cr, 24, 72);
             rounded_stroke(cr, 13);
         }},
        {"sil", [](cairo_t* cr) {
             // A waste bin: lid with its handle, a tapered body with three ribs.
             cairo_move_to(cr, 18, 26);
             cairo_line_to(cr, 78, 26);
             rounded_stroke(cr, 8);
             round_rect(cr, 38, 13, 20, 11, 4);
             cairo_set_line_width(cr, 6);
             cairo_stroke(cr);
             // The body is only outlined, since a filled one would swallow the ribs in the
             // single-tone mask.
             polygon(cr, {{24, 34}, {72, 34}, {67, 84}, {29, 84}});
             cairo_set_line_width(cr, 7);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             cairo_stroke(cr);
             for (const double x : {38.0, 48.0, 58.0}) {
                 cairo_move_to(cr, x, 44);
                 cairo_line_to(cr, x + (x - 48.0) * 0.08, 74);
                 rounded_stroke(cr, 5);
             }
         }},
        {"ses", [](cairo_t* cr) {
             polygon(cr, {{12, 38}, {28, 38}, {48, 20}, {48, 76}, {28, 58}, {12, 58}});
             cairo_fill_preserve(cr);
             rounded_stroke(cr, 4);
             for (int k = 0; k < 2; ++k) {
                 cairo_new_sub_path(cr);
                 // Both arcs share the centre (48, 48), with radii 16 and 30, and open 45 degrees
                 // to each side of the horizontal.
                 cairo_arc(cr, 48, 48, 16 + k * 14, -PI / 4, PI / 4);
                 rounded_stroke(cr, 6);
             }
         }},
        {"muzik", [](cairo_t* cr) {
             for (double x : {30.0, 68.0}) {
                 // Each head is a unit circle stretched to a tilted 12 x 8.5 ellipse. Points are
                 // transformed as they join the path, so restoring the matrix keeps their shape
                 // and one fill covers both heads.
                 cairo_save(cr);
                 cairo_translate(cr, x, x == 30.0 ? 72 : 64);
                 cairo_rotate(cr, -0.45);
                 cairo_scale(cr, 12, 8.5);
                 circle(cr, 0, 0, 1);
                 cairo_restore(cr);
             }
             cairo_fill(cr);
             cairo_move_to(cr, 40, 70);
             cairo_line_to(cr, 40, 22);
             cairo_move_to(cr, 78, 62);
             cairo_line_to(cr, 78, 14);
             rounded_stroke(cr, 5);
             // The beam covers the upper ends of both stems, round caps included. Its slope
             // matches the 8-pixel difference in stem height.
             polygon(cr, {{38, 18}, {80, 10}, {80, 24}, {38, 32}});
             cairo_fill(cr);
         }},
        {"dil", [](cairo_t* cr) {
             circle(cr, C, C, 36);
             rounded_stroke(cr, 6);
             cairo_save(cr);
             // The clip trims the lines below to the globe. The one at y = 31 is drawn from 8 to
             // 88 but shows only from about 16 to 80.
             circle(cr, C, C, 36);
             cairo_clip(cr);
             cairo_save(cr);
             cairo_translate(cr, C, C);
             cairo_scale(cr, 15, 36);
             circle(cr, 0, 0, 1);
             // The scale is undone before stroking because Cairo applies the current matrix to the
             // pen. Left in place, it would make the line thick and uneven.
             cairo_restore(cr);
             rounded_stroke(cr, 4.5);
             cairo_move_to(cr, C, 10);
             cairo_line_to(cr, C, 86);
             for (double y : {31.0, 48.0, 65.0}) {
                 cairo_move_to(cr, 8, y);
                 cairo_line_to(cr, 88, y);
             }
             rounded_stroke(cr, 4.5);
             cairo_restore(cr);
         }},
    };
    return G;
}

// Only the mask's alpha is used, so overlapping strokes and fills merge into one silhouette with
// one shadow and one gradient. The glyph draws on a context of its own, so any fill rule, clip or
// line setting it leaves behind ends with that block.
Image icon(const Glyph& g) {
    Image mask(S, S);
    {
        Cr mc(mask);
        cairo_set_source_rgb(mc, 0, 0, 0);
        g(mc);
    }
    Image img(S, S);
    Cr cr(img);
    // Shadow from the mask, then the cream glyph lit from above.
    Image soft(S, S);
    {
        Cr sc(soft);
        cairo_set_source_surface(sc, mask.surface(), 0, 0);
        cairo_paint(sc);
    }
    blur(soft, 4);
    src(cr, SHADOW, 0.75);
    // The shadow goes down first, 2.5 pixels lower than the glyph; painted afterwards it would
    // darken the glyph itself.
    cairo_mask_surface(cr, soft.surface(), 0, 2.5);
    // The gradient is tied to the picture, not to the glyph's own height, so all icons have the
    // same tone at the same level. GLYPH is reached at y = 8 + 0.55 * 80 = 52.
    linear(cr, 0, 8, 0, S - 8, {{0, {1, 1, 1}}, {0.55, GLYPH}, {1, rgb(0xE6D1A6)}});
    cairo_mask_surface(cr, mask.surface(), 0, 0);
    return img;
}

}  // namespace

// Only recipes are stored here; an icon is drawn when its recipe is called. `g = g` gives each
// recipe its own copy of the glyph, and C++17 does not let a lambda capture a structured binding
// by plain name.
void add_icon_pictures(std::vector<Picture>& out) {
    for (const auto& [name, g] : glyphs())
        out.push_back({"img/UI/Ikon/" + name + ".png", "icons", [g = g] { return icon(g); }});
}

}  // namespace ui
