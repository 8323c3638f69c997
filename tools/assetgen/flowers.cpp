// The flower box: forty pictures, bouquets in vases, jugs, glasses and baskets on tables indoors
// and out, bunches held in hands or laid on a cloth, and flowers growing in fields, gardens, ponds and
// windows. Each species has its own head painter.
#include "catalog.h"
#include "scene.h"

namespace gen {
namespace {

// Paints the flower pictures and lists them with their titles in flower_subjects(). A picture is
// made in one of two ways: a Bunch describes an arrangement and vase_of() wraps it in a closure
// that runs bouquet(), or a scene function such as water_lilies() paints directly. Blooms mostly
// come from head(), which takes species, position, radius, colour and tilt. Painting goes from
// back to front, since later strokes cover earlier ones. Random variation comes from the Rng
// passed in, so adding, removing or reordering a draw changes what follows it in that picture.
constexpr double W = UNIT_W, H = UNIT_H;

// The species that head() can paint and natural() can colour; a new entry needs a case in both
// switches. head() has no default branch, so a species without a case would be painted as nothing.
enum class F {
    Iris, Sunflower, Tulip, Rose, Poppy, Daisy, Lily, Peony, Cornflower, Lavender, Chrysanthemum, Anemone, Dahlia,
    Lilac, Hydrangea, Calla, Daffodil, Carnation, ForgetMeNot, Orchid, Marigold, Violet, Gladiolus, Camellia,
    Geranium, Hollyhock, Wheat
};

// Petals radiating round a centre: n petals of length len and half-width wd.
void petals(cairo_t* cr, double x, double y, int n, double len, double wd, double rot, Col c, double squash = 1.0) {
    // The two curves put their control points at wd, and a cubic with both inner controls at the
    // same offset reaches three quarters of it. With wd = 8 a petal extends 6 units to either side
    // of its axis.
    for (int i = 0; i < n; ++i) {
        const double a = rot + 2 * PI * i / n;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Scale comes before rotate, so a petal is turned first and the ring is then flattened
        // vertically as a whole; the other order would squash the petals along their own axes.
        cairo_scale(cr, 1, squash);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, wd, len * 0.8, wd, len, 0);
        cairo_curve_to(cr, len * 0.8, -wd, len * 0.3, -wd, 0, 0);
        cairo_close_path(cr);
        // The path is not part of what save and restore cover, so the petal keeps its shape and
        // place while the transform is undone; colour and fill then work in picture coordinates.
        cairo_restore(cr);
        // The cosine peaks where a = -2.3 rad, which with y pointing down is up and to the left: k
        // is 1 there and 0 on the opposite side. The colour runs from darker(c, 0.25) to
        // lighter(c, 0.2) between them.
        const double k = 0.5 + 0.5 * std::cos(a + 2.3);   // petals towards the light are lighter
        src(cr, mix(darker(c, 0.25), lighter(c, 0.2), k));
        cairo_fill(cr);
    }
}

// A shaded disc, lit from the upper left by moving the gradient's centre 0.3 r that way. cairo_arc
// joins on to a pending path with a line, so the path must be empty on entry.
void dot(cairo_t* cr, double x, double y, double r, Col c) {
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    fill_shaded(cr, c, x - r * 0.3, y - r * 0.3, r * 1.2, 0.3, 0.45);
}

// One flower head of species f, size r, colour c, at (x, y); `face` tilts it (squash of the disc).
void head(cairo_t* cr, Rng& rng, F f, double x, double y, double r, Col c, double face = 1.0) {
    // (x, y) is the centre of the round blooms but the foot of the spikes, which grow upwards from
    // it: Gladiolus, Lavender, Lilac, Hollyhock and Wheat. The disc-like species read the tilt;
    // Tulip, Iris, Calla, Hydrangea, Geranium and the spikes ignore face.
    switch (f) {
        case F::Daisy:
            // Sixteen petals stand 22.5 degrees apart; the random turn keeps neighbouring heads
            // from looking stamped.
            petals(cr, x, y, 16, r, r * 0.16, rng.uni(), c, face);
            dot(cr, x, y, r * 0.28, rgb(0xe8b020));
            break;
        case F::Sunflower:
            petals(cr, x, y, 20, r, r * 0.2, rng.uni(), c, face);
            // A second, shorter and darker ring over the first, with its own random turn, gives
            // the head depth and lets the outer petals show between its own.
            petals(cr, x, y, 20, r * 0.85, r * 0.18, rng.uni(), darker(c, 0.1), face);
            ellipse(cr, x, y, r * 0.45, r * 0.45 * face);
            fill_shaded(cr, rgb(0x5a3418), x, y, r * 0.5, 0.2, 0.5);
            for (int i = 0; i < 14; ++i) {
                // The square root of a uniform draw spreads the seeds evenly over the area;
                // without it they would crowd the middle. The farthest seed reaches 0.38 + 0.04 =
                // 0.42 r sideways, inside the disc's 0.45 r.
                const double a = rng.range(0, 2 * PI), d = std::sqrt(rng.uni()) * r * 0.38;
                cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d * face, r * 0.04, 0, 2 * PI);
                src(cr, rgb(0x2a1a0e));
                cairo_fill(cr);
            }
            break;
        case F::Tulip: {
            // A closed egg-shaped cup, taller than wide: two outer petals with pointed tips round
            // the inner one, a shine down the lit side, the green cup of the stem's top under it.
            ellipse(cr, x, y + r * 0.55, r * 0.22, r * 0.12);
            src(cr, rgb(0x4a6a2a));
            cairo_fill(cr);
            // The outline starts at the foot, climbs the left side to a tip at -0.95 r, dips to a
            // notch at -0.55 r and rises to the middle tip at -1.02 r; the right half mirrors it.
            // The green cup painted before it reaches down to 0.67 r, so a sliver shows under the
            // foot at 0.6 r.
            cairo_move_to(cr, x, y + r * 0.6);
            cairo_curve_to(cr, x - r * 0.75, y + r * 0.5, x - r * 0.72, y - r * 0.45, x - r * 0.42, y - r * 0.95);
            cairo_line_to(cr, x - r * 0.18, y - r * 0.55);
            cairo_line_to(cr, x, y - r * 1.02);
            cairo_line_to(cr, x + r * 0.18, y - r * 0.55);
            cairo_line_to(cr, x + r * 0.42, y - r * 0.95);
            cairo_curve_to(cr, x + r * 0.72, y - r * 0.45, x + r * 0.75, y + r * 0.5, x, y + r * 0.6);
            cairo_close_path(cr);
            fill_shaded(cr, c, x - r * 0.25, y - r * 0.3, r * 1.2, 0.3, 0.5);
            src(cr, darker(c, 0.35), 0.7);   // the seams between the petals
            // The width has a floor so that the seams of small heads remain visible: 0.06 r falls
            // below 0.8 when r is under about 13.3.
            cairo_set_line_width(cr, std::max(0.8, r * 0.06));
            // A seam starts in a notch of the outline and runs down towards the foot; k mirrors it
            // to the other side.
            for (int k : {-1, 1}) {
                cairo_move_to(cr, x + k * r * 0.18, y - r * 0.55);
                cairo_curve_to(cr, x + k * r * 0.3, y - r * 0.1, x + k * r * 0.28, y + r * 0.3, x + k * r * 0.12, y + r * 0.55);
                cairo_stroke(cr);
            }
            glow(cr, x - r * 0.35, y - r * 0.2, r * 0.3, lighter(c, 0.45), 0.55);
            break;
        }
        case F::Camellia: {
            // Open and flat: a ring of broad rounded petals laid evenly, a smaller ring inside and
            // a full boss of yellow stamens, unlike the rose's tight spiral.
            for (int ring = 0; ring < 2; ++ring) {
                // The inner ring reaches 0.62 * (0.55 + 0.5) = 0.65 r against 1.05 r for the outer
                // one, so the outer petals stay visible round it.
                const double rr = r * (ring == 0 ? 1.0 : 0.62);
                const int n = ring == 0 ? 7 : 5;
                const double rot = rng.uni();
                for (int i = 0; i < n; ++i) {
                    const double a = rot + 2 * PI * i / n;
                    const double px = x + std::cos(a) * rr * 0.55, py = y + std::sin(a) * rr * 0.55 * face;
                    ellipse(cr, px, py, rr * 0.5, rr * 0.42 * face, a);
                    fill_shaded(cr, ring == 0 ? c : lighter(c, 0.08), px - rr * 0.15, py - rr * 0.15, rr * 0.6, 0.3, 0.4);
                    src(cr, darker(c, 0.3), 0.45);
                    cairo_set_line_width(cr, std::max(0.6, r * 0.03));
                    // The fill used up the path, since fill_shaded() is called without preserve,
                    // so the ellipse is laid again for its outline.
                    ellipse(cr, px, py, rr * 0.5, rr * 0.42 * face, a);
                    cairo_stroke(cr);
                }
            }
            for (int i = 0; i < 14; ++i) {
                // The square root again spreads the stamens evenly; they stay within 0.26 r plus
                // their own 0.07 r, on top of the inner ring.
                const double a = rng.range(0, 2 * PI), d = std::sqrt(rng.uni()) * r * 0.26;
                dot(cr, x + std::cos(a) * d, y + std::sin(a) * d * face, r * 0.07, rgb(0xf0c838));
            }
            break;
        }
        case F::Rose:
        case F::Peony: {
            // The rings hold 6, 5 and 4 petals, with a fourth of 3 for the Peony, at 1, 0.78, 0.56
            // and 0.34 r. The angles are random, so petals overlap irregularly, and the colour
            // deepens inwards so that the smaller rings stand out.
            const int rings = f == F::Peony ? 4 : 3;
            for (int ring = 0; ring < rings; ++ring) {
                const double rr = r * (1.0 - ring * 0.22);
                const int n = 6 - ring;
                for (int i = 0; i < n; ++i) {
                    const double a = rng.range(0, 2 * PI);
                    ellipse(cr, x + std::cos(a) * rr * 0.35, y + std::sin(a) * rr * 0.3 * face, rr * 0.62, rr * 0.5 * face, a);
                    fill_shaded(cr, mix(c, darker(c, 0.35), ring * 0.22), x - rr * 0.3, y - rr * 0.3, rr, 0.3, 0.45);
                }
            }
            if (f == F::Rose) {
                src(cr, darker(c, 0.45), 0.8);
                cairo_set_line_width(cr, std::max(0.8, r * 0.08));
                // An open arc from 0.5 to 5.2 rad, not a full circle, suggests the rolled heart;
                // the Peony goes without it.
                cairo_arc(cr, x, y, r * 0.22, 0.5, 5.2);
                cairo_stroke(cr);
            }
            break;
        }
        case F::Poppy:
        case F::Anemone:
            petals(cr, x, y, f == F::Poppy ? 5 : 6, r, r * 0.6, rng.uni(), c, face);
            dot(cr, x, y, r * 0.28, rgb(0x1a1a22));
            // Painted after the dark eye: these thin petals reach 0.45 r, past the eye's 0.28 r,
            // and make a fringe round it.
            if (f == F::Anemone) petals(cr, x, y, 12, r * 0.45, r * 0.05, 0.2, rgb(0x2a2a3a), face);
            break;
        case F::Iris: {
            // Three falls drooping and three standards upright, a yellow beard.
            for (int k = 0; k < 3; ++k) {
                // The petal is drawn hanging straight down and then turned by -1.2, 0 and 1.2 rad,
                // so a = PI / 2 is the middle one.
                const double a = PI / 2 + (k - 1) * 1.2;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a - PI / 2);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, -r * 0.5, r * 0.3, -r * 0.45, r * 1.0, 0, r * 1.05);
                cairo_curve_to(cr, r * 0.45, r * 1.0, r * 0.5, r * 0.3, 0, 0);
                cairo_close_path(cr);
                // Unlike in petals(), the fill and the beard come before the restore, so their
                // coordinates turn with the petal.
                fill_shaded(cr, darker(c, 0.1), 0, r * 0.4, r * 0.8, 0.3, 0.5);
                src(cr, rgb(0xf0c030));
                cairo_set_line_width(cr, r * 0.12);
                cairo_move_to(cr, 0, r * 0.15);
                cairo_line_to(cr, 0, r * 0.5);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            // k shifts the control points and the tip sideways, so the three standards fan out
            // from the centre, reaching 1.2 r above it.
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + k * r * 0.6 - r * 0.3, y - r * 0.4, x + k * r * 0.5 - r * 0.2, y - r * 1.1, x + k * r * 0.3, y - r * 1.2);
                cairo_curve_to(cr, x + k * r * 0.3 + r * 0.3, y - r * 1.0, x + k * r * 0.4 + r * 0.3, y - r * 0.4, x, y);
                cairo_close_path(cr);
                fill_shaded(cr, lighter(c, 0.15), x - r * 0.2, y - r * 0.8, r, 0.3, 0.45);
            }
            break;
        }
        case F::Lily:
            petals(cr, x, y, 6, r, r * 0.3, rng.uni(), c, face);
            for (int i = 0; i < 6; ++i) {
                // Six stamens at random angles, half as long as the petals; the dot goes on the
                // end of the line just stroked, which is why its position repeats the same
                // expression.
                const double a = rng.range(0, 2 * PI);
                src(cr, rgb(0x8a4a1a));
                cairo_set_line_width(cr, r * 0.04);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5 * face);
                cairo_stroke(cr);
                dot(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5 * face, r * 0.06, rgb(0xa8501a));
            }
            break;
        case F::Cornflower:
        case F::ForgetMeNot:
        case F::Violet:
            if (f == F::Cornflower) {
                for (int i = 0; i < 12; ++i) {
                    // The spokes lie 30 degrees (0.52 rad) apart and are 0.4 rad wide, which
                    // leaves narrow gaps. There is no random turn here, so heads of one size and
                    // tilt have the same outline.
                    const double a = 2 * PI * i / 12;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + std::cos(a - 0.2) * r, y + std::sin(a - 0.2) * r * face);
                    cairo_line_to(cr, x + std::cos(a) * r * 1.1, y + std::sin(a) * r * 1.1 * face);
                    cairo_line_to(cr, x + std::cos(a + 0.2) * r, y + std::sin(a + 0.2) * r * face);
                    cairo_close_path(cr);
                    src(cr, i % 2 ? c : lighter(c, 0.15));
                    cairo_fill(cr);
                }
                dot(cr, x, y, r * 0.25, darker(c, 0.4));
            } else {
                // One five-petalled form serves both species, with only the eye colour chosen by
                // species, and cherry_blossom() borrows the Violet for its flowers.
                petals(cr, x, y, 5, r, r * 0.55, rng.uni(), c, face);
                dot(cr, x, y, r * 0.22, f == F::Violet ? rgb(0xf0d040) : rgb(0xf0e060));
            }
            break;
        case F::Gladiolus: {
            // A tall stalk with wide ruffled trumpets opening up one side, buds at the tip.
            stem(cr, x, y + r * 0.4, x + r * 0.1, y - r * 3.2, r * 0.1, std::max(1.0, r * 0.08), rgb(0x4a6a2a));
            for (int i = 0; i < 7; ++i) {
                // t climbs the stalk: bloom 0 sits at y with a size of 0.5 r, bloom 6 (t = 0.857)
                // at 2.4 r above it with about 0.31 r. Odd blooms go to the right of the stalk and
                // even ones to the left.
                const double t = i / 7.0, fr = r * 0.5 * (1 - t * 0.45);
                const double px = x + (i % 2 ? 1 : -1) * r * 0.22 + t * r * 0.1, py = y - t * r * 2.8;
                for (int k = 0; k < 6; ++k) {
                    // Six petals fan over 2.5 rad round straight up, turned 0.3 rad towards the
                    // side the trumpet is on.
                    const double a = -PI / 2 + (k - 2.5) * 0.5 + (i % 2 ? 0.3 : -0.3);
                    ellipse(cr, px + std::cos(a) * fr * 0.5, py + std::sin(a) * fr * 0.4, fr * 0.55, fr * 0.4, a);
                    fill_shaded(cr, k < 3 ? lighter(c, 0.1) : c, px - fr * 0.3, py - fr * 0.3, fr, 0.3, 0.45);
                }
                ellipse(cr, px, py + fr * 0.1, fr * 0.25, fr * 0.35);
                src(cr, mix(c, rgb(0xf0e8a0), 0.6));
                cairo_fill(cr);
            }
            for (int i = 0; i < 3; ++i) {
                // The buds stand at 2.95, 3.2 and 3.45 r above y, beyond the last bloom; the
                // lowest shows petal colour and the others are green. A Gladiolus thus needs about
                // 3.6 r of room above its point.
                ellipse(cr, x + r * 0.12, y - r * (2.95 + i * 0.25), r * 0.1, r * 0.16, 0.2);
                src(cr, i == 0 ? darker(c, 0.2) : rgb(0x5a7a30));
                cairo_fill(cr);
            }
            break;
        }
        case F::Lavender:
        case F::Lilac:
        case F::Hollyhock: {
            // A spike or cone of small florets from (x, y) upwards.
            const int n = f == F::Lilac ? 70 : (f == F::Lavender ? 14 : 8);
            for (int i = 0; i < n; ++i) {
                const double t = double(i) / n;
                // Starting values for a floret; the branches below shift px and resize it, and
                // Lilac replaces py as well.
                double px = x, py = y - t * r * 2.2, fr = r * 0.14;
                if (f == F::Lilac) {
                    // A plump cone of four-petalled florets, broad at its base, nodding at the tip.
                    const double wdt = (1 - t * 0.85) * r * 0.75;
                    // The half-width shrinks from 0.75 r at the base to about 0.11 r at the tip,
                    // and the t * t term bends mainly the upper part to the right.
                    px += rng.sym(wdt) + t * t * r * 0.25;
                    py = y - t * r * 1.6 + rng.sym(r * 0.12);
                    fr = r * 0.13;
                    petals(cr, px, py, 4, fr, fr * 0.55, rng.uni(), jitter(t > 0.7 ? darker(c, 0.15) : c, rng, 0.02, 0.1, 0.12));
                    dot(cr, px, py, fr * 0.2, lighter(c, 0.6));
                    // The Lilac floret is finished here; going on would paint the shared dot over
                    // it.
                    continue;
                } else if (f == F::Lavender) {
                    px += (i % 2 ? 1 : -1) * r * 0.08;
                    fr = r * 0.1;
                } else {
                    px += (i % 2 ? 1 : -1) * r * 0.2;
                    // For a Hollyhock with r = 60 the florets go from 22.8 at the foot to about
                    // 12.8 for the last of the eight.
                    fr = r * (f == F::Hollyhock ? 0.38 : 0.3) * (1 - t * 0.5);
                }
                if (f == F::Gladiolus || f == F::Hollyhock) {
                    petals(cr, px, py, 5, fr, fr * 0.6, rng.uni(), c, 0.9);
                    dot(cr, px, py, fr * 0.25, f == F::Hollyhock ? rgb(0xf0e0a0) : lighter(c, 0.5));
                } else {
                    dot(cr, px, py, fr, jitter(c, rng, 0.02, 0.1, 0.12));
                }
            }
            break;
        }
        case F::Dahlia: {
            // A decorative dahlia: ring within ring of broad petals with blunt points, curving in,
            // packed to a tight closed centre; paler towards the tips of the outer ones.
            for (int ring = 0; ring < 6; ++ring) {
                // Rings shrink from r to 0.25 r and lose a petal each time, from 14 down to 9.
                const double rr = r * (1 - ring * 0.15);
                const int n = 14 - ring;
                const Col rc = mix(lighter(c, 0.1), darker(c, 0.35), ring / 6.0);
                for (int i = 0; i < n; ++i) {
                    // The half step per ring keeps the petals of successive rings from lining up
                    // in rows.
                    const double a = 2 * PI * (i + ring * 0.5) / n;
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_scale(cr, 1, face);
                    cairo_rotate(cr, a);
                    cairo_move_to(cr, rr * 0.2, -rr * 0.14);
                    cairo_curve_to(cr, rr * 0.6, -rr * 0.2, rr * 0.9, -rr * 0.14, rr, 0);
                    cairo_curve_to(cr, rr * 0.9, rr * 0.14, rr * 0.6, rr * 0.2, rr * 0.2, rr * 0.14);
                    cairo_close_path(cr);
                    // The tilt is undone before painting: a stroke made under the squash would
                    // come out thinner in the flattened direction.
                    cairo_restore(cr);
                    src(cr, rc);
                    // The path is kept after the fill because the outline is stroked along it.
                    cairo_fill_preserve(cr);
                    src(cr, darker(rc, 0.3), 0.5);
                    cairo_set_line_width(cr, std::max(0.5, r * 0.025));
                    cairo_stroke(cr);
                }
            }
            dot(cr, x, y, r * 0.14, darker(c, 0.3));
            break;
        }
        case F::Carnation: {
            // A full head of frilled petals with toothed edges, filled to the middle (no hole).
            ellipse(cr, x, y, r * 0.8, r * 0.8 * face);
            fill_shaded(cr, c, x - r * 0.2, y - r * 0.2, r, 0.25, 0.45);
            for (int ring = 0; ring < 3; ++ring) {
                // Rings of 14, 10 and 6 petals at 0.9, 0.6 and 0.3 r go over the solid disc, which
                // fills the gaps that the jittered angles leave.
                const double rr = r * (0.9 - ring * 0.3);
                const int n = 14 - ring * 4;
                for (int i = 0; i < n; ++i) {
                    const double a = 2 * PI * i / n + ring * 0.5 + rng.sym(0.1);
                    const double px = x + std::cos(a) * rr * 0.72, py = y + std::sin(a) * rr * 0.72 * face;
                    cairo_move_to(cr, px, py);
                    for (int k = 0; k <= 6; ++k) {   // toothed edge
                        // The edge sweeps from a - 0.5 to a + 0.5 in six steps; odd k lies at 0.42
                        // rr and even k at 0.34 rr, which gives three teeth.
                        const double b = a - 0.5 + k / 6.0, rad = rr * (0.34 + (k % 2) * 0.08);
                        cairo_line_to(cr, px + std::cos(b) * rad, py + std::sin(b) * rad * face);
                    }
                    cairo_close_path(cr);
                    // The ring number sets the share of the dark tone, 0, 0.3 or 0.6, and the draw
                    // adds up to 0.2, so inner petals are darker while neighbours still differ.
                    src(cr, mix(lighter(c, 0.12), darker(c, 0.3), ring * 0.3 + rng.uni() * 0.2));
                    cairo_fill(cr);
                }
            }
            break;
        }
        case F::Chrysanthemum:
        case F::Marigold: {
            const int rings = 4;
            for (int ring = 0; ring < rings; ++ring) {
                const double rr = r * (1 - ring * 0.22);
                const int n = f == F::Chrysanthemum ? 24 : 16;
                const Col rc = mix(c, darker(c, 0.3), ring * 0.2);
                // A Chrysanthemum ring is one call with narrow pointed petals; a Marigold ring is
                // sixteen balls centred at 0.7 rr, reaching 1.02 rr.
                if (f == F::Chrysanthemum) petals(cr, x, y, n, rr, rr * 0.1, ring * 0.2 + rng.uni(), rc, face);
                else {
                    for (int i = 0; i < n; ++i) {   // ruffled: small round lobes
                        const double a = 2 * PI * i / n + ring * 0.4;
                        dot(cr, x + std::cos(a) * rr * 0.7, y + std::sin(a) * rr * 0.7 * face, rr * 0.32, rc);
                    }
                }
            }
            dot(cr, x, y, r * 0.15, darker(c, 0.4));
            break;
        }
        case F::Hydrangea:
            for (int i = 0; i < 30; ++i) {
                // The square root scatters the florets evenly over an oval, here with a fixed
                // flattening of 0.85 in place of face. Their petals add 0.2 r beyond it.
                const double a = rng.range(0, 2 * PI), d = std::sqrt(rng.uni()) * r;
                const double px = x + std::cos(a) * d, py = y + std::sin(a) * d * 0.85;
                petals(cr, px, py, 4, r * 0.2, r * 0.12, rng.uni(), jitter(c, rng, 0.03, 0.1, 0.12));
            }
            break;
        case F::Calla:
            cairo_move_to(cr, x, y + r * 0.8);
            cairo_curve_to(cr, x - r * 0.6, y + r * 0.2, x - r * 0.7, y - r * 0.6, x - r * 0.1, y - r * 1.1);
            cairo_curve_to(cr, x + r * 0.4, y - r * 1.3, x + r * 0.8, y - r * 0.9, x + r * 0.5, y - r * 0.6);
            cairo_curve_to(cr, x + r * 0.4, y, x + r * 0.2, y + r * 0.4, x, y + r * 0.8);
            cairo_close_path(cr);
            fill_shaded(cr, c, x - r * 0.3, y - r * 0.5, r * 1.2, 0.2, 0.45);
            // The yellow spike is painted after the hood so that it stands in front of the
            // opening.
            stem(cr, x, y + r * 0.2, x + r * 0.1, y - r * 0.5, 1, r * 0.14, rgb(0xe8c030));
            break;
        case F::Daffodil:
            petals(cr, x, y, 6, r, r * 0.35, rng.uni(), c, face);
            cairo_arc(cr, x, y, r * 0.35, 0, 2 * PI);
            fill_shaded(cr, rgb(0xe89020), x - r * 0.1, y - r * 0.1, r * 0.4, 0.3, 0.4);
            // A smaller, darker disc inside the orange one makes it read as an open trumpet.
            cairo_arc(cr, x, y, r * 0.2, 0, 2 * PI);
            src(cr, rgb(0xc86a10));
            cairo_fill(cr);
            break;
        case F::Orchid:
            // The fixed turn of -PI / 2 points one petal straight up, which leaves a gap between
            // the two lower ones for the lip painted next.
            petals(cr, x, y, 5, r, r * 0.38, -PI / 2, c, face);
            ellipse(cr, x, y + r * 0.3, r * 0.3, r * 0.25);
            src(cr, darker(mix(c, pig::MADDER, 0.5), 0.1));
            cairo_fill(cr);
            dot(cr, x, y, r * 0.1, rgb(0xf0e060));
            break;
        case F::Geranium:
            for (int i = 0; i < 9; ++i) {
                // Floret centres stay within 0.7 r and the petals are 0.3 r long, so the cluster
                // fits in r.
                const double a = rng.range(0, 2 * PI), d = std::sqrt(rng.uni()) * r * 0.7;
                petals(cr, x + std::cos(a) * d, y + std::sin(a) * d, 5, r * 0.3, r * 0.2, rng.uni(), jitter(c, rng, 0.01, 0.05, 0.1));
            }
            break;
        case F::Wheat:
            for (int i = 0; i < 9; ++i) {
                // Grains alternate left and right and climb 0.2 r at a time, to 1.6 r for the
                // last. The 2.5 sideways is in picture units and does not scale with r.
                ellipse(cr, x + (i % 2 ? 2.5 : -2.5), y - i * r * 0.2, r * 0.12, r * 0.2, i % 2 ? 0.4 : -0.4);
                src(cr, jitter(c, rng, 0.01, 0.05, 0.1));
                cairo_fill(cr);
            }
            break;
    }
}

// Default colour of a species.
Col natural(F f) {
    // Used where a Bunch gives no colour or 0, and by scenes that paint a species in its usual
    // colour. The switch covers the whole enum; the return after it serves a value outside it.
    switch (f) {
        case F::Iris: return rgb(0x4a3aa0);
        case F::Sunflower: return rgb(0xf0b820);
        case F::Tulip: return rgb(0xd02a22);
        case F::Rose: return rgb(0xe07a8a);
        case F::Poppy: return rgb(0xd8281a);
        case F::Daisy: return rgb(0xf4f0e6);
        case F::Lily: return rgb(0xf4f0e8);
        case F::Peony: return rgb(0xe898a8);
        case F::Cornflower: return rgb(0x3a5ac8);
        case F::Lavender: return rgb(0x8a6ac0);
        case F::Chrysanthemum: return rgb(0xe8b840);
        case F::Anemone: return rgb(0xb02040);
        case F::Dahlia: return rgb(0xc83a5a);
        case F::Lilac: return rgb(0xb08ad0);
        case F::Hydrangea: return rgb(0x6a8ad0);
        case F::Calla: return rgb(0xf4f0e6);
        case F::Daffodil: return rgb(0xf0d040);
        case F::Carnation: return rgb(0xe05a7a);
        case F::ForgetMeNot: return rgb(0x6a9ae0);
        case F::Orchid: return rgb(0xd8a0d0);
        case F::Marigold: return rgb(0xe8801a);
        case F::Violet: return rgb(0x6a3a9a);
        case F::Gladiolus: return rgb(0xe05a4a);
        case F::Camellia: return rgb(0xc8202a);
        case F::Geranium: return rgb(0xd82a2a);
        case F::Hollyhock: return rgb(0xe8a0b8);
        case F::Wheat: return rgb(0xd8b050);
    }
    return pig::WHITE;
}

// vessel() sets the height and mouth of a shape in one switch and paints its body in a second, so
// a new shape needs a case in both.
enum class Vase { Round, Tall, Glass, Porcelain, Terracotta, Basket, Copper, Jug, Cup };

// kinds must not be empty, because heads pick a species by index modulo its size; colours may be,
// and then the species' own colours are used. The two lists cycle separately: with one kind and
// three colours, heads 0 and 3 share a colour. laid() reads no vase, spread or height, and a held
// bunch uses vaseCol for the paper cone and tableCol for the sleeves.
struct Bunch {
    std::vector<F> kinds;        // species mixed in the bouquet (cycled)
    std::vector<int> colours;    // 0 = the species' own colour
    int count = 9;
    double size = 22;            // head radius
    Vase vase = Vase::Round;
    int vaseCol = 0x3a5a9a;
    int wallCol = 0x5a5040;
    int tableCol = 0x7a5a3a;
    double spread = 1.0;         // width of the dome of heads
    double height = 1.0;         // height of the dome
    int setting = 0;             // a Setting: where the bunch stands or who holds it
};

// Where a bunch is painted: on a table indoors, on a garden table outdoors, on a sill before an open
// window, held in two hands, or laid on a cloth with no vessel.
enum Setting { ROOM = 0, GARDEN = 1, SILL = 2, HELD = 3, LAID = 4 };

// A hand from below holding a bunch: the back of the hand, thumb over the stems.
void hand(cairo_t* cr, double x, double y, double ang, double size, Col skin) {
    // Drawn in a local frame with the fingers along +x and the dimensions as multiples of size;
    // ang then points the fingers, so an angle near PI gives a hand coming from the right.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    smooth_closed(cr, {{-size * 0.55, -size * 0.45}, {size * 0.35, -size * 0.5}, {size * 0.95, -size * 0.3},
                       {size * 1.05, size * 0.1}, {size * 0.8, size * 0.45}, {-size * 0.1, size * 0.5},
                       {-size * 0.6, size * 0.35}});
    fill_shaded(cr, skin, -size * 0.1, -size * 0.3, size * 1.3, 0.2, 0.45);
    src(cr, mix(darker(skin, 0.4), pig::BURNT, 0.3), 0.7);
    cairo_set_line_width(cr, size * 0.07);
    for (int i = 0; i < 3; ++i) {
        // The three lines between the fingers lie at -0.22, 0.02 and 0.26 of size, which splits
        // the front of the hand into four.
        const double fy = -size * 0.22 + i * size * 0.24;
        cairo_move_to(cr, size * 0.45, fy);
        cairo_line_to(cr, size * 0.98, fy + size * 0.04);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Draws the vessel standing at (x, base); returns the mouth's y.
double vessel(cairo_t* cr, Vase v, double x, double base, Col c, bool front) {
    // bouquet() calls this twice, first with front false and later with true; the mouth is worked
    // out the same way both times, so stems and body agree. The switch replaces these two starting
    // values for the nine shapes.
    double mouth = base - 120;
    double mw = 30;
    switch (v) {
        case Vase::Round: mouth = base - 110; mw = 26; break;
        case Vase::Tall: mouth = base - 150; mw = 24; break;
        case Vase::Glass: mouth = base - 120; mw = 30; break;
        case Vase::Porcelain: mouth = base - 130; mw = 22; break;
        case Vase::Terracotta: mouth = base - 80; mw = 44; break;
        case Vase::Basket: mouth = base - 70; mw = 70; break;
        case Vase::Copper: mouth = base - 100; mw = 30; break;
        case Vase::Jug: mouth = base - 115; mw = 26; break;
        case Vase::Cup: mouth = base - 45; mw = 34; break;
    }
    if (!front) {   // only the mouth's dark opening behind the stems
        ellipse(cr, x, mouth, mw, mw * 0.22);
        src(cr, darker(c, 0.6));
        cairo_fill(cr);
        // Returning here leaves the body for the later call, after the stems are in place.
        return mouth;
    }
    shadow(cr, x + 30, base, 70, 9, 0.55);
    switch (v) {
        case Vase::Round:
        case Vase::Copper:
        case Vase::Porcelain:
        case Vase::Jug: {
            const double bw = v == Vase::Porcelain ? 44 : 56;
            // The closed curve runs through the listed points: mouth, neck 20 below it, belly at
            // 45 percent of the height, foot. With base 328 a Round vase has its mouth at 218 and
            // its belly at 278.5, 56 units to either side.
            smooth_closed(cr, {{x - mw, mouth}, {x + mw, mouth}, {x + mw * 0.8, mouth + 20}, {x + bw, base - (base - mouth) * 0.45},
                               {x + bw * 0.7, base - 4}, {x, base}, {x - bw * 0.7, base - 4}, {x - bw, base - (base - mouth) * 0.45},
                               {x - mw * 0.8, mouth + 20}});
            fill_shaded(cr, c, x - 14, base - (base - mouth) * 0.55, bw * 1.2, v == Vase::Copper ? 0.45 : 0.3, 0.55);
            if (v == Vase::Porcelain) {   // blue painted pattern
                src(cr, rgb(0x2a3a8a), 0.85);
                cairo_set_line_width(cr, 2.5);
                // Five waves, 14 apart, run from 40 to 96 below the mouth on a body 130 high.
                for (int i = 0; i < 5; ++i) {
                    const double yy = mouth + 40 + i * 14;
                    cairo_move_to(cr, x - bw * 0.8, yy);
                    cairo_curve_to(cr, x - 20, yy - 8, x + 20, yy + 8, x + bw * 0.8, yy);
                    cairo_stroke(cr);
                }
            }
            if (v == Vase::Jug) {
                src(cr, darker(c, 0.25));
                cairo_set_line_width(cr, 7);
                // The handle swings out to the right, past the belly, and comes back to the body
                // at x + 46.
                cairo_move_to(cr, x + mw * 0.8, mouth + 10);
                cairo_curve_to(cr, x + 80, mouth + 10, x + 76, base - 50, x + 46, base - 40);
                cairo_stroke(cr);
            }
            glow(cr, x - bw * 0.45, base - (base - mouth) * 0.5, 12, pig::WHITE, 0.5);
            break;
        }
        case Vase::Tall:
            smooth_closed(cr, {{x - mw, mouth}, {x + mw, mouth}, {x + 30, base - 40}, {x + 26, base}, {x - 26, base}, {x - 30, base - 40}});
            fill_shaded(cr, c, x - 10, base - 80, 60, 0.3, 0.55);
            break;
        case Vase::Glass: {
            smooth_closed(cr, {{x - mw, mouth}, {x + mw, mouth}, {x + 34, base - 30}, {x + 28, base}, {x - 28, base}, {x - 34, base - 30}});
            // The low alpha lets the stems already painted show through the glass; the lines that
            // follow add the water and a streak of light.
            src(cr, rgb(0xc8d8d8), 0.3);
            cairo_fill(cr);
            rect_v(cr, x - 32, base - 60, 64, 58, rgb(0xa8c0c0), rgb(0x7a9a9a));   // the water
            src(cr, pig::WHITE, 0.7);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, x - 22, mouth + 10);
            cairo_line_to(cr, x - 24, base - 10);
            cairo_stroke(cr);
            break;
        }
        case Vase::Terracotta:
            smooth_closed(cr, {{x - mw - 4, mouth}, {x + mw + 4, mouth}, {x + mw, mouth + 14}, {x + 32, base}, {x - 32, base}, {x - mw, mouth + 14}});
            fill_shaded(cr, c, x - 14, mouth + 30, 60, 0.3, 0.55);
            break;
        case Vase::Basket:
            smooth_closed(cr, {{x - mw, mouth}, {x + mw, mouth}, {x + 56, base - 4}, {x, base}, {x - 56, base - 4}});
            fill_shaded(cr, c, x - 20, mouth + 20, 80, 0.3, 0.55);
            src(cr, darker(c, 0.35), 0.7);
            cairo_set_line_width(cr, 1.5);
            for (int i = 0; i < 6; ++i) {
                const double yy = mouth + 8 + i * 11;
                // The rows shorten by 2 at either end, from a half-length of 70 to 60, to follow
                // the narrowing sides.
                cairo_move_to(cr, x - mw + i * 2, yy);
                cairo_line_to(cr, x + mw - i * 2, yy);
                cairo_stroke(cr);
            }
            for (int i = -6; i <= 6; ++i) {
                // The uprights lean inwards, from 10 apart at the mouth to 8 apart at the base.
                cairo_move_to(cr, x + i * 10, mouth);
                cairo_line_to(cr, x + i * 8, base);
                cairo_stroke(cr);
            }
            src(cr, darker(c, 0.2));
            cairo_set_line_width(cr, 5);
            // With y pointing down, PI to 2 * PI is the upper half of the circle, so the handle
            // arches over the mouth. It belongs to the front pass and so crosses in front of the
            // flowers.
            cairo_arc(cr, x, mouth, mw * 0.9, PI, 2 * PI);
            cairo_stroke(cr);
            break;
        case Vase::Cup:
            cairo_move_to(cr, x - mw, mouth);
            cairo_curve_to(cr, x - mw, base, x + mw, base, x + mw, mouth);
            cairo_close_path(cr);
            fill_shaded(cr, c, x - 10, mouth + 10, 40, 0.3, 0.5);
            src(cr, c);
            cairo_set_line_width(cr, 5);
            cairo_arc(cr, x + mw + 4, mouth + 18, 10, -PI / 2, PI / 2);
            cairo_stroke(cr);
            break;
    }
    return mouth;
}

// The room behind a bouquet: a plain wall, a wall with a hanging drape, an open window, or a
// panelled wall; chosen per picture.
void room(cairo_t* cr, Rng& rng, Col wallc, double tableTop) {
    wall(cr, rng, W, tableTop, wallc, 70, 80, 330);
    // The wall is already painted and the chosen extra goes over it: 1 is the drape, 2 the window,
    // 3 the panelling, and 0 falls to the default, which leaves the wall plain.
    switch (rng.below(4)) {
        case 1: {
            const bool left = rng.chance(0.5);
            drape(cr, rng, left ? -10 : 200, left ? 100 : 310, -5, tableTop + 2, jitter(darker(wallc, 0.2), rng, 0.3, 0.3, 0.1), 3);
            break;
        }
        case 2: {
            const double wx = rng.chance(0.5) ? 20 : 170, ww = 110;
            // The view ends at tableTop - 30, and the frame is stroked after it with a 6-unit line
            // that covers its edge.
            rect_v(cr, wx, 30, ww, tableTop - 60, rgb(0x8ab0d0), rgb(0xe0dcc8));
            tree_round(cr, rng, wx + ww * 0.5, tableTop - 20, 110, rgb(0x6a8a4a), pig::UMBER);
            src(cr, lighter(wallc, 0.35));
            cairo_set_line_width(cr, 6);
            cairo_rectangle(cr, wx, 30, ww, tableTop - 60);
            cairo_stroke(cr);
            cairo_move_to(cr, wx + ww / 2, 30);
            cairo_line_to(cr, wx + ww / 2, tableTop - 30);
            cairo_stroke(cr);
            break;
        }
        case 3:
            // The panelling is 110 high and ends at the table; for tableTop = 300 its top rail
            // lies at 190.
            rect_v(cr, -2, tableTop - 110, W + 4, 110, darker(wallc, 0.25), darker(wallc, 0.4));
            src(cr, lighter(wallc, 0.2), 0.7);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, -2, tableTop - 110);
            cairo_line_to(cr, W + 2, tableTop - 110);
            cairo_stroke(cr);
            break;
        default:
            break;
    }
}

// Behind a bunch set out of doors: a garden with its hedge and trees, or the view from a sill.
void outdoors(cairo_t* cr, Rng& rng, const Bunch& b, double tableTop) {
    // Paints what lies behind the table for GARDEN and SILL, the two settings bouquet() sends
    // here. In a garden wallCol merely tints the sky and trees; for a sill it is the colour of the
    // wall itself.
    const Col wallc = rgb(b.wallCol);
    if (b.setting == GARDEN) {
        sky(cr, rng, W, 150, mix(rgb(0x5a88c0), wallc, 0.2), rgb(0xe8e4d0), 4, rgb(0xf6f2ea));
        for (int i = 0; i < 9; ++i)
            tree_round(cr, rng, rng.range(-20, W + 20), rng.range(170, 200), rng.range(80, 140),
                       jitter(mix(rgb(0x4a6a3a), wallc, 0.25), rng, 0.03, 0.1, 0.15), pig::UMBER);
        // The rectangle ends at tableTop + 2, so no gap can open between it and the table painted
        // next.
        rect_v(cr, -2, 190, W + 4, tableTop - 188, rgb(0x5a7a3a), rgb(0x3a5a2a));   // the hedge
        mottle(cr, rng, 0, 190, W, tableTop - 190, rgb(0x7a9a4a), 30, 8, 20, 0.4);
        return;
    }
    // A sill: the wall round a wide open window onto fields and a far village.
    wall(cr, rng, W, tableTop, wallc, 150, 120, 300);
    // The opening runs from y = 24 to tableTop - 6, and the horizon lies 55 percent of the way
    // down: tableTop = 300 makes it 270 high with the horizon at 172.5.
    const double wx = 30, ww = 240, wy = 24, wh = tableTop - 30;
    cairo_save(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    // The sky and ridges are painted for the full width W; the clip keeps them inside the opening.
    // The restore lifts it before the frame is stroked, or the outer half of the frame's line
    // would be cut off.
    cairo_clip(cr);
    sky(cr, rng, W, wy + wh * 0.55, rgb(0x4a7ab8), rgb(0xf0e4c8), 3, rgb(0xf8f4ea));
    ridge(cr, rng, W, wy + wh * 0.55, 12, 0.5, tableTop, rgb(0x8aa06a), rgb(0x6a8a4a));
    ridge(cr, rng, W, wy + wh * 0.7, 10, 0.5, tableTop, rgb(0x9ab04a), rgb(0x5a7a2a));
    house(cr, rng, 210, wy + wh * 0.58, 26, 16, 12, rgb(0xe8dcc8), rgb(0xa84a2a));
    church(cr, rng, 240, wy + wh * 0.58, 0.45, rgb(0xe0d4c0), rgb(0x8a4a2a));
    cairo_restore(cr);
    src(cr, lighter(wallc, 0.3));
    cairo_set_line_width(cr, 8);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_stroke(cr);
    for (int sd : {-1, 1}) {   // the open casements
        // The left casement covers 4 to 28 and the right one 272 to 296, just outside the opening.
        const double sx = sd < 0 ? wx - 26 : wx + ww + 2;
        src(cr, rgb(0x3a5a7a));
        cairo_rectangle(cr, sx, wy, 24, wh);
        cairo_fill(cr);
    }
}

// Stems gathered by a ribbon, the bunch laid diagonally across a cloth on the table.
void laid(cairo_t* cr, Rng& rng, const Bunch& b) {
    // Does without tableTop, vessel or props, since bouquet() returns right after it. tableCol is
    // the cloth here, and the bunch is a fan of heads spreading from one gathering point.
    const Col wallc = rgb(b.wallCol), cloth = rgb(b.tableCol);
    wall(cr, rng, W, 150, wallc, 80, 60, 300);
    rect_v(cr, -2, 140, W + 4, H - 138, lighter(cloth, 0.1), darker(cloth, 0.25));
    src(cr, darker(cloth, 0.2), 0.5);   // folds of the cloth
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
        const double fx = rng.range(0, W);
        cairo_move_to(cr, fx, 142);
        cairo_curve_to(cr, fx + rng.sym(30), 220, fx + rng.sym(40), 300, fx + rng.sym(50), H);
        cairo_stroke(cr);
    }
    const double gx = 60, gy = 350;   // where the stems meet
    struct Head { double x, y, r; F f; Col c; };
    std::vector<Head> heads;
    for (int i = 0; i < b.count; ++i) {
        // a is measured from the x axis with y pointing down, so -0.95 rad is up and to the right.
        // A head at t = 1 and exactly that angle lands near (205, 147); the lower limit of 0.55
        // keeps heads clear of the ribbon.
        const double t = rng.range(0.55, 1.0), a = -0.95 + rng.sym(0.45);
        const F f = b.kinds[size_t(i) % b.kinds.size()];
        // 0 in the list means the species' own colour, so pure black cannot be asked for.
        const int cc = b.colours.empty() ? 0 : b.colours[size_t(i) % b.colours.size()];
        heads.push_back({gx + std::cos(a) * 250 * t, gy + std::sin(a) * 250 * t, b.size * rng.range(0.85, 1.15), f,
                         cc ? rgb(cc) : natural(f)});
    }
    // Shadows go down in a pass of their own, before the stems, so that no head's shadow falls on
    // a neighbour already painted.
    for (const Head& h : heads) shadow(cr, h.x + 10, h.y + h.r * 0.6, h.r * 1.1, h.r * 0.4, 0.35);
    for (const Head& h : heads) {
        // Stems start 30 to the left of the gathering point and 24 below it, so their cut ends
        // stick out past the ribbon.
        stem(cr, gx - 30, gy + 24, h.x, h.y, rng.sym(10), 3, rgb(0x3a5a2a));
        for (int k = 0; k < 2; ++k) {
            const double t = rng.range(0.3, 0.8);
            // The arctangent gives the direction from the gathering point to the head; the leaf
            // sits part of the way along that line and turns a little off it.
            leaf(cr, gx + (h.x - gx) * t, gy + (h.y - gy) * t, std::atan2(h.y - gy, h.x - gx) + rng.sym(0.8), rng.range(26, 40),
                 rng.range(7, 10), jitter(rgb(0x2a4a2a), rng, 0.02, 0.1, 0.15));
        }
    }
    // Sorted by y so that the lower heads, nearer the viewer, cover the ones behind. The stems are
    // done by now, so none of them crosses a head.
    std::sort(heads.begin(), heads.end(), [](const Head& p, const Head& q) { return p.y < q.y; });
    for (const Head& h : heads) head(cr, rng, h.f, h.x, h.y, h.r, jitter(h.c, rng, 0.01, 0.06, 0.08), rng.range(0.6, 0.9));
    ellipse(cr, gx - 6, gy + 10, 14, 9, -0.6);   // the ribbon's bow
    fill_shaded(cr, rgb(0xe8d8a0), gx - 10, gy + 6, 16, 0.3, 0.45);
}

void bouquet(cairo_t* cr, Rng& rng, const Bunch& b) {
    // LAID is handled before the first draw below, so a laid picture uses its Rng in laid() alone.
    if (b.setting == LAID) {
        laid(cr, rng, b);
        return;
    }
    // A held bunch has no vessel and no props; a paper cone, sleeves and hands take their place.
    const bool held = b.setting == HELD;
    // Where the table and the vessel stand, and how big the vessel is, vary per picture.
    const double tableTop = rng.range(285, 325), edge = tableTop + rng.range(28, 44);
    // The backdrop comes first, then the table, the inside of the vessel, stems, heads and the
    // front of the vessel. This order is what puts the flowers into the vessel.
    if (b.setting == GARDEN || b.setting == SILL) outdoors(cr, rng, b, tableTop);
    else if (held) wall(cr, rng, W, H, rgb(b.wallCol), 220, 80, 340);
    else room(cr, rng, rgb(b.wallCol), tableTop);
    if (held) {
        // A table edge low in the picture; whoever holds the flowers stands out of the frame.
        table(cr, rng, W, 372, 386, H, darker(rgb(b.wallCol), 0.35), darker(rgb(b.wallCol), 0.55));
    } else {
        table(cr, rng, W, tableTop, edge, H, rgb(b.tableCol), darker(rgb(b.tableCol), 0.35));
    }
    // The vessel's foot stands 8 units nearer than the middle of the table top: tableTop 300 and
    // edge 340 give base 328.
    const double x = held ? 150 + rng.sym(12) : 150 + rng.sym(40), base = held ? 360 : (tableTop + edge) / 2 + 8;
    const double vs = rng.range(0.85, 1.2);
    const Col vc = rgb(b.vaseCol);
    // Draws the back or the front of whatever holds the stems and returns the y of its mouth, the
    // same value both times.
    auto scaled_vessel = [&](bool front) {
        if (held) {   // a paper cone round the stems
            if (front) {
                smooth_closed(cr, {{x - 58, 250}, {x + 58, 250}, {x + 8, base + 20}, {x - 8, base + 20}});
                fill_shaded(cr, vc, x - 20, 270, 90, 0.2, 0.45);
                src(cr, darker(vc, 0.2), 0.6);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, x - 58, 250);
                cairo_line_to(cr, x + 20, base + 4);
                cairo_stroke(cr);
            }
            // Both returns must have the type double, because the lambda's return type is deduced
            // from them. 255 lies just below the cone's rim at 250, so the stems start inside it.
            return 255.0;
        }
        // Scaling about (x, base) keeps the foot on the table while the vessel grows or shrinks.
        cairo_save(cr);
        cairo_translate(cr, x, base);
        cairo_scale(cr, vs, vs);
        cairo_translate(cr, -x, -base);
        const double m = vessel(cr, b.vase, x, base, vc, front);
        cairo_restore(cr);
        // vessel() reports the mouth in unscaled units, so it is scaled by hand: with base 328, a
        // Round mouth at 218 and vs = 1.2 it becomes 328 - 110 * 1.2 = 196.
        return base - (base - m) * vs;
    };
    const double mouth = scaled_vessel(false);
    // Heads on a dome above the mouth; stems run from the mouth to each head.
    struct Head { double x, y, r; F f; Col c; };
    std::vector<Head> heads;
    // One lean for the whole bunch, next to a separate jitter per head, tips the dome to one side.
    const double lean = rng.sym(0.25);
    for (int i = 0; i < b.count; ++i) {
        // Angles run over the upper half circle from PI to 2 * PI. For head 4 of 9, a is 1.5 * PI
        // before jitter and lean, straight up, so with rr = 1 and height = 1 it sits 160 above the
        // mouth.
        const double a = PI + PI * (i + 0.5) / b.count + rng.sym(0.15) + lean;
        // This factor fills the dome between half and full reach instead of lining the heads up on
        // its rim.
        const double rr = rng.range(0.5, 1.0);
        const double hx = x + std::cos(a) * 105 * b.spread * rr;
        const double hy = mouth - 20 - std::sin(-a) * 140 * b.height * rr;
        const F f = b.kinds[size_t(i) % b.kinds.size()];
        const int cc = b.colours.empty() ? 0 : b.colours[size_t(i) % b.colours.size()];
        // The lower bound of 20 keeps head centres inside the picture's top edge when a tall dome
        // stands on a tall vessel.
        heads.push_back({hx, std::max(hy, 20.0), b.size * rng.range(0.8, 1.15), f, cc ? rgb(cc) : natural(f)});
    }
    const Col green = rgb(0x4a6a2a);
    for (const Head& h : heads) {
        // Stems start 20 below the mouth, at 15 percent of the head's sideways offset, so they
        // converge in the opening: a head 100 units out has its stem start 15 out. The front of
        // the vessel is later painted over these ends.
        stem(cr, x + (h.x - x) * 0.15, mouth + 20, h.x, h.y + h.r * 0.3, rng.sym(14), 2.4, darker(green, rng.range(0, 0.3)));
        for (int k = 0; k < 2; ++k) {
            const double t = rng.range(0.25, 0.75);
            const double lx = x + (h.x - x) * t, ly = mouth + (h.y - mouth) * t;
            // Leaves sit on the straight line from the mouth to the head and turn at random to
            // either side of its direction.
            leaf(cr, lx, ly, std::atan2(h.y - mouth, h.x - x) + rng.sym(0.9), rng.range(22, 36), rng.range(5, 8),
                 jitter(green, rng, 0.02, 0.1, 0.15));
        }
    }
    // Sorting by y paints the upper heads first, so the lower and nearer ones overlap them.
    std::sort(heads.begin(), heads.end(), [](const Head& p, const Head& q) { return p.y < q.y; });
    for (const Head& h : heads) head(cr, rng, h.f, h.x, h.y, h.r, jitter(h.c, rng, 0.01, 0.06, 0.08), rng.range(0.7, 1.0));
    // The second pass puts the vessel's body over the stems and over blooms that hang low.
    scaled_vessel(true);
    if (held) {
        // Two forearms in sleeves reach in from the bottom corners; the hands close round the cone.
        const Col skin = rgb(0xe0b08a), sleeve = rgb(b.tableCol);
        // The left hand is 20 units higher than the right; the arms, cuffs and hands below take
        // their places from these two points.
        const double lx = x - 30, ly = 318, rx = x + 26, ry = 338;
        for (int pass = 0; pass < 2; ++pass) {
            // Butt caps end the sleeves exactly at the wrist; round ones would push on by half the
            // line width, up to 20 units.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            // The dark pass is 40 wide and the sleeve colour 35, so a dark rim of 2.5 units is
            // left along both sides of an arm.
            src(cr, pass == 0 ? darker(sleeve, 0.4) : sleeve);
            cairo_set_line_width(cr, pass == 0 ? 40 : 35);
            cairo_move_to(cr, -30, H + 20);
            cairo_curve_to(cr, 20, 380, lx - 50, ly + 30, lx - 26, ly + 10);
            cairo_stroke(cr);
            cairo_move_to(cr, W + 30, H + 20);
            cairo_curve_to(cr, W - 20, 390, rx + 50, ry + 30, rx + 26, ry + 10);
            cairo_stroke(cr);
        }
        for (int sd : {-1, 1}) {   // white cuffs at the wrists
            const double cx = sd < 0 ? lx - 28 : rx + 28, cy = sd < 0 ? ly + 12 : ry + 12;
            ellipse(cr, cx, cy, 9, 19, sd * 0.7);
            fill_shaded(cr, rgb(0xf0ebe0), cx - 2, cy - 4, 16, 0.2, 0.4);
        }
        hand(cr, lx, ly, -0.2, 30, skin);
        // Turning by about PI makes the same hand reach in from the right.
        hand(cr, rx, ry, PI + 0.3, 30, skin);
        // The props below lie on a table beside a standing vessel, so a held bunch stops here.
        return;
    }
    // Beside the vase, now and then: a bloom fallen from the bunch lying on the table, or
    // something left there (lemons, a book, a cup); often nothing.
    const double ox = x < 150 ? 240 : 60, oy = (tableTop + edge) / 2 + 6;
    // ox is the side the vase has left free. Of the ten outcomes, 0 and 1 give the bloom, 2 to 4
    // one kind of object each, and 5 to 9 nothing.
    switch (rng.below(10)) {
        case 0:
        case 1: {
            const F f = b.kinds[0];
            const bool spike = f == F::Lavender || f == F::Lilac || f == F::Gladiolus || f == F::Hollyhock || f == F::Wheat ||
                               f == F::Calla;
            const double lie = x < 150 ? -1 : 1;
            cairo_save(cr);
            cairo_translate(cr, ox, edge - 2);
            // A spike grows upwards from its foot, so 1.42 rad (81 degrees) lays it down. lie is
            // negative for a prop on the right and turns it to the left, into the picture and not
            // out of it.
            if (spike) cairo_rotate(cr, lie * 1.42);   // a sprig lies along the table, not upright on it
            // In the turned frame a spike's stem simply goes down from the foot; for a round bloom
            // it comes in from 26 units nearer the picture's side edge.
            stem(cr, spike ? 0 : -lie * 26, spike ? b.size * 0.9 : 6, 0, spike ? 0 : 2, 2, 2.2, rgb(0x4a6a2a));
            shadow(cr, 4, 8, b.size * 0.8, 5, 0.35);
            head(cr, rng, f, 0, 0, b.size * 0.7, natural(f), spike ? 1.0 : 0.5);
            cairo_restore(cr);
            break;
        }
        case 2:   // two lemons
            for (int i = 0; i < 2; ++i) {
                // The second lemon lies 22 units farther from the vase and 4 higher, so the pair
                // does not look level.
                const double lx = ox + (i ? 22 : 0) * (x < 150 ? 1 : -1), ly = oy - i * 4;
                shadow(cr, lx + 8, ly + 10, 20, 5, 0.45);
                ellipse(cr, lx, ly, 17, 12, i ? 0.3 : -0.2);
                fill_shaded(cr, rgb(0xe8c030), lx - 5, ly - 5, 18, 0.4, 0.5);
                glow(cr, lx - 6, ly - 5, 4, pig::WHITE, 0.5);
            }
            break;
        case 3: {   // a closed book lying on the table
            const Col cov = rng.pick(std::vector<Col>{rgb(0x7a2a22), rgb(0x2a4a3a), rgb(0x3a3a5a)});
            shadow(cr, ox + 6, oy + 12, 40, 6, 0.45);
            cairo_move_to(cr, ox - 36, oy + 8);
            cairo_line_to(cr, ox + 30, oy + 10);
            cairo_line_to(cr, ox + 38, oy - 6);
            cairo_line_to(cr, ox - 26, oy - 8);
            cairo_close_path(cr);
            fill_shaded(cr, cov, ox - 10, oy - 6, 40, 0.25, 0.45);
            src(cr, rgb(0xe8e0cc));
            // The strip of page edges is 66 wide, which matches the front edge of the cover from
            // ox - 36 to ox + 30.
            cairo_rectangle(cr, ox - 36, oy + 8, 66, 5);
            cairo_fill(cr);
            break;
        }
        case 4: {   // a cup on its saucer
            shadow(cr, ox + 6, oy + 8, 28, 5, 0.45);
            ellipse(cr, ox, oy + 6, 26, 6);
            fill_shaded(cr, rgb(0xf0ece4), ox - 6, oy + 4, 24, 0.25, 0.4);
            cairo_move_to(cr, ox - 16, oy - 16);
            cairo_curve_to(cr, ox - 16, oy + 6, ox + 16, oy + 6, ox + 16, oy - 16);
            cairo_close_path(cr);
            fill_shaded(cr, rgb(0xf0ece4), ox - 6, oy - 10, 20, 0.25, 0.45);
            src(cr, rgb(0x3a5a9a), 0.8);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, ox - 15, oy - 10);
            cairo_line_to(cr, ox + 15, oy - 10);
            cairo_stroke(cr);
            break;
        }
        default:
            break;
    }
}

// Sets what the pictures usually differ in; colours, tableCol, spread, height and setting keep the
// defaults of Bunch until the helper in flower_subjects() fills them in.
Bunch bunch(std::vector<F> kinds, Vase v, int vaseCol, int wallCol, int count, double size) {
    Bunch b;
    b.kinds = std::move(kinds);
    b.vase = v;
    b.vaseCol = vaseCol;
    b.wallCol = wallCol;
    b.count = count;
    b.size = size;
    return b;
}

// The closure holds its own copy of the Bunch, because drawing happens after flower_subjects() has
// returned. bouquet() takes it const, so the same picture can be drawn again.
DrawFn vase_of(Bunch b) { return [b](cairo_t* cr, Rng& rng) { bouquet(cr, rng, b); }; }

// ---- flowers growing outdoors ----

// Seen from low down among them: a few heads of the species right before the eye, large, on tall
// stems with their leaves, cut by the bottom of the picture, so the flowers and not the land are
// what the picture shows.
void close_up(cairo_t* cr, Rng& rng, F f, Col c, double size) {
    // The first three heads stand near y = 300 at 1.9 times size; the last two stand between them
    // lower down, near 345, at 2.4 times. Being painted later they overlap the first: size 18
    // gives radii of 34.2 and 43.2.
    const double xs[] = {40, 150, 255, 95, 205};
    for (int i = 0; i < 5; ++i) {
        const double x = xs[i] + rng.sym(18), y = (i < 3 ? 300 : 345) + rng.sym(20), r = size * (i < 3 ? 1.9 : 2.4);
        // Stems start 10 units below the picture so that no cut end shows.
        stem(cr, x + rng.sym(10), H + 10, x, y + r * 0.3, rng.sym(12), 3.5, rgb(0x3a5a22));
        for (int k = 0; k < 2; ++k)
            leaf(cr, x + rng.sym(4), y + r + 20 + k * 26, (k % 2 ? -0.5 : PI + 0.5), r * 0.9, r * 0.28, jitter(rgb(0x3a6a2a), rng, 0.02, 0.1, 0.15));
        head(cr, rng, f, x, y, r, jitter(c, rng, 0.01, 0.05, 0.06), 0.85);
    }
}

// A field of one species under a sky: heads shrink and thin towards the horizon.
void field(cairo_t* cr, Rng& rng, F f, double horizon, Col ground, Col skyTop, int n, double size) {
    // Layers go from far to near: sky, ridge, ground, grass, the scattered heads, then the large
    // ones of close_up().
    sky(cr, rng, W, horizon, skyTop, rgb(0xe8e0c8), 5, rgb(0xf6f2ea));
    ridge(cr, rng, W, horizon, 10, 0.5, horizon + 20, rgb(0x7a8a6a), rgb(0x6a7a5a));
    rect_v(cr, -2, horizon + 6, W + 4, H - horizon, mix(ground, rgb(0x8a9a6a), 0.3), darker(ground, 0.3));
    grass(cr, rng, W, horizon + 10, H, darker(ground, 0.2), lighter(ground, 0.2), 300);
    std::vector<std::pair<double, double>> at;
    for (int i = 0; i < n; ++i) {
        // The exponent below 1 pulls values up, so more heads fall near the viewer: a draw of 0.5
        // becomes 0.62.
        const double t = std::pow(rng.uni(), 0.7);
        // y comes first in the pair so that the plain sort below orders the heads from the horizon
        // forwards.
        at.push_back({horizon + 8 + (H - horizon) * t, rng.range(-10, W + 10)});
    }
    std::sort(at.begin(), at.end());
    const Col c = natural(f);
    for (auto [y, x] : at) {
        // t is worked out again from y, 0 at the horizon and about 1 at the bottom, and the radius
        // grows with its square: with size 22, t = 0.5 gives 22 * (0.12 + 0.22) = 7.5.
        const double t = (y - horizon) / (H - horizon);
        const double r = size * (0.12 + 0.88 * t * t);
        // Stems appear beyond t = 0.3 and thicken with t; farther heads go without one.
        if (t > 0.3) stem(cr, x, y + r * 3, x + rng.sym(3), y, rng.sym(3), 0.6 + 1.5 * t, rgb(0x4a6a2a));
        if (r < 2.5) {
            cairo_arc(cr, x, y, r, 0, 2 * PI);
            src(cr, jitter(c, rng, 0.01, 0.05, 0.1));
            cairo_fill(cr);
        } else {
            // The tilt goes from about 0.6 at the horizon to 1 at the bottom, so far heads look
            // flatter.
            head(cr, rng, f, x, y, r, jitter(c, rng, 0.01, 0.06, 0.08), 0.6 + 0.4 * t);
        }
    }
    close_up(cr, rng, f, c, size);
}

void poppy_field(cairo_t* cr, Rng& rng) {
    // At sunset: a low warm sky, the sun on the horizon, the poppies dark red against the light.
    field(cr, rng, F::Poppy, 150, rgb(0x6a7a2a), rgb(0xb86a4a), 300, 22);
    // The sun is added after field(), which paints the sky and would cover it.
    sun(cr, 90, 138, 18, rgb(0xf8d890), 0.6);
}

void sunflower_field(cairo_t* cr, Rng& rng) {
    // The horizon at 90 leaves a narrow sky; with size 40 the near heads of close_up() have radii
    // of 76 and 96.
    field(cr, rng, F::Sunflower, 90, rgb(0x5a7a2a), rgb(0x2a6ab8), 110, 40);
}

void tulip_field(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 190, rgb(0x5a88c0), rgb(0xe8e4d4), 4, rgb(0xf6f2ea));
    rect_v(cr, -2, 190, W + 4, H - 190, rgb(0x6a8a3a), rgb(0x3a5a2a));
    const int bands[] = {0xd8281a, 0xf0d030, 0xe87aa0, 0xf4f0e6, 0x8a3a9a};
    for (int i = 0; i < 5; ++i) {   // stripes of colour converging to the horizon
        // The stripes are 12 wide at the horizon and 150 at the bottom, so the five fill 120 to
        // 180 up there and run from -225 to 525 below, past both sides of the frame.
        cairo_move_to(cr, 150 + (i - 2.5) * 12, 192);
        cairo_line_to(cr, 150 + (i - 1.5) * 12, 192);
        cairo_line_to(cr, 150 + (i - 1.5) * 150, H + 2);
        cairo_line_to(cr, 150 + (i - 2.5) * 150, H + 2);
        cairo_close_path(cr);
        src(cr, rgb(bands[i]));
        cairo_fill(cr);
    }
    // A windmill far away.
    src(cr, rgb(0x5a4a3a));
    cairo_move_to(cr, 245, 192);
    cairo_line_to(cr, 250, 150);
    cairo_line_to(cr, 258, 150);
    cairo_line_to(cr, 263, 192);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 254, 150);
        // The sails are four spokes at right angles to one another, turned by 0.4 rad from level.
        cairo_line_to(cr, 254 + std::cos(0.4 + i * PI / 2) * 24, 150 + std::sin(0.4 + i * PI / 2) * 24);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 160; ++i) {   // nearer tulips as heads
        // The square root brings more tulips to the front; t = 0 is y = 230 with radius 2, and t =
        // 1 is the bottom edge with radius 12.
        const double t = std::pow(rng.uni(), 0.5), y = 230 + (H - 230) * t;
        const double u = rng.uni(), x = 150 + (u - 0.5) * (24 + 700 * t * t) * 0.5 + rng.sym(30);
        // One draw, u, gives both place and colour, so neighbours tend to share a colour. u = 0.5
        // gives band 2; the clamp guards the array index, as a u of exactly 1 would give 5.
        const int band = std::clamp(int(u * 5), 0, 4);
        head(cr, rng, F::Tulip, x, y, 2 + 10 * t, rgb(bands[band]));
    }
    // The nearest row, before the eye: red, yellow and pink tulips on their stems.
    for (int i = 0; i < 6; ++i) {
        // Odd tulips stand 36 lower than even ones, and the colours repeat red, yellow, pink.
        const double x = 25 + i * 50 + rng.sym(10), y = 300 + (i % 2) * 36 + rng.sym(10), r = 26 + rng.sym(4);
        stem(cr, x, H + 10, x, y + r * 0.5, rng.sym(6), 4, rgb(0x3a6a2a));
        leaf(cr, x + 4, y + r + 40, -1.2, r * 1.6, r * 0.35, rgb(0x5a8a4a));
        head(cr, rng, F::Tulip, x, y, r, rgb(bands[std::min(i % 3 == 0 ? 0 : (i % 3 == 1 ? 1 : 2), 4)]));
    }
}

void wildflower_meadow(cairo_t* cr, Rng& rng) {
    // Down among the grasses: no sky, tall stems and big heads against the dark of the meadow.
    rect_v(cr, -2, -2, W + 4, H + 4, rgb(0x2a3a1e), rgb(0x4a6a2a));
    mottle(cr, rng, 0, 0, W, H, rgb(0x6a8a3a), 30, 20, 60, 0.3);
    for (int i = 0; i < 140; ++i) {   // grass blades from the bottom
        const double x = rng.range(-10, W + 10), h = rng.range(120, 360);
        // Blade tips lie between y = 40 and y = 280, since H is 400 and h runs from 120 to 360.
        stem(cr, x, H + 5, x + rng.sym(30), H - h, rng.sym(20), rng.range(1, 3), jitter(rgb(0x6a8a3a), rng, 0.03, 0.1, 0.2));
    }
    // Poppy is listed twice, so it turns up about twice as often as the others.
    const F kinds[] = {F::Daisy, F::Poppy, F::Cornflower, F::Marigold, F::Poppy};
    for (int i = 0; i < 46; ++i) {
        const double y = rng.range(40, 380), x = rng.range(5, W - 5);
        const F f = kinds[rng.below(5)];
        // The stem is drawn right before its own head, so later stems may cross earlier blooms, as
        // they do in a thicket.
        stem(cr, x + rng.sym(6), H + 5, x, y, rng.sym(12), 1.8, rgb(0x4a6a2a));
        head(cr, rng, f, x, y, rng.range(9, 20), natural(f), rng.range(0.6, 1.0));
    }
    for (int i = 0; i < 2; ++i) {   // butterflies
        const double bx = rng.range(60, 240), by = rng.range(60, 200);
        for (int sd : {-1, 1}) {
            ellipse(cr, bx + sd * 8, by, 9, 6, sd * 0.5);
            src(cr, rgb(0xf0c030));
            cairo_fill(cr);
        }
    }
}

void water_lilies(cairo_t* cr, Rng& rng) {
    // A pond seen from above its bank: willows mirrored in the still water at the top, pads and
    // blossoms floating nearer, bigger towards us.
    water(cr, rng, W, 0, H, rgb(0x5a7a80), rgb(0x1e3a3a), rgb(0xb0c8c0), 160);
    for (int i = 0; i < 26; ++i) {
        // A strand hangs from the top edge, narrows to its end at len and goes back up 18 units to
        // the right of its start; the alpha of 0.45 lets the water show through.
        const double x = rng.range(-10, W + 10), len = rng.range(60, 160);
        cairo_move_to(cr, x - 8, 0);
        cairo_curve_to(cr, x - 10, len * 0.4, x + 6, len * 0.7, x + rng.sym(6), len);
        cairo_line_to(cr, x + 10, len * 0.8);
        cairo_curve_to(cr, x + 12, len * 0.5, x + 8, len * 0.2, x + 10, 0);
        cairo_close_path(cr);
        src(cr, mix(rgb(0x2a4a2a), rgb(0x8aa060), rng.uni()), 0.45);
        cairo_fill(cr);
    }
    glow(cr, 200, 60, 90, rgb(0xe8ecd8), 0.35);   // the sky caught in the water
    struct Pad { double x, y, r; };
    std::vector<Pad> pads;
    for (int i = 0; i < 26; ++i) {
        const double t = std::pow(rng.uni(), 0.8);
        // Depth t sets both place and size: t = 0 is y = 120 and radius 12, t = 1 is y = 400 and
        // radius 46.
        pads.push_back({rng.range(-10, W + 10), 120 + t * 280, 12 + 34 * t});
    }
    // Sorted from far to near, so nearer pads lie over farther ones.
    std::sort(pads.begin(), pads.end(), [](const Pad& a, const Pad& b) { return a.y < b.y; });
    for (const Pad& p : pads) {
        const double notch = rng.range(0, 2 * PI);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1, 0.38);
        cairo_move_to(cr, 0, 0);
        // The arc leaves out 0.7 rad round notch, and the lines to the centre turn that gap into
        // the slit of the pad.
        cairo_arc(cr, 0, 0, p.r, notch + 0.35, notch + 2 * PI - 0.35);
        cairo_close_path(cr);
        // Restoring before the fill keeps the squashed outline but lets the gradient be laid in
        // picture units.
        cairo_restore(cr);
        fill_shaded(cr, jitter(rgb(0x4a7a3a), rng, 0.03, 0.1, 0.12), p.x - p.r * 0.3, p.y - p.r * 0.15, p.r, 0.25, 0.45);
        if (rng.chance(0.45)) {
            const Col c = rng.chance(0.5) ? rgb(0xf0b8c8) : rgb(0xf4f0e6);
            // Two heads on nearly one spot, the smaller and paler one higher and less flattened,
            // build a cup-shaped blossom.
            head(cr, rng, F::Lily, p.x + rng.sym(p.r * 0.3), p.y - p.r * 0.12, p.r * 0.42, c, 0.45);
            head(cr, rng, F::Lily, p.x + rng.sym(p.r * 0.2), p.y - p.r * 0.2, p.r * 0.28, lighter(c, 0.2), 0.6);
        }
    }
    // Close before us: two great pads and their open blossoms, pink and white, cut by the frame.
    for (int i = 0; i < 2; ++i) {
        // These two are placed by hand: the one on the right is larger and lower, and it is
        // painted second, so it goes over the left one where they meet.
        const double px = i ? 215 : 70, py = i ? 362 : 300, pr = i ? 130 : 105;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1, 0.42);
        cairo_move_to(cr, 0, 0);
        // The slit is 0.6 rad wide and centred on -1.2 rad, which points up and a little to the
        // right.
        cairo_arc(cr, 0, 0, pr, -1.2 + 0.3, -1.2 + 2 * PI - 0.3);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_shaded(cr, rgb(0x4a7a3a), px - pr * 0.3, py - pr * 0.12, pr, 0.25, 0.45);
        const Col c = i ? rgb(0xf4f0e6) : rgb(0xf0a8bc);
        head(cr, rng, F::Lily, px + 6, py - 22, 58, c, 0.5);
        head(cr, rng, F::Lily, px + 4, py - 34, 38, lighter(c, 0.25), 0.65);
        dot(cr, px + 4, py - 34, 9, rgb(0xf0c838));
    }
}

void rose_garden(cairo_t* cr, Rng& rng) {
    // An old brick wall behind the garden, the rose arch against it.
    rect_v(cr, -2, -2, W + 4, 236, rgb(0xa85a3a), rgb(0x7a3a24));
    src(cr, rgb(0xd8c0a0), 0.45);
    cairo_set_line_width(cr, 1.2);
    // Twenty courses of 12 reach y = 240; odd ones are shifted by 13, half a brick. The lawn
    // painted from 230 on covers the lowest lines.
    for (int r = 0; r < 20; ++r) {
        cairo_move_to(cr, 0, r * 12);
        cairo_line_to(cr, W, r * 12);
        for (int c = 0; c < 13; ++c) {
            cairo_move_to(cr, c * 26 + (r % 2) * 13, r * 12);
            cairo_line_to(cr, c * 26 + (r % 2) * 13, r * 12 + 12);
        }
    }
    // One stroke serves the whole grid: the half-transparent mortar would be denser at the
    // crossings if the lines were stroked one by one.
    cairo_stroke(cr);
    rect_v(cr, -2, 230, W + 4, H - 230, rgb(0x7a8a4a), rgb(0x4a5a2a));
    // A trellis arch covered with roses over a path.
    cairo_move_to(cr, 110, H);
    cairo_line_to(cr, 146, 240);
    cairo_line_to(cr, 154, 240);
    cairo_line_to(cr, 190, H);
    cairo_close_path(cr);
    src(cr, rgb(0xd8c8a0));
    cairo_fill(cr);
    src(cr, rgb(0x5a4a3a));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 50, 360);
    cairo_line_to(cr, 50, 140);
    // The curve's highest point is 140 * 0.25 + 40 * 0.75 = 65, the same height the scatter below
    // gives its roses at the top of the arch.
    cairo_curve_to(cr, 50, 40, 250, 40, 250, 140);
    cairo_line_to(cr, 250, 360);
    cairo_stroke(cr);
    for (int i = 0; i < 140; ++i) {
        // One number picks both the part of the arch and the place on it: below 0.3 the left post,
        // below 0.6 the right, the rest the curve. 0.15 gives y = 250 on the left post, and 0.8
        // gives (150, 65) before jitter.
        const double a = rng.range(0, 1);
        double x = 0, y = 0;
        if (a < 0.3) { x = 50 + rng.sym(20); y = 140 + (a / 0.3) * 220; }
        else if (a < 0.6) { x = 250 + rng.sym(20); y = 140 + ((a - 0.3) / 0.3) * 220; }
        else { const double u = (a - 0.6) / 0.4 * PI; x = 150 - std::cos(u) * 100 + rng.sym(14); y = 140 - std::sin(u) * 75 + rng.sym(14); }
        if (rng.chance(0.55)) leaf(cr, x, y, rng.range(0, 6.28), 12, 5, jitter(rgb(0x3a6a2a), rng, 0.02, 0.1, 0.15));
        else head(cr, rng, F::Rose, x, y, rng.range(6, 10), rng.chance(0.5) ? rgb(0xd8405a) : rgb(0xf0a0b0));
    }
}

void iris_garden(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 160, rgb(0x6a90b8), rgb(0xe0dcc8), 4, rgb(0xf6f2ea));
    for (int i = 0; i < 8; ++i) tree_round(cr, rng, rng.range(-10, W + 10), 180, rng.range(60, 110), rgb(0x4a6a3a), pig::UMBER);
    // The lawn starts at 175, a little above the 180 at which the trees are placed, so no gap
    // shows beneath them.
    rect_v(cr, -2, 175, W + 4, H - 175, rgb(0x5a7a3a), rgb(0x3a5a2a));
    // Fewer, taller irises, near ones large: the falls and standards and the sword leaves read.
    std::vector<std::pair<double, double>> at;
    // y leads the pair, so sorting puts the far irises first; the power of 0.7 gathers more of
    // them in front.
    for (int i = 0; i < 46; ++i) at.push_back({190 + (H - 190) * std::pow(rng.uni(), 0.7), rng.range(-10, W + 10)});
    std::sort(at.begin(), at.end());
    for (auto [y, x] : at) {
        // The scale goes from 0.35 at y = 190 to 1.45 at the bottom, so heads range from 7 to 29
        // in radius, and leaves and stem shrink with them.
        const double s = 0.35 + 1.1 * (y - 190) / (H - 190);
        // Four sword leaves start 50 s below the bloom and fan 0.15 rad apart; being painted
        // before the stem, they stand behind it.
        for (int k = 0; k < 4; ++k) leaf(cr, x + (k - 1.5) * 4 * s, y + 50 * s, -PI / 2 + (k - 1.5) * 0.15, 60 * s, 5 * s, rgb(0x3a6a3a));
        stem(cr, x, y + 50 * s, x, y, 0, 2 * s, rgb(0x4a6a2a));
        head(cr, rng, F::Iris, x, y, 20 * s, rng.chance(0.75) ? rgb(0x4a3aa0) : rgb(0xf0e8e0));
    }
}

void daisy_meadow(cairo_t* cr, Rng& rng) {
    // Daisies up to the dark edge of a wood; only a strip of sky above the trees.
    sky(cr, rng, W, 110, rgb(0x3a7ac0), rgb(0xe8e0c8), 5, rgb(0xf6f2ea));
    for (int i = 0; i < 16; ++i)
        tree_round(cr, rng, rng.range(-20, W + 20), 116, rng.range(80, 110), jitter(rgb(0x2a4a2a), rng, 0.02, 0.1, 0.1), pig::UMBER);
    // The meadow begins at 110, six units above the 116 at which the trees are placed, so no gap
    // shows under the wood.
    rect_v(cr, -2, 110, W + 4, H - 110, rgb(0x7aa04a), rgb(0x3a6a2a));
    grass(cr, rng, W, 116, H, rgb(0x4a7a2a), rgb(0x8ab05a), 300);
    for (int i = 0; i < 260; ++i) {
        const double t = std::pow(rng.uni(), 0.8), y = 116 + (H - 116) * t;
        // Size and tilt follow depth: radius 2 and tilt 0.5 at the wood's edge, 12 and 0.9 at the
        // bottom.
        head(cr, rng, F::Daisy, rng.range(-10, W + 10), y, 2 + 10 * t, jitter(natural(F::Daisy), rng, 0.01, 0.05, 0.08), 0.5 + 0.4 * t);
    }
    close_up(cr, rng, F::Daisy, natural(F::Daisy), 18);
}

void geranium_window(cairo_t* cr, Rng& rng) {
    // A whitewashed wall with a blue shutter window and red geraniums in pots on the sill.
    wall(cr, rng, W, H, rgb(0xe8e0d0), 80, 60, 400);
    rect_v(cr, 70, 60, 160, 200, rgb(0x2a3a4a), rgb(0x1a2430));
    for (int sd : {-1, 1}) {
        // The shutters are 50 wide and meet the dark opening exactly, at 70 and at 230.
        const double sx = sd < 0 ? 20 : 230;
        src(cr, rgb(0x3a6a9a));
        cairo_rectangle(cr, sx, 55, 50, 210);
        cairo_fill(cr);
        src(cr, rgb(0x2a5080));
        for (int k = 0; k < 9; ++k) {
            // Nine slats at a pitch of 22 run from 62 to 244, inside the shutter's 55 to 265.
            cairo_rectangle(cr, sx + 4, 62 + k * 22, 42, 6);
            cairo_fill(cr);
        }
    }
    src(cr, rgb(0xd0c8b8));
    cairo_rectangle(cr, 55, 262, 190, 14);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // The pots stand at 95, 150 and 205. Leaves and blooms come before the pot, so that its
        // body from 240 down covers their lower ends.
        const double x = 95 + i * 55;
        for (int k = 0; k < 6; ++k) leaf(cr, x + rng.sym(6), 240, -PI / 2 + rng.sym(1.4), 22, 9, rgb(0x3a6a2a));
        head(cr, rng, F::Geranium, x - 8, 215 + rng.sym(6), 20, rgb(0xd8281e));
        head(cr, rng, F::Geranium, x + 10, 205 + rng.sym(6), 18, rgb(0xe8403a));
        smooth_closed(cr, {{x - 20, 240}, {x + 20, 240}, {x + 15, 264}, {x - 15, 264}});
        fill_shaded(cr, rgb(0xb8603a), x - 6, 248, 24, 0.3, 0.5);
    }
    // The lower wall starts at 276, where the sill, 14 high from 262, ends.
    rect_v(cr, -2, 276, W + 4, H - 276, rgb(0xe0d8c8), rgb(0xb0a890));
    mottle(cr, rng, 0, 280, W, 120, rgb(0xc8bca8), 10, 20, 50, 0.3);
}

void hollyhocks_wall(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 140, rgb(0x5a88c0), rgb(0xe0e4d8), 3, rgb(0xf6f2ea));
    // An old stone wall with hollyhocks growing in front.
    rect_v(cr, -2, 140, W + 4, 200, rgb(0xc8b8a0), rgb(0xa89880));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 8; ++c) {
            src(cr, rgb(0x8a7a68), 0.5);
            cairo_set_line_width(cr, 1.2);
            // Odd rows are shifted by 20, half a stone. The rows reach down to 342, and the grass
            // painted from 330 on covers the last of them.
            cairo_rectangle(cr, c * 40 + (r % 2) * 20 - 10, 142 + r * 20, 40, 20);
            cairo_stroke(cr);
        }
    rect_v(cr, -2, 330, W + 4, 72, rgb(0x6a8a3a), rgb(0x3a5a2a));
    for (int i = 0; i < 6; ++i) {
        const double x = 30 + i * 48 + rng.sym(8), base = 360 + rng.sym(10);
        stem(cr, x, base, x + rng.sym(6), 100, rng.sym(6), 3, rgb(0x4a6a2a));
        for (int k = 0; k < 4; ++k) leaf(cr, x, base - 20 - k * 30, (k % 2 ? 0.3 : PI - 0.3), 24, 10, rgb(0x4a7a30));
        // The head starts 60 above the foot: with base = 360 and r = 60 the centres of the eight
        // florets climb from y = 300 to about 184.
        head(cr, rng, F::Hollyhock, x, base - 60, 60, rng.pick(std::vector<Col>{rgb(0xe8a0b8), rgb(0xf4f0e6), rgb(0xb82a4a), rgb(0xe8d060)}));
    }
}

void cherry_blossom(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, H, rgb(0x8ab0d0), rgb(0xf0e8e0), 3, rgb(0xf8f6f0));
    // A flowering branch across the sky.
    auto branchTo = [&](double x0, double y0, double x1, double y1, double w) {
        src(cr, rgb(0x3a2a22));
        cairo_set_line_width(cr, w);
        // Round caps soften the free ends and the places where side branches join.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x0, y0);
        // The control points lie at thirds of the straight line and they alone are jittered, so a
        // branch begins and ends exactly at the given points.
        cairo_curve_to(cr, (x0 * 2 + x1) / 3 + rng.sym(10), (y0 * 2 + y1) / 3 + rng.sym(10), (x0 + x1 * 2) / 3 + rng.sym(10),
                       (y0 + y1 * 2) / 3 + rng.sym(10), x1, y1);
        cairo_stroke(cr);
    };
    branchTo(-10, 330, 300, 120, 14);
    branchTo(90, 270, 170, 60, 8);
    branchTo(200, 180, 290, 260, 6);
    branchTo(40, 300, 60, 180, 5);
    for (int i = 0; i < 90; ++i) {
        const double t = rng.uni();
        // These are the straight lines of the four branchTo() calls above, written out again: the
        // main branch by default, and with which = 1, t = 1 gives (170, 60), the end of the
        // second. Moving a branch means changing both places.
        double x = -10 + 310 * t, y = 330 - 210 * t;
        const int which = rng.below(4);
        if (which == 1) { x = 90 + 80 * t; y = 270 - 210 * t; }
        if (which == 2) { x = 200 + 90 * t; y = 180 + 80 * t; }
        if (which == 3) { x = 40 + 20 * t; y = 300 - 120 * t; }
        // A Violet head in pale pinks serves as the blossom, with its five petals and yellow eye.
        head(cr, rng, F::Violet, x + rng.sym(16), y + rng.sym(16), rng.range(6, 10), rng.chance(0.6) ? rgb(0xf4c8d0) : rgb(0xfaeef0));
    }
}

void magnolia_branch(cairo_t* cr, Rng& rng) {
    wall(cr, rng, W, H, rgb(0x3a3a4a), 150, 150, 300);
    src(cr, rgb(0x3a2a22));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 40, H);
    cairo_curve_to(cr, 80, 300, 120, 220, 180, 120);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 100, 260);
    cairo_curve_to(cr, 160, 240, 200, 250, 250, 220);
    cairo_stroke(cr);
    // Blossoms are set by hand on or near the two branches drawn above, so these points have to
    // move with them.
    const double at[][2] = {{180, 110}, {250, 212}, {120, 200}, {200, 240}, {80, 300}};
    for (auto& p : at) {
        for (int k = 0; k < 5; ++k) {
            // Five petals fan from -0.9 to 0.9 rad round straight up; the shape is drawn pointing
            // up, so PI / 2 is added back before turning.
            const double a = -PI / 2 + (k - 2) * 0.45;
            cairo_save(cr);
            cairo_translate(cr, p[0], p[1]);
            cairo_rotate(cr, a + PI / 2);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -16, -10, -14, -40, 0, -48);
            cairo_curve_to(cr, 14, -40, 16, -10, 0, 0);
            cairo_close_path(cr);
            cairo_restore(cr);
            // Filled after the restore, so the five petals of a blossom share one light position;
            // the odd ones are paler, which sets them apart.
            fill_shaded(cr, mix(rgb(0xf4ece8), rgb(0xc86a9a), k % 2 ? 0.25 : 0.45), p[0] - 8, p[1] - 30, 40, 0.25, 0.45);
        }
    }
}

}  // namespace

// The order matters: catalogue() numbers the subjects by position, so entry 22, the sunflower
// field, is cicek22, and the slot table in boxes() refers to it by that number. The list must keep
// the box's count of 40, and read_titles() requires these titles to equal the English column
// exactly.
std::vector<Subject> flower_subjects() {
    // Builds a Bunch from short positional arguments, with the defaulted ones last. An empty cols
    // means natural colours. For LAID the vessel and its colour have no effect; for HELD the shape
    // has none, while vc colours the cone and table the sleeves.
    auto b = [](std::vector<F> k, Vase v, int vc, int wc, int n, double s, std::vector<int> cols = {}, int table = 0x7a5a3a,
                double spread = 1.0, double height = 1.0, int setting = ROOM) {
        Bunch x = bunch(std::move(k), v, vc, wc, n, s);
        x.setting = setting;
        x.colours = std::move(cols);
        x.tableCol = table;
        x.spread = spread;
        x.height = height;
        return vase_of(x);
    };
    // None of the entries sets a face, so catalogue() passes on an empty Focus. Scene functions go
    // in by name, as their signature matches DrawFn.
    return {
        {"Irises in a blue vase", b({F::Iris}, Vase::Round, 0x2a4a9a, 0xb8a070, 8, 24)},
        {"Sunflowers in a jug", b({F::Sunflower}, Vase::Jug, 0xc8a050, 0x5a7a8a, 7, 30, {}, 0x8a5a30)},
        {"Red tulips", b({F::Tulip}, Vase::Glass, 0xc8d8d8, 0xe0d8c8, 10, 20, {}, 0x7a5a3a, 1.0, 1.0, SILL)},
        {"Pink roses", b({F::Rose}, Vase::Porcelain, 0xf0ece4, 0x3a3440, 9, 20)},
        {"Poppy field", poppy_field},
        {"White daisies in a glass", b({F::Daisy}, Vase::Glass, 0xc8d8d8, 0x4a6a8a, 14, 16, {}, 0x9a7a52)},
        {"White lilies", b({F::Lily}, Vase::Tall, 0x9ab8a8, 0x7a2a2a, 7, 28)},
        {"Peonies", b({F::Peony}, Vase::Round, 0xe8e0d0, 0x4a5a4a, 7, 28, {}, 0xe8e4dc, 1.0, 1.0, GARDEN)},
        {"Cornflowers and wheat", b({F::Cornflower, F::Wheat}, Vase::Terracotta, 0xb8603a, 0x2a3a5a, 16, 14)},
        {"Lavender in a clay pot", b({F::Lavender}, Vase::Terracotta, 0xa8582e, 0xe0d8c8, 24, 22, {}, 0xa88a62, 0.8, 0.9)},
        {"Yellow chrysanthemums", b({F::Chrysanthemum}, Vase::Copper, 0xb8642e, 0x2a2e3a, 9, 22)},
        {"Anemones", b({F::Anemone}, Vase::Cup, 0xe8e4d8, 0x8a9aa0, 9, 18, {0xb02040, 0xf0ece4, 0x5a3a9a})},
        {"Dahlias", b({F::Dahlia}, Vase::Round, 0x2a6a5a, 0xd8c090, 7, 26, {0xc83a5a, 0xe88a2a})},
        {"Lilac branches", b({F::Lilac}, Vase::Porcelain, 0xf0ece4, 0xc8b890, 9, 24, {0xb08ad0, 0xe8e0f0})},
        {"Blue hydrangea", b({F::Hydrangea}, Vase::Basket, 0xa8804a, 0x6a5a3a, 5, 36, {0x6a8ad0, 0x9a7ac8})},
        {"Calla lilies", b({F::Calla}, Vase::Tall, 0x1e1e22, 0xa8b4b8, 6, 30, {}, 0x5a3a2a, 0.8, 1.1)},
        {"Magnolia branch", magnolia_branch},
        {"Cherry blossom", cherry_blossom},
        {"Daffodils", b({F::Daffodil}, Vase::Jug, 0x5a8ac8, 0x6a7a5a, 10, 18)},
        {"Carnations laid on a blue cloth", b({F::Carnation}, Vase::Glass, 0xc8d8d8, 0xe0d0b0, 9, 19, {0xe05a7a, 0xc8202a, 0xf4f0e6}, 0x3a4a7a, 1.0, 1.0, LAID)},
        {"Water lilies", water_lilies},
        {"Sunflower field", sunflower_field},
        {"Tulip fields", tulip_field},
        {"Wildflower meadow", wildflower_meadow},
        {"Yellow roses", b({F::Rose}, Vase::Round, 0x6a2a2a, 0x3a4a5a, 9, 20, {0xf0c840}, 0x8a6a44)},
        {"White orchid", b({F::Orchid}, Vase::Terracotta, 0x3a3a3a, 0x2a3a3a, 7, 20, {0xf4f0f0}, 0x5a4a3a, 0.9, 1.2)},
        {"Marigolds in a paper cone", b({F::Marigold}, Vase::Copper, 0xe8dcc0, 0x4a5a6a, 11, 18, {}, 0x2a3a6a, 1.0, 0.8, HELD)},
        {"Violets in a cup", b({F::Violet}, Vase::Cup, 0xf0ece4, 0xd8c890, 18, 10, {}, 0x7a5a3a, 0.6, 0.5)},
        {"Gladioli", b({F::Gladiolus}, Vase::Tall, 0x3a5a7a, 0xe0d8c0, 6, 24, {0xe05a4a, 0xf0e0e0})},
        {"Camellias laid on a cloth", b({F::Camellia}, Vase::Porcelain, 0xf0ece4, 0x2a4a3a, 7, 24, {0xc8202a, 0xf0b0c0}, 0xe8e4dc, 1.0, 1.0, LAID)},
        {"Rose garden", rose_garden},
        {"Iris garden", iris_garden},
        {"Summer bouquet in the garden", b({F::Rose, F::Daisy, F::Cornflower, F::Poppy, F::Marigold}, Vase::Round, 0x3a5a9a, 0x6a8ab0, 14, 18, {}, 0xe8e4dc, 1.1, 0.9, GARDEN)},
        {"Daisy meadow", daisy_meadow},
        {"Poppies in a white jug", b({F::Poppy}, Vase::Jug, 0xf0ece4, 0x3a6aa0, 9, 22, {}, 0xc4913c)},
        {"Tulips in a basket", b({F::Tulip}, Vase::Basket, 0xb88a4a, 0x8a9aa8, 14, 16, {0xe87aa0, 0xf0d030, 0xd02a22})},
        {"White roses in a glass", b({F::Rose}, Vase::Glass, 0xc8d8d8, 0x1e2228, 8, 21, {0xf4f0e6})},
        {"Geraniums on the windowsill", geranium_window},
        {"Hollyhocks by the wall", hollyhocks_wall},
        {"A posy of forget-me-nots", b({F::ForgetMeNot}, Vase::Cup, 0xf4f0e6, 0x6a5a4a, 34, 9, {}, 0xd89aa0, 0.7, 0.6, HELD)},
    };
}

}  // namespace gen
