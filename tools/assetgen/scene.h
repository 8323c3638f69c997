// Building blocks of the underpaintings: the painter's palette family and the recurring pieces of
// her compositions (skies, hills, water, trees, houses, tables, drapes, walls, soft light).
#pragma once

#include "common.h"

#include <utility>
#include <vector>

namespace gen {

// Marvessa's pigments: every picture mixes its colours from these.
namespace pig {
inline const Col WHITE = rgb(0xf0e6cf);
inline const Col NAPLES = rgb(0xe9cb7c);
inline const Col OCHRE = rgb(0xc4913c);
inline const Col SIENNA = rgb(0xb06a2e);
inline const Col BURNT = rgb(0x8a4226);
inline const Col VERMILION = rgb(0xc43d28);
inline const Col MADDER = rgb(0x8c2434);
inline const Col UMBER = rgb(0x4b3021);
inline const Col BLACK = rgb(0x1b1714);
inline const Col ULTRA = rgb(0x2d4788);
inline const Col PRUSSIAN = rgb(0x1e3a50);
inline const Col CERULEAN = rgb(0x5c88b2);
inline const Col VIRIDIAN = rgb(0x2e6a55);
inline const Col SAP = rgb(0x587a33);
inline const Col OLIVE = rgb(0x76743a);
inline const Col ROSE = rgb(0xd88c86);
inline const Col VIOLET = rgb(0x66497a);
inline const Col GREY = rgb(0x8a8780);
// All of them, for the painter's palette.
inline const std::vector<Col> ALL = {WHITE, NAPLES, OCHRE,    SIENNA,   BURNT,    VERMILION, MADDER, UMBER, BLACK,
                                     ULTRA, PRUSSIAN, CERULEAN, VIRIDIAN, SAP, OLIVE, ROSE, VIOLET, GREY};
}  // namespace pig

// Axis-aligned rectangle filled with a vertical gradient.
void rect_v(cairo_t* cr, double x, double y, double w, double h, Col top, Col bottom);
// Irregular closed blob around (cx, cy): n points, radius varied by `wobble` (fraction).
Pts blob_pts(Rng& rng, double cx, double cy, double rx, double ry, double wobble, int n, double rot = 0);
// Fills a shape path with a light-to-shadow radial gradient lit from the upper left.
void shade_fill(cairo_t* cr, Col base, double cx, double cy, double r, double light = 0.3, double shade = 0.45);
// Low-frequency colour variation: soft transparent glows scattered over a rectangle.
void mottle(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Col c, int n, double rmin, double rmax,
            double alpha);

// Sky from zenith to horizon colour over [0, horizon], with n soft clouds.
void sky(cairo_t* cr, Rng& rng, double w, double horizon, Col zenith, Col low, int clouds, Col cloud);
// Sun or moon disc with a halo.
void sun(cairo_t* cr, double x, double y, double r, Col c, double halo);
// A ridge of hills from x=0 to x=w around height `y`, filled down to `bottom`.
void ridge(cairo_t* cr, Rng& rng, double w, double y, double amp, double rough, double bottom, Col top, Col low);
// Snow-capped mountain range: peaks between y and y+amp.
void mountains(cairo_t* cr, Rng& rng, double w, double y, double amp, int peaks, double bottom, Col rock, Col snow);
// Water surface between y0 and y1 with ripple strokes mixing in `glint`.
void water(cairo_t* cr, Rng& rng, double w, double y0, double y1, Col top, Col bottom, Col glint, int ripples);
// Trees standing on ybase, height h.
void tree_round(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf, Col trunk);
void tree_cypress(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf);
void tree_pine(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf);
void tree_bare(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col bark, double width = 1.0);
void tree_poplar(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf);
// A house of width w and wall height h standing on ybase, gable roof of `roof` height.
void house(cairo_t* cr, Rng& rng, double x, double ybase, double w, double h, double roof, Col wall, Col roofc,
           bool lit_windows = false, bool snow = false);
// A church with a spire.
void church(cairo_t* cr, Rng& rng, double x, double ybase, double s, Col wall, Col roofc, bool snow = false);
// Table top from y to the bottom, with its front edge at `edge`; `top` is the surface colour.
void table(cairo_t* cr, Rng& rng, double w, double y, double edge, double h, Col top, Col front);
// A hanging drape over the back wall from x0 to x1.
void drape(cairo_t* cr, Rng& rng, double x0, double x1, double y0, double y1, Col c, int folds);
// Plain wall with mottled light: lighter towards (lx, ly).
void wall(cairo_t* cr, Rng& rng, double w, double h, Col c, double lx, double ly, double spread);
// Grass tufts and strokes over a field band.
void grass(cairo_t* cr, Rng& rng, double w, double y0, double y1, Col a, Col b, int n);
// A soft cast shadow ellipse.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a);
// A leaf shape from (x,y) in direction `ang`, length len, half-width wd.
void leaf(cairo_t* cr, double x, double y, double ang, double len, double wd, Col c);
// A curved stem from a to b bending by `bend` (perpendicular offset of the middle).
void stem(cairo_t* cr, double ax, double ay, double bx, double by, double bend, double width, Col c);

}  // namespace gen
