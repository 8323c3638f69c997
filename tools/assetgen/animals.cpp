// The animal box: seventeen compositions of one animal each, in its own setting. Quadrupeds are
// hand-drawn side-view silhouettes per species with their markings; birds and the sitting animals
// have their own shapes.
#include "catalog.h"
#include "scene.h"

namespace gen {
namespace {

// The scenes mix W and H with absolute coordinates such as 300 or 335, so a change of the unit
// size alone would stretch the backdrops and leave the animals where they are.
constexpr double W = UNIT_W, H = UNIT_H;

using P2 = std::pair<double, double>;

// A tapered limb through three joints, filled.
void limb(cairo_t* cr, P2 a, P2 b, P2 c, double wa, double wb, double wc, Col col) {
    // Unit normal of the segment from p to q: from (0, 0) to (10, 0) it is (0, 1). The 1e-9 keeps
    // the division finite when two joints coincide; the normal is then (0, 0), and the limb has no
    // width at that end.
    auto nrm = [](P2 p, P2 q) {
        const double dx = q.first - p.first, dy = q.second - p.second, l = std::hypot(dx, dy) + 1e-9;
        return P2{-dy / l, dx / l};
    };
    // The middle joint takes the mean of the two segment normals and is not scaled back to length
    // 1, so a bent limb narrows there: at a right angle the mean is about 0.71 long, and the joint
    // is drawn about 0.71 of wb wide.
    const P2 n0 = nrm(a, b), n2 = nrm(b, c);
    const P2 n1 = {(n0.first + n2.first) / 2, (n0.second + n2.second) / 2};
    auto off = [](P2 p, P2 n, double d) { return P2{p.first + n.first * d, p.second + n.second * d}; };
    // Down one side from a to c, then back up the other from c to a. This order keeps the loop
    // from crossing itself. The widths are full widths, hence the halves on each side.
    Pts pts = {off(a, n0, wa / 2), off(b, n1, wb / 2), off(c, n2, wc / 2),
               off(c, n2, -wc / 2), off(b, n1, -wb / 2), off(a, n0, -wa / 2)};
    smooth_closed(cr, pts);
    src(cr, col);
    cairo_fill(cr);
}

// Painted from the back forwards: a black rim 1.15 r wide, the iris, the pupil, then the
// highlight. The path has to be empty on entry, because cairo_arc draws a line from a current
// point to its own start and the rim would gain a spike.
void eye(cairo_t* cr, double x, double y, double r, Col iris, bool slit = false) {
    src(cr, pig::BLACK);
    cairo_arc(cr, x, y, r * 1.15, 0, 2 * PI);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    fill_shaded(cr, iris, x - r * 0.3, y - r * 0.3, r * 1.3, 0.3, 0.35);
    src(cr, pig::BLACK);
    if (slit) ellipse(cr, x, y, r * 0.22, r * 0.85);
    else cairo_arc(cr, x, y, r * 0.55, 0, 2 * PI);
    cairo_fill(cr);
    // The highlight sits up and to the left, on the same side as the centre given to the iris
    // shading, so both suggest one light. In a context mirrored by enter_units, as for the cow, it
    // lands up and to the right.
    src(cr, pig::WHITE, 0.9);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.22, 0, 2 * PI);
    cairo_fill(cr);
}

// A meadow under an open sky: sky, far ridge, near field with grass.
void meadow(cairo_t* cr, Rng& rng, double horizon, Col skyTop, Col skyLow, Col far, Col field) {
    // The layers overlap on purpose. The ridge is carried down to horizon + 30 while the field
    // starts at horizon + 8 and is painted later, so no gap can open between them. The field also
    // runs 2 units past the left and right edges, which keeps its own border out of the picture.
    sky(cr, rng, W, horizon, skyTop, skyLow, 4, lighter(skyLow, 0.4));
    ridge(cr, rng, W, horizon, 12, 0.6, horizon + 30, mix(far, skyLow, 0.45), far);
    rect_v(cr, -2, horizon + 8, W + 4, H - horizon, mix(field, far, 0.3), darker(field, 0.25));
    mottle(cr, rng, 0, horizon + 10, W, H - horizon, field, 10, 15, 45, 0.25);
}

// ---- side-view quadrupeds ----
// Each species is one outline in its own units (facing right, hooves on `ground`), listing the
// body, neck, head and the two near legs; a leg is the run of outline points [first, last]. The
// far legs are the same legs drawn behind, a little darker and moved for a walking stride.
struct Beast {
    // The points form one closed loop, and their order matters: the leg ranges below are indices
    // into this list, so a point added or removed ahead of a leg means shifting that leg's range
    // as well.
    Pts outline;
    // First and last index, both included. Both must lie inside the outline, as leg_of reads the
    // points without a check.
    int frontLeg[2];
    int hindLeg[2];
    // The y of the hooves in outline units, with y growing downwards. Scenes use it to stand the
    // animal on a chosen canvas line, and beast derives the shadow, the coat gradient, the socks
    // and the hoof band from it.
    double ground;
    P2 eye;
    P2 nose;
};

// Counting from 0, point 20 is {144, 100} and point 29 is {131, 100}: the front leg goes down the
// front edge to the hoof at y 160 and up the back edge. The hind leg is likewise points 34 to 43,
// {62, 104} to {38, 106}. Tail, mane and ears are not in the outline; horse_meadow adds them.
const Beast HORSE = {
    {{30, 46}, {44, 37}, {70, 42}, {95, 45}, {122, 37}, {140, 28}, {156, 14}, {166, 4}, {176, 6}, {188, 18},
     {198, 34}, {203, 44}, {199, 50}, {189, 51}, {178, 44}, {166, 36}, {156, 46}, {148, 64}, {152, 80}, {145, 92},
     {144, 100}, {145, 118}, {143, 140}, {145, 151}, {149, 160}, {136, 160}, {136, 151}, {135, 140}, {135, 119},
     {131, 100}, {124, 92}, {100, 93}, {74, 92}, {60, 88}, {62, 104}, {56, 122}, {57, 140}, {59, 151}, {62, 160},
     {49, 160}, {48, 151}, {47, 140}, {42, 124}, {38, 106}, {28, 84}, {26, 62}},
    {20, 29}, {34, 43}, 160, {178, 17}, {197, 41}};

// The cow's head is long and heavy, hung low from the neck; her legs thicken to the knee and the
// hock and end in dark cloven hooves.
const Beast COW = {
    {{28, 40}, {40, 32}, {80, 36}, {120, 34}, {140, 34}, {152, 38}, {166, 42}, {184, 42}, {196, 58}, {204, 82},
     {206, 96}, {196, 104}, {182, 96}, {168, 82}, {158, 92}, {152, 102}, {151, 114}, {148, 128}, {149, 144},
     {152, 156}, {137, 156}, {137, 144}, {135, 128}, {133, 112}, {122, 106}, {90, 110}, {62, 106}, {58, 100},
     {60, 114}, {54, 128}, {58, 142}, {59, 156}, {45, 156}, {46, 142}, {41, 130}, {34, 114}, {28, 96}, {24, 66}},
    {16, 23}, {28, 35}, 156, {184, 60}, {202, 94}};

// Finer legs than the horse's: a hoof is 8 units wide here (123 to 131) against 13 there (136 to
// 149). The antlers, ears and tail come from deer_forest, whose coordinates are in these same
// units, so moving the head means moving them too.
const Beast DEER = {
    {{36, 62}, {44, 55}, {80, 60}, {112, 56}, {122, 46}, {134, 26}, {142, 12}, {150, 8}, {162, 14}, {172, 22},
     {175, 28}, {166, 33}, {152, 31}, {144, 34}, {138, 50}, {136, 68}, {130, 82}, {130, 92}, {131, 112},
     {129, 132}, {131, 150}, {123, 150}, {123, 132}, {124, 112}, {121, 92}, {110, 86}, {70, 86}, {58, 82},
     {60, 96}, {55, 112}, {56, 130}, {58, 150}, {50, 150}, {49, 130}, {45, 114}, {42, 100}, {34, 84}, {32, 70}},
    {17, 24}, {28, 35}, 150, {153, 17}, {173, 25}};

// The brush and ears are left out and drawn by fox_snow, the brush before the body and the ears
// after it. Points 15 to 20 and 24 to 29 are the legs, six points each.
const Beast FOX = {
    {{40, 78}, {60, 72}, {100, 74}, {124, 70}, {136, 62}, {146, 52}, {150, 46}, {158, 46}, {172, 52}, {187, 58},
     {179, 64}, {160, 65}, {150, 69}, {146, 80}, {140, 92}, {140, 100}, {139, 120}, {142, 130}, {133, 130},
     {133, 120}, {131, 100}, {122, 94}, {80, 94}, {66, 92}, {66, 104}, {60, 116}, {63, 130}, {54, 130}, {53, 116},
     {50, 104}, {44, 92}},
    {15, 20}, {24, 29}, 130, {162, 54}, {186, 58}};

// The tail and the hanging ear belong to dog_hearth. The outline is not symmetrical about any
// axis, so the facing can only be changed through the flip of enter_units, not by reordering
// points.
const Beast DOG = {
    {{40, 70}, {70, 72}, {110, 70}, {126, 64}, {138, 50}, {144, 38}, {152, 32}, {164, 34}, {180, 40}, {187, 46},
     {185, 54}, {170, 57}, {158, 55}, {150, 62}, {146, 76}, {140, 92}, {140, 98}, {140, 118}, {143, 130},
     {132, 130}, {132, 118}, {131, 98}, {120, 94}, {90, 90}, {70, 92}, {70, 100}, {64, 114}, {67, 130}, {56, 130},
     {55, 116}, {50, 104}, {42, 92}, {38, 80}},
    {16, 21}, {25, 30}, 130, {165, 40}, {186, 47}};

// The snout ends flat between {184, 84} and {184, 94}; pig_barnyard centres its snout disc on the
// nose point {184, 89} halfway between them. The legs are short, so their ranges hold only five
// and four points.
const Beast PIG = {
    {{40, 70}, {60, 56}, {100, 52}, {130, 56}, {150, 64}, {166, 70}, {178, 78}, {184, 84}, {184, 94}, {176, 97},
     {162, 97}, {150, 101}, {142, 108}, {142, 118}, {144, 128}, {134, 128}, {134, 116}, {120, 112}, {80, 114},
     {64, 112}, {62, 120}, {64, 128}, {54, 128}, {52, 118}, {40, 106}, {34, 88}},
    {12, 16}, {20, 23}, 128, {160, 77}, {184, 89}};

struct Coat {
    // The scenes fill this by position, so the order of the colours is part of the interface.
    // Belly is only mixed into the body colour, legs colours the foot of the gradient and the far
    // legs, hoof the lowest band, and dark both the socks and, darkened further, the nose.
    Col body, belly, legs, hoof, dark;
    double socks = 0;   // height above the ground of dark lower legs (fox, horse)
};

// Leg polygon: the outline run, closed across its top.
Pts leg_of(const Beast& b, const int range[2]) {
    // The last point is not joined back to the first here; smooth_closed closes the shape across
    // the top of the leg, and that edge disappears under the body, which is painted later.
    Pts p;
    for (int i = range[0]; i <= range[1]; ++i) p.push_back(b.outline[size_t(i)]);
    return p;
}

// Works on a copy, so the shared outline constants stay as they are.
Pts moved(const Pts& p, double dx, double dy) {
    Pts q = p;
    for (auto& [x, y] : q) { x += dx; y += dy; }
    return q;
}

// Paints the beast at (x, y) = where its outline origin goes, s units per outline unit; `flip`
// faces it left. Leaves the context transformed to the beast's units for species details
// (the caller restores it).
void enter_units(cairo_t* cr, double x, double y, double s, bool flip) {
    // The save comes first so that a single cairo_restore undoes both steps, and the translation
    // comes before the scale so that x and y remain in canvas units. A point (u, v) lands at (x +
    // s u, y + s v), or at (x - s u, y + s v) when flipped. Each call must be paired with one
    // cairo_restore.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, flip ? -s : s, s);
}

// The body goes on after the far legs and then gets its modelling, bands, eye and nose. Since
// everything is opaque and painted in sequence, a scene draws what belongs behind the animal, such
// as a tail, before this call, and ears, manes and patches after it.
void beast(cairo_t* cr, const Beast& b, const Coat& c, double x, double y, double s, bool flip) {
    enter_units(cr, x, y, s, flip);
    // The centre 100 and half-width 80 are in outline units and shared by the species, whose
    // outlines lie roughly between x 24 and 206. A much longer or shorter animal would need its
    // own values.
    shadow(cr, 100, b.ground + 2, 80, 6, 0.45);
    // Far legs, one forward and one back: the animal walks.
    // The far legs are in the body's shade: darker, but of the coat's own colour (a pale coat's
    // far legs darkened like a brown one's would read as grey posts).
    const Col far = lum(c.legs) > 0.7 ? mix(c.legs, darker(c.body, 0.25), 0.35) : darker(c.legs, 0.3);
    // The range is recognised by its address, not its contents, so the list must hold the two
    // member arrays themselves. As the outline faces right, the far front leg moves 12 units back
    // and the far hind leg 12 forward: the horse's hind hoof at 49 to 62 is repeated at 61 to 74.
    // The -1 lifts them slightly, as feet further away would be.
    for (const auto* range : {b.frontLeg, b.hindLeg}) {
        const double stride = range == b.frontLeg ? -12 : 12;
        smooth_closed(cr, moved(leg_of(b, range), stride, -1));
        src(cr, far);
        cairo_fill(cr);
    }
    // This one outline holds the torso, neck, head and both near legs, and it covers the upper
    // ends of the far legs.
    smooth_closed(cr, b.outline);
    // The gradient runs from y 0 to the ground line. For the horse, with ground 160, the plain
    // body colour is reached at y 72, the belly tone at 96, the body colour again at 115 and the
    // leg colour from 152 down. Changing ground therefore moves the belly tone too.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, b.ground);
    const Col top = lighter(c.body, 0.12), mid = c.body, bot = mix(c.body, c.belly, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, bot.r, bot.g, bot.b);
    cairo_pattern_add_color_stop_rgb(g, 0.72, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 0.95, c.legs.r, c.legs.g, c.legs.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this only gives up ours; without
    // it each animal would leak a pattern.
    cairo_pattern_destroy(g);
    // Modelling inside the outline: light along the back and flank, shade under the belly.
    cairo_save(cr);
    // cairo_fill used up the path, so the outline is built again to serve as the clip. The glows
    // and colour bands below are loose circles and rectangles, and only this clip keeps them on
    // the animal.
    smooth_closed(cr, b.outline);
    cairo_clip(cr);
    glow(cr, 90, 55, 50, lighter(c.body, 0.3), 0.35);
    glow(cr, 135, 60, 25, lighter(c.body, 0.25), 0.3);
    glow(cr, 60, 70, 30, lighter(c.body, 0.2), 0.25);
    // Unlike the three lights above, which sit at fixed points, the belly shade follows the leg
    // length: y is 99.2 for the horse (160 * 0.62) and about 79.4 for the pig (128 * 0.62).
    glow(cr, 100, b.ground * 0.62, 45, darker(c.body, 0.4), 0.35);
    // A band across the whole animal that the clip cuts down to the lower legs. With the horse's
    // 26 it starts at y 134. Its span from x -10 to 220 passes both ends of the outlines. The far
    // legs were painted before and lie outside the clip, so they keep their plain colour.
    if (c.socks > 0) {
        cairo_rectangle(cr, -10, b.ground - c.socks, 230, c.socks + 5);
        src(cr, c.dark);
        cairo_fill(cr);
    }
    // Painted after the socks, so the last 5 units above the ground take the hoof colour even
    // where a sock covers the same place.
    cairo_rectangle(cr, -10, b.ground - 5, 230, 10);   // hooves or paws
    src(cr, c.hoof);
    cairo_fill(cr);
    cairo_restore(cr);
    // The path is not part of the state that cairo_restore brings back, so leftover points would
    // survive the restore. Clearing it gives eye, which begins with an arc, a clean start.
    cairo_new_path(cr);
    eye(cr, b.eye.first, b.eye.second, 2.8, darker(pig::UMBER, 0.2));
    ellipse(cr, b.nose.first, b.nose.second, 2.2, 1.6);
    src(cr, darker(c.dark, 0.2));
    cairo_fill(cr);
}

// A pointed ear standing up from `base` towards `tip`.
void ear(cairo_t* cr, P2 base, P2 tip, double wd, Col c, Col inner) {
    // (nx, ny) is at right angles to the ear and wd long, so the base is 2 wd wide in all. Both
    // side curves use the tip as their second control point as well as their end, which makes them
    // run straight into it and leaves a sharp point.
    const double dx = tip.first - base.first, dy = tip.second - base.second, l = std::hypot(dx, dy) + 1e-9;
    const double nx = -dy / l * wd, ny = dx / l * wd;
    cairo_move_to(cr, base.first + nx, base.second + ny);
    cairo_curve_to(cr, base.first + nx + dx * 0.5, base.second + ny + dy * 0.5, tip.first, tip.second, tip.first, tip.second);
    cairo_curve_to(cr, tip.first, tip.second, base.first - nx + dx * 0.5, base.second - ny + dy * 0.5, base.first - nx, base.second - ny);
    cairo_close_path(cr);
    src(cr, c);
    cairo_fill(cr);
    // The inner ear keeps 40 percent of the width and begins and ends 15 percent of the length
    // inside the outer shape, so a rim of the outer colour shows all round.
    cairo_move_to(cr, base.first + nx * 0.4 + dx * 0.15, base.second + ny * 0.4 + dy * 0.15);
    cairo_line_to(cr, tip.first - dx * 0.15, tip.second - dy * 0.15);
    cairo_line_to(cr, base.first - nx * 0.4 + dx * 0.15, base.second - ny * 0.4 + dy * 0.15);
    cairo_close_path(cr);
    src(cr, inner);
    cairo_fill(cr);
}

// Hanging strands of hair along a path (mane, tail).
void strands(cairo_t* cr, Rng& rng, const Pts& from, double dx, double dy, double len, double wd, Col c) {
    // Three strands hang from each given point. The direction (dx, dy) is used as it comes, not
    // brought to length 1: the horse's tail, with (-0.22, 1) and len 78, ends about 17 units
    // behind and 78 below its root, times a random 0.7 to 1.1. The sideways scatter grows from 1.5
    // at the root to 4 at the end, so the hair spreads.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [x, y] : from)
        for (int k = 0; k < 3; ++k) {
            const double l = len * rng.range(0.7, 1.1);
            src(cr, jitter(c, rng, 0.01, 0.05, 0.1));
            cairo_set_line_width(cr, wd * rng.range(0.7, 1.2));
            cairo_move_to(cr, x + rng.sym(1.5), y);
            cairo_curve_to(cr, x + dx * l * 0.3 + rng.sym(2), y + dy * l * 0.3, x + dx * l * 0.7 + rng.sym(3),
                           y + dy * l * 0.7, x + dx * l + rng.sym(4), y + dy * l);
            cairo_stroke(cr);
        }
}

// ---- the seventeen compositions ----

void cat_window(cairo_t* cr, Rng& rng) {
    // The scene is built from the far side forwards: wall, view, window frame, table, then the
    // cat. The random numbers are drawn from one generator in that same order, so inserting a step
    // that uses rng also changes the random details of everything after it.
    wall(cr, rng, W, H, rgb(0x6b4a30), 70, 90, 330);
    // Window with sky and a tree.
    const double wx = 30, wy = 40, ww = 150, wh = 200;
    rect_v(cr, wx, wy, ww, wh, rgb(0x7fa6c9), rgb(0xdccfae));
    cairo_save(cr);
    // The clip holds the tree and the ridge inside the panes. The tree is placed 20 units below
    // the lower edge of the window, so its foot is cut off as if it stood further down outside.
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_clip(cr);
    tree_round(cr, rng, wx + 110, wy + wh + 20, 170, pig::SAP, pig::UMBER);
    ridge(cr, rng, W, wy + wh - 30, 8, 0.5, wy + wh, rgb(0x8fa07a), rgb(0x6f8a5a));
    cairo_restore(cr);
    // The frame is stroked after the clip has been lifted. Its 7-unit line is centred on the
    // window's edge and so covers the cut of the view by 3.5 units on each side.
    src(cr, rgb(0xe2d6bb));
    cairo_set_line_width(cr, 7);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh * 0.45);
    cairo_line_to(cr, wx + ww, wy + wh * 0.45);
    cairo_stroke(cr);
    glow(cr, 110, 330, 160, rgb(0xf3dcae), 0.3);
    table(cr, rng, W, 300, 335, H, rgb(0xb59065), rgb(0x6e4a2e));

    // Ginger tabby sitting on the sill, facing us.
    const double cx = 165;
    const Col fur = rgb(0xd08a3e), pale = rgb(0xf2d9b0), stripe = rgb(0x8a4a22);
    shadow(cr, cx + 10, 326, 70, 10, 0.5);
    // Kept in a variable because it is needed twice, first to fill the body and then to clip the
    // stripes and the chest to it.
    Pts body = {{cx - 24, 214}, {cx - 42, 240}, {cx - 58, 292}, {cx - 52, 326}, {cx + 52, 326},
                {cx + 58, 292}, {cx + 42, 240}, {cx + 24, 214}};
    smooth_closed(cr, body);
    fill_shaded(cr, fur, cx - 30, 250, 110, 0.35, 0.45);
    cairo_save(cr);
    smooth_closed(cr, body);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {   // flank stripes
        // Each pass draws one stripe per flank, mirrored about cx, from y 240 down to 312. They
        // start at cx - 62 and cx + 62, just outside the widest body points at 58, so that the
        // clip ends them exactly on the edge.
        const double y = 240 + i * 12;
        src(cr, stripe, 0.7);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, cx - 62, y);
        cairo_curve_to(cr, cx - 48, y + 6, cx - 40, y + 2, cx - 32, y + 8);
        cairo_move_to(cr, cx + 62, y);
        cairo_curve_to(cr, cx + 48, y + 6, cx + 40, y + 2, cx + 32, y + 8);
        cairo_stroke(cr);
    }
    smooth_closed(cr, blob_pts(rng, cx, 262, 22, 40, 0.1, 9));
    src(cr, pale);
    cairo_fill(cr);
    cairo_restore(cr);
    // Front legs and paws.
    for (double dx : {-13.0, 13.0}) {
        // dx is signed, so the factors 1.05 and 1.1 spread the legs outwards symmetrically: 13
        // units from the middle at the top, 14.3 at the paw.
        limb(cr, {cx + dx, 262}, {cx + dx * 1.05, 295}, {cx + dx * 1.1, 318}, 15, 12, 12, lighter(pale, 0.1));
        ellipse(cr, cx + dx * 1.1, 321, 9, 5.5);
        fill_shaded(cr, pale, cx + dx, 318, 10, 0.3, 0.3);
    }
    // Tail curled round the paws.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The tail follows the legs in the drawing order and therefore passes in front of the paws.
    // Its dark tip is a second stroke, one unit thinner than the tail, so it stays within the
    // tail's width.
    src(cr, fur);
    cairo_set_line_width(cr, 13);
    cairo_move_to(cr, cx + 50, 318);
    cairo_curve_to(cr, cx + 70, 330, cx + 20, 338, cx - 30, 332);
    cairo_stroke(cr);
    src(cr, stripe);
    cairo_set_line_width(cr, 12);
    cairo_move_to(cr, cx - 22, 333);
    cairo_line_to(cr, cx - 34, 331);
    cairo_stroke(cr);
    // Head.
    const double hy = 186;
    for (int s : {-1, 1}) {   // ears
        // The ears come before the head, whose outline hides their lower edges. Multiplying by s
        // mirrors every x offset about cx.
        cairo_move_to(cr, cx + s * 34, hy - 8);
        cairo_curve_to(cr, cx + s * 38, hy - 30, cx + s * 34, hy - 44, cx + s * 30, hy - 50);
        cairo_curve_to(cr, cx + s * 22, hy - 42, cx + s * 14, hy - 32, cx + s * 8, hy - 28);
        cairo_close_path(cr);
        src(cr, fur);
        cairo_fill(cr);
        cairo_move_to(cr, cx + s * 29, hy - 16);
        cairo_line_to(cr, cx + s * 29, hy - 42);
        cairo_line_to(cr, cx + s * 15, hy - 28);
        cairo_close_path(cr);
        src(cr, rgb(0xd69a8a));
        cairo_fill(cr);
    }
    Pts head = {{cx, hy - 32}, {cx + 28, hy - 26}, {cx + 40, hy - 4}, {cx + 38, hy + 14}, {cx + 22, hy + 28},
                {cx, hy + 32}, {cx - 22, hy + 28}, {cx - 38, hy + 14}, {cx - 40, hy - 4}, {cx - 28, hy - 26}};
    smooth_closed(cr, head);
    fill_shaded(cr, fur, cx - 14, hy - 6, 52, 0.35, 0.4);
    cairo_save(cr);
    smooth_closed(cr, head);
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {   // forehead stripes
        src(cr, stripe, 0.8);
        cairo_set_line_width(cr, 3);
        // The five stripes start a little above the head and are trimmed by its clip. They draw
        // together downwards, from 6 units apart at the top to 4.5 at the foot.
        cairo_move_to(cr, cx + i * 6, hy - 33);
        cairo_line_to(cr, cx + i * 4.5, hy - 16);
        cairo_stroke(cr);
    }
    smooth_closed(cr, {{cx - 20, hy + 10}, {cx, hy + 2}, {cx + 20, hy + 10}, {cx + 14, hy + 30}, {cx - 14, hy + 30}});
    src(cr, pale);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int s : {-1, 1}) {   // almond eyes with slit pupils
        const double ex = cx + s * 15, ey = hy - 3;
        // The almond shape is built by hand, as eye only knows round ones. cairo_stroke_preserve
        // keeps the path alive for the shaded fill that follows; that fill covers the inner half
        // of the 1.6 line, leaving a black lid line about 0.8 wide.
        cairo_move_to(cr, ex - 9, ey);
        cairo_curve_to(cr, ex - 4, ey - 7, ex + 4, ey - 7, ex + 9, ey - 1);
        cairo_curve_to(cr, ex + 4, ey + 6, ex - 4, ey + 6, ex - 9, ey);
        cairo_close_path(cr);
        src(cr, pig::BLACK);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        fill_shaded(cr, rgb(0xb7c24a), ex - 3, ey - 3, 10, 0.3, 0.3);
        ellipse(cr, ex, ey, 1.6, 5);
        src(cr, pig::BLACK);
        cairo_fill(cr);
        src(cr, pig::WHITE);
        // The offset is -3 for both eyes and not multiplied by s, since both catch the light from
        // the same side.
        cairo_arc(cr, ex - 3, ey - 2.5, 1.3, 0, 2 * PI);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 4, hy + 10);
    cairo_line_to(cr, cx + 4, hy + 10);
    cairo_line_to(cr, cx, hy + 15);
    cairo_close_path(cr);
    src(cr, rgb(0xc9706a));
    cairo_fill(cr);
    src(cr, darker(stripe, 0.3));
    cairo_set_line_width(cr, 1.2);
    // Three pieces of one path, stroked together: the line from the nose down to hy + 19, and two
    // curves that meet at its lower end to form the mouth.
    cairo_move_to(cr, cx, hy + 15);
    cairo_line_to(cr, cx, hy + 19);
    cairo_move_to(cr, cx - 6, hy + 21);
    cairo_curve_to(cr, cx - 3, hy + 23, cx, hy + 21, cx, hy + 19);
    cairo_curve_to(cr, cx, hy + 21, cx + 3, hy + 23, cx + 6, hy + 21);
    cairo_stroke(cr);
    src(cr, pig::WHITE, 0.8);
    cairo_set_line_width(cr, 0.8);
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Three whiskers a side that fan out: they leave the muzzle 2 units apart and end 7
            // apart, at hy + 14, hy + 21 and hy + 28.
            cairo_move_to(cr, cx + s * 10, hy + 16 + k * 2);
            cairo_curve_to(cr, cx + s * 25, hy + 12 + k * 3, cx + s * 38, hy + 12 + k * 5, cx + s * 52, hy + 14 + k * 7);
            cairo_stroke(cr);
        }
}

void owl_night(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x0f1e33), rgb(0x2c4a63));
    sun(cr, 226, 86, 34, rgb(0xe8dfb8), 3.0);
    // Stars fall anywhere in the upper 200 units. The branch, the tree and the owl are painted
    // later and hide those behind them.
    for (int i = 0; i < 30; ++i) {
        src(cr, pig::WHITE, rng.range(0.4, 0.9));
        cairo_arc(cr, rng.range(0, W), rng.range(0, 200), rng.range(0.5, 1.3), 0, 2 * PI);
        cairo_fill(cr);
    }
    tree_bare(cr, rng, 40, 420, 340, rgb(0x1d1814), 1.3);
    // Branch.
    limb(cr, {-10, 330}, {150, 318}, {310, 300}, 22, 18, 12, rgb(0x3a2a1e));
    src(cr, rgb(0x5a4532), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, 325);
    cairo_curve_to(cr, 100, 318, 200, 312, 300, 298);
    cairo_stroke(cr);
    const double cx = 150;
    const Col fb = rgb(0x8c6a45), dk = rgb(0x4d3622), disc = rgb(0xd9c29a);
    // Body and wings.
    smooth_closed(cr, {{cx, 160}, {cx + 46, 190}, {cx + 56, 250}, {cx + 40, 305}, {cx, 322}, {cx - 40, 305},
                       {cx - 56, 250}, {cx - 46, 190}});
    fill_shaded(cr, fb, cx - 10, 220, 90, 0.3, 0.5);
    for (int s : {-1, 1}) {
        // The wings go on over the finished body, so only their outer edges change the owl's
        // outline.
        smooth_closed(cr, {{cx + s * 40, 205}, {cx + s * 58, 245}, {cx + s * 52, 300}, {cx + s * 36, 318},
                           {cx + s * 30, 260}});
        src(cr, dk);
        cairo_fill(cr);
    }
    // Chest markings.
    src(cr, rgb(0xe6d3ae), 0.9);
    cairo_set_line_width(cr, 1.6);
    for (int r = 0; r < 6; ++r)
        for (int c = -2; c <= 2; ++c) {
            // Odd rows are shifted by 6, half the spacing of 12, which staggers the marks like
            // scales. The limit narrows by 2 each row to follow the body: rows 3 and 5 allow 28
            // and 24 units, so their last mark, 30 from the middle, is left out, while the other
            // rows keep all five.
            const double x = cx + c * 12 + (r % 2) * 6, y = 240 + r * 12;
            if (std::abs(x - cx) > 34 - r * 2) continue;
            // With y pointing down, the angles from 0.2 to PI - 0.2 trace the lower part of the
            // circle, so each mark is a small U.
            cairo_arc(cr, x, y, 4, 0.2, PI - 0.2);
            cairo_stroke(cr);
        }
    // Head with ear tufts and facial discs.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * 20, 150);
        cairo_line_to(cr, cx + s * 44, 118);
        cairo_line_to(cr, cx + s * 40, 160);
        cairo_close_path(cr);
        src(cr, dk);
        cairo_fill(cr);
    }
    smooth_closed(cr, {{cx, 140}, {cx + 42, 152}, {cx + 50, 190}, {cx + 34, 226}, {cx, 234}, {cx - 34, 226},
                       {cx - 50, 190}, {cx - 42, 152}});
    fill_shaded(cr, fb, cx - 10, 170, 60, 0.3, 0.4);
    for (int s : {-1, 1}) {
        // The discs have a radius of 24 and their centres are 38 apart, so they overlap by 10
        // units in the middle, where the beak later covers part of the join.
        cairo_arc(cr, cx + s * 19, 190, 24, 0, 2 * PI);
        fill_shaded(cr, disc, cx + s * 19 - 6, 184, 28, 0.25, 0.3);
    }
    for (int s : {-1, 1}) eye(cr, cx + s * 19, 188, 11, rgb(0xf0a020));
    cairo_move_to(cr, cx - 5, 200);
    cairo_line_to(cr, cx + 5, 200);
    cairo_line_to(cr, cx, 216);
    cairo_close_path(cr);
    src(cr, rgb(0x3a3024));
    cairo_fill(cr);
    // Talons.
    for (int s : {-1, 1})
        for (int k = -1; k <= 1; ++k) {
            // The talons come last so that they lie over both the belly and the branch, three to a
            // foot, spreading from 4 units apart to 6.
            src(cr, rgb(0x9c8c60));
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, cx + s * 16 + k * 4, 312);
            cairo_line_to(cr, cx + s * 16 + k * 6, 324);
            cairo_stroke(cr);
        }
}

void horse_meadow(cairo_t* cr, Rng& rng) {
    meadow(cr, rng, 210, rgb(0x5d8ab8), rgb(0xe4d6b0), rgb(0x6f8358), rgb(0x8a9a4a));
    tree_round(cr, rng, 40, 222, 110, rgb(0x4c6a35), pig::UMBER);
    tree_round(cr, rng, 270, 218, 70, rgb(0x566f3a), pig::UMBER);
    // Solved backwards from where the horse should stand: outline x 108 falls on canvas x 150, and
    // the hooves fall on y 325. With k = 1.18 that gives ox = 22.56 and oy = 136.2, and the animal
    // can be resized through k without leaving its spot.
    const double k = 1.18, ox = 150 - 108 * k, oy = 325 - HORSE.ground * k;
    const Col dark = rgb(0x2a1810);
    enter_units(cr, ox, oy, k, false);
    // The tail needs a context of its own because it has to be painted before beast, which then
    // covers its roots. ox, oy, k and the flip must be the same in both calls, or the tail would
    // come away from the rump.
    strands(cr, rng, {{30, 46}, {29, 50}, {31, 44}}, -0.22, 1, 78, 3.2, dark);   // tail
    cairo_restore(cr);
    beast(cr, HORSE, {rgb(0x8a4a26), rgb(0x6e3a1e), rgb(0x6a3a1e), rgb(0x241a14), dark, 26}, ox, oy, k, false);
    // From here until the restore the context is still in the horse's units. The points follow the
    // crest of the neck up to the poll, so the mane would have to move with the outline.
    strands(cr, rng, {{124, 36}, {131, 32}, {138, 28}, {145, 22}, {151, 17}, {157, 12}, {162, 7}}, -0.35, 1, 15, 3, dark);
    ear(cr, {163, 6}, {158, -11}, 3.2, darker(rgb(0x8a4a26), 0.25), dark);
    ear(cr, {167, 5}, {165, -12}, 3.2, rgb(0x8a4a26), dark);
    smooth_closed(cr, {{176, 9}, {181, 10}, {195, 33}, {200, 44}, {195, 45}, {181, 17}});   // blaze
    src(cr, pig::WHITE);
    cairo_fill(cr);
    cairo_restore(cr);
    // Back in canvas units. The grass begins at y 290, above the hooves at 325, and is painted
    // last, so that blades stand in front of the legs.
    grass(cr, rng, W, 290, H, rgb(0x6d7d3a), rgb(0xb0a050), 220);
}

void fox_snow(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 200, rgb(0x9aa9b8), rgb(0xe9e0d2), 2, rgb(0xf0ece6));
    for (int i = 0; i < 6; ++i) tree_pine(cr, rng, rng.range(0, W), 215, rng.range(60, 110), rgb(0x3b4f46));
    rect_v(cr, -2, 205, W + 4, H - 205, rgb(0xe8e6e2), rgb(0xbcc3cc));
    mottle(cr, rng, 0, 210, W, 190, rgb(0xa9b6c8), 12, 20, 50, 0.3);
    // The same placing as for the horse: outline x 100 goes to the middle at 150 and the paws to y
    // 300, which gives ox = -5 and oy = 98.5.
    const double k = 1.55, ox = 150 - 100 * k, oy = 300 - FOX.ground * k;
    const Col fur = rgb(0xd0661e), white = rgb(0xf2ece0), dark = rgb(0x2a1c16);
    enter_units(cr, ox, oy, k, false);
    // The brush lies behind the body, so it is painted before beast. Its points from {44, 74} to
    // {48, 86} reach under the rump and hide the join.
    Pts tail = {{44, 74}, {20, 80}, {0, 96}, {-14, 116}, {-4, 120}, {14, 110}, {34, 96}, {48, 86}};
    smooth_closed(cr, tail);
    fill_shaded(cr, fur, 10, 90, 40, 0.25, 0.4);
    smooth_closed(cr, {{-8, 108}, {-14, 117}, {-4, 121}, {4, 114}});
    src(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
    beast(cr, FOX, {fur, white, fur, dark, dark, 22}, ox, oy, k, false);
    cairo_save(cr);
    // The white bib is drawn loosely over muzzle, throat and chest, and the outline clips it to
    // the fox's edge.
    smooth_closed(cr, FOX.outline);
    cairo_clip(cr);
    smooth_closed(cr, {{138, 66}, {150, 66}, {162, 64}, {180, 63}, {160, 70}, {148, 90}, {138, 96}, {132, 80}});
    src(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    ear(cr, {149, 48}, {145, 29}, 4.5, fur, dark);
    ear(cr, {157, 48}, {161, 30}, 4.5, fur, dark);
    // Painted at the same point as FOX.eye with a smaller radius, 2.4 instead of 2.8. The amber
    // eye thus sits inside the one beast drew, whose rim is left as a dark line around it.
    eye(cr, 162, 54, 2.4, rgb(0xc08020));
    cairo_restore(cr);
    grass(cr, rng, W, 320, H, rgb(0xffffff), rgb(0xc8d0da), 80);
}

void deer_forest(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x2e3b24), rgb(0x6a6a3a));
    glow(cr, 200, 120, 160, rgb(0xe9d69a), 0.5);
    for (int i = 0; i < 9; ++i) {
        // The trunks reach down to y 315 while the forest floor starts at 300 and is painted
        // later, so their feet are hidden at any width.
        const double x = rng.range(-10, W + 10), wd = rng.range(6, 18);
        rect_v(cr, x, -5, wd, 320, darker(rgb(0x3a3022), rng.range(0, 0.4)), rgb(0x2a2418));
    }
    for (int i = 0; i < 4; ++i) {   // shafts of light
        // Each shaft leans to the left and widens from 30 units at the top to 40 at the bottom. At
        // an opacity of 0.12 shafts that cross add up and look brighter.
        const double x = rng.range(60, 260);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 30, 0);
        cairo_line_to(cr, x - 30, 320);
        cairo_line_to(cr, x - 70, 320);
        cairo_close_path(cr);
        src(cr, rgb(0xf0e0a8), 0.12);
        cairo_fill(cr);
    }
    rect_v(cr, -2, 300, W + 4, 102, rgb(0x5a5a2c), rgb(0x3a3a1e));
    // Outline x 104 goes to canvas x 150 and the hooves to y 338. That puts them 38 units below
    // the upper edge of the forest floor.
    const double k = 1.5, ox = 150 - 104 * k, oy = 338 - DEER.ground * k;
    const Col fur = rgb(0xa0683a);
    beast(cr, DEER, {fur, rgb(0xe2cfae), rgb(0x8a5a34), rgb(0x241a14), rgb(0x3a2618), 0}, ox, oy, k, false);
    // The pale rump fades into the flank; the short tail is dark on top.
    cairo_pattern_t* rump = cairo_pattern_create_radial(38, 66, 1, 38, 68, 13);
    cairo_pattern_add_color_stop_rgba(rump, 0, 0.93, 0.89, 0.82, 0.9);
    cairo_pattern_add_color_stop_rgba(rump, 0.55, 0.88, 0.80, 0.68, 0.55);
    // The last stop is the fur colour with zero opacity at radius 13, the same radius as the arc
    // filled below, so the patch has no visible rim.
    cairo_pattern_add_color_stop_rgba(rump, 1, fur.r, fur.g, fur.b, 0);
    cairo_arc(cr, 38, 68, 13, 0, 2 * PI);
    cairo_set_source(cr, rump);
    cairo_fill(cr);
    cairo_pattern_destroy(rump);
    smooth_closed(cr, {{31, 58}, {37, 55}, {38, 64}, {33, 67}});
    src(cr, darker(fur, 0.35));
    cairo_fill(cr);
    ear(cr, {140, 12}, {126, -2}, 4.5, fur, rgb(0xd8b8a0));
    ear(cr, {143, 10}, {134, -6}, 4.5, darker(fur, 0.2), rgb(0xc8a890));
    // Antlers of bone: a thick beam sweeping back and up from each burr, tapering, with tines
    // rising forward from it; the far one darker, behind.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A cairo stroke has a single width, so the taper is made of six short pieces: the near beam,
    // 5.0 to 2.0, goes 5.0, 4.5, 4.0, 3.5, 3.0, 2.5. The round line caps set above fill the steps
    // between them.
    auto tine = [&](double x0, double y0, double dx, double dy, double w0, double w1, Col col) {
        const int steps = 6;
        for (int i = 0; i < steps; ++i) {
            const double t0 = double(i) / steps, t1 = double(i + 1) / steps;
            // The bend is carried by t * (1 - t), which is 0 at both ends and at most 0.25 in the
            // middle, so a tine starts exactly at (x0, y0) and ends exactly at (x0 + dx, y0 + dy).
            // Roots and tips can be set without thinking about the curve.
            auto at = [&](double t) { return P2{x0 + dx * t - dy * 0.12 * t * (1 - t), y0 + dy * t + dx * 0.35 * t * (1 - t)}; };
            const P2 a0 = at(t0), a1 = at(t1);
            src(cr, col);
            cairo_set_line_width(cr, w0 + (w1 - w0) * t0);
            cairo_move_to(cr, a0.first, a0.second);
            cairo_line_to(cr, a1.first, a1.second);
            cairo_stroke(cr);
        }
    };
    // Counts down so that the far antler, a = 1, darker and 5 units to the right, is painted first
    // and the near one covers it. The tines below start at heights chosen along the beam, so a
    // change to the beam's direction means moving their roots.
    for (int a = 1; a >= 0; --a) {
        const Col bone = a ? rgb(0x6a5a44) : rgb(0xa89070);
        const double bx = 145 + a * 5, by = 8;
        tine(bx, by, -22 + a * 6, -42, 5.0, 2.0, bone);          // the beam
        tine(bx - 4, by - 9, 14, -12, 3.4, 1.4, bone);            // brow tine
        tine(bx - 10 + a * 2, by - 22, 13, -15, 3.0, 1.3, bone);
        tine(bx - 16 + a * 3, by - 34, 10, -14, 2.6, 1.2, bone);
        tine(bx - 19 + a * 4, by - 38, -8, -10, 2.4, 1.1, bone);
        cairo_arc(cr, bx, by, 2.8, 0, 2 * PI);                     // the burr
        src(cr, darker(bone, 0.3));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    grass(cr, rng, W, 310, H, rgb(0x4a5a24), rgb(0x9a9040), 200);
}

void rabbit_grass(cairo_t* cr, Rng& rng) {
    meadow(cr, rng, 180, rgb(0x7ea3c2), rgb(0xe9dcb6), rgb(0x7d8f5a), rgb(0x7f9a45));
    const Col fur = rgb(0x8c7458), pale = rgb(0xe8dcc6);
    const double cx = 150, cy = 290;
    shadow(cr, cx, 330, 70, 9, 0.5);
    // Ears (one behind).
    for (int k = 0; k < 2; ++k) {
        // The first pass draws the far ear, darker and 10 units to the left; only the near one
        // gets its pink inside. Both come before the head, which then overlaps their lower ends.
        const double ox = k == 0 ? -10 : 0;
        smooth_closed(cr, {{cx + 38 + ox, 232}, {cx + 28 + ox, 190}, {cx + 30 + ox, 160}, {cx + 40 + ox, 162},
                           {cx + 48 + ox, 196}, {cx + 48 + ox, 232}});
        src(cr, k == 0 ? darker(fur, 0.25) : fur);
        cairo_fill(cr);
        if (k == 1) {
            smooth_closed(cr, {{cx + 40, 225}, {cx + 34, 195}, {cx + 36, 172}, {cx + 41, 174}, {cx + 44, 200}, {cx + 44, 225}});
            src(cr, rgb(0xd7a496));
            cairo_fill(cr);
        }
    }
    // Body, haunch and head.
    smooth_closed(cr, blob_pts(rng, cx - 10, cy, 58, 40, 0.04, 12));
    // The centre passed for the shading lies up and to the left of the middle in the body, haunch
    // and paw alike, to keep the light consistent.
    fill_shaded(cr, fur, cx - 30, cy - 20, 80, 0.3, 0.45);
    smooth_closed(cr, blob_pts(rng, cx - 30, cy + 8, 30, 28, 0.04, 10));
    fill_shaded(cr, fur, cx - 40, cy - 4, 40, 0.25, 0.4);
    smooth_closed(cr, blob_pts(rng, cx - 66, cy + 6, 11, 11, 0.1, 8));
    src(cr, pale);
    cairo_fill(cr);
    smooth_closed(cr, {{cx + 24, 234}, {cx + 52, 230}, {cx + 70, 250}, {cx + 66, 270}, {cx + 44, 278}, {cx + 22, 266}});
    fill_shaded(cr, fur, cx + 40, 244, 34, 0.3, 0.35);
    smooth_closed(cr, {{cx + 50, 262}, {cx + 68, 258}, {cx + 64, 274}, {cx + 48, 276}});
    src(cr, pale);
    cairo_fill(cr);
    eye(cr, cx + 48, 248, 4.5, rgb(0x3a2214));
    ellipse(cr, cx + 68, 256, 2.5, 2);
    src(cr, rgb(0x6e4a40));
    cairo_fill(cr);
    ellipse(cr, cx + 36, cy + 38, 14, 5);
    fill_shaded(cr, fur, cx + 30, cy + 34, 14, 0.3, 0.3);
    // Tall grass and daisies in front.
    grass(cr, rng, W, 300, H, rgb(0x5a7a2c), rgb(0xa8b050), 320);
    for (int i = 0; i < 14; ++i) {
        // Six petals at steps of 1.05 radians make 6.3, almost exactly a full turn. They sit on an
        // oval of 3.5 by 2.2, as if the flower were seen at a slant, and the yellow centre goes on
        // last over their inner ends.
        const double x = rng.range(0, W), y = rng.range(335, 395);
        for (int k = 0; k < 6; ++k) {
            ellipse(cr, x + std::cos(k * 1.05) * 3.5, y + std::sin(k * 1.05) * 2.2, 2.6, 1.2, k * 1.05);
            src(cr, pig::WHITE);
            cairo_fill(cr);
        }
        src(cr, pig::NAPLES);
        cairo_arc(cr, x, y, 1.6, 0, 2 * PI);
        cairo_fill(cr);
    }
}

void dog_hearth(cairo_t* cr, Rng& rng) {
    wall(cr, rng, W, H, rgb(0x5a3a26), 230, 260, 280);
    // Fireplace on the right with the fire's glow.
    src(cr, rgb(0x3a2a20));
    cairo_rectangle(cr, 190, 120, 120, 190);
    cairo_fill(cr);
    src(cr, rgb(0x120c08));
    cairo_rectangle(cr, 210, 170, 90, 140);
    cairo_fill(cr);
    glow(cr, 255, 280, 80, rgb(0xf0a040), 0.8);
    for (int i = 0; i < 7; ++i) {
        // The flames stand in a row from x 225 to 279, shifted by up to 3, inside the opening from
        // 210 to 300. They share the base line y 300 and differ in height by 25 to 50 units.
        const double x = 225 + i * 9 + rng.sym(3);
        smooth_closed(cr, {{x - 7, 300}, {x, 300 - rng.range(25, 50)}, {x + 7, 300}});
        src(cr, i % 2 ? rgb(0xf5c04a) : rgb(0xe06a20));
        cairo_fill(cr);
    }
    src(cr, rgb(0x6a5040));
    cairo_rectangle(cr, 182, 112, 136, 12);
    cairo_fill(cr);
    // The floor begins at y 310, where both the fireplace and its opening end, so the three
    // numbers have to move together.
    rect_v(cr, -2, 310, W + 4, 92, rgb(0x6a4430), rgb(0x3a2418));
    glow(cr, 230, 330, 150, rgb(0xe89a50), 0.4);
    // A rug.
    ellipse(cr, 130, 345, 120, 22);
    src(cr, rgb(0x8c2c24));
    cairo_fill(cr);
    const double k = 1.45, ox = 130 - 110 * k, oy = 340 - DOG.ground * k;
    const Col fur = rgb(0xb88a55), white = rgb(0xeee0c6), dark = rgb(0x6a4428);
    enter_units(cr, ox, oy, k, false);
    // The raised tail starts at {42, 72}, just inside the rump, and is drawn ahead of beast so
    // that the body covers its root.
    limb(cr, {42, 72}, {30, 56}, {26, 38}, 7, 5, 3, fur);   // tail up
    cairo_restore(cr);
    // White is passed as the dark colour because that is the one used for the socks, here 11 units
    // high. The nose is taken from the same colour and so comes out pale, which is why a larger
    // black nose is painted over it further down.
    beast(cr, DOG, {fur, white, fur, rgb(0xe8dcc4), white, 11}, ox, oy, k, false);
    cairo_save(cr);
    smooth_closed(cr, DOG.outline);
    cairo_clip(cr);
    smooth_closed(cr, {{146, 60}, {156, 58}, {150, 80}, {142, 96}, {134, 94}, {138, 72}});   // white chest
    src(cr, white);
    cairo_fill(cr);
    smooth_closed(cr, {{170, 42}, {186, 46}, {185, 56}, {168, 57}});   // pale muzzle
    src(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Drawn outside the clip, so the ear may cross the edge of the head and neck.
    smooth_closed(cr, {{148, 33}, {157, 36}, {156, 56}, {150, 66}, {143, 56}, {143, 40}});   // hanging ear
    fill_shaded(cr, dark, 148, 44, 14, 0.25, 0.4);
    ellipse(cr, 186, 47, 3, 2.4);
    src(cr, pig::BLACK);
    cairo_fill(cr);
    cairo_restore(cr);
}

void heron_pond(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 170, rgb(0xa9b9c2), rgb(0xe6dcc4), 3, rgb(0xf2ece0));
    ridge(cr, rng, W, 170, 14, 0.5, 200, rgb(0x7d8a74), rgb(0x5d6a52));
    water(cr, rng, W, 190, H, rgb(0xb8c4c4), rgb(0x4c6a6e), rgb(0xeae6da), 120);
    // Reeds on both sides.
    for (int i = 0; i < 40; ++i) {
        // The first 20 reeds stand on the left and the other 20 on the right, which leaves x 70 to
        // 240 open for the heron.
        const double x = i < 20 ? rng.range(-5, 70) : rng.range(240, 305);
        const double y = rng.range(300, 380);
        stem(cr, x, y, x + rng.sym(12), y - rng.range(80, 170), rng.sym(8), rng.range(1.2, 2.4),
             mix(rgb(0x5a6a2c), rgb(0xa89a50), rng.uni()));
    }
    const double cx = 150;
    const Col grey = rgb(0x9aa0a6), dark = rgb(0x3a3e44), pale = rgb(0xe8e6e0), bill = rgb(0xd8b040);
    // Legs in the water and their reflection.
    for (int s : {-1, 1}) {
        src(cr, rgb(0x8a7a50));
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, cx + s * 6, 270);
        cairo_line_to(cr, cx + s * 9, 330);
        cairo_stroke(cr);
        // The same leg colour at 0.3 opacity, starting 4 units below the foot, makes the
        // reflection. The line width of 3 is still in force from the leg.
        src(cr, rgb(0x8a7a50), 0.3);
        cairo_move_to(cr, cx + s * 9, 334);
        cairo_line_to(cr, cx + s * 10, 370);
        cairo_stroke(cr);
    }
    src(cr, pale, 0.6);
    cairo_set_line_width(cr, 1.5);
    ellipse(cr, cx, 332, 22, 3);
    cairo_stroke(cr);
    // Body.
    smooth_closed(cr, {{cx - 40, 226}, {cx - 10, 200}, {cx + 30, 205}, {cx + 36, 235}, {cx + 10, 275},
                       {cx - 30, 282}, {cx - 70, 292}, {cx - 56, 262}});
    fill_shaded(cr, grey, cx - 10, 220, 70, 0.25, 0.45);
    smooth_closed(cr, {{cx - 30, 240}, {cx + 10, 250}, {cx - 10, 276}, {cx - 66, 290}});
    src(cr, dark, 0.8);
    cairo_fill(cr);
    // S-shaped neck, head with crest, dagger bill.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    src(cr, pale);
    // One smooth S from the breast to the head (two joined curves kinked where they met).
    cairo_set_line_width(cr, 11);
    cairo_move_to(cr, cx + 20, 214);
    cairo_curve_to(cr, cx + 54, 182, cx - 10, 150, cx + 32, 120);
    cairo_stroke(cr);
    src(cr, grey, 0.9);   // the grey of the back of the neck
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, cx + 16, 210);
    cairo_curve_to(cr, cx + 48, 182, cx - 16, 152, cx + 26, 122);
    cairo_stroke(cr);
    src(cr, dark, 0.8);   // the dark streaks down the front
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, cx + 27, 206);
    cairo_curve_to(cr, cx + 52, 184, cx - 2, 156, cx + 30, 128);
    cairo_stroke(cr);
    // The head is laid over the upper end of the neck strokes, near (cx + 32, 120), and hides
    // their round caps.
    ellipse(cr, cx + 36, 118, 11, 8, -0.2);
    fill_shaded(cr, pale, cx + 32, 114, 12, 0.3, 0.3);
    src(cr, pig::BLACK);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx + 40, 112);
    cairo_curve_to(cr, cx + 30, 108, cx + 18, 110, cx + 6, 118);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 44, 114);
    cairo_line_to(cr, cx + 88, 126);
    cairo_line_to(cr, cx + 44, 124);
    cairo_close_path(cr);
    src(cr, bill);
    cairo_fill(cr);
    eye(cr, cx + 40, 116, 2.4, rgb(0xe0c040));
}

void cow_pasture(cairo_t* cr, Rng& rng) {
    meadow(cr, rng, 200, rgb(0x6f98bd), rgb(0xe6dcbc), rgb(0x6a7c4e), rgb(0x7a9a40));
    // A fence behind.
    for (int i = 0; i < 9; ++i) {
        src(cr, rgb(0x6a5038));
        cairo_rectangle(cr, 5 + i * 38, 196, 4, 34);
        cairo_fill(cr);
    }
    src(cr, rgb(0x7a5e42));
    cairo_set_line_width(cr, 2.5);
    for (double y : {204.0, 218.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y + 2);
        cairo_stroke(cr);
    }
    // Mirrored, a point u lands at ox - k u, so the offset is added instead of subtracted: ox =
    // 301.2 brings outline x 112 to 150 and the nose at 202 to about 28.5, near the left edge.
    const double k = 1.35, ox = 150 + 112 * k, oy = 338 - COW.ground * k;   // facing left
    const Col hide = rgb(0xece4d6), patch = rgb(0x1f1a18);
    // The tail must be entered with the same flip as the body. Its slight lean of -0.1 is measured
    // in the cow's units, towards her rear, and therefore points to the right on the canvas.
    enter_units(cr, ox, oy, k, true);
    strands(cr, rng, {{28, 42}}, -0.1, 1, 70, 2.2, hide);
    smooth_closed(cr, blob_pts(rng, 21, 112, 4, 8, 0.2, 7));
    src(cr, patch);
    cairo_fill(cr);
    cairo_restore(cr);
    beast(cr, COW, {hide, rgb(0xe0d6c4), hide, rgb(0x2a2420), patch, 0}, ox, oy, k, true);
    cairo_save(cr);
    smooth_closed(cr, COW.outline);
    cairo_clip(cr);
    // Centre x, centre y and the two radii of each patch, in outline units. Patches such as the
    // one at {130, 46} reach past the back and rely on the clip to be cut off there.
    const double spots[][4] = {{70, 50, 20, 14}, {108, 70, 18, 16}, {40, 70, 12, 18}, {130, 46, 14, 10}, {176, 52, 10, 12}};
    for (const auto& sp : spots) {
        smooth_closed(cr, blob_pts(rng, sp[0], sp[1], sp[2], sp[3], 0.3, 9));
        src(cr, patch);
        cairo_fill(cr);
    }
    ellipse(cr, 198, 95, 10, 8);
    src(cr, rgb(0xd8a8a0));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The udder hangs below the belly line and so has to be drawn after the clip is lifted.
    smooth_closed(cr, blob_pts(rng, 84, 113, 10, 6, 0.1, 8));   // udder
    src(cr, rgb(0xd89890));
    cairo_fill(cr);
    ellipse(cr, 168, 50, 12, 5.5, 0.5);   // ear
    src(cr, hide);
    cairo_fill(cr);
    src(cr, lighter(pig::NAPLES, 0.35));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 176, 42);
    cairo_curve_to(cr, 176, 34, 182, 28, 190, 28);
    cairo_stroke(cr);
    // The last patch, around {176, 52}, can run over the eye that beast painted at the same point,
    // so the eye is drawn once more on top, a little larger.
    eye(cr, 184, 60, 3.2, darker(pig::UMBER, 0.2));
    cairo_restore(cr);
    grass(cr, rng, W, 300, H, rgb(0x5a7a2c), rgb(0xb0b050), 220);
}

void rooster_dawn(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 240, rgb(0x6e7fa0), rgb(0xf0b878), 3, rgb(0xf4c89a));
    sun(cr, 70, 230, 26, rgb(0xf8d090), 3);
    ridge(cr, rng, W, 240, 10, 0.5, 260, rgb(0x7a6a5a), rgb(0x5a4a3a));
    house(cr, rng, 200, 262, 70, 40, 28, rgb(0xb89a78), rgb(0x8a3a28));
    rect_v(cr, -2, 258, W + 4, 145, rgb(0x9a7a48), rgb(0x5a4228));
    // A fence post the rooster stands on.
    rect_v(cr, 110, 292, 60, 110, rgb(0x7a5a3a), rgb(0x3a2818));
    // The feet are drawn at cy + 58 = 293, on the fence post whose top is at 292. Moving the bird
    // up or down means moving the post by the same amount.
    const double cx = 140, cy = 235;
    // Sickle tail feathers.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        // Seven feathers of alternating colour, each half a unit thinner than the one before, 7
        // down to 4. They all leave from (cx - 30, cy - 4), which the body covers afterwards.
        src(cr, i % 2 ? rgb(0x1c3a30) : rgb(0x101820));
        cairo_set_line_width(cr, 7 - i * 0.5);
        cairo_move_to(cr, cx - 30, cy - 4);
        cairo_curve_to(cr, cx - 50 - i * 4, cy - 70 + i * 6, cx - 90 - i * 3, cy - 40 + i * 8, cx - 86 - i * 2,
                       cy + 20 + i * 6);
        cairo_stroke(cr);
    }
    // Legs.
    for (int s : {-1, 1}) {
        src(cr, rgb(0xd8a040));
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, cx + s * 8, cy + 30);
        cairo_line_to(cr, cx + s * 10, cy + 56);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + s * 10 - 8, cy + 58);
        cairo_line_to(cr, cx + s * 10 + 8, cy + 58);
        cairo_stroke(cr);
    }
    // Body.
    smooth_closed(cr, {{cx - 34, cy - 10}, {cx + 10, cy - 22}, {cx + 40, cy - 8}, {cx + 36, cy + 24},
                       {cx, cy + 38}, {cx - 30, cy + 26}});
    fill_shaded(cr, rgb(0x8a2a1c), cx, cy - 8, 50, 0.25, 0.45);
    smooth_closed(cr, {{cx - 20, cy}, {cx + 14, cy - 4}, {cx + 20, cy + 16}, {cx - 10, cy + 24}});
    src(cr, rgb(0x2a3a28));
    cairo_fill(cr);
    // Neck hackles and head.
    smooth_closed(cr, {{cx + 14, cy - 20}, {cx + 22, cy - 58}, {cx + 40, cy - 70}, {cx + 52, cy - 50},
                       {cx + 46, cy - 10}, {cx + 30, cy}});
    fill_shaded(cr, rgb(0xe09030), cx + 30, cy - 50, 40, 0.3, 0.4);
    for (int i = 0; i < 5; ++i) {   // comb
        // The middle circle stands highest: the outer ones sit 3 units lower and those between 1.5
        // lower, which gives the comb its arch.
        cairo_arc(cr, cx + 30 + i * 5, cy - 74 + std::abs(i - 2) * 1.5, 4.5, 0, 2 * PI);
        src(cr, rgb(0xd0281c));
        cairo_fill(cr);
    }
    smooth_closed(cr, {{cx + 46, cy - 52}, {cx + 52, cy - 44}, {cx + 48, cy - 34}, {cx + 42, cy - 42}});
    src(cr, rgb(0xd0281c));
    cairo_fill(cr);
    cairo_move_to(cr, cx + 50, cy - 62);
    cairo_line_to(cr, cx + 64, cy - 58);
    cairo_line_to(cr, cx + 50, cy - 54);
    cairo_close_path(cr);
    src(cr, rgb(0xe0b040));
    cairo_fill(cr);
    eye(cr, cx + 42, cy - 62, 2.6, rgb(0xe08020));
}

void sheep_hill(cairo_t* cr, Rng& rng) {
    // A grey, wind-blown day on the hill.
    sky(cr, rng, W, 220, rgb(0x6a707a), rgb(0xc8c4b8), 7, rgb(0xe0dcd4));
    ridge(cr, rng, W, 215, 30, 0.5, 260, rgb(0x7a8a6a), rgb(0x5a6a48));
    rect_v(cr, -2, 240, W + 4, 162, rgb(0x7e9a48), rgb(0x4a6a2a));
    ridge(cr, rng, W, 258, 18, 0.3, H + 2, rgb(0x8aa050), rgb(0x4a6a2a));
    // A second sheep far away.
    for (int i = 0; i < 6; ++i) {
        // Six small circles within a few units of each other merge into one woolly shape; at this
        // distance nothing more is drawn.
        cairo_arc(cr, 240 + rng.sym(8), 232 + rng.sym(3), 4, 0, 2 * PI);
        src(cr, rgb(0xe8e2d4));
        cairo_fill(cr);
    }
    const double cx = 140, cy = 270;
    shadow(cr, cx, 322, 70, 8, 0.5);
    for (int s : {-1, 1})
        for (int k = 0; k < 2; ++k) {
            // Four legs from two loops, at -30, -24, 30 and 36 from cx. In each pair the darker
            // one is painted first and counts as the far leg. Their upper ends are left bare, as
            // the fleece goes over them.
            src(cr, k ? pig::BLACK : darker(pig::BLACK, 0.3));
            cairo_set_line_width(cr, 6);
            cairo_move_to(cr, cx + s * 30 + k * 6, cy + 20);
            cairo_line_to(cr, cx + s * 31 + k * 6, cy + 52);
            cairo_stroke(cr);
        }
    // Fleece: overlapping curls.
    for (int i = 0; i < 70; ++i) {
        // The square root spreads the curls evenly over the oval. The area within a radius grows
        // with its square, so a plain uniform radius would crowd them in the middle; with the
        // root, a draw of 0.25 lands at 0.5, and the inner half of the radius gets just a quarter
        // of the curls.
        const double a = rng.range(0, 2 * PI), r = std::sqrt(rng.uni());
        const double x = cx + std::cos(a) * r * 50, y = cy + std::sin(a) * r * 30;
        cairo_arc(cr, x, y, rng.range(8, 13), 0, 2 * PI);
        fill_shaded(cr, rgb(0xe6dfcf), x - 3, y - 4, 14, 0.3, 0.3);
    }
    // Black face.
    smooth_closed(cr, {{cx + 44, cy - 24}, {cx + 62, cy - 30}, {cx + 80, cy - 12}, {cx + 78, cy}, {cx + 60, cy + 4},
                       {cx + 46, cy - 6}});
    fill_shaded(cr, rgb(0x2a2420), cx + 60, cy - 18, 24, 0.2, 0.3);
    ellipse(cr, cx + 52, cy - 30, 10, 4, -0.5);
    src(cr, rgb(0x2a2420));
    cairo_fill(cr);
    eye(cr, cx + 64, cy - 16, 2.4, rgb(0xb09040));
    // These curls come after the face and cover its upper edge and the root of the ear, tying the
    // head to the fleece.
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, cx + 48 + i * 3, cy - 30 + rng.sym(2), 6, 0, 2 * PI);
        fill_shaded(cr, rgb(0xe6dfcf), cx + 48, cy - 34, 10, 0.3, 0.3);
    }
    grass(cr, rng, W, 300, H, rgb(0x5a7a2c), rgb(0xa8b050), 200);
}

void ducks_river(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, 110, rgb(0x5a6a3a), rgb(0x7a8a50));
    for (int i = 0; i < 8; ++i) tree_round(cr, rng, rng.range(0, W), 110, rng.range(70, 120), rgb(0x4a6032), pig::UMBER);
    // The water starts at y 105, 5 units above the line the trees stand on, and being painted
    // later it hides that line.
    water(cr, rng, W, 105, H, rgb(0x6a8a7a), rgb(0x2a4a4e), rgb(0xd8e4d8), 160);
    // Every offset is multiplied by s, so one set of points serves both birds; cy lies near the
    // waterline, with the body reaching 14 s below it. The drake gets the extra breast patch and
    // neck ring, and the colours switch with the same flag.
    auto duck = [&](double cx, double cy, double s, bool drake) {
        const Col body = drake ? rgb(0x9a8a78) : rgb(0x8a6a48);
        smooth_closed(cr, {{cx - 40 * s, cy - 4 * s}, {cx - 10 * s, cy - 18 * s}, {cx + 26 * s, cy - 14 * s},
                           {cx + 36 * s, cy + 4 * s}, {cx + 10 * s, cy + 14 * s}, {cx - 30 * s, cy + 10 * s}});
        fill_shaded(cr, body, cx, cy - 10 * s, 40 * s, 0.3, 0.4);
        smooth_closed(cr, {{cx - 30 * s, cy - 6 * s}, {cx - 46 * s, cy - 16 * s}, {cx - 40 * s, cy + 2 * s}});
        src(cr, drake ? rgb(0x2a2a2a) : darker(body, 0.3));
        cairo_fill(cr);
        smooth_closed(cr, {{cx - 14 * s, cy - 6 * s}, {cx + 16 * s, cy - 10 * s}, {cx + 6 * s, cy + 4 * s}});
        src(cr, drake ? rgb(0x4a4a6a) : darker(body, 0.25));
        cairo_fill(cr);
        if (drake) {
            smooth_closed(cr, {{cx + 14 * s, cy - 12 * s}, {cx + 34 * s, cy - 10 * s}, {cx + 36 * s, cy + 4 * s},
                               {cx + 18 * s, cy + 6 * s}});
            src(cr, rgb(0x7a4a34));
            cairo_fill(cr);
        }
        // Neck and head.
        const Col head = drake ? rgb(0x1e5a3a) : body;
        smooth_closed(cr, {{cx + 18 * s, cy - 12 * s}, {cx + 22 * s, cy - 34 * s}, {cx + 30 * s, cy - 44 * s},
                           {cx + 42 * s, cy - 40 * s}, {cx + 40 * s, cy - 28 * s}, {cx + 32 * s, cy - 10 * s}});
        fill_shaded(cr, head, cx + 30 * s, cy - 38 * s, 16 * s, 0.35, 0.4);
        if (drake) {
            src(cr, pig::WHITE);
            cairo_set_line_width(cr, 2.4 * s);
            cairo_move_to(cr, cx + 21 * s, cy - 20 * s);
            cairo_line_to(cr, cx + 35 * s, cy - 19 * s);
            cairo_stroke(cr);
        }
        smooth_closed(cr, {{cx + 40 * s, cy - 38 * s}, {cx + 56 * s, cy - 34 * s}, {cx + 54 * s, cy - 30 * s},
                           {cx + 40 * s, cy - 31 * s}});
        src(cr, drake ? rgb(0xe0c040) : rgb(0xc08040));
        cairo_fill(cr);
        eye(cr, cx + 34 * s, cy - 38 * s, 2.2 * s, pig::BLACK);
        // Reflection and ripples.
        ellipse(cr, cx, cy + 18 * s, 46 * s, 6 * s);
        // The reflection starts at cy + 12 s, slightly above the lowest body points at cy + 14 s.
        // Being translucent and painted after the body, it softens the edge where the duck meets
        // the water.
        src(cr, darker(body, 0.2), 0.35);
        cairo_fill(cr);
        src(cr, rgb(0xe0e8e0), 0.5);
        cairo_set_line_width(cr, 1.2);
        ellipse(cr, cx, cy + 12 * s, 52 * s, 7 * s);
        cairo_stroke(cr);
    };
    duck(110, 250, 1.15, true);
    duck(210, 320, 0.9, false);
}

void squirrel_nut(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x6a5a30), rgb(0x3a2e1c));
    glow(cr, 220, 90, 170, rgb(0xe0a048), 0.55);
    for (int i = 0; i < 40; ++i) {   // autumn leaves behind
        const double x = rng.range(0, W), y = rng.range(0, 260);
        leaf(cr, x, y, rng.range(0, 6.28), rng.range(10, 18), rng.range(4, 7),
             mix(rgb(0xc05a20), rgb(0xd8a030), rng.uni()));
    }
    // Stump.
    smooth_closed(cr, {{60, 400}, {70, 318}, {230, 318}, {245, 400}});
    fill_shaded(cr, rgb(0x6a4a30), 110, 330, 140, 0.2, 0.5);
    ellipse(cr, 150, 318, 82, 14);
    src(cr, rgb(0xc0a078));
    cairo_fill(cr);
    for (double r : {60.0, 40.0, 22.0}) {
        // The factor 0.17 repeats the flattening of the stump's top, 14 to 82, so the rings lie in
        // the same plane.
        ellipse(cr, 150, 318, r, r * 0.17);
        src(cr, rgb(0x8a6a48), 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    const Col fur = rgb(0xb8541e), pale = rgb(0xf0dcc0);
    const double cx = 140;
    // Big tail curling up behind.
    smooth_closed(cr, {{cx - 20, 312}, {cx - 60, 290}, {cx - 72, 220}, {cx - 56, 160}, {cx - 20, 140},
                       {cx + 4, 160}, {cx - 20, 170}, {cx - 40, 210}, {cx - 34, 270}, {cx - 6, 300}});
    fill_shaded(cr, fur, cx - 50, 200, 90, 0.3, 0.4);
    src(cr, lighter(fur, 0.3), 0.5);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 20; ++i) {
        // Twenty short hairs along the outer edge of the tail, from y 160 to 293, blur its hard
        // outline.
        const double y = 160 + i * 7;
        cairo_move_to(cr, cx - 70 + rng.sym(3), y);
        cairo_line_to(cr, cx - 78 + rng.sym(3), y + 4);
        cairo_stroke(cr);
    }
    // Body upright.
    smooth_closed(cr, {{cx, 230}, {cx + 30, 236}, {cx + 40, 280}, {cx + 30, 314}, {cx - 16, 316}, {cx - 24, 280},
                       {cx - 14, 240}});
    fill_shaded(cr, fur, cx, 250, 60, 0.3, 0.45);
    smooth_closed(cr, {{cx + 14, 244}, {cx + 32, 260}, {cx + 30, 300}, {cx + 14, 306}, {cx + 6, 270}});
    src(cr, pale);
    cairo_fill(cr);
    // Head with ear tufts.
    smooth_closed(cr, {{cx + 4, 204}, {cx + 26, 196}, {cx + 46, 208}, {cx + 54, 222}, {cx + 40, 236}, {cx + 14, 238},
                       {cx + 2, 224}});
    fill_shaded(cr, fur, cx + 20, 210, 30, 0.3, 0.4);
    for (int k = 0; k < 2; ++k) {
        const double ox = k * 12;
        // The near ear lies 12 units to the right of the far one. Both are drawn over the head,
        // the darker one first.
        cairo_move_to(cr, cx + 8 + ox, 206);
        cairo_line_to(cr, cx + 10 + ox, 178);
        cairo_line_to(cr, cx + 20 + ox, 202);
        cairo_close_path(cr);
        src(cr, k ? fur : darker(fur, 0.25));
        cairo_fill(cr);
    }
    eye(cr, cx + 34, 214, 3.6, pig::BLACK);
    ellipse(cr, cx + 53, 222, 2, 1.6);
    src(cr, rgb(0x3a2018));
    cairo_fill(cr);
    // Paws holding a hazelnut.
    ellipse(cr, cx + 46, 254, 8, 7);
    fill_shaded(cr, rgb(0xa06a30), cx + 43, 250, 9, 0.4, 0.4);
    // The arm follows the nut, so the paw lies over it and seems to hold it.
    limb(cr, {cx + 22, 250}, {cx + 34, 258}, {cx + 42, 256}, 8, 6, 5, fur);
    // Hind foot.
    ellipse(cr, cx + 18, 314, 16, 5);
    src(cr, darker(fur, 0.2));
    cairo_fill(cr);
}

void swan_lake(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, 140, rgb(0x3a4a38), rgb(0x5a6a48));
    for (int i = 0; i < 10; ++i) tree_round(cr, rng, rng.range(-10, W + 10), 140, rng.range(80, 130), rgb(0x33492c), rgb(0x2a2018));
    // The water overlaps the foot of the trees by 5 units, starting at 135 where they stand at
    // 140.
    water(cr, rng, W, 135, H, rgb(0x3e5a4c), rgb(0x1a2e2c), rgb(0x9ab0a0), 120);
    const double cx = 150, cy = 280;
    // Reflection first.
    ellipse(cr, cx, cy + 26, 62, 10);
    src(cr, rgb(0xc8ccc4), 0.35);
    cairo_fill(cr);
    // Body.
    smooth_closed(cr, {{cx - 62, cy - 14}, {cx - 40, cy - 40}, {cx + 10, cy - 36}, {cx + 50, cy - 14},
                       {cx + 40, cy + 12}, {cx - 30, cy + 16}, {cx - 70, cy}});
    fill_shaded(cr, rgb(0xf0eee6), cx - 20, cy - 30, 80, 0.2, 0.35);
    smooth_closed(cr, {{cx - 50, cy - 26}, {cx - 20, cy - 50}, {cx + 20, cy - 40}, {cx - 10, cy - 20}});
    fill_shaded(cr, rgb(0xfaf8f2), cx - 20, cy - 44, 40, 0.2, 0.25);
    // Neck in an S.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    src(cr, rgb(0xeeece4));
    cairo_set_line_width(cr, 13);
    cairo_move_to(cr, cx + 36, cy - 16);
    // The two curves meet at (cx + 30, cy - 118). The first arrives there along (10, -38) and the
    // second leaves along (4, -12), nearly the same direction, so the 13-unit stroke shows no
    // kink. Moving the shared point means keeping its two neighbouring control points in line with
    // it.
    cairo_curve_to(cr, cx + 56, cy - 50, cx + 20, cy - 80, cx + 30, cy - 118);
    cairo_curve_to(cr, cx + 34, cy - 130, cx + 44, cy - 132, cx + 52, cy - 126);
    cairo_stroke(cr);
    ellipse(cr, cx + 50, cy - 126, 12, 9, 0.3);
    fill_shaded(cr, rgb(0xf4f2ea), cx + 46, cy - 130, 12, 0.2, 0.3);
    cairo_move_to(cr, cx + 56, cy - 130);
    cairo_line_to(cr, cx + 76, cy - 112);
    cairo_line_to(cr, cx + 58, cy - 118);
    cairo_close_path(cr);
    src(cr, rgb(0xe07830));
    cairo_fill(cr);
    // The black knob is painted after the bill and covers its base, where it meets the head.
    smooth_closed(cr, {{cx + 50, cy - 132}, {cx + 58, cy - 132}, {cx + 60, cy - 120}, {cx + 52, cy - 122}});
    src(cr, pig::BLACK);
    cairo_fill(cr);
    src(cr, rgb(0xd0d8d0), 0.6);
    cairo_set_line_width(cr, 1.4);
    ellipse(cr, cx - 6, cy + 12, 80, 9);
    cairo_stroke(cr);
}

void pig_barnyard(cairo_t* cr, Rng& rng) {
    // Barn boards.
    for (int i = 0; i < 12; ++i) {
        // Twelve boards of 26 units reach from x 0 to 312. Each draws its own tint from rng, and
        // they end at y 260, below the floor's upper edge at 255.
        rect_v(cr, i * 26, -2, 26, 262, jitter(rgb(0x8a3a2a), rng, 0.01, 0.05, 0.08), rgb(0x5a2418));
        src(cr, rgb(0x2a1410), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, i * 26, 0);
        cairo_line_to(cr, i * 26, 260);
        cairo_stroke(cr);
    }
    src(cr, rgb(0x2a1810));
    cairo_rectangle(cr, 170, 80, 100, 180);
    cairo_fill(cr);
    rect_v(cr, -2, 255, W + 4, 150, rgb(0xc8a860), rgb(0x7a6030));
    for (int i = 0; i < 200; ++i) {   // straw
        const double x = rng.range(0, W), y = rng.range(258, H);
        src(cr, mix(rgb(0xe8c870), rgb(0x9a7a38), rng.uni()), 0.7);
        cairo_set_line_width(cr, 1);
        // Half a turn is enough, since a straw looks the same from either end. The 10 across
        // against 3 down makes them lie flat on the floor.
        const double a = rng.range(0, PI);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 10, y + std::sin(a) * 3);
        cairo_stroke(cr);
    }
    const double k = 1.5, ox = 150 - 110 * k, oy = 340 - PIG.ground * k;
    const Col skin = rgb(0xe8a490);
    enter_units(cr, ox, oy, k, false);
    src(cr, skin);
    cairo_set_line_width(cr, 2.5);
    // The curl starts at {40, 72}, on the edge of the rump, and is painted first so that the body
    // hides its beginning.
    cairo_move_to(cr, 40, 72);
    cairo_curve_to(cr, 28, 62, 28, 80, 36, 76);
    cairo_curve_to(cr, 42, 72, 32, 66, 26, 72);
    cairo_stroke(cr);
    cairo_restore(cr);
    beast(cr, PIG, {skin, rgb(0xd89080), rgb(0xd89484), rgb(0x6a4a3a), rgb(0xb07060), 0}, ox, oy, k, false);
    // The disc is centred on PIG.nose and larger than the nose beast put there, so it replaces it
    // with a snout; the nostrils follow on top.
    ellipse(cr, 184, 89, 4, 7);
    fill_shaded(cr, rgb(0xd88a7a), 182, 86, 7, 0.3, 0.4);
    for (double dy : {-2.5, 2.5}) {
        ellipse(cr, 184.5, 89 + dy, 1, 1.6);
        src(cr, rgb(0x7a3a30));
        cairo_fill(cr);
    }
    smooth_closed(cr, {{150, 62}, {160, 58}, {172, 68}, {162, 74}});   // ear flopping forward
    fill_shaded(cr, darker(skin, 0.1), 158, 62, 12, 0.3, 0.4);
    cairo_restore(cr);
}

void parrot_perch(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x1e3a2a), rgb(0x3a5a30));
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(-20, W + 20), y = rng.range(-20, H);
        leaf(cr, x, y, rng.range(0, 6.28), rng.range(40, 80), rng.range(10, 18),
             mix(rgb(0x2a5a34), rgb(0x6a8a3a), rng.uni()));
    }
    glow(cr, 170, 160, 150, rgb(0xd8d090), 0.35);
    limb(cr, {-10, 300}, {150, 292}, {310, 310}, 16, 14, 12, rgb(0x5a4030));
    const double cx = 150;
    // Long tail hanging down.
    smooth_closed(cr, {{cx - 10, 290}, {cx + 10, 290}, {cx + 16, 396}, {cx - 2, 404}});
    // linear_v sets the colour source and leaves the path alone, so the fill after it still finds
    // the tail's shape. The gradient spans y 290 to 400, almost the tail's whole length.
    linear_v(cr, 290, 400, rgb(0xc0281c), rgb(0x2a4aa0));
    cairo_fill(cr);
    // Body, wing.
    smooth_closed(cr, {{cx - 8, 150}, {cx + 26, 170}, {cx + 34, 230}, {cx + 20, 296}, {cx - 14, 300},
                       {cx - 30, 240}, {cx - 26, 180}});
    fill_shaded(cr, rgb(0xc8281c), cx, 200, 80, 0.25, 0.45);
    // The wing is coloured by height, yellow at y 200 to blue at 300, so its shape can change
    // without touching the colours only as long as it stays in that range.
    smooth_closed(cr, {{cx + 6, 200}, {cx + 34, 216}, {cx + 32, 268}, {cx + 16, 300}, {cx - 4, 290}, {cx - 6, 240}});
    linear_v(cr, 200, 300, rgb(0xe0b830), rgb(0x2a52b0));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {   // flight feathers
        src(cr, rgb(0x1e3a80), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, cx + 4 + i * 5, 250 + i * 6);
        cairo_line_to(cr, cx + 2 + i * 4, 296);
        cairo_stroke(cr);
    }
    // Head: white face, big hooked beak.
    smooth_closed(cr, {{cx - 22, 150}, {cx - 4, 128}, {cx + 22, 130}, {cx + 30, 156}, {cx + 14, 178}, {cx - 16, 176}});
    fill_shaded(cr, rgb(0xd02a1c), cx, 140, 30, 0.25, 0.35);
    smooth_closed(cr, {{cx + 2, 142}, {cx + 18, 138}, {cx + 24, 154}, {cx + 10, 162}, {cx, 156}});
    src(cr, rgb(0xf2ece4));
    cairo_fill(cr);
    eye(cr, cx + 12, 148, 3.2, rgb(0xe8d890));
    // The upper bill comes first and the small dark lower one after it, overlapping it where the
    // beak meets the face.
    smooth_closed(cr, {{cx + 24, 142}, {cx + 40, 146}, {cx + 44, 164}, {cx + 36, 178}, {cx + 30, 168}, {cx + 24, 162}});
    fill_shaded(cr, rgb(0xe8dcc8), cx + 32, 150, 18, 0.3, 0.4);
    smooth_closed(cr, {{cx + 22, 164}, {cx + 32, 166}, {cx + 30, 176}, {cx + 22, 172}});
    src(cr, rgb(0x2a2420));
    cairo_fill(cr);
    for (int s : {-1, 1}) {   // feet on the perch
        src(cr, rgb(0x5a5a5a));
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, cx + s * 8, 286);
        cairo_line_to(cr, cx + s * 10, 298);
        cairo_stroke(cr);
    }
}

void peacock_garden(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x3a4a34), rgb(0x6a6a44));
    glow(cr, 150, 120, 200, rgb(0xc8c890), 0.4);
    rect_v(cr, -2, 330, W + 4, 72, rgb(0x8a8a5a), rgb(0x5a5a38));
    const double cx = 150, cy = 300;
    // Fan of tail feathers with eyes.
    for (int ring = 0; ring < 3; ++ring) {
        // Three half-circles of feathers, with radii 150, 112 and 74 and 17, 14 and 11 feathers.
        // The outer ring is drawn first, so the inner ones lie over its quills.
        const double R = 150 - ring * 38;
        const int n = 17 - ring * 3;
        for (int i = 0; i < n; ++i) {
            // With y pointing down, the angles from PI to 2 PI sweep the upper half, left to
            // right. The added 0.5 centres each feather in its share, so none lies flat on the
            // horizontal: the first of the outer ring stands about 5 degrees above it.
            const double a = PI + PI * (i + 0.5) / n;
            const double ex = cx + std::cos(a) * R, ey = cy - 30 + std::sin(a) * R * 1.1;
            src(cr, rgb(0x5a7a3a), 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, cx, cy - 20);
            cairo_line_to(cr, ex, ey);
            cairo_stroke(cr);
            // Turning by a + PI / 2 lays the longer axis along the quill. The four spots shrink
            // with the ring but stay nested: in the innermost ring the blue is still 4.4 wide
            // around the dark pupil of 3.
            ellipse(cr, ex, ey, 14 - ring * 2, 17 - ring * 2, a + PI / 2);
            src(cr, rgb(0x6a8a3a));
            cairo_fill(cr);
            ellipse(cr, ex, ey, 9 - ring, 11 - ring, a + PI / 2);
            src(cr, rgb(0xc8a040));
            cairo_fill(cr);
            ellipse(cr, ex, ey, 6 - ring * 0.8, 7 - ring * 0.8, a + PI / 2);
            src(cr, rgb(0x1e6a7a));
            cairo_fill(cr);
            ellipse(cr, ex, ey, 3, 3.5, a + PI / 2);
            src(cr, rgb(0x102040));
            cairo_fill(cr);
        }
    }
    // Body and neck.
    smooth_closed(cr, {{cx - 22, cy - 30}, {cx + 22, cy - 30}, {cx + 26, cy + 10}, {cx, cy + 30}, {cx - 26, cy + 10}});
    fill_shaded(cr, rgb(0x2a4a8a), cx - 4, cy - 20, 34, 0.3, 0.4);
    smooth_closed(cr, {{cx - 10, cy - 28}, {cx - 8, cy - 80}, {cx - 2, cy - 104}, {cx + 12, cy - 104},
                       {cx + 12, cy - 80}, {cx + 14, cy - 28}});
    fill_shaded(cr, rgb(0x1e50a8), cx - 2, cy - 90, 24, 0.4, 0.4);
    src(cr, pig::WHITE);
    ellipse(cr, cx + 8, cy - 100, 3, 1.6);
    cairo_fill(cr);
    eye(cr, cx + 6, cy - 98, 2, pig::BLACK);
    cairo_move_to(cr, cx + 12, cy - 100);
    cairo_line_to(cr, cx + 20, cy - 97);
    cairo_line_to(cr, cx + 12, cy - 95);
    cairo_close_path(cr);
    src(cr, rgb(0x8a7a5a));
    cairo_fill(cr);
    for (int i = -2; i <= 2; ++i) {   // crest
        // Five fine plumes from a single point, 4 units apart at their tips, each ending in a dot
        // of the same colour.
        src(cr, rgb(0x2a4a8a));
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, cx + 4, cy - 104);
        cairo_line_to(cr, cx + 4 + i * 4, cy - 118);
        cairo_stroke(cr);
        cairo_arc(cr, cx + 4 + i * 4, cy - 119, 1.8, 0, 2 * PI);
        cairo_fill(cr);
    }
    for (int s : {-1, 1}) {
        src(cr, rgb(0x8a7a6a));
        cairo_set_line_width(cr, 3.5);
        cairo_move_to(cr, cx + s * 8, cy + 24);
        cairo_line_to(cr, cx + s * 10, cy + 50);
        cairo_stroke(cr);
    }
}

// Frames a composition closer: enlarges it about (cx, cy).
DrawFn closer(void (*draw)(cairo_t*, Rng&), double cx, double cy, double zoom) {
    // The lambda copies the function pointer and the numbers, so it stays valid after closer
    // returns. A point p is drawn at c + zoom * (p - c), which keeps (cx, cy) in place: for the
    // cat, with centre y 270 and zoom 1.12, the sill at y 326 moves to 332.7. The save and restore
    // keep the enlargement from reaching whatever is drawn next.
    return [=](cairo_t* cr, Rng& rng) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, zoom, zoom);
        cairo_translate(cr, -cx, -cy);
        draw(cr, rng);
        cairo_restore(cr);
    };
}

}  // namespace

// The scenes built on beast set their size through their own k and are listed directly; closer
// frames the hand-built ones, apart from the peacock. Enlarging crops the setting: at 1.4 about x
// 160, the left edge of the rabbit's picture shows scene x 45.7, so anything placed further left
// is lost.
std::vector<Subject> animal_subjects() {
    return {
        {"Cat by the window", closer(cat_window, 165, 270, 1.12)},
        {"Owl in the moonlight", closer(owl_night, 150, 240, 1.1)},
        {"Chestnut horse in the meadow", horse_meadow},
        {"Fox in the snow", fox_snow},
        {"Stag in the forest", deer_forest},
        {"Rabbit in the long grass", closer(rabbit_grass, 160, 290, 1.4)},
        {"Hound by the hearth", dog_hearth},
        {"Heron at the pond", closer(heron_pond, 150, 230, 1.15)},
        {"Cow at the fence", cow_pasture},
        {"Rooster at dawn", closer(rooster_dawn, 140, 250, 1.25)},
        {"Sheep on the hill", closer(sheep_hill, 150, 285, 1.45)},
        {"Ducks on the river", closer(ducks_river, 160, 290, 1.3)},
        {"Squirrel with a hazelnut", closer(squirrel_nut, 140, 260, 1.2)},
        {"Swan on the dark lake", closer(swan_lake, 160, 250, 1.2)},
        {"Pig in the barnyard", pig_barnyard},
        {"Scarlet macaw", closer(parrot_perch, 160, 220, 1.1)},
        {"Peacock in the garden", peacock_garden},
    };
}

}  // namespace gen
