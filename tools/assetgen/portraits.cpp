// The portrait box: sixty sitters built from one parametric figure whose face follows age and
// gender (a child's round face and large eyes, a man's jaw and brow, a woman's narrower chin), seen
// frontally or in three-quarter view, as a head-and-shoulders bust or a half-length figure whose
// hands hold the sign of the sitter's trade, in front of its own background.
#include "catalog.h"
#include "scene.h"

#include <tuple>

namespace gen {
namespace {

// Draws each portrait with cairo from one row of a table. portrait_subjects() wraps every row in a
// closure that calls sitter(), and adds a crop rectangle. sitter() lets geometry() derive a Geo
// from the row and a face seeded by its title, then paints back to front: background, hair behind,
// torso, face, hair and hat in front, accessories, and finally the held objects with their arms.
// The painters pass nothing to each other except the canvas and the shared random stream, so their
// order decides what overlaps what and which random numbers each part receives. Babies take a
// separate path through baby().
constexpr double W = UNIT_W, H = UNIT_H;

// Each style is painted in two halves, by hair_back() before the torso and by hair_front() after
// the face. Short, Bald and Cropped have no part behind the head, so hair_back() lets them fall
// through to its default.
enum class Hair { Long, Bun, Short, Curly, Bald, Braids, Bob, Wavy, Cropped, Tied };
// Besides choosing the branch in hat(), a few values matter elsewhere: Turban and Veil also get
// cloth behind the head from hat_back(), WhiteCap makes an apron linen, and Bonnet on a child
// without a prop sends the whole sitter to baby().
enum class Hat { None, WideBrim, Turban, SailorCap, Beret, Bonnet, TopHat, Straw, Scarf, Wreath, FlatCap, Bowler,
                 Feathered, Veil, Captain, WhiteCap, KnitCap, Ribbon, Tiara };
// Bare and VNeck change the outline of the garment itself in torso(), with skin painted under it.
// The other styles start from the full body shape, and most add their collar or front on top of
// it.
enum class Collar { Plain, White, Ruff, Lace, Sailor, Coat, Shawl, VNeck, HighNeck, Bare, Apron, Smock, Uniform };
// background() has one case per value and no default, so a new value without a case of its own
// would leave the canvas behind the figure unpainted.
enum class Bg { Dark, Warm, Green, Landscape, Curtain, Sea, Window, Sky, Garden, Red, Studio };
// Half shrinks the head to 0.66 of its bust size and raises it in geometry(), which leaves room
// below for the arms and objects that trade() then paints.
enum class Pose { Bust, Half };
// What a half-length sitter holds, or what the picture shows of the sitter's trade.
enum class Prop { None, Lute, Quill, Crook, Clock, Dance, Tankard, Bread, Hammer, Jug, Book, Telescope, Plant, Fan, Palette };
// Bit flags, combined with | in the table and tested with & in the painters. Each value must stay
// a distinct power of two; the next free one is 32768. The fixed unsigned type matches the field
// Sitter::extras.
enum Extra : unsigned {
    NONE = 0, PIPE = 1, PEARL = 2, NECKLACE = 4, GLASSES = 8, BEARD = 16, MOUSTACHE = 32, EARRING = 64,
    FRECKLES = 128, ROSE = 256, CHAIN = 512, BLUSH = 1024, CRAVAT = 2048, SIDEBURNS = 4096, SCARF = 8192, SHAWLDRAPE = 16384
};

// One table row, filled by position, so the order of the fields is part of the table's format: a
// field inserted in the middle shifts the meaning of every value after it. New fields belong at
// the end with a default, as the last four have.
struct Sitter {
    // Also the seed of the sitter's face and freckles, through hash_str(), so rewording a title
    // gives the sitter another face. The pointer is copied along with the row; the table uses
    // string literals, which live as long as the program.
    const char* title;
    bool female;
    // A class, not years: the code tests for equality with 0, 2 and 3, and anything else is
    // treated as young. Face::age is a different quantity, the depth of the lines derived from
    // this class.
    int age;              // 0 child, 1 young, 2 middle-aged, 3 old
    Hair hair;
    int hairCol;
    Hat hat;
    // SailorCap, Wreath and Tiara paint in fixed colours and do not read this, which is why their
    // rows can hold 0 here.
    int hatCol;
    Collar collar;
    // Main garment colour, also used for the sleeves in trade(). The Sailor collar paints its own
    // white and blue over it on the torso, and Shawl uses it for the shawl while the dress beneath
    // gets a darkened mix.
    int cloth;
    Bg bg;
    int bgCol;
    int skin;
    // The size picks the view and the sign the side: below 0.38 is a full face, from 0.38 a
    // three-quarter view, from 0.85 a profile. Within the first two the value also slides the
    // features gradually, so 0.2 and 0.3 differ slightly although both are frontal.
    double turn;          // -1 looks to our left .. 1 to our right
    unsigned extras;
    // Moves the whole figure and not just the head, because the torso, the arms and the crop are
    // all placed from Geo::hx, which is 150 + dx.
    double dx = 0;        // head offset from the centre line
    // Scales the body too, since torso() and trade() take their widths from the head's half width.
    // It multiplies with the reductions for children and half-length figures.
    double scale = 1.0;   // head size
    // Rows that stop before this field are busts without a prop.
    Pose pose = Pose::Bust;
    Prop prop = Prop::None;
};

// Skin and hair colours.
constexpr int PALE = 0xf0d2bc, FAIR = 0xe8bc9a, WARM = 0xdca47e, OLIVE = 0xc4946a, TAN = 0xa8744c, BROWN = 0x845434,
              DEEP = 0x5e3a26;
// GREYH and WHITEH are compared by value in face() to give such sitters a neutral brow colour, so
// a slightly different grey typed directly into the table would be treated as ordinary hair and
// darkened from its own colour.
constexpr int BLACK = 0x1e1612, DKBROWN = 0x3a2418, BRN = 0x6a4428, AUBURN = 0x8a3a1c, GINGER = 0xb85a28,
              BLONDE = 0xd2ac64, ASH = 0xa89878, GREYH = 0x9a948c, WHITEH = 0xe4e0d8;

// The build of one face, drawn from the sitter's own seed so that no two sitters share one: the
// shape of the head and jaw, where the brow sits and how heavy it is, the size, spacing and opening
// of the eyes, the nose's length, width and bridge, the mouth's width and fullness, and how far age
// has worked on it.
struct Face {
    // Multipliers on the base sizes in geometry(). With a width of 0.88 to 1.1 an adult bust at
    // scale 1 has a half width between 47.5 and 59.4 units, and the shoulders grow along with it.
    double width = 1, length = 1;   // of the head, against the age's own proportions
    // Read by the frontal and three-quarter outline. The profile silhouette takes its chin from
    // chinDrop and its jaw from age instead.
    double jaw = 0.8, chin = 0.3;   // half widths at the jaw angle and the chin, in head widths
    // In profile this moves the chin forward or back by 0.4 head half widths per unit; seen from
    // the front it lengthens the chin by 0.08 of the half height per unit.
    double chinDrop = 0;            // a longer (+) or receding (-) chin
    // browDrop lowers the brow by 0.05 of the head's half height per unit, and a positive
    // browSlant lowers the end nearer the nose while raising the outer one. The slant is ignored
    // in profile.
    double browDrop = 0, browWeight = 1, browArch = 1, browSlant = 0;
    // eyeSep scales the distance of the eyes from the centre line of the features, while eyeOpen
    // is reduced further by age when the face is painted.
    double eyeSize = 1, eyeSep = 1, eyeOpen = 1, eyeTilt = 0;
    // noseLen also moves the mouth: geometry() lowers the nose by 0.08 and the mouth by 0.05 of
    // the half height per unit, so a long nose does not run into the lips.
    double noseLen = 1, noseWidth = 1, noseHook = 0;   // hook: < 0 turned up, > 0 aquiline
    // A positive smile lifts the mouth corners by a quarter of the mouth's half width per unit; a
    // negative one pulls them down.
    double mouthWidth = 1, lips = 1, smile = 0;
    // Widens or narrows the outline at cheek level by up to four percent around the middle value
    // 0.5, and deepens the shading under the cheekbones.
    double cheek = 0.5;             // how much the cheekbones show
    // Zero for children and young sitters, 0.2 to 0.45 in middle age and 0.7 to 1 in old age.
    // Besides the lines it widens and lowers the jaw, narrows the eyes and fades a woman's lip
    // colour.
    double age = 0;                 // 0 smooth .. 1 deeply lined, sagging
};

// Head views: full face, three-quarter (the features towards the side it turns to, the far cheek
// narrowed), profile (the silhouette of brow, nose, lips and chin, one eye, the ear in the middle).
enum class View { Front, ThreeQuarter, Profile };

// Every painter places its shapes relative to these canvas coordinates, with y growing downwards.
// geometry() computes them from the row alone, without the shared random stream, so calling it
// again for the same sitter gives the same result.
struct Geo {
    // The half sizes serve as the units of measure for nearly all features, so offsets written as
    // fractions of hw and hh follow the head when its size changes.
    double hx, hy, hw, hh;   // head centre and half sizes
    // Differs from hx as soon as the head turns. Shapes belonging to the skull use hx and those
    // belonging to the features use fx; mixing them up makes the features slide across the head.
    double fx;               // centre line of the features (shifted by the turn)
    double turn;
    // Absolute heights on the canvas. They are set once so that the outline in profile, the eyes,
    // the lips, the beard and the pipe agree on where the features lie.
    double eyeY, noseY, mouthY;
    double shoulderY;
    View view = View::Front;
    // Exactly -1 or 1, never 0, since it is used as a factor to mirror shapes and compared as
    // int(dir) with the side loops. A sitter looking straight ahead gets 1.
    double dir = 1;          // the side the head turns to: -1 our left, 1 our right
    // Only the top of the neck follows the head. Its base stays centred on hx, so a turned head
    // gets a slanting neck.
    double neckX = 0;        // centre of the neck where it leaves the head
    Face f;
};

// Where an ear sits, on the side `sd` (-1 our left, 1 our right); false when that ear is hidden.
bool ear_at(const Geo& g, int sd, double& x, double& y) {
    // The height is written even when the function then reports the ear as hidden, whereas x is
    // left untouched; callers must use the coordinates only after a true result.
    y = g.eyeY + g.hh * 0.2;
    if (g.view == View::Profile) {
        // The visible ear in profile is the one on the side opposite to the gaze: with dir = 1 it
        // is the sd = -1 ear, placed slightly behind the middle of the head.
        if (sd != -int(g.dir)) return false;
        x = g.hx - g.dir * g.hw * 0.12;
        return true;
    }
    if (g.view == View::ThreeQuarter && sd == int(g.dir)) return false;
    // Since sd squared is 1, this equals sd * 0.97 - 0.1 * turn in half widths: both ears shift
    // the same way, against the turn. With turn 0.2 and a half width of 54 each moves about 1.1
    // units to our left.
    x = g.hx + sd * g.hw * (0.97 - 0.1 * sd * g.turn);
    return true;
}

// Common shadow tone for the face, neck, hands and finger edges, so that every piece of skin of
// one sitter darkens towards the same warm colour.
Col skin_shadow(Col s) { return mix(darker(s, 0.45), pig::BURNT, 0.25); }

// Painted first, since it covers the whole canvas. Several cases take positions from the Geo so
// that the light or the window relates to the head, while others use fixed places. The random
// stream is passed on by reference, so what a background draws from it shifts the numbers that the
// later painters receive.
void background(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const Col c = rgb(s.bgCol);
    switch (s.bg) {
        case Bg::Dark:
            wall(cr, rng, W, H, darker(c, 0.3), g.hx - 60, g.hy - 40, 300);
            break;
        case Bg::Warm:
            wall(cr, rng, W, H, c, 70, 80, 360);
            break;
        case Bg::Green:
            wall(cr, rng, W, H, c, 220, 90, 320);
            break;
        case Bg::Red:
            wall(cr, rng, W, H, c, 80, 120, 300);
            break;
        case Bg::Studio:
            // The gradient and the glow follow the head, to its right, so the lighter patch stays
            // on the side of the face that face() shades and separates the two.
            rect_v(cr, 0, 0, W, H, lighter(c, 0.1), darker(c, 0.4));
            glow(cr, g.hx + 70, g.hy - 10, 160, lighter(c, 0.35), 0.6);
            break;
        case Bg::Curtain:
            wall(cr, rng, W, H, darker(c, 0.2), 150, 100, 300);
            // The curtains reach from just above to just below the canvas, so their ends do not
            // show. The left one stops at 110 and the right one starts at 230, leaving the wall
            // visible between them.
            drape(cr, rng, -10, 110, -5, H + 5, c, 4);
            drape(cr, rng, 230, 310, -5, H + 5, c, 3);
            break;
        case Bg::Landscape:
            sky(cr, rng, W, 270, rgb(0x6d93b8), rgb(0xe4d9b8), 4, rgb(0xf2ece0));
            // The far ridge is painted before the near one and the tree last, so each nearer layer
            // covers the foot of the one behind it. The far ridge also mixes in a grey blue, which
            // makes it look more distant.
            ridge(cr, rng, W, 265, 20, 0.7, 320, mix(c, rgb(0xa8b4b8), 0.5), c);
            ridge(cr, rng, W, 300, 14, 0.5, H + 2, darker(c, 0.1), darker(c, 0.4));
            tree_round(cr, rng, rng.chance(0.5) ? 30 : 265, 300, 90, darker(c, 0.2), pig::UMBER);
            break;
        case Bg::Sea:
            sky(cr, rng, W, 260, rgb(0x7797b5), rgb(0xdcd8c8), 5, rgb(0xf4f0e6));
            water(cr, rng, W, 258, H, c, darker(c, 0.4), rgb(0xe8eee8), 80);
            for (int i = 0; i < 2; ++i) {   // distant sails
                const double x = rng.range(20, 280), y = 258;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 3, y - 18);
                cairo_line_to(cr, x + 12, y);
                cairo_close_path(cr);
                src(cr, pig::WHITE);
                cairo_fill(cr);
            }
            break;
        case Bg::Window: {
            wall(cr, rng, W, H, darker(c, 0.15), 230, 100, 330);
            // Puts the window on the side with more free space: a head left of the centre line at
            // 150 gets it at 185, any other at 15. A head exactly on the line therefore has the
            // window on our left.
            const double wx = g.hx < 150 ? 185 : 15, ww = 100;
            rect_v(cr, wx, 40, ww, 200, rgb(0x9ab8d0), rgb(0xe8dcc0));
            tree_round(cr, rng, wx + 50, 250, 120, rgb(0x6a8a4a), pig::UMBER);
            src(cr, lighter(c, 0.3));
            cairo_set_line_width(cr, 6);
            cairo_rectangle(cr, wx, 40, ww, 200);
            cairo_stroke(cr);
            cairo_move_to(cr, wx + ww / 2, 40);
            cairo_line_to(cr, wx + ww / 2, 240);
            cairo_move_to(cr, wx, 130);
            cairo_line_to(cr, wx + ww, 130);
            cairo_stroke(cr);
            glow(cr, wx + 50, 150, 150, rgb(0xf4e4c0), 0.3);
            break;
        }
        case Bg::Sky:
            sky(cr, rng, W, H, rgb(0x5a86b4), rgb(0xd8dcd4), 7, rgb(0xf6f2ea));
            break;
        case Bg::Garden:
            rect_v(cr, 0, 0, W, H, rgb(0x9ab0a0), rgb(0x4a6a3a));
            for (int i = 0; i < 14; ++i)
                tree_round(cr, rng, rng.range(-20, W + 20), rng.range(200, 300), rng.range(90, 160),
                           jitter(c, rng, 0.03, 0.1, 0.1), pig::UMBER);
            // Small blossoms scattered in front of the bushes; they come after the loop above
            // because later paint covers earlier paint.
            for (int i = 0; i < 40; ++i) {
                cairo_arc(cr, rng.range(0, W), rng.range(230, 330), rng.range(2, 4), 0, 2 * PI);
                src(cr, rng.chance(0.5) ? pig::ROSE : pig::NAPLES, 0.8);
                cairo_fill(cr);
            }
            break;
    }
}

// Paints neck, garment and collar between the hair behind the head and the face, so the garment
// covers the hair falling behind the shoulders and the face later covers the top of the neck.
void torso(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const Col cloth = rgb(s.cloth), skin = rgb(s.skin);
    // The base widths 96, 112 and 136 belong to a head half width of 46, so the body keeps its
    // proportion to the head. A man with a half width of 54 gets 136 * 54 / 46, about 160 units
    // from the middle to the shoulder.
    const double x = g.hx, y = g.shoulderY, sw = (s.age == 0 ? 96 : (s.female ? 112 : 136)) * g.hw / 46;
    // Slides the shoulder points towards the turn, by at most 12 units, while the lowest points
    // stay put, so the trunk twists slightly instead of moving sideways.
    const double lean = g.turn * 12;
    const double nb = g.hw * (s.age == 0 ? 0.42 : (s.female ? 0.48 : 0.64));   // half width of the neck base
    // In three-quarter view the far shoulder turns away and looks narrower.
    const double swL = sw * (1 - 0.32 * std::max(0.0, -g.turn)), swR = sw * (1 - 0.32 * std::max(0.0, g.turn));
    // Runs from the lower left corner over both shoulders to the lower right. Only the side the
    // sitter turns to is narrowed: at turn -0.6 swL is 0.808 of sw and swR all of it. The ends lie
    // 10 units below the canvas, which keeps the rounded bottom of the closed curve out of the
    // picture. The list is reused for the skin, the stripes and the shawl's dress.
    Pts body = {{x - swL - 12, H + 10}, {x - swL + lean, y + 95}, {x - swL * 0.93 + lean, y + 42},
                {x - swL * 0.7 + lean, y + 16}, {x - nb * 1.6, y + 2}, {x - nb, y - 10}, {x + nb, y - 10},
                {x + nb * 1.6, y + 2}, {x + swR * 0.7 + lean, y + 16}, {x + swR * 0.93 + lean, y + 42},
                {x + swR + lean, y + 95}, {x + swR + 12, H + 10}};
    // Neck first, the clothes cover its base.
    const double nw = g.hw * (s.age == 0 ? 0.36 : (s.female ? 0.38 : 0.54));
    // Starts well inside the head, whose chin lies near 0.96 of the half height, so that no gap
    // opens between neck and jaw once the face is painted over it.
    const double neckTop = g.hy + g.hh * 0.55;
    smooth_closed(cr, {{g.neckX - nw * 0.95, neckTop}, {g.neckX + nw * 0.95, neckTop}, {x + nw * 1.1, y + 10},
                       {x - nw * 1.1, y + 10}});
    cairo_pattern_t* ng = cairo_pattern_create_linear(x - nw, 0, x + nw, 0);
    const Col nl = lighter(skin, 0.05), nd = skin_shadow(skin);
    cairo_pattern_add_color_stop_rgb(ng, 0, nl.r, nl.g, nl.b);
    cairo_pattern_add_color_stop_rgb(ng, 1, nd.r, nd.g, nd.b);
    cairo_set_source(cr, ng);
    cairo_fill(cr);
    // The context keeps its own reference to a pattern set as its source, so the local one is
    // released here, as soon as it is no longer needed; without this every portrait would leak a
    // pattern.
    cairo_pattern_destroy(ng);
    // The chin's shadow on the neck.
    shadow(cr, g.neckX, neckTop + 8, nw * 1.1, 12, 0.45);

    // Each branch must end with a garment outline as the current path, because the shared fill
    // after the branches paints whatever path it finds. The two necklines fill the body with skin
    // first, which uses up that path, and then trace a lower edge that leaves the skin showing
    // above it.
    if (s.collar == Collar::Bare || s.collar == Collar::VNeck) {
        // Skin of the shoulders or the neckline first, the dress over it.
        smooth_closed(cr, body);
        cairo_pattern_t* sg = cairo_pattern_create_radial(x - 30, y, 10, x, y + 40, sw * 1.2);
        const Col a = lighter(skin, 0.05), b = skin_shadow(skin);
        cairo_pattern_add_color_stop_rgb(sg, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(sg, 1, b.r, b.g, b.b);
        cairo_set_source(cr, sg);
        cairo_fill(cr);
        cairo_pattern_destroy(sg);
        if (s.collar == Collar::Bare) {
            const double dy = y + 48;
            // The upper edge of the dress lies around 48 units below the shoulder line and dips in
            // the middle, leaving shoulders and collarbones bare. Its sides meet the body outline,
            // so no skin shows beside the dress.
            smooth_closed(cr, {{x - swL - 12, H + 10}, {x - swL + lean, dy + 20}, {x - swL * 0.5, dy - 4}, {x, dy + 10},
                               {x + swR * 0.5, dy - 4}, {x + swR + lean, dy + 20}, {x + swR + 12, H + 10}});
        } else {
            smooth_closed(cr, {{x - swL - 12, H + 10}, {x - swL + lean, y + 95}, {x - swL * 0.93 + lean, y + 42},
                               {x - swL * 0.7 + lean, y + 16}, {x - g.hw * 0.8, y}, {x, y + 70}, {x + g.hw * 0.8, y},
                               {x + swR * 0.7 + lean, y + 16}, {x + swR * 0.93 + lean, y + 42}, {x + swR + lean, y + 95},
                               {x + swR + 12, H + 10}});
        }
    } else {
        smooth_closed(cr, body);
    }
    // Paints the outline left by the branch above. The centre of light is up and to the left, as
    // for the face and most other forms, so all parts appear lit from the same side.
    fill_shaded(cr, cloth, x - sw * 0.4, y + 10, sw * 1.6, 0.22, 0.55);
    // Folds.
    for (int i = 0; i < 5; ++i) {
        // Folds start 50 to 90 units below the shoulder line, clear of the neckline, and run past
        // the lower edge so that their round caps stay out of sight.
        const double fx = x + rng.sym(sw * 0.9), fy = y + rng.range(50, 90);
        src(cr, darker(cloth, 0.4), 0.35);
        cairo_set_line_width(cr, rng.range(3, 7));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, fx, fy);
        cairo_curve_to(cr, fx + rng.sym(10), fy + 30, fx + rng.sym(14), fy + 60, fx + rng.sym(20), H + 5);
        cairo_stroke(cr);
    }

    const Col white = rgb(0xf0ebe0);
    // Collars lie over the garment and its folds. Several of them replace parts of what was
    // painted before, so this must stay after the common fill.
    switch (s.collar) {
        case Collar::White:
            // The two halves of the collar are the same shape mirrored by sd, the idiom used for
            // paired parts throughout: offsets from the middle are multiplied by -1 and then by 1.
            for (int sd : {-1, 1}) {
                smooth_closed(cr, {{x, y + 4}, {x + sd * g.hw * 0.7, y - 10}, {x + sd * g.hw * 1.25, y + 6},
                                   {x + sd * g.hw * 0.95, y + 34}, {x + sd * 6, y + 26}});
                fill_shaded(cr, white, x + sd * 20, y, 40, 0.15, 0.25);
            }
            break;
        case Collar::Ruff:
            for (int i = 0; i < 22; ++i) {
                // Dividing by 21 places the last of the 22 puffs exactly at PI, so the ruff runs
                // from the right end to the left one. The sine lets it sag by 12 units in the
                // middle, under the chin, and the puffs overlap into a frill.
                const double a = PI * (i / 21.0);
                const double px = x + std::cos(a) * g.hw * 1.15, py = y - 4 + std::sin(a) * 12 - 6;
                cairo_arc(cr, px, py, 9, 0, 2 * PI);
                fill_shaded(cr, white, px - 2, py - 2, 11, 0.2, 0.35);
            }
            break;
        case Collar::Lace:
            smooth_closed(cr, {{x - g.hw * 1.4, y + 6}, {x - g.hw * 0.6, y - 10}, {x + g.hw * 0.6, y - 10},
                               {x + g.hw * 1.4, y + 6}, {x + g.hw * 1.1, y + 40}, {x, y + 50}, {x - g.hw * 1.1, y + 40}});
            fill_shaded(cr, white, x - 10, y + 4, 70, 0.15, 0.3);
            for (int i = 0; i < 16; ++i) {
                // The dots cover the middle 80 percent of the half circle, from 0.1 to 0.9 PI, and
                // so follow the lower edge of the lace without crowding its upper corners.
                const double a = PI * 0.1 + PI * 0.8 * i / 15;
                const double px = x - std::cos(a) * g.hw * 1.2, py = y + 20 + std::sin(a) * 28;
                cairo_arc(cr, px, py, 3, 0, 2 * PI);
                src(cr, darker(white, 0.2), 0.7);
                cairo_fill(cr);
            }
            break;
        case Collar::Sailor: {
            // The clip restricts the white ground and the full-width stripes to the body's shape.
            // It would also cut everything painted later, so the save and restore pair must
            // enclose it. The collar and the knot come after the restore.
            cairo_save(cr);
            smooth_closed(cr, body);
            cairo_clip(cr);
            src(cr, white);
            cairo_paint(cr);
            for (int i = 0; i < 8; ++i) {
                src(cr, rgb(0x1e2e5a));
                // Eight stripes, 6 units high and 14 apart, from 8 to 112 units below the shoulder
                // line, simply drawn across the canvas because the clip trims them.
                cairo_rectangle(cr, 0, y + 8 + i * 14, W, 6);
                cairo_fill(cr);
            }
            glow(cr, x + sw * 0.6, y + 60, sw, rgb(0x101828), 0.4);
            cairo_restore(cr);
            cairo_move_to(cr, x - g.hw * 0.7, y - 8);
            cairo_line_to(cr, x, y + 46);
            cairo_line_to(cr, x + g.hw * 0.7, y - 8);
            cairo_line_to(cr, x + g.hw * 1.3, y + 20);
            cairo_line_to(cr, x, y + 76);
            cairo_line_to(cr, x - g.hw * 1.3, y + 20);
            cairo_close_path(cr);
            src(cr, rgb(0x1e2e5a));
            cairo_fill(cr);
            src(cr, rgb(0xb8281c));   // neckerchief knot
            cairo_move_to(cr, x - 10, y + 40);
            cairo_line_to(cr, x + 10, y + 40);
            cairo_line_to(cr, x + 4, y + 80);
            cairo_line_to(cr, x - 4, y + 80);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        case Collar::Coat:
        case Collar::Uniform: {
            // Shirt and lapels.
            cairo_move_to(cr, x - g.hw * 0.55, y - 8);
            cairo_line_to(cr, x + g.hw * 0.55, y - 8);
            cairo_line_to(cr, x, y + 70);
            cairo_close_path(cr);
            src(cr, white);
            cairo_fill(cr);
            // Coat and Uniform share the white shirt front; here a uniform gets a standing collar,
            // two rows of four buttons and epaulettes, while a coat gets its two lapels.
            if (s.collar == Collar::Uniform) {
                cairo_move_to(cr, x - g.hw * 0.55, y - 12);
                cairo_line_to(cr, x + g.hw * 0.55, y - 12);
                cairo_line_to(cr, x + g.hw * 0.5, y + 4);
                cairo_line_to(cr, x - g.hw * 0.5, y + 4);
                cairo_close_path(cr);
                src(cr, darker(cloth, 0.3));
                cairo_fill(cr);
                for (int i = 0; i < 4; ++i)
                    for (int sd : {-1, 1}) {
                        cairo_arc(cr, x + sd * 16, y + 24 + i * 22, 3.2, 0, 2 * PI);
                        fill_shaded(cr, rgb(0xe0b040), x + sd * 16 - 1, y + 23 + i * 22, 4, 0.5, 0.4);
                    }
                for (int sd : {-1, 1}) {   // epaulettes
                    ellipse(cr, x + sd * sw * 0.72, y + 6, 22, 7, sd * 0.2);
                    fill_shaded(cr, rgb(0xd8a838), x + sd * sw * 0.7, y + 2, 22, 0.4, 0.4);
                }
            } else {
                for (int sd : {-1, 1}) {
                    cairo_move_to(cr, x + sd * g.hw * 0.55, y - 10);
                    cairo_line_to(cr, x + sd * g.hw * 1.05, y + 10);
                    cairo_line_to(cr, x + sd * g.hw * 0.5, y + 40);
                    cairo_line_to(cr, x + sd * 4, y + 78);
                    cairo_close_path(cr);
                    src(cr, darker(cloth, 0.25));
                    cairo_fill(cr);
                }
            }
            break;
        }
        case Collar::Shawl: {
            // A dark dress with its sleeves, and over it one shawl round the shoulders, crossed on the
            // chest under a brooch and falling to a fringed point: cloth of another colour than the
            // dress, so it reads as a shawl and not a cape.
            smooth_closed(cr, body);
            fill_shaded(cr, darker(mix(cloth, pig::UMBER, 0.6), 0.5), x - sw * 0.4, y + 10, sw * 1.6, 0.2, 0.55);
            // Kept in a variable because filling or clipping uses up the path, and the same
            // outline is needed for the cloth, for the clip of the pattern and for the border. The
            // lowest point hangs 136 units below the shoulder line.
            Pts shawl = {{x - swL * 0.66, y + 96}, {x - swL * 0.7 + lean, y + 10}, {x - nb * 1.3, y - 6}, {x, y + 22},
                         {x + nb * 1.3, y - 6}, {x + swR * 0.7 + lean, y + 10}, {x + swR * 0.66, y + 96},
                         {x + swR * 0.4, y + 112}, {x, y + 136}, {x - swL * 0.4, y + 112}};
            smooth_closed(cr, shawl);
            fill_shaded(cr, darker(cloth, 0.05), x - sw * 0.4, y + 20, sw * 1.4, 0.25, 0.5);
            src(cr, darker(cloth, 0.35), 0.6);
            cairo_set_line_width(cr, 2);
            for (int i = 0; i < 7; ++i) {   // folds running to the point
                const double fx = x + (i - 3) * sw * 0.22;
                cairo_move_to(cr, fx, y + 12 + std::abs(i - 3) * 3);
                // The folds converge: the offset from the middle shrinks to 0.8, then to half, and
                // ends at three units per fold. With sw = 131 the first fold starts about 86 units
                // left of the middle and ends 9 units left of it.
                cairo_curve_to(cr, fx * 0.8 + x * 0.2, y + 60, fx * 0.5 + x * 0.5, y + 95, x + (i - 3) * 3, y + 124);
                cairo_stroke(cr);
            }
            for (int i = -8; i <= 8; ++i) {   // fringe along the lower edges
                // t is 0 in the middle and 1 at both ends, so the threads start 128 units down at
                // the point and 104 at the sides, following the slanted lower edges.
                const double t = std::abs(i) / 8.0;
                const double fx = x + i * sw * 0.07, fy = y + 128 - t * 24;
                src(cr, darker(cloth, 0.3), 0.7);
                cairo_set_line_width(cr, 1.3);
                cairo_move_to(cr, fx, fy);
                cairo_line_to(cr, fx, fy + 12);
                cairo_stroke(cr);
            }
            // A woven pattern and a pale border, so the shawl reads as a shawl on a card.
            cairo_save(cr);
            smooth_closed(cr, shawl);
            cairo_clip(cr);
            for (int i = 0; i < 36; ++i) {
                const double px = x + rng.sym(swR), py = y + rng.range(8, 124);
                cairo_arc(cr, px, py, rng.range(2.5, 4), 0, 2 * PI);
                src(cr, lighter(cloth, 0.45), 0.8);
                cairo_fill(cr);
            }
            // The border is stroked while the clip is still active, so its outer half is cut away:
            // of the 7 units about 3.5 remain, inside the edge, and the fringe is not painted
            // over.
            smooth_closed(cr, shawl);
            src(cr, lighter(cloth, 0.55), 0.9);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            cairo_restore(cr);
            // Painted after the restore and after the border, since the brooch has to lie on top
            // of the pattern where the shawl crosses.
            cairo_arc(cr, x, y + 28, 6, 0, 2 * PI);
            fill_shaded(cr, rgb(0xd8a838), x - 2, y + 26, 7, 0.5, 0.4);
            break;
        }
        case Collar::HighNeck:
            // Slightly wider than the neck at both ends, so that the skin painted earlier does not
            // show at its sides. The top follows neckX and the bottom the body, like the neck
            // itself.
            smooth_closed(cr, {{g.neckX - nw * 1.05, g.hy + g.hh * 0.9}, {g.neckX + nw * 1.05, g.hy + g.hh * 0.9},
                               {x + nw * 1.3, y + 6}, {x - nw * 1.3, y + 6}});
            fill_shaded(cr, lighter(cloth, 0.1), x - 10, y - 10, 40, 0.25, 0.45);
            break;
        case Collar::Apron: {
            // Linen for the women, the baker and the innkeeper; leather for the workshop.
            const bool linen = s.female || s.hat == Hat::WhiteCap || (s.extras & BLUSH);
            const Col apron = linen ? white : rgb(0x6a4a30);
            // 1 for a standard bust and about 0.66 for a half-length figure. Widths, heights and
            // strap thickness share it, so the bib stays in place on the smaller body; the hem is
            // tied to the canvas edge instead.
            const double a = g.hw / 54;   // the apron is as wide as the figure is drawn
            smooth_closed(cr, {{x - 36 * a, y + 30 * a}, {x + 36 * a, y + 30 * a}, {x + 44 * a, H + 10}, {x - 44 * a, H + 10}});
            fill_shaded(cr, apron, x - 10, y + 50, 60, 0.15, 0.35);
            for (int sd : {-1, 1}) {
                src(cr, apron);
                cairo_set_line_width(cr, 6 * a);
                cairo_move_to(cr, x + sd * 34 * a, y + 32 * a);
                cairo_line_to(cr, x + sd * 50 * a, y - 4 * a);
                cairo_stroke(cr);
            }
            break;
        }
        case Collar::Smock:
            smooth_closed(cr, {{x - 30, y - 4}, {x + 30, y - 4}, {x + 24, y + 20}, {x - 24, y + 20}});
            src(cr, white);
            cairo_fill(cr);
            for (int i = 0; i < 9; ++i) {   // paint spots on the smock
                cairo_arc(cr, x + rng.sym(sw * 0.8), y + rng.range(40, 110), rng.range(2, 5), 0, 2 * PI);
                src(cr, rng.pick(std::vector<Col>{pig::VERMILION, pig::ULTRA, pig::NAPLES, pig::VIRIDIAN}));
                cairo_fill(cr);
            }
            break;
        case Collar::Plain:
        case Collar::Bare:
        case Collar::VNeck:
            break;
    }
}

// Points of the face outline: the egg of the skull and cheeks down to the sitter's own jaw and
// chin, the far side narrowed by the turn; in profile the silhouette of forehead, brow, nose, lips
// and chin towards `dir`, the back of the skull and the nape behind.
Pts face_outline(const Geo& g) {
    // Returns the contour clockwise from the crown for a head turned to our right. face() uses it
    // twice, once to fill the skin and once to clip the shading, so both must come from the same
    // Geo.
    const double t = g.turn, hw = g.hw, hh = g.hh;
    const Face& f = g.f;
    if (g.view == View::Profile) {
        const double d = g.dir, n = f.noseLen, hook = f.noseHook;
        // Takes coordinates in head half sizes, x positive towards the gaze, and mirrors them with
        // dir. One list of points thus serves both profiles: with a half width of 54, P(0.9, y)
        // lies 48.6 units right of the middle for dir 1 and 48.6 left of it for dir -1.
        auto P = [&](double x, double y) { return std::pair{g.hx + d * x * hw, g.hy + y * hh}; };
        // Converts the heights of eye, nose and mouth back into the units of P, so that the bumps
        // of the silhouette sit level with the features painted later, whatever the length of the
        // nose.
        const double ey = (g.eyeY - g.hy) / hh, ny = (g.noseY - g.hy) / hh, my = (g.mouthY - g.hy) / hh;
        // A strongly receding chin ends at 0.4 half widths and a strongly jutting one at 1.2. Age
        // lowers the line of the jaw by up to 0.12.
        const double chinX = 0.8 + f.chinDrop * 0.4, jawY = 0.62 + f.age * 0.12;
        return {P(-0.2, -1.0),
                P(0.45, -0.92),
                P(0.82, -0.58),
                P(0.88, ey - 0.22 - f.browDrop * 0.05),
                P(0.9 + f.browWeight * 0.02, ey - 0.09),
                P(0.86, ey + 0.03),
                P(0.9 + 0.08 * n + hook * 0.05, (ey + ny) * 0.5 + hook * 0.03),
                P(0.97 + 0.13 * n - hook * 0.02, ny - 0.03 + (hook < 0 ? hook * 0.04 : 0)),
                P(0.9, ny + 0.07),
                P(0.92 + 0.04 * f.lips, my - 0.07),
                P(0.86, my),
                P(0.89 + 0.04 * f.lips, my + 0.07),
                P(chinX - 0.06, my + 0.2),
                P(chinX, 0.9 + f.chinDrop * 0.1),
                P(0.55, 1.0 + f.age * 0.08),
                P(0.05, jawY + 0.18),
                P(-0.25, jawY),
                P(-0.55, 0.5),
                P(-0.92, 0.1),
                P(-0.98, -0.45),
                P(-0.7, -0.88)};
    }
    const double jaw = f.jaw, chin = f.chin, cd = f.chinDrop * 0.08;
    // The far side (the one the head turns to) shows less cheek.
    const double far = g.view == View::ThreeQuarter ? 0.22 : 0.08;
    // The side turned to loses up to 22 percent of its width in three-quarter view and 8 percent
    // in a frontal one. At turn 0.5 in three-quarter view R is 0.89 while L stays 1.
    const double L = 1 - std::max(0.0, -t) * far, R = 1 - std::max(0.0, t) * far;
    // With deep age lines the jaw points move outwards by a tenth of the half width and down by a
    // twentieth of the half height, which gives the lower face its sagging look.
    const double sag = f.age * 0.1, cb = 1 + (f.cheek - 0.5) * 0.08;
    // Eleven points from the crown down our right side, across the chin and up the left. The chin
    // uses fx and the skull hx, so the chin swings with the features while the skull stays
    // centred.
    return {{g.hx + t * 6, g.hy - hh},
            {g.hx + hw * 0.75 * R, g.hy - hh * 0.82},
            {g.hx + hw * 1.0 * R, g.hy - hh * 0.3},
            {g.hx + hw * 0.96 * R * cb, g.hy + hh * 0.2},
            {g.hx + hw * (jaw + sag) * R + t * 4, g.hy + hh * (0.68 + sag * 0.5)},
            {g.fx + hw * chin, g.hy + hh * (0.96 + cd)},
            {g.fx - hw * chin + t * 4, g.hy + hh * (0.96 + cd)},
            {g.hx - hw * (jaw + sag) * L + t * 4, g.hy + hh * (0.68 + sag * 0.5)},
            {g.hx - hw * 0.96 * L * cb, g.hy + hh * 0.2},
            {g.hx - hw * 1.0 * L, g.hy - hh * 0.3},
            {g.hx - hw * 0.75 * L, g.hy - hh * 0.82}};
}

// Has to run before torso() and face(): these cover the middle of the large shapes drawn here and
// leave just the hair beside the head and above the shoulders.
void hair_back(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const Col hc = rgb(s.hairCol);
    const double hw = g.hw, hh = g.hh;
    auto fill_hair = [&](double lx, double ly, double r) { fill_shaded(cr, hc, lx, ly, r, 0.25, 0.5); };
    switch (s.hair) {
        case Hair::Long:
        case Hair::Wavy:
            // A closed shape around the entire head, reaching 1.6 half heights below its centre.
            // It needs no opening for the face, which is painted over it afterwards.
            smooth_closed(cr, {{g.hx, g.hy - hh * 1.12}, {g.hx + hw * 1.2, g.hy - hh * 0.7}, {g.hx + hw * 1.3, g.hy + hh * 0.5},
                               {g.hx + hw * 1.45, g.hy + hh * 1.6}, {g.hx + hw * 0.4, g.hy + hh * 1.5},
                               {g.hx - hw * 0.4, g.hy + hh * 1.5}, {g.hx - hw * 1.45, g.hy + hh * 1.6},
                               {g.hx - hw * 1.3, g.hy + hh * 0.5}, {g.hx - hw * 1.2, g.hy - hh * 0.7}});
            fill_hair(g.hx - hw * 0.5, g.hy - hh * 0.5, hh * 2.2);
            if (s.hair == Hair::Wavy) {
                for (int i = 0; i < 14; ++i) {
                    // Alternates between the two sides and keeps the strands at 1.0 to 1.4 half
                    // widths from the middle, where the hair remains visible beside the face.
                    const double sd = i % 2 ? 1 : -1, x0 = g.hx + sd * hw * rng.range(1.0, 1.4);
                    src(cr, lighter(hc, 0.25), 0.5);
                    cairo_set_line_width(cr, 2);
                    cairo_move_to(cr, x0, g.hy);
                    cairo_curve_to(cr, x0 + 8, g.hy + 20, x0 - 8, g.hy + 40, x0 + 4, g.hy + hh * 1.4);
                    cairo_stroke(cr);
                }
            }
            break;
        case Hair::Bob:
            smooth_closed(cr, {{g.hx, g.hy - hh * 1.12}, {g.hx + hw * 1.25, g.hy - hh * 0.6}, {g.hx + hw * 1.25, g.hy + hh * 0.75},
                               {g.hx + hw * 0.9, g.hy + hh * 0.85}, {g.hx - hw * 0.9, g.hy + hh * 0.85},
                               {g.hx - hw * 1.25, g.hy + hh * 0.75}, {g.hx - hw * 1.25, g.hy - hh * 0.6}});
            fill_hair(g.hx - hw * 0.5, g.hy - hh * 0.5, hh * 2);
            break;
        case Hair::Curly:
            for (int i = 0; i < 60; ++i) {
                // With y pointing down, angles from PI to 2 PI lie above the centre, so this range
                // covers the top of the head and a little below the ears on both sides. The lowest
                // possible curl centre is about 0.49 half heights down, and the limit below cuts a
                // man's curls off at 0.3.
                const double a = rng.range(PI * 0.85, PI * 2.15), r = rng.range(0.95, 1.3);
                const double px = g.hx + std::cos(a) * hw * r * 1.1, py = g.hy - hh * 0.1 + std::sin(a) * hh * r;
                if (py > g.hy + hh * (s.female ? 1.2 : 0.3)) continue;
                cairo_arc(cr, px, py, rng.range(7, 11), 0, 2 * PI);
                fill_shaded(cr, hc, px - 3, py - 3, 12, 0.3, 0.45);
            }
            break;
        case Hair::Braids:
            for (int sd : {-1, 1})
                for (int i = 0; i < 7; ++i) {
                    // Seven overlapping links per side, from 0.3 to 1.62 half heights below the
                    // centre and drifting slightly outwards. The torso is painted later, so the
                    // ends disappear behind the shoulders.
                    const double px = g.hx + sd * hw * (1.05 + i * 0.04), py = g.hy + hh * (0.3 + i * 0.22);
                    ellipse(cr, px, py, 8, 10, sd * 0.3);
                    fill_shaded(cr, hc, px - 2, py - 3, 10, 0.3, 0.45);
                }
            break;
        case Hair::Bun:
        case Hair::Tied:
            // One circle serves both styles: a bun sits on the crown, while tied hair forms a knot
            // low on our left side of the head. Most of the circle is later hidden by the face and
            // the hair in front.
            cairo_arc(cr, g.hx + (s.hair == Hair::Bun ? 0 : -hw * 0.9), g.hy - hh * (s.hair == Hair::Bun ? 1.05 : 0.2),
                      hw * 0.45, 0, 2 * PI);
            fill_hair(g.hx - hw * 0.2, g.hy - hh * 1.1, hw * 0.6);
            break;
        default:
            break;
    }
}

// One eye at (ex, ey), `ew` its half width; `open` how far the lids part; `facing` > 0 turns the
// almond into the narrower shape of an eye seen from the side (its front corner at +x).
void eye(cairo_t* cr, double ex, double ey, double ew, double open, double tilt, double facing, double lookX,
         Col iris, Col sh, bool female) {
    // Works in coordinates with the eye at the origin, so the tilt turns the lids, the iris and
    // the highlight together. The matching restore at the end undoes both transformations.
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    cairo_rotate(cr, tilt);
    // A curve reaches about three quarters of the way to its control points, so at open = 1 the
    // upper lid rises to some 0.45 ew, just above the iris radius of 0.42, and the lower lid cuts
    // off the bottom of the iris. Smaller values of open hide more of it.
    const double up = ew * 0.6 * open, down = ew * 0.42 * open;
    cairo_move_to(cr, -ew, 0);
    cairo_curve_to(cr, -ew * 0.4, -up, ew * (0.4 + facing * 0.3), -up * (1 - facing * 0.3), ew, -ew * 0.05);
    cairo_curve_to(cr, ew * (0.4 + facing * 0.3), down * (1 - facing * 0.4), -ew * 0.4, down, -ew, 0);
    cairo_close_path(cr);
    src(cr, rgb(0xece4da));
    // The path is preserved because the clip that follows needs the same almond; a plain fill
    // would leave it empty, and an empty clip hides everything.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The gaze shifts the iris, the pupil and the highlight sideways by a share of the half width,
    // and the clip trims whatever would cross the lids.
    const double ix = lookX * ew;
    cairo_arc(cr, ix, 0, ew * 0.42 * (1 - facing * 0.3), 0, 2 * PI);
    src(cr, iris);
    cairo_fill(cr);
    cairo_arc(cr, ix, 0, ew * 0.2, 0, 2 * PI);
    src(cr, pig::BLACK);
    cairo_fill(cr);
    src(cr, pig::WHITE);
    // The highlight sits up and left in the iris, in keeping with the light on the face. Being
    // placed from ix, it moves with the gaze.
    cairo_arc(cr, ix - ew * 0.15, -ew * 0.15, ew * 0.1, 0, 2 * PI);
    cairo_fill(cr);
    cairo_restore(cr);
    // Upper lid line, and the crease above it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Drawn after the inner restore, since the lid line lies on and slightly beyond the almond and
    // the clip would have cut half of it away.
    src(cr, darker(sh, 0.5));
    cairo_set_line_width(cr, female ? 2.2 : 1.6);
    cairo_move_to(cr, -ew * 1.05, 0.5);
    cairo_curve_to(cr, -ew * 0.4, -up * 1.08, ew * 0.4, -up * 1.08, ew * 1.05, -ew * 0.05);
    cairo_stroke(cr);
    src(cr, darker(sh, 0.2), 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, -ew * 0.8, -up * 0.9);
    cairo_curve_to(cr, -ew * 0.3, -up * 1.5, ew * 0.3, -up * 1.5, ew * 0.85, -up * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Lines of age on a face: crow's feet, bags under the eyes, the folds from nose to mouth, the
// forehead's furrows, jowls and the lines of the neck; `k` 0..1 how deep.
void age_lines(cairo_t* cr, const Geo& g, Col sh, double k, const std::vector<std::pair<double, double>>& eyes, double ew,
               double nx, double nwid, double mx, double mw) {
    // Children and young sitters have depth 0 and leave here. The lines come last in face(), on
    // top of the features, and take the positions already computed there so that they touch the
    // same eyes, nose and mouth.
    if (k <= 0.05) return;
    const double hw = g.hw, hh = g.hh;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Opacity and width both grow with the depth, from faint thin strokes up to 0.75 opacity and
    // 1.5 units at full depth. The source and width stay set for all strokes that follow in the
    // function.
    src(cr, darker(sh, 0.15), 0.35 + 0.4 * k);
    cairo_set_line_width(cr, 0.9 + 0.6 * k);
    for (auto [ex, ey] : eyes) {
        cairo_move_to(cr, ex - ew * 0.8, ey + ew * 0.6);
        cairo_curve_to(cr, ex - ew * 0.3, ey + ew * (0.9 + k * 0.3), ex + ew * 0.3, ey + ew * (0.9 + k * 0.3), ex + ew * 0.8,
                       ey + ew * 0.6);
        cairo_stroke(cr);
        // The threshold admits all old sitters, whose depth is at least 0.7, and among the
        // middle-aged just those close to their upper limit of 0.45.
        if (k > 0.4)
            for (int sd : {-1, 1})
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, ex + sd * ew * 1.15, ey + i * 2);
                    cairo_line_to(cr, ex + sd * ew * (1.5 + k * 0.3), ey + i * 4 + 1);
                    cairo_stroke(cr);
                }
    }
    if (g.view != View::Profile) {
        for (int sd : {-1, 1}) {   // nose to mouth
            cairo_move_to(cr, nx + sd * nwid * 1.1, g.noseY - 2);
            cairo_curve_to(cr, mx + sd * mw * 1.2, g.mouthY - 6, mx + sd * mw * 1.3, g.mouthY, mx + sd * mw * (1.2 + k * 0.2),
                           g.mouthY + 6 + k * 10);
            cairo_stroke(cr);
        }
    } else {
        cairo_move_to(cr, nx - g.dir * nwid * 1.6, g.noseY);
        cairo_curve_to(cr, mx - g.dir * mw * 1.4, g.mouthY - 4, mx - g.dir * mw * 1.5, g.mouthY + 4, mx - g.dir * mw * 1.3,
                       g.mouthY + 10);
        cairo_stroke(cr);
    }
    const double fx = g.view == View::Profile ? g.hx + g.dir * hw * 0.35 : g.fx;
    // Depth 0.3 gives one furrow, 0.7 gives three and 1.0 gives four. They are stacked upwards
    // from the brow, each 0.09 half heights above the last.
    const int furrows = 1 + int(k * 3);
    for (int i = 0; i < furrows; ++i) {
        const double y = g.eyeY - hh * (0.36 + i * 0.09);
        cairo_move_to(cr, fx - hw * 0.42, y + 1);
        cairo_curve_to(cr, fx - hw * 0.15, y - 3, fx + hw * 0.15, y - 3, fx + hw * 0.42, y + 1);
        cairo_stroke(cr);
    }
    // Beyond the middle-aged range, so jowls appear on old sitters alone. In profile the loop
    // skips the side turned to, which leaves a single line.
    if (k > 0.5) {   // jowls: the cheeks fall past the mouth
        for (int sd : {-1, 1}) {
            if (g.view == View::Profile && sd == int(g.dir)) continue;
            const double jx = g.view == View::Profile ? g.hx + g.dir * hw * 0.45 : mx + sd * mw * 1.6;
            cairo_move_to(cr, jx, g.mouthY + 4);
            cairo_curve_to(cr, jx + sd * 3, g.mouthY + hh * 0.18, jx - sd * 2, g.hy + hh * 0.86, jx - sd * 8, g.hy + hh * 0.92);
            cairo_stroke(cr);
        }
    }
}

// Paints ears, head shape, shading, eyes with brows, nose, mouth and lines of age in that order.
// Positions found for one feature, such as the list of eyes and the nose's width, are kept for
// age_lines() at the end.
void face(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const Col skin = rgb(s.skin), sh = skin_shadow(skin);
    const double hw = g.hw, hh = g.hh, t = g.turn;
    const Face& f = g.f;
    const bool profile = g.view == View::Profile;
    const double d = g.dir;
    // Ears (the far one hidden by the turn).
    for (int sd : {-1, 1}) {
        double ex = 0, ey = 0;
        // In the frontal and three-quarter views the ears come before the head so that the face
        // covers their inner edges and they seem to grow out from behind the cheeks.
        if (!ear_at(g, sd, ex, ey)) continue;
        const double ew = hw * (profile ? 0.2 : 0.14), eh = hh * 0.21;
        ellipse(cr, ex, ey, ew, eh, profile ? d * 0.25 : sd * 0.15);
        fill_shaded(cr, skin, ex - 2, ey - 4, hw * 0.22, 0.1, 0.4);
        if (profile) {   // the bowl of the ear
            src(cr, darker(sh, 0.1), 0.7);
            cairo_set_line_width(cr, 1.6);
            cairo_arc(cr, ex + d * 1.5, ey - 1, ew * 0.55, PI * 0.5 + (d > 0 ? 0 : PI), PI * 1.9 + (d > 0 ? 0 : PI));
            cairo_stroke(cr);
        }
    }
    const Pts outline = face_outline(g);
    smooth_closed(cr, outline);
    // The light's inner circle sits up and to the left and moves a little with the turn. The plain
    // skin tone is reached at 0.55 of the way, and the shadow tone lies near the rim, which makes
    // the flat outline look round.
    cairo_pattern_t* fg = cairo_pattern_create_radial(g.hx - hw * 0.35 + t * hw * 0.2, g.hy - hh * 0.35, hw * 0.1,
                                                      g.hx + hw * 0.1, g.hy, hh * 1.35);
    const Col lit = lighter(skin, 0.12);
    cairo_pattern_add_color_stop_rgb(fg, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(fg, 0.55, skin.r, skin.g, skin.b);
    cairo_pattern_add_color_stop_rgb(fg, 1, sh.r, sh.g, sh.b);
    cairo_set_source(cr, fg);
    cairo_fill(cr);
    cairo_pattern_destroy(fg);

    // From here to the restore all shading is clipped to the head, so the soft glows and the
    // full-canvas gradients can be placed freely without staining the background or the neck.
    cairo_save(cr);
    smooth_closed(cr, outline);
    cairo_clip(cr);
    if (profile) {
        // Light from the front on the cheek, shade over the back of the jaw and under the cheekbone.
        cairo_pattern_t* side = cairo_pattern_create_linear(g.hx + d * hw * 0.5, 0, g.hx - d * hw * 0.9, 0);
        // The gradient runs from transparent at the front of the face to 60 percent shadow at the
        // back. Beyond its ends cairo extends the end colours, so one paint call covers the whole
        // clipped head.
        cairo_pattern_add_color_stop_rgba(side, 0, sh.r, sh.g, sh.b, 0);
        cairo_pattern_add_color_stop_rgba(side, 1, sh.r, sh.g, sh.b, 0.6);
        cairo_set_source(cr, side);
        cairo_paint(cr);
        cairo_pattern_destroy(side);
        glow(cr, g.hx + d * hw * 0.55, g.hy - hh * 0.55, hw * 0.45, lighter(skin, 0.22), 0.4);
        glow(cr, g.hx + d * hw * 0.4, g.eyeY + hh * 0.25, hw * 0.35, lighter(skin, 0.2), 0.45 * (1 - f.age * 0.5));
        glow(cr, g.hx + d * hw * 0.2, g.noseY + hh * 0.15, hw * 0.3, darker(sh, 0.05), 0.25 + f.cheek * 0.3);
        glow(cr, g.hx - d * hw * 0.1, g.hy + hh * 0.75, hw * 0.5, darker(sh, 0.1), 0.5);
    } else {
        // Shadow side of the face, away from the light.
        cairo_pattern_t* side = cairo_pattern_create_linear(g.fx + hw * 0.2, 0, g.hx + hw * 1.05, 0);
        // The shade is tied to our right side whatever the turn, because the light comes from the
        // left in every picture. It starts just past the middle of the features and reaches 75
        // percent at the edge of the head.
        cairo_pattern_add_color_stop_rgba(side, 0, sh.r, sh.g, sh.b, 0);
        cairo_pattern_add_color_stop_rgba(side, 1, sh.r, sh.g, sh.b, 0.75);
        cairo_set_source(cr, side);
        cairo_paint(cr);
        cairo_pattern_destroy(side);
        // Modelling: light on the forehead and the lit cheekbone, shade under the far jaw and the
        // cheekbones' hollows.
        glow(cr, g.fx - hw * 0.2, g.hy - hh * 0.55, hw * 0.55, lighter(skin, 0.22), 0.4);
        glow(cr, g.fx - hw * 0.5, g.eyeY + hh * 0.2, hw * 0.35, lighter(skin, 0.25), 0.45);
        glow(cr, g.fx - hw * 0.05, g.hy + hh * 0.82, hw * 0.3, lighter(skin, 0.15), 0.35);
        glow(cr, g.hx + hw * 0.75, g.hy + hh * 0.55, hw * 0.6, darker(sh, 0.1), 0.5);
        for (int sd : {-1, 1})
            glow(cr, g.fx + sd * hw * 0.62, g.noseY + hh * 0.14, hw * 0.28, darker(sh, 0.05), f.cheek * 0.35);
    }
    const bool blush = s.female || s.age == 0 || (s.extras & BLUSH);
    for (int sd : {-1, 1}) {
        if (profile && sd == -int(d)) continue;
        // The cheek on the side turned to moves towards the middle: at turn 0.5 its distance
        // shrinks to 0.8 of the normal one, while the near cheek stays. In profile one cheek
        // remains, set from the skull's centre.
        const double bx = profile ? g.hx + d * hw * 0.42 : g.fx + sd * hw * 0.5 * (1 - 0.4 * std::max(0.0, sd * t));
        glow(cr, bx, g.noseY, hw * 0.35, mix(skin, pig::VERMILION, 0.5), blush ? 0.35 : 0.15);
    }
    if (s.extras & FRECKLES) {
        // Small separate dots over the nose and the upper cheeks, paler than the brows.
        Rng fr(0x66726563ull ^ hash_str(s.title));
        const Col dot = mix(darker(skin, 0.32), pig::BURNT, 0.5);
        const double cx = profile ? g.hx + d * hw * 0.55 : g.fx;
        for (int i = 0; i < 60; ++i) {
            const double u = fr.sym(1.0), v = fr.sym(1.0);
            // The u * u term bends the band downwards towards its ends, so the dots run over the
            // nose and slope down across the cheeks.
            const double px = cx + u * hw * (profile ? 0.35 : 0.62), py = g.noseY - hh * 0.06 + v * hh * 0.1 + u * u * hh * 0.05;
            cairo_arc(cr, px, py, fr.range(1.3, 2.1), 0, 2 * PI);
            src(cr, dot, 0.9);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Restore brings back the clip and the source but not the path, which is not part of cairo's
    // saved state. Clearing it keeps leftovers out of the next shape.
    cairo_new_path(cr);

    // Eyes and brows.
    const Col iris = s.age == 3 ? rgb(0x5a6a78) : (s.skin <= FAIR && rng.chance(0.5) ? rgb(0x4a6a8a) : rgb(0x4a2e1c));
    // Children get the largest eyes for their head, then women, then men. This is the near eye's
    // half width; the loop reduces it for the far one.
    const double eyeW = hw * (s.age == 0 ? 0.3 : (s.female ? 0.24 : 0.21)) * f.eyeSize;
    const double sep = hw * (s.age == 0 ? 0.45 : 0.42) * f.eyeSep;
    // White and grey hair would give brows too pale to read, so these two colours are replaced by
    // a fixed grey before darkening.
    const Col brow = darker(s.hairCol == WHITEH || s.hairCol == GREYH ? rgb(0x8a8478) : rgb(s.hairCol), 0.2);
    const double browW = (s.age == 0 ? 1.8 : (s.female ? 2.0 : 4.2)) * f.browWeight * (profile ? 0.7 : 1);
    const double browY = hh * 0.0 + f.browDrop * hh * 0.05;
    // Age closes the lids by up to a quarter on top of the sitter's own opening.
    const double open = f.eyeOpen * (1 - f.age * 0.25);
    // Filled by the loop with one entry in profile and two otherwise, so age_lines() draws lines
    // just around the eyes that exist.
    std::vector<std::pair<double, double>> eyes;
    for (int sd : {-1, 1}) {
        double ex, ew, facing = 0, look = t * 0.25;
        if (profile) {
            if (sd != int(d)) continue;
            ex = g.hx + d * hw * 0.66;
            ew = eyeW * 0.72;
            facing = 1;
            look = 0.35;
        } else {
            // sd * t is positive for the far eye alone. In three-quarter view at turn 0.5 that eye
            // gets 1 - 0.42 * 0.5 = 0.79 of its width and of its distance from the centre line,
            // and the near one keeps its full size.
            const double k = 1 - (g.view == View::ThreeQuarter ? 0.42 : 0.2) * std::max(0.0, sd * t);   // the far eye is foreshortened
            ex = g.fx + sd * sep * k;
            ew = eyeW * k;
        }
        const double ey = g.eyeY;
        eyes.push_back({ex, ey});
        glow(cr, ex, ey - 2, ew * 1.3, sh, 0.45);   // socket shadow
        cairo_save(cr);
        // eye() always draws the front corner at +x. For a head facing left the context is
        // mirrored about the eye's own centre: moved to the origin, flipped, and moved back, so
        // the eye stays where it is.
        if (profile && d < 0) {   // the eye's front corner points where the head looks
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, -1, 1);
            cairo_translate(cr, -ex, -ey);
        }
        eye(cr, ex, ey, ew, open, (profile ? 0.1 : sd * f.eyeTilt), facing, profile ? look : look, iris, sh, s.female);
        cairo_restore(cr);
        // Brow.
        src(cr, brow);
        cairo_set_line_width(cr, browW);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The brow is drawn outside the mirrored context and handles the sides through the sign in
        // `inner` instead. It rests 0.75 eye widths above the eye, and its arch is the height of
        // the control points, not of the finished curve.
        const double by = ey - ew * 0.75 + browY, arch = ew * 0.5 * f.browArch, slant = profile ? 0 : f.browSlant * ew * 0.3;
        // For the eye on our left sd is -1, so the inner end lies to the right, towards the nose.
        // In profile the end in the direction of the gaze counts as the inner one.
        const double inner = profile ? d : -sd;   // the end nearer the nose
        const double x0 = ex + inner * ew * 1.1, x1 = ex - inner * ew * 1.15;
        cairo_move_to(cr, x0, by + slant);
        cairo_curve_to(cr, ex + inner * ew * 0.4, by - arch, ex - inner * ew * 0.4, by - arch, x1, by - ew * 0.1 - slant);
        cairo_stroke(cr);
    }
    // Nose: the shadow along the side away from the light, the tip and nostrils; turned, the bridge
    // and the tip stand out towards the turn.
    const double nl = g.noseY - g.eyeY;
    const double nwid = hw * (s.age == 0 ? 0.15 : (s.female ? 0.18 : 0.22)) * f.noseWidth;
    double nx = g.fx + t * hw * 0.12;
    if (profile) {
        // Follows the nose length as the silhouette does, so the nostril and the wing, which are
        // set back from this point, stay inside the painted outline.
        nx = g.hx + d * hw * (0.88 + 0.1 * f.noseLen);
        ellipse(cr, nx - d * nwid * 0.9, g.noseY + 1, nwid * 0.5, nwid * 0.2, d * 0.3);   // the nostril
        src(cr, darker(sh, 0.4), 0.85);
        cairo_fill(cr);
        src(cr, sh, 0.6);   // the wing of the nose
        cairo_set_line_width(cr, 1.8);
        cairo_arc(cr, nx - d * nwid * 1.1, g.noseY - 2, nwid * 0.7, PI * 0.4, PI * 1.6);
        cairo_stroke(cr);
    } else {
        // Zero in a frontal view. In three-quarter view it carries the bridge, the shine and the
        // nostrils towards the turn: with t = 0.5, a half width of 54 and a nose length of 1 it is
        // about 4.3 units.
        const double tip = g.view == View::ThreeQuarter ? t * hw * 0.16 * f.noseLen : 0;
        src(cr, sh, 0.7);
        cairo_set_line_width(cr, 2.4);
        // Matters in the frontal view alone, where it picks the side of the nose that carries the
        // line. The three-quarter view places the line from `tip` instead.
        const double bridge = t > 0.2 ? -1 : 1;   // the shaded side faces away from the turn's light
        const double bx = nx + (g.view == View::ThreeQuarter ? 0.6 * tip : nwid * 0.5 * bridge);
        cairo_move_to(cr, bx, g.eyeY + nl * 0.1);
        cairo_curve_to(cr, bx + tip * 0.3 + f.noseHook * nwid * 0.4, g.eyeY + nl * 0.5, nx + tip + nwid * 0.9 * (g.view == View::ThreeQuarter ? d : 1),
                       g.eyeY + nl * 0.85, nx + tip + nwid * (g.view == View::ThreeQuarter ? d * 0.8 : 1), g.noseY);
        cairo_stroke(cr);
        glow(cr, nx + tip * 0.5, g.noseY + 2, nwid * 1.3, sh, 0.5);
        glow(cr, nx + tip - nwid * 0.3, g.noseY - 3, nwid * 0.7, lighter(skin, 0.3), 0.6);
        for (int sd : {-1, 1}) {
            // The far nostril becomes smaller and moves closer to the tip, by a quarter at turn
            // 0.5.
            const double k = 1 - 0.5 * std::max(0.0, sd * t);
            ellipse(cr, nx + tip * 0.7 + sd * nwid * 0.55 * k, g.noseY + 2, nwid * 0.25 * k, nwid * 0.14);
            src(cr, darker(sh, 0.4), 0.85);
            cairo_fill(cr);
        }
    }
    // Mouth.
    const double mw = hw * (s.female ? 0.4 : 0.44) * (s.age == 0 ? 0.8 : 1) * f.mouthWidth;
    // lf scales the height of both lips and sm lifts the corners. The corner points and the
    // parting line use the same sm, so the line always ends in the corners of the lips.
    const double my = g.mouthY, lf = f.lips, sm = f.smile * mw * 0.25;
    const Col lip = s.female ? mix(skin, rgb(0xb0303a), 0.5 - f.age * 0.2) : mix(skin, pig::MADDER, 0.35);
    double mx = g.fx + t * hw * 0.1;
    if (profile) {
        // The lips seen from the side: a short parting from the lip's edge back to the corner.
        mx = g.hx + d * hw * 0.9;
        const double back = mx - d * mw * 0.7;
        // The outline reaches two to three units past the face's edge on the side of the gaze, so
        // the lips break the silhouette instead of ending inside it.
        smooth_closed(cr, {{mx + d * 2, my - mw * 0.22 * lf}, {back, my - sm}, {mx + d * 1, my + mw * 0.2 * lf}, {mx + d * 3, my}});
        src(cr, lip);
        cairo_fill(cr);
        src(cr, darker(lip, 0.5));
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, mx + d * 2, my);
        cairo_line_to(cr, back, my - sm);
        cairo_stroke(cr);
    } else {
        const double k = g.view == View::ThreeQuarter ? 0.75 : 1;   // the far half is shorter
        // Left and right half widths: in three-quarter view the half towards the turn keeps 75
        // percent. In a frontal view k is 1 and both halves are equal.
        const double mL = mw * (t > 0 ? 1 : k), mR = mw * (t > 0 ? k : 1);
        cairo_move_to(cr, mx - mL, my - sm);
        // Three curves form the lips: from the left corner to the dip in the middle, on to the
        // right corner, and back under the lower lip, which is fuller for women at 0.45 against
        // 0.3.
        cairo_curve_to(cr, mx - mL * 0.5, my - mw * 0.3 * lf, mx - mL * 0.15, my - mw * 0.28 * lf, mx, my - mw * 0.16 * lf);
        cairo_curve_to(cr, mx + mR * 0.15, my - mw * 0.28 * lf, mx + mR * 0.5, my - mw * 0.3 * lf, mx + mR, my - sm);
        cairo_curve_to(cr, mx + mR * 0.5, my + mw * (s.female ? 0.45 : 0.3) * lf, mx - mL * 0.5,
                       my + mw * (s.female ? 0.45 : 0.3) * lf, mx - mL, my - sm);
        cairo_close_path(cr);
        src(cr, lip);
        cairo_fill(cr);
        src(cr, darker(lip, 0.5));
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, mx - mL, my - sm);
        cairo_curve_to(cr, mx - mL * 0.4, my + mw * 0.08, mx + mR * 0.4, my + mw * 0.08, mx + mR, my - sm);
        cairo_stroke(cr);
        glow(cr, mx, my + mw * 0.5, mw * 0.4, lighter(lip, 0.3), 0.4);
    }
    // Passes the unshortened eye width, so the lines around a far eye are as long as those around
    // the near one.
    age_lines(cr, g, sh, f.age, eyes, eyeW, nx, nwid, mx, mw);
}

void hair_front(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const Col hc = rgb(s.hairCol);
    const double hw = g.hw, hh = g.hh, t = g.turn;
    // The parting leans towards the turn and lies to our left on women and to our right on men.
    // Every strand of sheen starts from it.
    const double part = g.hx + t * hw * 0.3 + (s.female ? -hw * 0.15 : hw * 0.3);
    // A larger `down` ends the hair higher: 0.05 brings it almost to the middle of the head, 0.45
    // leaves the temples free. `side` is how far the hair stands out there, in head half widths.
    // The lower edge dips back above the forehead so the face stays uncovered.
    auto cap = [&](double down, double side) {
        // Hair over the top of the head down to `down` (fraction of hh above the centre) at the temples.
        smooth_closed(cr, {{g.hx - hw * side, g.hy - hh * down}, {g.hx - hw * 1.02, g.hy - hh * 0.75},
                           {g.hx - hw * 0.6, g.hy - hh * 1.12}, {g.hx + hw * 0.1, g.hy - hh * 1.18},
                           {g.hx + hw * 0.75, g.hy - hh * 1.08}, {g.hx + hw * 1.04, g.hy - hh * 0.75},
                           {g.hx + hw * side, g.hy - hh * down}, {g.hx + hw * 0.6, g.hy - hh * 0.72},
                           {part, g.hy - hh * 0.78}, {g.hx - hw * 0.6, g.hy - hh * 0.7}});
        fill_shaded(cr, hc, g.hx - hw * 0.4, g.hy - hh * 1.0, hh * 1.2, 0.25, 0.45);
        cairo_save(cr);
        // The same outline has to be traced again, because the fill above used up the path. Both
        // copies must be changed together, or the sheen will spill over the hair or stop short of
        // its edge.
        smooth_closed(cr, {{g.hx - hw * side, g.hy - hh * down}, {g.hx - hw * 1.02, g.hy - hh * 0.75},
                           {g.hx - hw * 0.6, g.hy - hh * 1.12}, {g.hx + hw * 0.1, g.hy - hh * 1.18},
                           {g.hx + hw * 0.75, g.hy - hh * 1.08}, {g.hx + hw * 1.04, g.hy - hh * 0.75},
                           {g.hx + hw * side, g.hy - hh * down}, {g.hx + hw * 0.6, g.hy - hh * 0.72},
                           {part, g.hy - hh * 0.78}, {g.hx - hw * 0.6, g.hy - hh * 0.7}});
        cairo_clip(cr);   // sheen stays on the hair
        src(cr, lighter(hc, 0.3), 0.45);
        cairo_set_line_width(cr, 1.6);
        for (int i = 0; i < 8; ++i) {   // sheen along the strands
            const double a = rng.range(-0.8, 0.8);
            cairo_move_to(cr, part, g.hy - hh * 0.8);
            cairo_curve_to(cr, part + std::sin(a) * hw * 0.5, g.hy - hh * 1.1, part + std::sin(a) * hw, g.hy - hh * 0.9,
                           part + std::sin(a) * hw * 1.1, g.hy - hh * 0.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    };
    // Added beneath the style's own cap for every profile except the bald one. dir mirrors it, and
    // its front edge runs from above the forehead back to the middle of the head, so the cheek is
    // left free.
    if (g.view == View::Profile && s.hair != Hair::Bald) {
        // Seen from the side the hair covers the skull behind the temple, down to the nape.
        const double d = g.dir;
        smooth_closed(cr, {{g.hx + d * hw * 0.5, g.hy - hh * 1.1}, {g.hx - d * hw * 0.7, g.hy - hh * 0.95},
                           {g.hx - d * hw * 1.1, g.hy - hh * 0.2}, {g.hx - d * hw * 0.95, g.hy + hh * 0.45},
                           {g.hx - d * hw * 0.3, g.hy + hh * 0.3}, {g.hx + d * hw * 0.02, g.hy - hh * 0.22},
                           {g.hx + d * hw * 0.75, g.hy - hh * 0.7}});
        fill_shaded(cr, hc, g.hx - d * hw * 0.2, g.hy - hh * 0.8, hh * 1.3, 0.25, 0.45);
    }
    switch (s.hair) {
        case Hair::Long:
        case Hair::Wavy:
        case Hair::Bob:
            cap(0.05, 1.08);
            if (s.hair == Hair::Bob) {   // fringe
                // The fringe lies over the cap and ends about half a half height above the centre
                // of the head, which leaves the brows visible.
                smooth_closed(cr, {{g.hx - hw * 0.95, g.hy - hh * 0.5}, {g.hx - hw * 0.7, g.hy - hh * 1.05},
                                   {g.hx + hw * 0.7, g.hy - hh * 1.05}, {g.hx + hw * 0.95, g.hy - hh * 0.5},
                                   {g.hx, g.hy - hh * 0.52}});
                fill_shaded(cr, hc, g.hx - hw * 0.3, g.hy - hh * 0.9, hh, 0.25, 0.45);
            }
            break;
        case Hair::Bun:
        case Hair::Tied:
        case Hair::Braids:
            cap(0.45, 1.02);
            break;
        case Hair::Short:
        case Hair::Cropped:
            cap(s.hair == Hair::Short ? 0.2 : 0.4, 1.03);
            break;
        case Hair::Curly:
            for (int i = 0; i < 26; ++i) {
                // These angles lie on the upper half alone, so the curls in front frame the
                // forehead, while the ones lower down come from hair_back().
                const double a = rng.range(PI * 1.05, PI * 1.95);
                const double px = g.hx + std::cos(a) * hw * 0.95, py = g.hy - hh * 0.35 + std::sin(a) * hh * 0.75;
                cairo_arc(cr, px, py, rng.range(7, 10), 0, 2 * PI);
                fill_shaded(cr, hc, px - 3, py - 3, 11, 0.3, 0.45);
            }
            break;
        case Hair::Bald:
            // The crown stays bare skin: just a patch of hair above each ear and a shine on top.
            // The hair colour therefore still matters for a bald sitter, also for his beard and
            // brows.
            for (int sd : {-1, 1}) {
                smooth_closed(cr, {{g.hx + sd * hw * 0.75, g.hy - hh * 0.55}, {g.hx + sd * hw * 1.1, g.hy - hh * 0.45},
                                   {g.hx + sd * hw * 1.08, g.hy + hh * 0.05}, {g.hx + sd * hw * 0.92, g.hy}});
                fill_shaded(cr, hc, g.hx + sd * hw, g.hy - hh * 0.4, hw * 0.5, 0.3, 0.4);
            }
            glow(cr, g.hx - hw * 0.3, g.hy - hh * 0.8, hw * 0.4, pig::WHITE, 0.35);   // shine on the crown
            break;
    }
    if (s.extras & SIDEBURNS)
        for (int sd : {-1, 1}) {
            if (g.view == View::Profile) {   // the one sideburn in front of the ear
                // The shape does not depend on sd in profile, so one of the two passes is skipped
                // to draw it once.
                if (sd > 0) continue;
                const double bx = g.hx + g.dir * hw * 0.08;
                smooth_closed(cr, {{bx - hw * 0.08, g.hy - hh * 0.35}, {bx + hw * 0.1, g.hy - hh * 0.35},
                                   {bx + hw * 0.08, g.hy + hh * 0.3}, {bx - hw * 0.04, g.hy + hh * 0.28}});
                src(cr, hc);
                cairo_fill(cr);
                continue;
            }
            smooth_closed(cr, {{g.hx + sd * hw * 0.85, g.hy - hh * 0.3}, {g.hx + sd * hw * 1.0, g.hy - hh * 0.3},
                               {g.hx + sd * hw * 0.95, g.hy + hh * 0.35}, {g.hx + sd * hw * 0.85, g.hy + hh * 0.3}});
            src(cr, hc);
            cairo_fill(cr);
        }
    if (s.extras & BEARD) {
        // Runs along the jaw from the ears down to 1.45 half heights and back along an upper edge
        // that drops below the lips in the middle, so the mouth painted by face() stays visible.
        smooth_closed(cr, {{g.hx - hw * 0.95, g.hy + hh * 0.05}, {g.hx - hw * 0.85, g.hy + hh * 0.6},
                           {g.fx - hw * 0.4, g.hy + hh * 1.3}, {g.fx, g.hy + hh * 1.45}, {g.fx + hw * 0.4, g.hy + hh * 1.3},
                           {g.hx + hw * 0.85, g.hy + hh * 0.6}, {g.hx + hw * 0.95, g.hy + hh * 0.05},
                           {g.fx + hw * 0.5, g.mouthY - 2}, {g.fx, g.mouthY + hh * 0.12}, {g.fx - hw * 0.5, g.mouthY - 2}});
        fill_shaded(cr, hc, g.fx - hw * 0.3, g.mouthY, hh, 0.3, 0.45);
        src(cr, lighter(hc, 0.25), 0.4);
        cairo_set_line_width(cr, 1.2);
        for (int i = 0; i < 14; ++i) {
            const double x0 = g.fx + rng.sym(hw * 0.7);
            cairo_move_to(cr, x0, g.mouthY + rng.range(8, 20));
            cairo_line_to(cr, x0 + rng.sym(4), g.mouthY + rng.range(25, 45));
            cairo_stroke(cr);
        }
    }
    // A beard always brings a moustache with it, so rows with BEARD do not need the MOUSTACHE flag
    // as well.
    if (s.extras & (MOUSTACHE | BEARD)) {
        const double mx = g.fx + t * hw * 0.1, my = g.mouthY - hh * 0.07;
        smooth_closed(cr, {{mx - hw * 0.55, my + 6}, {mx - hw * 0.3, my - 5}, {mx, my - 3}, {mx + hw * 0.3, my - 5},
                           {mx + hw * 0.55, my + 6}, {mx + hw * 0.3, my + 3}, {mx, my + 4}, {mx - hw * 0.3, my + 3}});
        fill_shaded(cr, hc, mx - 6, my - 4, hw * 0.5, 0.3, 0.4);
    }
}

// Painted over the hair and within the same shift as hair_front() in profile, so hat and hair stay
// together. Heights are measured from `top`, the crown of the head without its hair.
void hat(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const Col c = rgb(s.hatCol);
    const double hw = g.hw, hh = g.hh, t = g.turn;
    const double top = g.hy - hh * 1.0;
    switch (s.hat) {
        case Hat::None:
            break;
        case Hat::WideBrim:
        case Hat::Straw:
        case Hat::Feathered: {
            // `by` is the height where the hat grips the head, a little below the crown. The brim
            // is painted first and the crown of the hat over it, which hides the back of the brim
            // behind the crown.
            const double tilt = -0.12 + t * 0.1, by = top + hh * 0.22;
            ellipse(cr, g.hx + t * 8, by, hw * 2.1, hh * 0.34, tilt);
            fill_shaded(cr, c, g.hx - hw * 0.6, by - 10, hw * 2.2, 0.25, 0.55);
            smooth_closed(cr, {{g.hx - hw * 0.95, by}, {g.hx - hw * 0.85, top - hh * 0.45}, {g.hx, top - hh * 0.6},
                               {g.hx + hw * 0.85, top - hh * 0.45}, {g.hx + hw * 0.95, by}});
            fill_shaded(cr, c, g.hx - hw * 0.3, top - hh * 0.4, hw * 1.2, 0.25, 0.5);
            src(cr, s.hat == Hat::Straw ? rgb(0x3a4a7a) : darker(c, 0.45));
            cairo_rectangle(cr, g.hx - hw * 0.95, by - hh * 0.2, hw * 1.9, hh * 0.14);
            cairo_fill(cr);
            if (s.hat == Hat::Straw) {
                src(cr, darker(c, 0.25), 0.5);
                cairo_set_line_width(cr, 1);
                for (int i = 0; i < 10; ++i) {
                    // The rings of the straw weave grow from 1.1 to 2.0 half widths and from 0.18
                    // to 0.324 half heights, always inside the brim of 2.1 by 0.34 and tilted with
                    // it.
                    ellipse(cr, g.hx + t * 8, by, hw * (1.1 + i * 0.1), hh * (0.18 + i * 0.016), tilt);
                    cairo_stroke(cr);
                }
            }
            if (s.hat == Hat::Feathered) {
                // Twelve thick strokes leave one point at the hat band and spread out towards
                // their tips; alternating two pale tones keeps the single barbs of the feather
                // apart.
                for (int i = 0; i < 12; ++i) {
                    src(cr, i % 2 ? rgb(0xf0ebe0) : rgb(0xd8d0c0));
                    cairo_set_line_width(cr, 5);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_move_to(cr, g.hx + hw * 0.6, by - hh * 0.3);
                    cairo_curve_to(cr, g.hx + hw * (0.9 + i * 0.03), top - hh * (0.8 + i * 0.02), g.hx + hw * 1.4,
                                   top - hh * 0.7, g.hx + hw * (1.5 + i * 0.05), top - hh * (0.2 - i * 0.04));
                    cairo_stroke(cr);
                }
            }
            glow(cr, g.fx, g.eyeY - hh * 0.3, hw, rgb(0x2a1a12), 0.4);   // the brim's shadow on the brow
            break;
        }
        case Hat::Turban: {
            // A wrap over the head with a cloth hanging behind, in two colours.
            smooth_closed(cr, {{g.hx - hw * 1.08, g.hy - hh * 0.45}, {g.hx - hw * 1.05, top - hh * 0.15},
                               {g.hx - hw * 0.2, top - hh * 0.42}, {g.hx + hw * 0.8, top - hh * 0.3},
                               {g.hx + hw * 1.1, g.hy - hh * 0.5}, {g.hx + hw * 0.3, g.hy - hh * 0.62},
                               {g.hx - hw * 0.5, g.hy - hh * 0.6}});
            fill_shaded(cr, c, g.hx - hw * 0.3, top - hh * 0.2, hh * 1.2, 0.3, 0.5);
            src(cr, lighter(c, 0.3), 0.6);
            cairo_set_line_width(cr, 3);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, g.hx - hw * 1.0, g.hy - hh * (0.55 + i * 0.12));
                cairo_curve_to(cr, g.hx - hw * 0.3, top - hh * (0.1 + i * 0.08), g.hx + hw * 0.4, top - hh * (0.05 + i * 0.08),
                               g.hx + hw * 1.0, g.hy - hh * (0.6 + i * 0.1));
                cairo_stroke(cr);
            }
            break;
        }
        case Hat::SailorCap:
        case Hat::Captain: {
            const double by = top + hh * 0.2;
            smooth_closed(cr, {{g.hx - hw * 1.05, by}, {g.hx - hw * 1.2, top - hh * 0.3}, {g.hx, top - hh * 0.45},
                               {g.hx + hw * 1.2, top - hh * 0.3}, {g.hx + hw * 1.05, by}});
            fill_shaded(cr, s.hat == Hat::Captain ? c : rgb(0xf0ece4), g.hx - hw * 0.4, top - hh * 0.3, hw * 1.4, 0.2, 0.4);
            src(cr, s.hat == Hat::Captain ? pig::BLACK : rgb(0x1e2a4a));
            // The band covers the lower edge of the crown, so the curve of the closed shape need
            // not be straight there. A captain gets in addition a visor and a badge centred on fx,
            // which makes the cap turn with the face.
            cairo_rectangle(cr, g.hx - hw * 1.05, by - hh * 0.2, hw * 2.1, hh * 0.2);
            cairo_fill(cr);
            if (s.hat == Hat::Captain) {
                ellipse(cr, g.fx, by + 2, hw * 0.85, hh * 0.1, 0);
                src(cr, pig::BLACK);
                cairo_fill(cr);
                cairo_arc(cr, g.fx, by - hh * 0.12, hw * 0.12, 0, 2 * PI);
                fill_shaded(cr, rgb(0xe0b040), g.fx - 2, by - hh * 0.14, hw * 0.15, 0.5, 0.4);
            }
            break;
        }
        case Hat::KnitCap:
            smooth_closed(cr, {{g.hx - hw * 1.08, g.hy - hh * 0.5}, {g.hx - hw * 0.9, top - hh * 0.25}, {g.hx, top - hh * 0.35},
                               {g.hx + hw * 0.9, top - hh * 0.25}, {g.hx + hw * 1.08, g.hy - hh * 0.5}});
            fill_shaded(cr, c, g.hx - hw * 0.3, top, hw * 1.4, 0.25, 0.5);
            src(cr, darker(c, 0.3));
            cairo_rectangle(cr, g.hx - hw * 1.08, g.hy - hh * 0.68, hw * 2.16, hh * 0.2);
            cairo_fill(cr);
            break;
        case Hat::Beret:
            // Wider than the head, off centre and tilted, so the beret sags to our right; the
            // short stroke added afterwards is its stalk.
            ellipse(cr, g.hx + hw * 0.25, top + hh * 0.05, hw * 1.3, hh * 0.32, 0.18);
            fill_shaded(cr, c, g.hx - hw * 0.2, top - hh * 0.1, hw * 1.5, 0.25, 0.5);
            src(cr, darker(c, 0.3));
            cairo_set_line_width(cr, 2.5);
            cairo_move_to(cr, g.hx + hw * 0.1, top - hh * 0.25);
            cairo_line_to(cr, g.hx + hw * 0.14, top - hh * 0.36);
            cairo_stroke(cr);
            break;
        case Hat::Bonnet:
        case Hat::WhiteCap:
            // Both caps share one shape, an outer edge followed by an inner one that leaves the
            // face open. The sides of a bonnet come down to 0.3 half heights below the middle and
            // those of the white cap end 0.3 above it.
            smooth_closed(cr, {{g.hx - hw * 1.2, g.hy + hh * (s.hat == Hat::Bonnet ? 0.3 : -0.3)},
                               {g.hx - hw * 1.3, top - hh * 0.05}, {g.hx, top - hh * 0.35}, {g.hx + hw * 1.3, top - hh * 0.05},
                               {g.hx + hw * 1.2, g.hy + hh * (s.hat == Hat::Bonnet ? 0.3 : -0.3)},
                               {g.hx + hw * 0.9, g.hy - hh * 0.55}, {g.hx, g.hy - hh * 0.78}, {g.hx - hw * 0.9, g.hy - hh * 0.55}});
            fill_shaded(cr, c, g.hx - hw * 0.5, top, hh * 1.4, 0.15, 0.4);
            src(cr, darker(c, 0.2), 0.6);
            cairo_set_line_width(cr, 2);
            for (int i = 0; i < 7; ++i) {   // pleats
                cairo_move_to(cr, g.hx - hw * 0.9 + i * hw * 0.3, g.hy - hh * 0.7);
                cairo_line_to(cr, g.hx - hw * 1.1 + i * hw * 0.37, top - hh * 0.15);
                cairo_stroke(cr);
            }
            if (s.hat == Hat::Bonnet) {
                // Ties from the bonnet's edges, outside the cheeks and jaw, to a bow below the chin.
                src(cr, darker(c, 0.25));
                cairo_set_line_width(cr, 4);
                for (int sd : {-1, 1}) {
                    cairo_move_to(cr, g.hx + sd * hw * 1.18, g.hy + hh * 0.3);
                    cairo_curve_to(cr, g.hx + sd * hw * 1.1, g.hy + hh * 0.95, g.fx + sd * hw * 0.6, g.hy + hh * 1.18,
                                   g.fx, g.hy + hh * 1.16);
                    cairo_stroke(cr);
                }
                // The bow is filled with the darker colour set before the ties; the source stays
                // in force until it is replaced, so nothing that sets a colour may be inserted
                // between the two loops without setting it again.
                for (int sd : {-1, 1}) {
                    cairo_move_to(cr, g.fx, g.hy + hh * 1.16);
                    cairo_line_to(cr, g.fx + sd * hw * 0.3, g.hy + hh * 1.05);
                    cairo_line_to(cr, g.fx + sd * hw * 0.3, g.hy + hh * 1.3);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                }
            }
            break;
        case Hat::TopHat:
        case Hat::Bowler: {
            const double by = top + hh * 0.22;
            ellipse(cr, g.hx, by, hw * 1.45, hh * 0.16, -0.05);
            fill_shaded(cr, c, g.hx - hw * 0.5, by - 4, hw * 1.6, 0.2, 0.5);
            if (s.hat == Hat::TopHat) {
                // The cylinder starts at the flat ellipse that forms its top and ends just above
                // the middle of the brim. The band is placed from `by`, so it stays on the brim if
                // the height of the hat changes.
                rect_v(cr, g.hx - hw * 0.92, top - hh * 0.95, hw * 1.84, hh * 1.12, lighter(c, 0.15), darker(c, 0.2));
                ellipse(cr, g.hx, top - hh * 0.95, hw * 0.92, hh * 0.1);
                src(cr, darker(c, 0.3));
                cairo_fill(cr);
                src(cr, darker(c, 0.5));
                cairo_rectangle(cr, g.hx - hw * 0.92, by - hh * 0.26, hw * 1.84, hh * 0.14);
                cairo_fill(cr);
            } else {
                smooth_closed(cr, {{g.hx - hw * 1.0, by}, {g.hx - hw * 0.95, top - hh * 0.3}, {g.hx, top - hh * 0.55},
                                   {g.hx + hw * 0.95, top - hh * 0.3}, {g.hx + hw * 1.0, by}});
                fill_shaded(cr, c, g.hx - hw * 0.4, top - hh * 0.3, hw * 1.3, 0.25, 0.5);
            }
            glow(cr, g.hx - hw * 0.4, top - hh * 0.2, hw * 0.4, lighter(c, 0.5), 0.3);
            break;
        }
        case Hat::Scarf:
        case Hat::Veil:
            // The points run down one side, over the head and down the other, then back along the
            // edge of the face, so one fill paints the cloth and leaves the face open. A veil
            // hangs to 1.6 half heights below the centre and a scarf to 0.7.
            smooth_closed(cr, {{g.hx - hw * 1.15, g.hy + hh * (s.hat == Hat::Veil ? 1.6 : 0.7)}, {g.hx - hw * 1.3, g.hy - hh * 0.4},
                               {g.hx - hw * 0.9, top - hh * 0.22}, {g.hx, top - hh * 0.3}, {g.hx + hw * 0.9, top - hh * 0.22},
                               {g.hx + hw * 1.3, g.hy - hh * 0.4}, {g.hx + hw * 1.15, g.hy + hh * (s.hat == Hat::Veil ? 1.6 : 0.7)},
                               {g.hx + hw * 0.95, g.hy}, {g.hx + hw * 0.85, g.hy - hh * 0.6}, {g.hx, g.hy - hh * 0.8},
                               {g.hx - hw * 0.85, g.hy - hh * 0.6}, {g.hx - hw * 0.95, g.hy}});
            fill_shaded(cr, c, g.hx - hw * 0.5, top, hh * 1.6, 0.25, 0.5);
            if (s.hat == Hat::Veil) {
                // A lace edge round the face and down the front, so the veil reads as cloth, not hair.
                src(cr, rgb(0xd8d0c8), 0.85);
                cairo_set_line_width(cr, 4);
                cairo_move_to(cr, g.hx - hw * 1.1, g.hy + hh * 0.8);
                cairo_curve_to(cr, g.hx - hw * 1.02, g.hy, g.hx - hw * 0.9, g.hy - hh * 0.75, g.hx, g.hy - hh * 0.82);
                cairo_curve_to(cr, g.hx + hw * 0.9, g.hy - hh * 0.75, g.hx + hw * 1.02, g.hy, g.hx + hw * 1.1, g.hy + hh * 0.8);
                cairo_stroke(cr);
                for (int i = 0; i < 24; ++i) {
                    // Twenty-four beads over the upper half circle, from PI to 2 PI: dividing by
                    // 23 puts the first and the last exactly at the two sides of the face.
                    const double a = PI * (1.0 + i / 23.0);
                    cairo_arc(cr, g.hx + std::cos(a) * hw * 1.0, g.hy - hh * 0.05 + std::sin(a) * hh * 0.8, 2.2, 0, 2 * PI);
                    cairo_fill(cr);
                }
                src(cr, lighter(c, 0.25), 0.5);   // folds of the cloth
                cairo_set_line_width(cr, 2);
                for (int sd : {-1, 1}) {
                    cairo_move_to(cr, g.hx + sd * hw * 1.2, g.hy - hh * 0.3);
                    cairo_curve_to(cr, g.hx + sd * hw * 1.3, g.hy + hh * 0.4, g.hx + sd * hw * 1.25, g.hy + hh * 1.0,
                                   g.hx + sd * hw * 1.35, g.hy + hh * 1.5);
                    cairo_stroke(cr);
                }
            }
            if (s.hat == Hat::Scarf) {
                // The two corners drawn down round the jaw and tied under the chin, the ends hanging.
                const double kx = g.fx + hw * 0.05, ky = g.hy + hh * 1.04;
                for (int sd : {-1, 1}) {
                    smooth_closed(cr, {{g.hx + sd * hw * 1.18, g.hy + hh * 0.55}, {g.hx + sd * hw * 0.98, g.hy + hh * 0.7},
                                       {kx + sd * hw * 0.1, ky - hh * 0.06}, {kx + sd * hw * 0.16, ky + hh * 0.06},
                                       {g.hx + sd * hw * 1.1, g.hy + hh * 0.85}});
                    fill_shaded(cr, darker(c, 0.08), g.hx + sd * hw, g.hy + hh * 0.7, hw * 0.5, 0.25, 0.45);
                    smooth_closed(cr, {{kx + sd * hw * 0.04, ky}, {kx + sd * hw * 0.3, ky + hh * 0.2},
                                       {kx + sd * hw * 0.22, ky + hh * 0.32}, {kx + sd * hw * 0.02, ky + hh * 0.1}});
                    fill_shaded(cr, c, kx + sd * hw * 0.1, ky + hh * 0.1, hw * 0.3, 0.3, 0.45);
                }
                ellipse(cr, kx, ky, hw * 0.15, hh * 0.08, 0);
                fill_shaded(cr, c, kx - 2, ky - 2, hw * 0.2, 0.3, 0.4);
                for (int i = 0; i < 12; ++i) {   // a printed pattern
                    cairo_arc(cr, g.hx + rng.sym(hw * 1.1), top + rng.range(-hh * 0.2, hh * 0.5), 2.2, 0, 2 * PI);
                    src(cr, lighter(c, 0.45), 0.8);
                    cairo_fill(cr);
                }
            }
            break;
        case Hat::FlatCap:
            smooth_closed(cr, {{g.hx - hw * 1.08, g.hy - hh * 0.6}, {g.hx - hw * 1.0, top - hh * 0.2}, {g.hx + hw * 0.2, top - hh * 0.32},
                               {g.hx + hw * 1.15, top - hh * 0.1}, {g.hx + hw * 1.08, g.hy - hh * 0.6}});
            fill_shaded(cr, c, g.hx - hw * 0.3, top - hh * 0.1, hw * 1.4, 0.25, 0.5);
            ellipse(cr, g.fx + hw * 0.1, g.hy - hh * 0.62, hw * 0.95, hh * 0.1, 0.02);
            src(cr, darker(c, 0.35));
            cairo_fill(cr);
            break;
        case Hat::Wreath:
        case Hat::Tiara:
            for (int i = 0; i < 11; ++i) {
                // Eleven places along an arc over the forehead, from 1.1 to 1.9 PI. Number 5 is
                // the one at 1.5 PI, the highest, which is why the tiara raises exactly that jewel
                // by 6 units.
                const double a = PI * (1.1 + 0.8 * i / 10.0);
                const double px = g.hx + std::cos(a) * hw * 1.0, py = g.hy - hh * 0.45 + std::sin(a) * hh * 0.6;
                if (s.hat == Hat::Tiara) {
                    cairo_arc(cr, px, py - (i == 5 ? 6 : 0), i % 2 ? 2.2 : 3.2, 0, 2 * PI);
                    fill_shaded(cr, i % 2 ? rgb(0xe0e8f0) : rgb(0xd8a838), px - 1, py - 1, 4, 0.5, 0.4);
                    continue;
                }
                leaf(cr, px, py, a + 1.2, 10, 3.5, pig::SAP);
                const Col fc = i % 3 == 0 ? pig::WHITE : (i % 3 == 1 ? rgb(0xd87a8a) : pig::NAPLES);
                for (int k = 0; k < 5; ++k) {
                    // 1.26 is close to a fifth of the full circle, 1.2566, so the five petals
                    // spread evenly around the centre.
                    cairo_arc(cr, px + std::cos(k * 1.26) * 3.5, py + std::sin(k * 1.26) * 3.5, 3, 0, 2 * PI);
                    src(cr, fc);
                    cairo_fill(cr);
                }
                cairo_arc(cr, px, py, 2, 0, 2 * PI);
                src(cr, pig::OCHRE);
                cairo_fill(cr);
            }
            break;
        case Hat::Ribbon: {
            src(cr, c);
            cairo_set_line_width(cr, 6);
            // An arc over the hair from one side of the head to the other. Its radius uses the
            // half height, and the bow is placed separately, near the right end of the band.
            cairo_arc(cr, g.hx, g.hy - hh * 0.1, hh * 0.95, PI * 1.15, PI * 1.85);
            cairo_stroke(cr);
            const double bx = g.hx + hw * 0.8, by = g.hy - hh * 0.85;
            for (int sd : {-1, 1}) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + sd * 16, by - 10);
                cairo_line_to(cr, bx + sd * 16, by + 10);
                cairo_close_path(cr);
                fill_shaded(cr, c, bx, by - 4, 16, 0.3, 0.4);
            }
            break;
        }
    }
}

// Painted after the hair and the hat so that jewellery and glasses lie on top, and before trade(),
// whose arms and objects may cover them. It runs without the profile shift of the hair, in the
// same coordinates as the face.
void extras(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    const double hw = g.hw, hh = g.hh, t = g.turn;
    // This follows from the prop and not from a flag. The loupe replaces the glasses: both
    // branches for GLASSES below exclude this prop, so a watchmaker whose row has that flag wears
    // the loupe alone.
    if (s.prop == Prop::Clock) {
        // The watchmaker's loupe screwed into the near eye.
        const double lx = g.fx - hw * 0.42 * (1 - 0.3 * std::max(0.0, -t)), ly = g.eyeY;
        cairo_arc(cr, lx, ly, hw * 0.3, 0, 2 * PI);
        fill_shaded(cr, rgb(0x1e1a18), lx - 2, ly - 2, hw * 0.34, 0.3, 0.5);
        cairo_arc(cr, lx, ly, hw * 0.2, 0, 2 * PI);
        src(cr, rgb(0x8a9aa8));
        cairo_fill(cr);
        glow(cr, lx - 3, ly - 3, hw * 0.1, pig::WHITE, 0.8);
    }
    if (s.extras & SCARF) {
        // A knitted scarf wound round the neck, both ends hanging on the chest.
        const Col sc = rgb(0xb8241c);
        const double y = g.shoulderY;
        smooth_closed(cr, {{g.hx - hw * 0.95, y - 16}, {g.hx, y - 4}, {g.hx + hw * 0.95, y - 16}, {g.hx + hw * 1.05, y + 6},
                           {g.hx, y + 18}, {g.hx - hw * 1.05, y + 6}});
        fill_shaded(cr, sc, g.hx - 20, y - 10, hw * 1.6, 0.3, 0.5);
        // The second end hangs further to our right, is 14 units shorter and a little darker, and
        // its stripes sit 12 units higher, so the two ends can be told apart where they overlap.
        for (int e = 0; e < 2; ++e) {
            const double ex = g.hx + (e ? hw * 0.35 : hw * 0.05);
            smooth_closed(cr, {{ex - 12, y + 4}, {ex + 12, y + 4}, {ex + 16 + e * 6, y + 92 - e * 14}, {ex - 8 + e * 6, y + 94 - e * 14}});
            fill_shaded(cr, darker(sc, e * 0.1), ex - 4, y + 30, 50, 0.3, 0.5);
            src(cr, lighter(sc, 0.4), 0.8);
            cairo_set_line_width(cr, 3);
            for (int i = 0; i < 3; ++i) {   // stripes
                const double yy = y + 40 + i * 14 - e * 12;
                cairo_move_to(cr, ex - 10 + e * 4, yy);
                cairo_line_to(cr, ex + 14 + e * 4, yy);
            }
            cairo_stroke(cr);
        }
    }
    if ((s.extras & GLASSES) && s.prop != Prop::Clock && g.view == View::Profile) {
        // One lens before the eye, the side piece back to the ear.
        const double ex = g.hx + g.dir * hw * 0.66;
        src(cr, rgb(0x4a3a22));
        cairo_set_line_width(cr, 1.6);
        ellipse(cr, ex + g.dir * 3, g.eyeY, hw * 0.1, hw * 0.22, 0);
        cairo_stroke(cr);
        cairo_move_to(cr, ex - g.dir * hw * 0.05, g.eyeY - 3);
        cairo_line_to(cr, g.hx - g.dir * hw * 0.1, g.eyeY + 2);
        cairo_stroke(cr);
    } else if ((s.extras & GLASSES) && s.prop != Prop::Clock) {
        src(cr, rgb(0x4a3a22));
        cairo_set_line_width(cr, 1.6);
        for (int sd : {-1, 1}) {
            const double k = 1 - 0.3 * std::max(0.0, sd * t);
            // Starts a new piece of path for each lens. Without it cairo would join the end of the
            // first circle to the start of the second with a straight line, and the single stroke
            // after the loop would show it.
            cairo_new_sub_path(cr);
            cairo_arc(cr, g.fx + sd * hw * 0.42 * k, g.eyeY, hw * 0.25 * k, 0, 2 * PI);
        }
        cairo_stroke(cr);
        cairo_move_to(cr, g.fx - hw * 0.17, g.eyeY - 2);
        cairo_line_to(cr, g.fx + hw * 0.17, g.eyeY - 2);
        cairo_stroke(cr);
        for (int sd : {-1, 1}) glow(cr, g.fx + sd * hw * 0.42 - 3, g.eyeY - 4, hw * 0.1, pig::WHITE, 0.5);
    }
    // Earrings hang from a lobe that shows, drawn over whatever hair or cloth covers the ear.
    if (s.extras & (PEARL | EARRING)) {
        double earX = 0, earY = 0;
        // Tries the ear on our left first. In a three-quarter view turned to the left that one is
        // hidden, so the second call supplies the right ear. The tests must run in this order
        // because each call overwrites the height.
        if (!ear_at(g, -1, earX, earY) && !ear_at(g, 1, earX, earY)) earX = g.hx - hw * 0.97, earY = g.eyeY + hh * 0.2;
        const double lobeY = earY + hh * 0.19;
        ellipse(cr, earX, lobeY, hw * 0.07, hh * 0.06, 0);
        fill_shaded(cr, rgb(s.skin), earX - 1, lobeY - 2, hw * 0.09, 0.15, 0.45);
        // A sitter with both flags wears the pearl; the plain ring is drawn when EARRING stands
        // alone.
        if (s.extras & PEARL) {
            src(cr, rgb(0xd8a838));
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, earX, lobeY + 1);
            cairo_line_to(cr, earX, lobeY + 6);
            cairo_stroke(cr);
            glow(cr, earX, lobeY + 12, 10, pig::WHITE, 0.25);
            cairo_arc(cr, earX, lobeY + 12, 6, 0, 2 * PI);
            fill_shaded(cr, rgb(0xd8d4cc), earX - 2, lobeY + 10, 8, 0.45, 0.45);
            src(cr, pig::WHITE);
            cairo_arc(cr, earX - 2, lobeY + 9, 1.8, 0, 2 * PI);
            cairo_fill(cr);
        } else {
            src(cr, rgb(0xd8a838));
            cairo_set_line_width(cr, 2);
            cairo_arc(cr, earX, lobeY + 5, 4.5, 0, 2 * PI);
            cairo_stroke(cr);
        }
    }
    if (s.extras & NECKLACE) {
        for (int i = 0; i < 17; ++i) {
            // Seventeen beads on the lower part of an ellipse, from 0.15 to 0.85 PI. Because y
            // grows downwards, the sine makes the string hang deepest in the middle.
            const double a = PI * (0.15 + 0.7 * i / 16.0);
            const double px = g.hx + std::cos(a) * hw * 0.85, py = g.shoulderY - 14 + std::sin(a) * hh * 0.45;
            cairo_arc(cr, px, py, 3, 0, 2 * PI);
            fill_shaded(cr, rgb(0xe8e2d8), px - 1, py - 1, 4, 0.4, 0.4);
        }
    }
    if (s.extras & CHAIN) {
        src(cr, rgb(0xd8a838));
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, g.hx - hw * 0.9, g.shoulderY + 30);
        cairo_curve_to(cr, g.hx - hw * 0.4, g.shoulderY + 90, g.hx + hw * 0.4, g.shoulderY + 90, g.hx + hw * 0.9, g.shoulderY + 30);
        cairo_stroke(cr);
        cairo_arc(cr, g.hx, g.shoulderY + 84, 7, 0, 2 * PI);
        fill_shaded(cr, rgb(0xd8a838), g.hx - 2, g.shoulderY + 82, 8, 0.5, 0.4);
    }
    if (s.extras & CRAVAT) {
        // A silk neckcloth wound high round the collar, tied in a full knot, its ends puffed over
        // the shirt: gold silk, so that it shows against the white shirt and the dark coat.
        const double cx = g.hx, cy = g.shoulderY, a = hw / 54;
        const Col silk = rgb(0xd8b048);
        smooth_closed(cr, {{cx - 26 * a, cy - 14 * a}, {cx + 26 * a, cy - 14 * a}, {cx + 24 * a, cy + 2 * a}, {cx - 24 * a, cy + 2 * a}});
        fill_shaded(cr, silk, cx - 8 * a, cy - 10 * a, 30 * a, 0.3, 0.45);
        for (int sd : {-1, 1}) {
            smooth_closed(cr, {{cx, cy + 4 * a}, {cx + sd * 22 * a, cy + 16 * a}, {cx + sd * 18 * a, cy + 52 * a},
                               {cx + sd * 4 * a, cy + 58 * a}, {cx - sd * 2 * a, cy + 24 * a}});
            fill_shaded(cr, darker(silk, sd > 0 ? 0.12 : 0), cx + sd * 8 * a, cy + 20 * a, 30 * a, 0.3, 0.5);
            src(cr, darker(silk, 0.45), 0.6);
            cairo_set_line_width(cr, 1.4 * a);
            cairo_move_to(cr, cx + sd * 4 * a, cy + 12 * a);
            cairo_curve_to(cr, cx + sd * 12 * a, cy + 26 * a, cx + sd * 12 * a, cy + 40 * a, cx + sd * 8 * a, cy + 52 * a);
            cairo_stroke(cr);
        }
        ellipse(cr, cx, cy + 6 * a, 9 * a, 8 * a, 0);
        fill_shaded(cr, silk, cx - 2 * a, cy + 3 * a, 10 * a, 0.35, 0.45);
    }
    if (s.extras & ROSE) {
        const double rx = g.hx - hw * 1.5, ry = g.shoulderY + 40;
        leaf(cr, rx, ry, 2.5, 18, 6, pig::SAP);
        // Three discs with radii 11, 7.5 and 4, each lighter than the one below, give the look of
        // nested petals.
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, rx, ry, 11 - i * 3.5, 0, 2 * PI);
            fill_shaded(cr, mix(rgb(0xb02030), rgb(0xe05060), i * 0.3), rx - 2, ry - 2, 12 - i * 3, 0.3, 0.45);
        }
    }
    if (s.extras & PIPE) {
        // A long clay pipe from the mouth corner, the bowl down and forward, a wisp of smoke.
        const double mx = g.fx + hw * 0.3, my = g.mouthY + 2;
        // The stem, the bowl, the ember and the smoke all hang on this point, so moving it moves
        // the complete pipe. It always lies to our right of the mouth, whichever way the head
        // turns.
        const double bx = mx + hw * 0.95, by = my + hh * 0.45;
        src(cr, rgb(0x5a3a22));
        cairo_set_line_width(cr, 4.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx + hw * 0.4, my + 8, bx - 10, by + 6, bx, by + 2);
        cairo_stroke(cr);
        smooth_closed(cr, {{bx - 9, by - 14}, {bx + 9, by - 14}, {bx + 8, by + 6}, {bx, by + 10}, {bx - 8, by + 6}});
        fill_shaded(cr, rgb(0x7a4a26), bx - 3, by - 6, 14, 0.35, 0.5);
        ellipse(cr, bx, by - 14, 9, 3);
        src(cr, rgb(0x1e1410));
        cairo_fill(cr);
        glow(cr, bx, by - 15, 4, rgb(0xe07020), 0.7);
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 3; ++i) {
            // Each wisp is fainter than the previous one, at 0.35, 0.27 and 0.19, and also rises
            // higher, so the smoke thins out towards the top.
            src(cr, rgb(0xd8d4cc), 0.35 - i * 0.08);
            const double sx = bx + rng.sym(3);
            cairo_move_to(cr, sx, by - 18);
            cairo_curve_to(cr, sx - 12, by - 40 - i * 10, sx + 14, by - 60 - i * 10, sx + rng.sym(8), by - 90 - i * 12);
            cairo_stroke(cr);
        }
    }
}

// Parts of the headwear that hang behind the head and shoulders.
void hat_back(cairo_t* cr, const Sitter& s, const Geo& g) {
    const double hw = g.hw, hh = g.hh, t = g.turn, top = g.hy - hh;
    if (s.hat == Hat::Turban) {   // the loose end of the cloth falls behind the neck
        // Chooses the side away from the turn, where the neck is visible; a sitter looking
        // straight ahead gets the cloth on our right.
        const double sd = t <= 0 ? 1 : -1;
        smooth_closed(cr, {{g.hx + sd * hw * 0.2, top + hh * 0.2}, {g.hx + sd * hw * 1.2, top + hh * 0.4},
                           {g.hx + sd * hw * 1.5, g.hy + hh * 1.3}, {g.hx + sd * hw * 0.9, g.hy + hh * 1.45},
                           {g.hx + sd * hw * 0.6, g.hy}});
        fill_shaded(cr, rgb(0xd8b458), g.hx + sd * hw * 0.8, g.hy - hh * 0.2, hh * 1.6, 0.3, 0.5);
    } else if (s.hat == Hat::Veil) {
        smooth_closed(cr, {{g.hx - hw * 1.3, g.hy - hh * 0.4}, {g.hx - hw * 1.6, g.hy + hh * 2.6},
                           {g.hx + hw * 1.6, g.hy + hh * 2.6}, {g.hx + hw * 1.3, g.hy - hh * 0.4}});
        fill_shaded(cr, rgb(s.hatCol), g.hx - 20, g.hy, 150, 0.2, 0.5);
    }
}

// A round-capped stroke drawn twice, dark then lit, so a finger or a thumb shows its edge.
void digit(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double w, Col skin) {
    // Moves the control point sideways from the middle by `bend` times the length. From (0, 0) to
    // (10, 0) with bend 0.1 it becomes (5, 1); as both controls coincide, the stroke bulges by
    // three quarters of that. A negative bend curves the other way.
    const double mx = (x0 + x1) / 2 - (y1 - y0) * bend, my = (y0 + y1) / 2 + (x1 - x0) * bend;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark first pass is a quarter wider than the second, so an eighth of the width remains as
    // an outline on each side. Without it neighbouring fingers of the same colour would merge.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, mx, my, mx, my, x1, y1);
        src(cr, pass == 0 ? skin_shadow(skin) : skin);
        cairo_set_line_width(cr, pass == 0 ? w * 1.25 : w);
        cairo_stroke(cr);
    }
}

// An open hand seen from the back, the fingers pointing along `ang`: the back of the hand, four
// fingers of their own lengths, a little curled, and the thumb along the side.
void hand(cairo_t* cr, double x, double y, double ang, double size, Col skin) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Inside, x points along the fingers and y across them, with the thumb on the negative side,
    // and lengths are multiples of `size`. The longest finger ends 0.96 sizes from the given
    // point.
    cairo_rotate(cr, ang);
    const double s = size;
    digit(cr, -0.2 * s, -0.38 * s, 0.35 * s, -0.66 * s, 0.12, 0.24 * s, skin);   // thumb
    const double lens[] = {0.58, 0.66, 0.62, 0.48}, ys[] = {-0.3, -0.1, 0.1, 0.29};
    // Counts down so that each finger overlaps the outline of the next one towards the little
    // finger. The thumb is already there and the back of the hand follows, covering the roots of
    // all five.
    for (int i = 3; i >= 0; --i)
        digit(cr, 0.3 * s, ys[i] * s, (0.3 + lens[i]) * s, (ys[i] * 1.15 + 0.05) * s, 0.1, 0.2 * s, skin);
    smooth_closed(cr, {{-0.55 * s, -0.42 * s}, {0.3 * s, -0.44 * s}, {0.46 * s, -0.12 * s}, {0.44 * s, 0.34 * s},
                       {-0.1 * s, 0.44 * s}, {-0.6 * s, 0.3 * s}});
    fill_shaded(cr, skin, -0.1 * s, -0.3 * s, 1.2 * s, 0.2, 0.45);
    for (int i = 0; i < 4; ++i) {   // knuckles
        cairo_arc(cr, 0.32 * s, ys[i] * s, 0.05 * s, 0, 2 * PI);
        src(cr, skin_shadow(skin), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A hand closed round a handle running along `rod` through (x, y): the back of the hand on the
// arm's side (`side` +1 or -1 across the handle), four curled fingers wrapped over the handle in
// front, the thumb crossing them.
void fist(cairo_t* cr, double x, double y, double rod, double size, Col skin, double side = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rod);
    // Mirrors across the handle and not along it: with side = -1 the back of the hand lies on the
    // opposite side of the rod while the fingers keep their order.
    cairo_scale(cr, 1, side);
    const double s = size;
    ellipse(cr, 0, -0.42 * s, 0.52 * s, 0.36 * s);   // the back of the hand
    fill_shaded(cr, skin, -0.15 * s, -0.55 * s, 0.7 * s, 0.2, 0.45);
    for (int i = 0; i < 4; ++i) {   // the fingers round the handle
        // The four fingers are centred on the given point, from -0.36 to 0.36 sizes along the rod,
        // so callers should pass a point on the handle itself. The object has to be painted before
        // the call, or the fingers would lie underneath it.
        const double fx = (-0.36 + i * 0.24) * s;
        digit(cr, fx, -0.22 * s, fx + 0.02 * s, 0.3 * s, -0.12, 0.22 * s, skin);
    }
    digit(cr, -0.5 * s, -0.36 * s, 0.12 * s, -0.02 * s, 0.1, 0.22 * s, skin);   // the thumb over them
    cairo_restore(cr);
}

// A sleeve from the shoulder over the elbow to the wrist, in the sitter's cloth (bare for skin):
// full at the shoulder and tapering to the wrist, lit along its top, a fold in the crook of the
// elbow and, for cloth, a cuff.
void arm(cairo_t* cr, double sx, double sy, double ex, double ey, double wx, double wy, double width, Col c, bool cuff = true) {
    // A cubic curve with both control points at the elbow. At t = 0.5 it weighs the shoulder 1/8,
    // the elbow 3/4 and the wrist 1/8, so the sleeve bends smoothly near the given elbow instead
    // of passing through it.
    auto at = [&](double t) {
        const double u = 1 - t;
        return std::pair{u * u * u * sx + 3 * u * t * (u * ex + t * ex) + t * t * t * wx,
                         u * u * u * sy + 3 * u * t * (u * ey + t * ey) + t * t * t * wy};
    };
    Pts left, right;
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // The direction comes from two points slightly before and after t. They are clamped to 0
        // and 1, so at the ends it is measured towards one side only.
        const auto p = at(t), q = at(std::min(1.0, t + 0.02)), o = at(std::max(0.0, t - 0.02));
        // The tiny addition prevents a division by zero when the two points coincide, for instance
        // if shoulder, elbow and wrist were all the same.
        const double dx = q.first - o.first, dy = q.second - o.second, l = std::hypot(dx, dy) + 1e-9;
        // Half the local width: for width 40 the sleeve measures 48 units across at the shoulder
        // and 26 at the wrist.
        const double wdt = width * (1.2 - 0.55 * t) / 2;
        left.push_back({p.first - dy / l * wdt, p.second + dx / l * wdt});
        right.push_back({p.first + dy / l * wdt, p.second - dx / l * wdt});
    }
    Pts outline = left;
    // Goes back along the other side from wrist to shoulder. Appended in forward order, the two
    // edges would be joined crosswise and the sleeve would be twisted.
    for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
    smooth_closed(cr, outline);
    fill_shaded(cr, c, (sx + ex) / 2 - width * 0.3, (sy + ey) / 2 - width * 0.3, std::hypot(wx - sx, wy - sy) * 0.8, 0.25, 0.5, true);
    src(cr, darker(c, 0.55), 0.8);   // its edge against the body behind it
    cairo_set_line_width(cr, std::max(1.5, width * 0.07));
    // Has no path of its own and draws along the outline used by the fill above, which therefore
    // has to be left in place by that fill.
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto elbow = at(0.5), e2 = at(0.58);
    src(cr, darker(c, 0.45), 0.6);   // the fold at the elbow
    cairo_set_line_width(cr, width * 0.08);
    cairo_move_to(cr, elbow.first, elbow.second);
    // Starts on the centre line at the elbow and goes a short way towards the wrist, turned aside
    // by 0.6 of the step at right angles, so the crease runs obliquely and follows any bend of the
    // arm.
    cairo_line_to(cr, e2.first + (e2.second - elbow.second) * 0.6, e2.second - (e2.first - elbow.first) * 0.6);
    cairo_stroke(cr);
    if (cuff) {
        // The cuff is a short thick line over the last tenth of the curve, nearly as wide as the
        // sleeve at that place.
        const auto c0 = at(0.9), c1 = at(1.0);
        cairo_move_to(cr, c0.first, c0.second);
        cairo_line_to(cr, c1.first, c1.second);
        src(cr, darker(c, 0.3));
        cairo_set_line_width(cr, width * 0.62);
        cairo_stroke(cr);
    }
}

void sheep(cairo_t* cr, Rng& rng, double x, double y, double sz, bool faceRight) {
    // Mirrors the head alone. Legs and fleece are symmetrical around the given point, so they look
    // the same for both directions.
    const double d = faceRight ? 1 : -1;
    src(cr, rgb(0x2a2420));
    cairo_set_line_width(cr, sz * 0.12);
    for (double lx : {-0.45, -0.2, 0.2, 0.45}) {
        cairo_move_to(cr, x + lx * sz, y + sz * 0.2);
        cairo_line_to(cr, x + lx * sz, y + sz * 0.55);
        cairo_stroke(cr);
    }
    // Nine overlapping puffs form the fleece. They cover the tops of the legs, while the head
    // comes last because it stands in front of the wool.
    for (int i = 0; i < 9; ++i) {
        const double px = x + rng.sym(sz * 0.5), py = y + rng.sym(sz * 0.18);
        cairo_arc(cr, px, py, sz * rng.range(0.22, 0.3), 0, 2 * PI);
        fill_shaded(cr, rgb(0xece6d8), px - sz * 0.1, py - sz * 0.1, sz * 0.35, 0.3, 0.35);
    }
    ellipse(cr, x + d * sz * 0.72, y - sz * 0.05, sz * 0.2, sz * 0.14, d * 0.4);
    src(cr, rgb(0x2a2420));
    cairo_fill(cr);
}

// What the half-length sitters hold, drawn over the body with the hands. Some trades also put
// something into the background (sheep, an inn sign, a stage) before the figure is drawn.
void trade_background(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    // Depends on the prop alone, and trades without an entry keep the plain background. It runs
    // before any part of the figure, so objects placed near the middle would be hidden by the
    // body; most are therefore kept to the sides.
    switch (s.prop) {
        case Prop::Crook:
            for (int i = 0; i < 5; ++i)
                sheep(cr, rng, rng.chance(0.5) ? rng.range(12, 60) : rng.range(240, 290), rng.range(300, 345),
                      rng.range(16, 24), rng.chance(0.5));
            break;
        case Prop::Tankard: {
            // Beams of the inn and its sign hanging from an iron bracket.
            src(cr, rgb(0x3a2414));
            cairo_rectangle(cr, 0, 18, W, 16);
            cairo_fill(cr);
            cairo_rectangle(cr, 0, 0, 14, H);
            cairo_rectangle(cr, W - 14, 0, 14, H);
            cairo_fill(cr);
            // Hangs the sign on the side away from the head, by the same rule as the window in
            // background(). The bracket, chains and painted tankard are all placed from this one
            // value.
            const double sx = g.hx < 150 ? 208 : 22;
            src(cr, pig::BLACK);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, sx - 6, 48);
            cairo_line_to(cr, sx + 74, 48);
            cairo_stroke(cr);
            for (double hx : {sx + 6, sx + 62}) {
                cairo_move_to(cr, hx, 48);
                cairo_line_to(cr, hx, 60);
                cairo_stroke(cr);
            }
            round_rect(cr, sx, 60, 70, 52, 4);
            fill_shaded(cr, rgb(0x7a2a1c), sx + 20, 70, 60, 0.25, 0.45);
            src(cr, rgb(0xd8a838));
            cairo_set_line_width(cr, 2);
            round_rect(cr, sx + 4, 64, 62, 44, 3);
            cairo_stroke(cr);
            // a golden tankard painted on the sign
            round_rect(cr, sx + 24, 72, 20, 28, 3);
            src(cr, rgb(0xd8a838));
            cairo_fill(cr);
            cairo_arc(cr, sx + 46, 86, 6, -PI / 2, PI / 2);
            cairo_stroke(cr);
            break;
        }
        case Prop::Dance:
            // A dark stage, the spotlight on the dancer, footlights along the bottom.
            glow(cr, g.hx, g.shoulderY + 40, 170, rgb(0xf0d8a8), 0.55);
            drape(cr, rng, -10, 60, -5, H + 5, rgb(0x8a1a22), 3);
            drape(cr, rng, 240, 310, -5, H + 5, rgb(0x8a1a22), 3);
            break;
        case Prop::Clock:
            // The clockmaker's wall of clocks behind him.
            for (auto [cx, cy, r] : {std::tuple{40.0, 60.0, 24.0}, {258.0, 80.0, 20.0}, {262.0, 200.0, 16.0}, {34.0, 190.0, 18.0}}) {
                cairo_arc(cr, cx, cy, r + 4, 0, 2 * PI);
                fill_shaded(cr, rgb(0x6a4020), cx - 4, cy - 4, r + 6, 0.25, 0.45);
                cairo_arc(cr, cx, cy, r, 0, 2 * PI);
                fill_shaded(cr, rgb(0xeee4cc), cx - 4, cy - 4, r, 0.15, 0.3);
                src(cr, pig::BLACK);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + r * 0.1, cy - r * 0.75);
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + r * 0.55, cy + r * 0.2);
                cairo_stroke(cr);
            }
            break;
        default:
            break;
    }
}

void gear(cairo_t* cr, double x, double y, double r, int teeth, Col c) {
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        // Two arcs per tooth, the outer at r and the inner at 0.8 r. cairo joins each arc to the
        // previous one with a straight line, and these lines form the flanks. Twelve teeth give 24
        // arcs of 15 degrees.
        const double a0 = PI * i / teeth, a1 = PI * (i + 1) / teeth, rr = i % 2 ? r * 0.8 : r;
        cairo_arc(cr, x, y, rr, a0, a1);
    }
    cairo_close_path(cr);
    fill_shaded(cr, c, x - r * 0.3, y - r * 0.3, r * 1.2, 0.35, 0.45);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * PI);
    src(cr, darker(c, 0.5));
    cairo_fill(cr);
}

void trade(cairo_t* cr, Rng& rng, const Sitter& s, const Geo& g) {
    // Busts show no hands. trade_background() and extras() do not make this test, so a prop on a
    // bust would still bring its scenery, and for the clock the loupe, without anything being
    // held.
    if (s.pose != Pose::Half) return;
    const Col cloth = rgb(s.cloth), skin = rgb(s.skin);
    const double x = g.hx, y = g.shoulderY, hw = g.hw;
    // Must stay equal to the width in torso(), since the sleeves start at shoulder joints placed
    // from it; if the two differed, the arms would sit beside the shoulders.
    const double sw = (s.age == 0 ? 96 : (s.female ? 112 : 136)) * hw / 46;
    const double aw = hw * 0.9;                       // sleeve width
    const double lsx = x - sw * 0.78, rsx = x + sw * 0.78, ssy = y + 24;   // shoulder joints
    // The unit passed to hand() and fist(). For a man at scale 1 with a head width factor of 1 it
    // is 35.64 * 0.62, about 22 units.
    const double hs = hw * 0.62;                      // hand size: a hand is about three quarters of the face
    // Fixes the shoulder height, the width and the cloth, so each trade states just the shoulder,
    // elbow and wrist. The order in each case matters: a sleeve or hand painted before the object
    // lies behind it, one painted after it lies in front.
    auto sleeve = [&](double sx, double ex, double ey, double wx, double wy) { arm(cr, sx, ssy, ex, ey, wx, wy, aw, cloth); };
    switch (s.prop) {
        case Prop::Lute: {
            // A lute across the body, the neck rising to the upper left.
            sleeve(rsx, rsx + 10, y + 150, x + 52, y + 140);
            const double bx = x + 26, by = y + 148;
            cairo_save(cr);
            cairo_translate(cr, bx, by);
            // Positive angles turn clockwise on the canvas, so the neck, drawn along negative x,
            // rises to the upper left. The far end of the neck, at -150, lands about 128 units
            // left of the lute's centre and 78 above it.
            cairo_rotate(cr, 0.55);
            cairo_rectangle(cr, -150, -7, 110, 14);   // neck
            fill_shaded(cr, rgb(0x4a2a14), -120, -6, 60, 0.3, 0.5);
            cairo_move_to(cr, -150, -8);
            cairo_line_to(cr, -176, -16);
            cairo_line_to(cr, -176, 4);
            cairo_line_to(cr, -150, 8);
            cairo_close_path(cr);
            src(cr, rgb(0x3a2010));
            cairo_fill(cr);
            smooth_closed(cr, {{-60, 0}, {-30, -40}, {20, -52}, {62, -30}, {70, 10}, {50, 44}, {0, 52}, {-40, 36}});
            fill_shaded(cr, rgb(0xb87a3a), -10, -30, 80, 0.35, 0.55);
            cairo_arc(cr, -14, 0, 13, 0, 2 * PI);
            src(cr, rgb(0x1e120a));
            cairo_fill(cr);
            src(cr, rgb(0xe8dcc0), 0.8);
            cairo_set_line_width(cr, 0.8);
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, -172, i * 2.5);
                cairo_line_to(cr, 40, i * 2.5);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            // Comes after the lute because this arm reaches in front of its neck. The fist lies
            // about 136 units along the neck and takes the same angle of 0.55, so its fingers
            // close across the strings.
            sleeve(lsx, lsx - 10, y + 110, x - 88, y + 68);
            fist(cr, x - 90, y + 72, 0.55, hs, skin, -1);   // fingering the strings on the neck
            hand(cr, x + 40, y + 150, -2.2, hs, skin);
            break;
        }
        case Prop::Quill: {
            // A writing desk: the page, the inkwell, the quill in the hand.
            src(cr, rgb(0x4a2c18));
            // The desk top uses fixed canvas heights and not the shoulder line, and so do the
            // page, the inkwell and the wrists of both sleeves. They have to be moved together, or
            // the hands will hover or sink in.
            cairo_rectangle(cr, 0, 330, W, 80);
            cairo_fill(cr);
            src(cr, rgb(0x6a4026));
            cairo_rectangle(cr, 0, 326, W, 8);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, x - 10, 356);
            cairo_rotate(cr, -0.12);
            cairo_rectangle(cr, -70, -30, 120, 70);
            fill_shaded(cr, rgb(0xf2ead6), -40, -20, 110, 0.1, 0.2);
            src(cr, rgb(0x6a5a48), 0.7);
            cairo_set_line_width(cr, 1.2);
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, -60, -20 + i * 9);
                // The sixth line stops early, so the page looks as if it were still being written.
                cairo_line_to(cr, i == 5 ? -10 : 38, -20 + i * 9);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            ellipse(cr, x + 100, 338, 16, 6);
            src(cr, rgb(0x1a1a22));
            cairo_fill(cr);
            round_rect(cr, x + 86, 318, 28, 22, 5);
            fill_shaded(cr, rgb(0x2a2a3a), x + 94, 322, 20, 0.4, 0.5);
            sleeve(lsx, lsx + 4, y + 140, x - 50, 344);
            hand(cr, x - 50, 346, 0.2, hs, skin);
            sleeve(rsx, rsx + 6, y + 140, x + 28, 330);
            // The quill: a long white feather from the hand up past the shoulder.
            const double qx = x + 34, qy = 330, tx = x + 96, ty = y + 40;
            // The feather is painted before the hand that follows, which covers its lower end and
            // so appears to grip it.
            smooth_closed(cr, {{qx, qy}, {qx + 24, qy - 40}, {tx + 8, ty + 6}, {tx, ty}, {qx + 10, qy - 46}});
            fill_shaded(cr, rgb(0xf4f0e6), qx + 20, qy - 50, 60, 0.1, 0.25);
            src(cr, rgb(0x8a8070));
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, qx - 4, qy + 8);
            cairo_line_to(cr, tx + 2, ty + 2);
            cairo_stroke(cr);
            hand(cr, x + 30, 332, -0.6, hs, skin);
            break;
        }
        case Prop::Crook: {
            // The crook stands beside the shepherd, its hook above his head.
            const double cx = x - sw * 0.95;
            src(cr, rgb(0x5a3a1e));
            cairo_set_line_width(cr, 7);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, cx, H + 10);
            cairo_line_to(cr, cx + 4, g.hy - g.hh * 1.2);
            // The arc starts at x = cx + 22 - 18 = cx + 4, where the staff ends, so the join has
            // no kink. From PI to 2 PI it runs over the top, and the last short line turns the tip
            // of the hook downwards.
            cairo_arc(cr, cx + 22, g.hy - g.hh * 1.2, 18, PI, 2 * PI);
            cairo_line_to(cr, cx + 40, g.hy - g.hh * 1.05);
            cairo_stroke(cr);
            sleeve(lsx, lsx - 6, y + 90, cx + 2, y + 70);
            // The angle is a quarter turn upwards, adjusted slightly for the lean of the staff,
            // which shifts by just 4 units over its whole length.
            fist(cr, cx + 2, y + 70, -1.57 + 0.02, hs * 1.1, skin, -1);
            sleeve(rsx, rsx + 4, y + 150, x + 40, y + 190);
            hand(cr, x + 40, y + 192, 2.2, hs, skin);   // resting on his belt
            break;
        }
        case Prop::Clock: {
            // The bench: a clock movement, wheels, a watch; tweezers in the hand.
            src(cr, rgb(0x3a2416));
            // As for the writing desk, the bench and all that lies on it stand at fixed heights,
            // while their horizontal places follow the sitter.
            cairo_rectangle(cr, 0, 335, W, 70);
            cairo_fill(cr);
            src(cr, rgb(0x5a3a22));
            cairo_rectangle(cr, 0, 331, W, 7);
            cairo_fill(cr);
            cairo_arc(cr, x + 70, 360, 30, 0, 2 * PI);
            fill_shaded(cr, rgb(0xd8a838), x + 60, 350, 32, 0.4, 0.45);
            cairo_arc(cr, x + 70, 360, 24, 0, 2 * PI);
            fill_shaded(cr, rgb(0xf0e8d4), x + 64, 354, 24, 0.15, 0.3);
            src(cr, pig::BLACK);
            cairo_set_line_width(cr, 1.5);
            for (int i = 0; i < 12; ++i) {
                const double a = i * PI / 6;
                cairo_move_to(cr, x + 70 + std::cos(a) * 19, 360 + std::sin(a) * 19);
                cairo_line_to(cr, x + 70 + std::cos(a) * 23, 360 + std::sin(a) * 23);
            }
            cairo_move_to(cr, x + 70, 360);
            cairo_line_to(cr, x + 76, 344);
            cairo_move_to(cr, x + 70, 360);
            cairo_line_to(cr, x + 84, 364);
            cairo_stroke(cr);
            gear(cr, x - 60, 362, 20, 12, rgb(0xc89a3a));
            gear(cr, x - 28, 374, 12, 9, rgb(0xb8b0a0));
            gear(cr, x - 90, 380, 10, 8, rgb(0xd8a838));
            sleeve(lsx, lsx + 6, y + 130, x - 40, 338);
            hand(cr, x - 40, 340, 0.1, hs, skin);
            sleeve(rsx, rsx + 4, y + 130, x + 28, 326);
            src(cr, rgb(0xb8b8c0));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, x + 30, 328);
            cairo_line_to(cr, x + 48, 350);
            cairo_stroke(cr);
            hand(cr, x + 26, 326, 0.9, hs, skin);
            break;
        }
        case Prop::Dance: {
            // Arms raised in a round above the head, bare; a white tutu below.
            const double top = g.hy - g.hh * 1.75;
            for (int sd : {-1, 1}) {
                const double sx = x + sd * sw * 0.72;
                // Bare arms use the sleeve painter with skin colour, a thinner width and no cuff,
                // since a cuff would draw a dark band at the wrist.
                arm(cr, sx, y + 20, x + sd * sw * 1.05, g.hy - g.hh * 0.6, x + sd * 14, top, hw * 0.36, skin, false);
            }
            hand(cr, x - 12, top, -0.4, hs * 0.8, skin);
            hand(cr, x + 12, top, PI + 0.4, hs * 0.8, skin);
            // Three layers, each 8 units lower and painted over the previous one, in alternating
            // tints so that the edges of the tulle remain visible. They cover the waist of the
            // dress.
            for (int layer = 0; layer < 3; ++layer) {
                const double ty = 352 + layer * 8;
                smooth_closed(cr, {{x - 150, ty + 10}, {x - 60, ty - 28}, {x + 60, ty - 28}, {x + 150, ty + 10},
                                   {x + 70, ty + 34}, {x - 70, ty + 34}});
                fill_shaded(cr, layer % 2 ? rgb(0xf4dce0) : rgb(0xf6f0ee), x - 40, ty - 20, 160, 0.15, 0.35);
            }
            break;
        }
        case Prop::Tankard: {
            sleeve(rsx, rsx + 40, y + 130, x + 108, y + 78);
            const double tx = x + 80, ty = y + 58;
            round_rect(cr, tx - 20, ty - 26, 40, 56, 5);
            fill_shaded(cr, rgb(0x9a9a98), tx - 10, ty - 16, 40, 0.45, 0.5);
            src(cr, rgb(0x5a5a5a));
            cairo_set_line_width(cr, 3);
            for (double by : {ty - 16.0, ty + 20.0}) {
                cairo_move_to(cr, tx - 20, by);
                cairo_line_to(cr, tx + 20, by);
            }
            cairo_stroke(cr);
            cairo_set_line_width(cr, 6);
            cairo_arc(cr, tx + 22, ty + 2, 12, -PI / 2, PI / 2);
            cairo_stroke(cr);
            smooth_closed(cr, {{tx - 23, ty - 24}, {tx - 14, ty - 36}, {tx, ty - 32}, {tx + 14, ty - 38}, {tx + 23, ty - 24}});
            fill_shaded(cr, rgb(0xf6f2e8), tx - 6, ty - 34, 24, 0.1, 0.25);
            // Painted after the tankard and its handle, because the fingers close over the handle.
            // The rod angle of PI / 2 matches the upright handle.
            fist(cr, tx + 30, ty + 4, PI / 2, hs, skin, -1);   // round the handle
            sleeve(lsx, lsx - 8, y + 130, x - 60, y + 150);
            hand(cr, x - 60, y + 150, 0.4, hs, skin);
            break;
        }
        case Prop::Bread: {
            sleeve(lsx, lsx - 4, y + 140, x - 60, y + 150);
            sleeve(rsx, rsx + 4, y + 140, x + 60, y + 150);
            // A board of round loaves held against the chest.
            round_rect(cr, x - 90, y + 140, 180, 16, 4);
            fill_shaded(cr, rgb(0x8a5a30), x - 40, y + 140, 120, 0.3, 0.45);
            // The offsets are relative to the sitter, and the middle loaf, the largest, overlaps
            // its neighbours. Each loaf carries its own three cuts, placed as fractions of its
            // radius.
            for (auto [lx, ly, r] : {std::tuple{-50.0, 118.0, 30.0}, {8.0, 112.0, 34.0}, {62.0, 122.0, 26.0}}) {
                ellipse(cr, x + lx, y + ly, r, r * 0.7);
                fill_shaded(cr, rgb(0xb8742e), x + lx - r * 0.3, y + ly - r * 0.4, r * 1.3, 0.4, 0.5);
                src(cr, rgb(0xe8c888), 0.8);
                cairo_set_line_width(cr, 2);
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, x + lx + i * r * 0.35 - 5, y + ly - r * 0.35);
                    cairo_line_to(cr, x + lx + i * r * 0.35 + 5, y + ly + r * 0.2);
                }
                cairo_stroke(cr);
            }
            // The board hides the ends of the sleeves, and the hands come after it so that they
            // hold its edges. The right hand is turned by PI, which points its fingers inwards.
            hand(cr, x - 70, y + 150, 0, hs, skin);
            hand(cr, x + 70, y + 150, PI, hs, skin);
            break;
        }
        case Prop::Hammer: {
            sleeve(rsx, rsx + 20, y + 140, x + 70, y + 110);
            src(cr, rgb(0x6a4a2a));
            cairo_set_line_width(cr, 8);
            cairo_move_to(cr, x + 64, y + 130);
            cairo_line_to(cr, x + 110, y - 30);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, x + 112, y - 36);
            // Turns the head of the hammer square to the handle, which leans 46 units over a
            // height of 160: the arc tangent of 46 / 160 is 0.28.
            cairo_rotate(cr, 0.28);
            cairo_rectangle(cr, -30, -14, 60, 28);
            fill_shaded(cr, rgb(0x4a4a50), -10, -8, 40, 0.4, 0.5);
            cairo_restore(cr);
            // The same offsets as the handle line, 46 across and 160 up, so the fingers wrap at
            // right angles to the wood. If the ends of the handle change, this angle has to change
            // too.
            fist(cr, x + 70, y + 112, std::atan2(-160.0, 46.0), hs * 1.15, skin, 1);
            sleeve(lsx, lsx - 6, y + 140, x - 50, y + 175);
            hand(cr, x - 50, y + 178, 1.9, hs, skin);
            glow(cr, x - 80, H - 20, 90, rgb(0xe86a1a), 0.5);   // the forge's glow
            break;
        }
        case Prop::Jug: {
            sleeve(lsx, lsx + 4, y + 130, x - 30, y + 150);
            sleeve(rsx, rsx - 4, y + 130, x + 40, y + 130);
            const double jx = x + 6, jy = y + 140;
            smooth_closed(cr, {{jx - 20, jy - 46}, {jx + 20, jy - 46}, {jx + 26, jy - 20}, {jx + 38, jy + 20},
                               {jx + 28, jy + 44}, {jx - 28, jy + 44}, {jx - 38, jy + 20}, {jx - 26, jy - 20}});
            fill_shaded(cr, rgb(0xb86a36), jx - 12, jy - 14, 60, 0.35, 0.5);
            ellipse(cr, jx, jy - 46, 20, 6);
            src(cr, rgb(0xf4f0e6));
            cairo_fill(cr);
            src(cr, rgb(0x8a4a22));
            cairo_set_line_width(cr, 6);
            // The handle is a half circle on the right side, open towards the jug. The right hand
            // painted afterwards lies near it, and the left one supports the opposite side.
            cairo_arc(cr, jx + 34, jy - 10, 14, -PI / 2, PI / 2);
            cairo_stroke(cr);
            hand(cr, x - 34, y + 150, -0.3, hs, skin);
            hand(cr, x + 44, y + 128, PI + 0.3, hs, skin);
            break;
        }
        case Prop::Book: {
            sleeve(lsx, lsx - 4, y + 140, x - 64, y + 150);
            sleeve(rsx, rsx + 4, y + 140, x + 64, y + 150);
            cairo_save(cr);
            cairo_translate(cr, x, y + 140);
            // Both pages are one shape mirrored about the spine at the origin; their inner edges
            // meet there and the outer ones lie 80 units away, just inside the cover.
            for (int sd : {-1, 1}) {
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, sd * 30, -12, sd * 60, -10, sd * 80, -4);
                cairo_line_to(cr, sd * 80, 44);
                cairo_curve_to(cr, sd * 60, 38, sd * 30, 36, 0, 48);
                cairo_close_path(cr);
                fill_shaded(cr, rgb(0xf0e6cc), sd * 30, 0, 70, 0.1, 0.3);
                src(cr, rgb(0x5a5040), 0.7);
                cairo_set_line_width(cr, 1.1);
                for (int i = 0; i < 5; ++i) {
                    cairo_move_to(cr, sd * 12, 6 + i * 7);
                    cairo_line_to(cr, sd * 70, 4 + i * 7);
                }
                cairo_stroke(cr);
            }
            src(cr, rgb(0x6a1a1a));
            cairo_rectangle(cr, -84, 44, 168, 6);
            cairo_fill(cr);
            cairo_restore(cr);
            hand(cr, x - 84, y + 166, -0.2, hs, skin);
            hand(cr, x + 84, y + 166, PI + 0.2, hs, skin);
            break;
        }
        case Prop::Telescope: {
            sleeve(rsx, rsx + 10, y + 140, x + 50, y + 88);
            sleeve(lsx, lsx - 4, y + 140, x - 50, y + 134);
            cairo_save(cr);
            cairo_translate(cr, x - 70, y + 140);
            cairo_rotate(cr, -0.42);
            for (int i = 0; i < 3; ++i) {
                // Three tubes of decreasing height, 22, 18 and 14 units, placed 62 apart but 64
                // long, so they overlap by 2 units and no gap appears at the joints.
                cairo_rectangle(cr, i * 62, -11 + i * 2, 64, 22 - i * 4);
                fill_shaded(cr, i == 0 ? rgb(0x3a2a1e) : rgb(0xc8a040), i * 62 + 20, -8, 50, 0.45, 0.5);
            }
            cairo_restore(cr);
            // Both fists take the angle of the telescope, and the side flag puts the backs of the
            // hands below the tube for one and above it for the other.
            fist(cr, x - 48, y + 131, -0.42, hs, skin, -1);
            fist(cr, x + 48, y + 82, -0.42, hs, skin, 1);
            break;
        }
        case Prop::Plant: {
            sleeve(lsx, lsx - 4, y + 140, x - 44, y + 160);
            sleeve(rsx, rsx + 4, y + 140, x + 44, y + 160);
            const double px = x, py = y + 150;
            smooth_closed(cr, {{px - 36, py - 30}, {px + 36, py - 30}, {px + 26, py + 40}, {px - 26, py + 40}});
            fill_shaded(cr, rgb(0xb05a30), px - 12, py - 16, 50, 0.35, 0.5);
            for (int i = 0; i < 9; ++i) {
                // Leaves spread around straight up, which is -PI / 2 because y points down. They
                // start at the rim of the pot and come after it, so their lower ends lie over its
                // edge.
                const double a = -PI / 2 + rng.sym(1.1);
                leaf(cr, px + rng.sym(10), py - 30, a, rng.range(30, 46), 8, pig::SAP);
            }
            for (int i = 0; i < 6; ++i) {
                // Blossoms float 50 to 80 units above the middle of the pot, in the range of the
                // leaves, and are painted after them so that they are not covered.
                const double fx = px + rng.sym(36), fy = py - rng.range(50, 80);
                for (int k = 0; k < 5; ++k) {
                    cairo_arc(cr, fx + std::cos(k * 1.26) * 5, fy + std::sin(k * 1.26) * 5, 5, 0, 2 * PI);
                    src(cr, pig::VERMILION);
                    cairo_fill(cr);
                }
                cairo_arc(cr, fx, fy, 3, 0, 2 * PI);
                src(cr, pig::NAPLES);
                cairo_fill(cr);
            }
            hand(cr, x - 44, y + 160, 0, hs, skin);
            hand(cr, x + 44, y + 160, PI, hs, skin);
            break;
        }
        case Prop::Fan: {
            sleeve(rsx, rsx + 10, y + 120, x + 40, y + 90);
            const double fx = x + 40, fy = y + 96;
            cairo_move_to(cr, fx, fy);
            // Starting from the pivot, the arc adds a straight line to its first point, and
            // closing the path adds the second side, which completes the sector.
            cairo_arc(cr, fx, fy, 70, -PI * 0.95, -PI * 0.35);
            cairo_close_path(cr);
            fill_shaded(cr, rgb(0xe8d0a8), fx - 30, fy - 50, 70, 0.2, 0.4);
            src(cr, rgb(0x8a3a2a), 0.8);
            cairo_set_line_width(cr, 1.2);
            for (int i = 0; i <= 8; ++i) {
                // Nine ribs over the same 0.6 PI as the sector, so the first and the last coincide
                // with its straight edges. The start and the extent must match the arc above.
                const double a = -PI * 0.95 + PI * 0.6 * i / 8;
                cairo_move_to(cr, fx, fy);
                cairo_line_to(cr, fx + std::cos(a) * 70, fy + std::sin(a) * 70);
            }
            cairo_stroke(cr);
            fist(cr, fx, fy + 4, -1.9 + PI / 2, hs, skin, 1);
            sleeve(lsx, lsx - 6, y + 140, x - 40, y + 175);
            hand(cr, x - 40, y + 178, 1.7, hs, skin);
            break;
        }
        case Prop::Palette: {
            // The painter's palette on the forearm, daubs of colour, a brush in the other hand.
            sleeve(lsx, lsx - 6, y + 130, x - 40, y + 150);
            const double px = x - 50, py = y + 150;
            smooth_closed(cr, {{px - 60, py - 20}, {px - 10, py - 42}, {px + 50, py - 30}, {px + 64, py + 6}, {px + 30, py + 34},
                               {px - 40, py + 30}});
            fill_shaded(cr, rgb(0xc89a5a), px - 20, py - 20, 80, 0.35, 0.45);
            const Col daubs[] = {pig::VERMILION, pig::NAPLES, pig::ULTRA, pig::VIRIDIAN, pig::WHITE, pig::MADDER};
            for (int i = 0; i < 6; ++i) {
                const double a = PI * (1.1 + 0.16 * i);
                // The angles from 1.1 to 1.9 PI follow the upper rim of the palette. Taking the
                // cosine away makes the first colour start on the right.
                cairo_arc(cr, px + 6 - std::cos(a) * 44, py + 2 + std::sin(a) * 22, 7, 0, 2 * PI);
                src(cr, daubs[i]);
                cairo_fill(cr);
            }
            hand(cr, x - 40, y + 150, 0.3, hs, skin);
            sleeve(rsx, rsx + 8, y + 120, x + 60, y + 100);
            src(cr, rgb(0x6a4a2a));
            cairo_set_line_width(cr, 4);
            cairo_move_to(cr, x + 60, y + 110);
            cairo_line_to(cr, x + 110, y + 20);
            cairo_stroke(cr);
            ellipse(cr, x + 112, y + 16, 4, 9, 0.5);
            src(cr, pig::VERMILION);
            cairo_fill(cr);
            // The slope of the brush, 50 across and 90 up, as in the line drawn above, so the fist
            // grips along the shaft.
            fist(cr, x + 62, y + 106, std::atan2(-90.0, 50.0), hs, skin, 1);
            break;
        }
        case Prop::None:
            // Hands folded in front.

            sleeve(lsx, lsx - 6, y + 140, x - 16, y + 170);
            sleeve(rsx, rsx + 6, y + 140, x + 16, y + 176);
            hand(cr, x - 14, y + 168, 0.2, hs, skin);
            hand(cr, x + 16, y + 176, PI - 0.2, hs, skin);
            break;
    }
}

// A baby in a lace bonnet and christening gown, propped on a cushion: a large round head with a
// high forehead, the eyes below the middle, a button nose, full cheeks, no neck, and small fists.
void baby(cairo_t* cr, Rng& rng, const Sitter& s) {
    // Of the row just the skin, the background colour and dx are used here. The remaining fields
    // serve to recognise the baby or are ignored, so changing its scale or hat colour has no
    // effect on the picture.
    const Col skin = rgb(s.skin), sh = skin_shadow(skin), lace = rgb(0xf6f1e8), bg = rgb(s.bgCol);
    rect_v(cr, 0, 0, W, H, lighter(bg, 0.05), darker(bg, 0.45));
    glow(cr, 110, 120, 180, lighter(bg, 0.3), 0.5);
    // The cushion and the gown.
    smooth_closed(cr, {{-20, 300}, {60, 262}, {240, 262}, {320, 300}, {320, 420}, {-20, 420}});
    fill_shaded(cr, rgb(0x8a3a4a), 100, 280, 220, 0.25, 0.5);
    // The face, bonnet and gown are placed from these three values, without a Geo. The centre
    // height of 190 is repeated in portrait_subjects() for the crop, so the two have to be changed
    // together.
    const double x = 150 + s.dx, hy = 190, r = 74;
    smooth_closed(cr, {{x - 104, H + 10}, {x - 100, hy + 110}, {x - 60, hy + 62}, {x + 60, hy + 62}, {x + 100, hy + 110},
                       {x + 104, H + 10}});
    fill_shaded(cr, lace, x - 30, hy + 90, 160, 0.1, 0.3);
    src(cr, darker(lace, 0.2), 0.7);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, x - 70 + i * 28, hy + 90);
        cairo_curve_to(cr, x - 72 + i * 29, hy + 150, x - 76 + i * 30, hy + 190, x - 80 + i * 32, H + 5);
        cairo_stroke(cr);
    }
    src(cr, rgb(0x8aa0c8));   // the gown's ribbon
    cairo_rectangle(cr, x - 96, hy + 100, 192, 10);
    cairo_fill(cr);
    // The bonnet behind the head, with its frill.
    for (int i = 0; i < 22; ++i) {
        // The frill covers a little more than the upper half, from 0.78 to 2.22 PI, and stays open
        // under the chin, where the ties and the bow come.
        const double a = PI * (0.78 + 1.44 * i / 21.0);
        const double px = x + std::cos(a) * r * 1.12, py = hy - 4 + std::sin(a) * r * 1.1;
        cairo_arc(cr, px, py, 13, 0, 2 * PI);
        fill_shaded(cr, lace, px - 3, py - 3, 14, 0.15, 0.3);
    }
    cairo_arc(cr, x, hy - 6, r * 1.06, 0, 2 * PI);
    fill_shaded(cr, lace, x - 30, hy - 50, r * 1.5, 0.1, 0.35);
    // The face: a near circle, fuller at the cheeks.
    smooth_closed(cr, {{x, hy - r * 0.86}, {x + r * 0.74, hy - r * 0.5}, {x + r * 0.9, hy + r * 0.1}, {x + r * 0.76, hy + r * 0.6},
                       {x, hy + r * 0.86}, {x - r * 0.76, hy + r * 0.6}, {x - r * 0.9, hy + r * 0.1}, {x - r * 0.74, hy - r * 0.5}});
    cairo_pattern_t* fg = cairo_pattern_create_radial(x - r * 0.3, hy - r * 0.3, r * 0.1, x, hy, r * 1.1);
    const Col lit = lighter(skin, 0.1);
    cairo_pattern_add_color_stop_rgb(fg, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(fg, 0.6, skin.r, skin.g, skin.b);
    cairo_pattern_add_color_stop_rgb(fg, 1, sh.r, sh.g, sh.b);
    cairo_set_source(cr, fg);
    cairo_fill(cr);
    cairo_pattern_destroy(fg);
    // Painted with soft edges after the face, low and wide, which makes the cheeks look full
    // without altering the outline.
    for (int sd : {-1, 1}) glow(cr, x + sd * r * 0.48, hy + r * 0.3, r * 0.3, mix(skin, pig::VERMILION, 0.55), 0.55);
    // Eyes low on the face, large and dark.
    for (int sd : {-1, 1}) {
        // The eyes lie slightly below the centre of the head. All their parts are multiples of ew,
        // so this one value controls their size.
        const double ex = x + sd * r * 0.36, ey = hy + r * 0.06, ew = r * 0.17;
        ellipse(cr, ex, ey, ew, ew * 0.8);
        src(cr, rgb(0xece4da));
        cairo_fill(cr);
        cairo_arc(cr, ex, ey, ew * 0.62, 0, 2 * PI);
        src(cr, rgb(0x3a4a6a));
        cairo_fill(cr);
        cairo_arc(cr, ex, ey, ew * 0.3, 0, 2 * PI);
        src(cr, pig::BLACK);
        cairo_fill(cr);
        cairo_arc(cr, ex - ew * 0.25, ey - ew * 0.25, ew * 0.14, 0, 2 * PI);
        src(cr, pig::WHITE);
        cairo_fill(cr);
        src(cr, darker(sh, 0.3));
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, ex - ew * 1.05, ey - ew * 0.1);
        cairo_curve_to(cr, ex - ew * 0.5, ey - ew * 0.95, ex + ew * 0.5, ey - ew * 0.95, ex + ew * 1.05, ey - ew * 0.1);
        cairo_stroke(cr);
        src(cr, rgb(0xc8a878), 0.6);   // faint brows
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, ex - ew, ey - ew * 1.5);
        cairo_curve_to(cr, ex - ew * 0.4, ey - ew * 1.8, ex + ew * 0.4, ey - ew * 1.8, ex + ew, ey - ew * 1.5);
        cairo_stroke(cr);
    }
    glow(cr, x, hy + r * 0.32, r * 0.12, sh, 0.55);   // button nose
    glow(cr, x - 3, hy + r * 0.28, r * 0.06, lighter(skin, 0.4), 0.6);
    ellipse(cr, x, hy + r * 0.55, r * 0.12, r * 0.07);   // a small round mouth
    src(cr, mix(skin, rgb(0xc04050), 0.6));
    cairo_fill(cr);
    // Bonnet ties running down outside the cheeks to a bow under the chin.
    src(cr, rgb(0x8aa0c8));
    cairo_set_line_width(cr, 6);
    for (int sd : {-1, 1}) {
        cairo_move_to(cr, x + sd * r * 0.98, hy + r * 0.15);
        cairo_curve_to(cr, x + sd * r * 1.02, hy + r * 0.7, x + sd * r * 0.5, hy + r * 0.98, x, hy + r * 0.98);
        cairo_stroke(cr);
    }
    for (int sd : {-1, 1}) {
        cairo_move_to(cr, x, hy + r * 0.98);
        cairo_line_to(cr, x + sd * 20, hy + r * 0.85);
        cairo_line_to(cr, x + sd * 20, hy + r * 1.12);
        cairo_close_path(cr);
        src(cr, rgb(0x7a90ba));
        cairo_fill(cr);
    }
    // Small fists by the chin, a rattle in one.
    for (int sd : {-1, 1}) {
        // The fists are simple discs with three short lines for the fingers, because hand() and
        // fist() draw the long fingers of an adult.
        const double fx = x + sd * 70, fy = hy + 120;
        cairo_arc(cr, fx, fy, 15, 0, 2 * PI);
        fill_shaded(cr, skin, fx - 4, fy - 5, 17, 0.2, 0.4);
        src(cr, sh, 0.8);
        cairo_set_line_width(cr, 1.2);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, fx - 6 + k * 5, fy - 10);
            cairo_line_to(cr, fx - 6 + k * 5, fy - 4);
        }
        cairo_stroke(cr);
    }
    src(cr, rgb(0xd8a838));
    cairo_set_line_width(cr, 4);
    // The rattle starts at the fist on our right and is painted after it, and its ball sits at the
    // upper end of the handle.
    cairo_move_to(cr, x + 72, hy + 112);
    cairo_line_to(cr, x + 96, hy + 60);
    cairo_stroke(cr);
    cairo_arc(cr, x + 100, hy + 50, 13, 0, 2 * PI);
    fill_shaded(cr, rgb(0xe8c060), x + 96, hy + 46, 14, 0.5, 0.4);
    (void)rng;
}

// The sitter's own face, from a seed of its own (not the brush's), leaning on age and gender: a
// child's round face and short nose, a man's heavier jaw and brow, age's sagging and lines.
Face make_face(const Sitter& s) {
    // A generator separate from the painting's stream: geometry() is called both for the picture
    // and for its crop, and both calls must yield the same face. Seeding with the title alone
    // guarantees that.
    Rng r(hash_str(s.title) ^ 0x66616365ull);
    Face f;
    const bool child = s.age == 0;
    // The order of the draws is part of each sitter's look. Inserting, removing or moving one
    // changes every later value of all sitters, so a new trait should be drawn after the existing
    // ones.
    f.width = r.range(0.88, 1.1);
    f.length = child ? r.range(0.95, 1.05) : r.range(0.9, 1.1);
    // The base width depends on age and sex and the chance part comes on top. Children vary by
    // just 0.04, since a narrow jaw would make them look older.
    f.jaw = (child ? 0.86 : (s.female ? 0.62 : 0.8)) + r.sym(child ? 0.04 : 0.12);
    f.chin = (child ? 0.34 : (s.female ? 0.2 : 0.32)) + r.sym(0.08);
    f.chinDrop = r.sym(child ? 0.3 : 1.0);
    f.browDrop = r.sym(1.0);
    f.browWeight = r.range(0.6, 1.4);
    f.browArch = r.range(0.4, 1.6);
    f.browSlant = r.sym(1.0);
    f.eyeSize = child ? r.range(0.95, 1.2) : r.range(0.78, 1.22);
    f.eyeSep = r.range(0.88, 1.12);
    f.eyeOpen = r.range(0.7, 1.25);
    f.eyeTilt = r.sym(0.12);
    // A child's nose always stays below the standard length of 1, which also raises nose and mouth
    // a little in geometry(), and noseHook never goes above 0, so it may turn up but not hook.
    f.noseLen = child ? r.range(0.6, 0.85) : r.range(0.8, 1.35);
    f.noseWidth = r.range(0.75, 1.4);
    f.noseHook = child ? r.range(-0.6, 0) : r.sym(0.6);
    f.mouthWidth = r.range(0.8, 1.25);
    f.lips = r.range(0.65, 1.4);
    f.smile = r.sym(0.6);
    f.cheek = r.uni();
    // Draws a number only for middle-aged and old sitters. Standing last, it cannot shift the
    // other traits when a sitter's age class changes from young to old.
    f.age = s.age == 3 ? r.range(0.7, 1.0) : (s.age == 2 ? r.range(0.2, 0.45) : 0);
    return f;
}

// Where the head sits and how it is built and turned.
Geo geometry(const Sitter& s) {
    // Braces set the members without a default to zero. The statements below build on each other:
    // the sizes first, then the centre, the view, the feature line and finally the heights.
    Geo g{};
    g.f = make_face(s);
    const bool half = s.pose == Pose::Half;
    // The factors multiply: a child at scale 1.05 in a bust gets 0.945, and an adult of scale 1 in
    // half length gets 0.66.
    double k = s.scale * (s.age == 0 ? 0.9 : 1.0) * (half ? 0.66 : 1.0);
    g.hw = 54 * k * g.f.width;
    // A child's head is nearly as wide as it is high; an adult's longer, a man's longest.
    g.hh = (s.age == 0 ? 60 : (s.female ? 70 : 76)) * k * g.f.length;
    g.hx = 150 + s.dx;
    // The scale correction belongs to the bust branch alone, because + binds tighter than the
    // conditional operator. A child at scale 1.05 has its centre at 182.5, while half-length heads
    // stay at 112, or at 165 for the dancer, whose raised arms need the room above.
    g.hy = half ? (s.prop == Prop::Dance ? 165 : 112) : (s.age == 0 ? 182 : 165) + (s.scale - 1) * 10;
    g.turn = s.turn;
    g.dir = s.turn < 0 ? -1 : 1;
    const double at = std::fabs(s.turn);
    // The single place where the turn becomes a view. The painters test the view and not the
    // angle, so moving these limits changes ears, outline, eyes, nose and hair consistently.
    g.view = at >= 0.85 ? View::Profile : (at >= 0.38 ? View::ThreeQuarter : View::Front);
    // With a half width of 54 the features move by 3.9 units at turn 0.2, by 14.9 at 0.5 and by
    // 33.5 in profile. In profile the amount is fixed and just the side depends on the turn.
    g.fx = g.hx + (g.view == View::Profile ? g.dir * g.hw * 0.62 : s.turn * g.hw * (g.view == View::ThreeQuarter ? 0.55 : 0.36));
    g.neckX = g.view == View::Profile ? g.hx - g.dir * g.hw * 0.05 : g.hx + s.turn * g.hw * 0.25;
    // A child's eyes sit below the middle of the head, under a high forehead.
    g.eyeY = g.hy + g.hh * (s.age == 0 ? 0.14 : -0.02);
    // A nose length of 1.35 puts the nose at 0.388 instead of 0.36 half heights below the centre.
    // A child's starts from 0.4, because the eyes sit lower as well.
    g.noseY = g.hy + g.hh * ((s.age == 0 ? 0.4 : 0.36) + (g.f.noseLen - 1) * 0.08);
    g.mouthY = g.hy + g.hh * ((s.age == 0 ? 0.62 : 0.6) + (g.f.noseLen - 1) * 0.05);
    // The chin lies near 0.96, so a child has about 0.22 half heights of neck below it, a man 0.34
    // and a woman 0.4.
    g.shoulderY = g.hy + g.hh * (s.age == 0 ? 1.18 : (s.female ? 1.36 : 1.3));
    return g;
}

// A rule derived from three fields and not a flag. Any child with a bonnet and no prop is painted
// as a baby; giving such a sitter a prop turns it into an ordinary child.
bool is_baby(const Sitter& s) { return s.prop == Prop::None && s.age == 0 && s.hat == Hat::Bonnet; }

void sitter(cairo_t* cr, Rng& rng, const Sitter& s) {
    // The baby paints its own background as well, so nothing of the usual sequence may run for it.
    if (is_baby(s)) {
        baby(cr, rng, s);
        return;
    }
    const Geo g = geometry(s);
    background(cr, rng, s, g);
    trade_background(cr, rng, s, g);
    hat_back(cr, s, g);
    // In profile the hair falls behind the head, not round the face.
    cairo_save(cr);
    // Shifts the hair away from the gaze, by about 16 units for a half width of 54. The save and
    // restore pair keeps the shift from reaching the torso.
    if (g.view == View::Profile) cairo_translate(cr, -g.dir * g.hw * 0.3, 0);
    hair_back(cr, rng, s, g);
    cairo_restore(cr);
    torso(cr, rng, s, g);
    face(cr, rng, s, g);
    // The hair and the headwear sit on the skull, which a profile shows behind the face.
    cairo_save(cr);
    // A smaller shift than for the hair behind, 0.2 instead of 0.3 half widths, since the hair in
    // front has to meet the forehead. It holds for the beard and the hat too, which are painted
    // within it.
    if (g.view == View::Profile) cairo_translate(cr, -g.dir * g.hw * 0.2, 0);
    hair_front(cr, rng, s, g);
    hat(cr, rng, s, g);
    cairo_restore(cr);
    extras(cr, rng, s, g);
    // Comes last because hands and held objects lie in front of everything else, including
    // scarves, chains and beards.
    trade(cr, rng, s, g);
}

// The sixty sitters. Backgrounds, clothes and poses are spread so that no two look alike.
const std::vector<Sitter>& sitters() {
    using enum Hair;
    // Built once, at the first call, and kept for the life of the program, so the returned
    // reference stays valid. Values are matched to the fields by position; a row that ends after
    // the scale becomes a bust without a prop.
    static const std::vector<Sitter> all = {
        {"Woman in a red hat", true, 1, Long, AUBURN, Hat::WideBrim, 0xb8241c, Collar::VNeck, 0x2a3a5a, Bg::Dark, 0x3a3a2a, FAIR, -1.0, EARRING, 12, 1.0},
        {"Old man with a pipe", false, 3, Bald, GREYH, Hat::None, 0, Collar::Coat, 0x4a3a2a, Bg::Warm, 0x8a6a3a, WARM, 0.55, PIPE | MOUSTACHE, -18, 1.0},
        {"Girl with a pearl pendant", true, 1, Bun, DKBROWN, Hat::Turban, 0x2a4a8a, Collar::Plain, 0x8a6a3a, Bg::Dark, 0x1a1a18, PALE, -0.6, PEARL, 10, 1.05},
        {"The sailor", false, 1, Short, DKBROWN, Hat::SailorCap, 0, Collar::Sailor, 0xf0ece4, Bg::Sea, 0x3a6a7a, TAN, 1.0, NONE, -18, 0.95},
        {"Child with a straw hat", false, 0, Cropped, BLONDE, Hat::Straw, 0xd8b46a, Collar::White, 0x6a8ab0, Bg::Sky, 0x6a8ab0, WARM, 0.1, BLUSH, 0, 1.0},
        {"Lady in blue", true, 2, Bun, BRN, Hat::None, 0, Collar::Bare, 0x2a4a9a, Bg::Curtain, 0x7a2a2a, FAIR, 0.4, NECKLACE, 6, 0.95},
        {"The scholar with spectacles", false, 3, Short, WHITEH, Hat::None, 0, Collar::Coat, 0x1e1e22, Bg::Green, 0x3a4a3a, FAIR, -0.2, GLASSES | BEARD, 8, 1.0, Pose::Half, Prop::Book},
        {"Young man in a beret", false, 1, Short, BLACK, Hat::Beret, 0x2a2a30, Collar::Smock, 0x8a9aa8, Bg::Window, 0x6a5a48, OLIVE, 0.6, MOUSTACHE | SIDEBURNS, -18, 1.0},
        {"Grandmother in a white bonnet", true, 3, Bun, GREYH, Hat::Bonnet, 0xf0ebe0, Collar::Shawl, 0x3a2a5a, Bg::Garden, 0x5a7a4a, FAIR, 0.15, GLASSES, 0, 1.0},
        {"Boy in a sailor collar", false, 0, Short, BRN, Hat::None, 0, Collar::Sailor, 0xf0ece4, Bg::Garden, 0x4a7a3a, FAIR, -0.45, BLUSH, 4, 1.05},
        {"Gentleman in a top hat", false, 2, Short, DKBROWN, Hat::TopHat, 0x1a1818, Collar::Coat, 0x2a2a30, Bg::Red, 0x8a3a2a, FAIR, 0.2, MOUSTACHE | CRAVAT, 0, 0.9},
        {"Woman with a green headscarf", true, 3, Short, GREYH, Hat::Scarf, 0x3a7a4a, Collar::Plain, 0x3a3a5a, Bg::Warm, 0xb08a50, WARM, -0.6, NONE, 14, 1.0},
        {"Fisherman with a grey beard", false, 3, Short, GREYH, Hat::KnitCap, 0x3a4a6a, Collar::Plain, 0x5a4a3a, Bg::Sea, 0x2a4a5a, TAN, 0.5, BEARD, -6, 1.0},
        {"Girl with braids", true, 0, Braids, GINGER, Hat::None, 0, Collar::Apron, 0x3a6a4a, Bg::Garden, 0x5a8a4a, PALE, 0.2, FRECKLES, 0, 1.05},
        {"Man with a red cap", false, 2, Short, BLACK, Hat::KnitCap, 0xa8281c, Collar::Plain, 0x3a4a5a, Bg::Studio, 0x5a6a6a, BROWN, -0.55, MOUSTACHE, 8, 1.0},
        {"Lady with a lace collar", true, 2, Tied, DKBROWN, Hat::None, 0, Collar::Lace, 0x1e1a18, Bg::Dark, 0x2a2a22, PALE, 1.0, PEARL, -4, 0.95},
        {"The young officer", false, 1, Short, BRN, Hat::None, 0, Collar::Uniform, 0xa02a22, Bg::Studio, 0x8a9aa0, FAIR, -1.0, SIDEBURNS, 0, 0.92},
        {"Woman with a flower wreath", true, 1, Wavy, BLONDE, Hat::Wreath, 0, Collar::VNeck, 0x2a5a8a, Bg::Landscape, 0x7a9a4a, PALE, 0.45, NONE, 0, 1.0},
        {"Old woman in a shawl", true, 3, Bun, WHITEH, Hat::None, 0, Collar::Shawl, 0x6a2a2a, Bg::Green, 0x4a5a3a, WARM, -0.55, NONE, 14, 1.0},
        {"Red-haired girl in green", true, 1, Curly, GINGER, Hat::None, 0, Collar::HighNeck, 0x2a6a3a, Bg::Warm, 0xc8a46a, PALE, 1.0, FRECKLES, -4, 0.95},
        {"The baker in a white cap", false, 2, Short, BRN, Hat::WhiteCap, 0xf2ede4, Collar::Apron, 0xe8e0d0, Bg::Warm, 0xa87a4a, WARM, 0.0, MOUSTACHE | BLUSH, 0, 1.0, Pose::Half, Prop::Bread},
        {"Man in a bowler hat", false, 2, Short, DKBROWN, Hat::Bowler, 0x2a2420, Collar::Coat, 0x5a4a3a, Bg::Green, 0x5a6a4a, OLIVE, -0.5, MOUSTACHE, -8, 1.0},
        {"Musician in a green coat", false, 1, Curly, DKBROWN, Hat::None, 0, Collar::Coat, 0x2a5a3a, Bg::Red, 0x6a2a2a, WARM, 0.4, CRAVAT, 6, 0.95, Pose::Half, Prop::Lute},
        {"Woman by the window", true, 2, Bun, BRN, Hat::None, 0, Collar::White, 0x8a3a2a, Bg::Window, 0x4a6a6a, FAIR, -1.0, NONE, 20, 0.95},
        {"Boy with a red scarf", false, 0, Short, BLACK, Hat::None, 0, Collar::Plain, 0x2a3a6a, Bg::Sky, 0x7a9ab8, BROWN, -1.0, SCARF, 14, 1.05},
        {"Widow in a black veil", true, 3, Bun, GREYH, Hat::Veil, 0x2a2630, Collar::HighNeck, 0x1e1a1c, Bg::Green, 0x5a6a5a, PALE, 0.5, PEARL, 0, 1.0},
        {"The shepherd", false, 2, Curly, BRN, Hat::Straw, 0xc8a45a, Collar::Plain, 0x8a6a4a, Bg::Landscape, 0x6a8a3a, TAN, 0.4, BEARD, 0, 0.9, Pose::Half, Prop::Crook},
        {"Lady with pearls", true, 1, Bob, BLACK, Hat::None, 0, Collar::Bare, 0x6a1a2a, Bg::Warm, 0xc8a060, FAIR, -0.55, NECKLACE | EARRING, 0, 0.95},
        {"Young woman in yellow", true, 1, Long, BRN, Hat::Ribbon, 0xd8b030, Collar::VNeck, 0xd8a830, Bg::Sky, 0x6a8ab8, WARM, 1.0, NONE, -6, 1.0},
        {"The old sea captain", false, 3, Short, WHITEH, Hat::Captain, 0x1e2a4a, Collar::Uniform, 0x1e2a4a, Bg::Sea, 0x3a5a6a, WARM, -0.45, BEARD, 0, 0.95, Pose::Half, Prop::Telescope},
        {"The poet", false, 1, Long, DKBROWN, Hat::None, 0, Collar::Coat, 0x3a2a4a, Bg::Landscape, 0x5a6a5a, PALE, -0.5, CRAVAT, 8, 1.0, Pose::Half, Prop::Quill},
        {"Girl with a blue ribbon", true, 0, Long, BRN, Hat::Ribbon, 0x3a5ab0, Collar::Lace, 0xc05a6a, Bg::Curtain, 0x3a5a7a, PALE, -0.45, BLUSH, 0, 1.05},
        {"Woman in a green turban", true, 1, Bun, BLACK, Hat::Turban, 0x2a6a4a, Collar::VNeck, 0xd8a030, Bg::Studio, 0x5a6a78, BROWN, 1.0, EARRING | NECKLACE, -16, 1.0},
        {"Man in a ruff collar", false, 2, Short, AUBURN, Hat::None, 0, Collar::Ruff, 0x1a1a1a, Bg::Dark, 0x6a5a3a, FAIR, 0.5, BEARD, 0, 0.9},
        {"Baby in a lace bonnet", true, 0, Cropped, BLONDE, Hat::Bonnet, 0xf4efe6, Collar::White, 0xf0e8dc, Bg::Studio, 0x7a6a8a, FAIR, 0.0, BLUSH, 0, 1.1},
        {"The blacksmith", false, 2, Bald, BLACK, Hat::None, 0, Collar::Apron, 0x5a4a3a, Bg::Red, 0x5a2a1a, BROWN, -0.2, BEARD, 0, 1.0, Pose::Half, Prop::Hammer},
        {"Lady in a feathered hat", true, 2, Curly, AUBURN, Hat::Feathered, 0x2a2a3a, Collar::HighNeck, 0x4a2a4a, Bg::Studio, 0x8a9aa0, FAIR, -1.0, EARRING, 8, 0.92},
        {"Woman with dark curls", true, 1, Curly, BLACK, Hat::None, 0, Collar::Bare, 0xb83a2a, Bg::Sky, 0x7a9ab8, OLIVE, 0.5, EARRING, 0, 1.0},
        {"The clockmaker", false, 3, Short, GREYH, Hat::FlatCap, 0x4a4a3a, Collar::Apron, 0x3a3a3a, Bg::Window, 0x6a5a3a, FAIR, 0.2, GLASSES | MOUSTACHE, -10, 1.0, Pose::Half, Prop::Clock},
        {"Girl in a red dress", true, 0, Bob, DKBROWN, Hat::None, 0, Collar::HighNeck, 0xb82a22, Bg::Garden, 0x5a8a3a, WARM, 0.5, NONE, 0, 1.0},
        {"The farmer's wife", true, 3, Short, WHITEH, Hat::Scarf, 0xb8341c, Collar::Apron, 0x3a4a6a, Bg::Landscape, 0x8a8a3a, TAN, 0.1, BLUSH, 4, 1.0},
        {"Man in a straw boater", false, 1, Short, BLONDE, Hat::Straw, 0xe0c070, Collar::Coat, 0x2a3a5a, Bg::Red, 0x7a2a22, WARM, -0.6, MOUSTACHE, 18, 0.95},
        {"The countess", true, 2, Bun, DKBROWN, Hat::Tiara, 0, Collar::Bare, 0x6a2a5a, Bg::Curtain, 0x2a4a3a, PALE, 1.0, NECKLACE | PEARL, -6, 0.92},
        {"Boy in a flat cap", false, 0, Short, BRN, Hat::FlatCap, 0x6a5a4a, Collar::Plain, 0x4a3a2a, Bg::Curtain, 0x6a5a2a, WARM, -0.5, FRECKLES, 6, 1.05},
        {"Old man with a white beard", false, 3, Bald, WHITEH, Hat::None, 0, Collar::Plain, 0x5a2a22, Bg::Sky, 0x7a9ab8, WARM, -0.1, BEARD, 0, 1.05, Pose::Half, Prop::None},
        {"The dancer", true, 1, Bun, BLONDE, Hat::None, 0, Collar::Bare, 0xe8a0a8, Bg::Dark, 0x2a2226, PALE, 0.4, NECKLACE, -8, 0.92, Pose::Half, Prop::Dance},
        {"Woman in a grey shawl", true, 3, Bun, WHITEH, Hat::None, 0, Collar::Shawl, 0x7a7a78, Bg::Curtain, 0x5a2a3a, OLIVE, -0.5, NONE, 6, 1.0},
        {"Student in a black coat", false, 1, Short, BLACK, Hat::None, 0, Collar::Coat, 0x1a1a1e, Bg::Warm, 0xb89a6a, DEEP, 0.45, GLASSES, 0, 1.0},
        {"Girl with freckles", true, 0, Long, BLONDE, Hat::Ribbon, 0xd84a6a, Collar::HighNeck, 0x3a7a5a, Bg::Window, 0xa8906a, PALE, -0.15, FRECKLES | BLUSH, 8, 1.08},
        {"The innkeeper", false, 2, Bald, BRN, Hat::None, 0, Collar::Apron, 0x3a5a3a, Bg::Warm, 0x6a4a2a, WARM, 0.15, MOUSTACHE | BLUSH | SIDEBURNS, 0, 1.1, Pose::Half, Prop::Tankard},
        {"Lady in a violet gown", true, 1, Wavy, DKBROWN, Hat::None, 0, Collar::Bare, 0x5a3a8a, Bg::Landscape, 0x5a6a4a, FAIR, -1.0, PEARL, 0, 0.95},
        {"Banker with a gold chain", false, 2, Short, GREYH, Hat::None, 0, Collar::Coat, 0x2a2420, Bg::Curtain, 0x2a3a6a, FAIR, 0.5, CHAIN | SIDEBURNS, -6, 0.95},
        {"The milkmaid", true, 1, Tied, BLONDE, Hat::WhiteCap, 0xf2ede4, Collar::VNeck, 0x2a4a8a, Bg::Warm, 0xb0946a, FAIR, -0.45, BLUSH, 10, 1.0, Pose::Half, Prop::Jug},
        {"Grandfather in a flat cap", false, 3, Short, WHITEH, Hat::FlatCap, 0x5a5a4a, Collar::Coat, 0x6a5a3a, Bg::Window, 0x5a4a3a, TAN, 0.55, MOUSTACHE, 0, 1.0},
        {"Woman in a straw hat with ribbons", true, 1, Long, BLONDE, Hat::Straw, 0xe0c278, Collar::VNeck, 0xe8b8c0, Bg::Curtain, 0x6a3a5a, FAIR, 1.0, NONE, 0, 0.95},
        {"Boy with blond curls", false, 0, Curly, BLONDE, Hat::None, 0, Collar::Coat, 0x7a4a2a, Bg::Green, 0x5a7a5a, PALE, 0.45, NONE, -6, 1.05},
        {"Self-portrait in a painter's smock", true, 2, Long, AUBURN, Hat::Beret, 0xa8281c, Collar::Smock, 0x6a7a8a, Bg::Studio, 0x6a5a4a, FAIR, -0.5, NONE, 12, 0.95, Pose::Half, Prop::Palette},
        {"The gardener", false, 2, Short, BRN, Hat::Straw, 0xb8944a, Collar::Apron, 0x6a8a4a, Bg::Garden, 0x3a6a2a, TAN, -0.15, MOUSTACHE, 0, 0.95, Pose::Half, Prop::Plant},
        {"Young man with a cravat", false, 1, Short, AUBURN, Hat::None, 0, Collar::Coat, 0x2a3a7a, Bg::Sky, 0x8aa8c0, FAIR, 0.45, CRAVAT | SIDEBURNS, -4, 1.0},
        {"Woman in an evening gown", true, 2, Bob, AUBURN, Hat::None, 0, Collar::Bare, 0x1a1a1e, Bg::Red, 0xa02a22, PALE, 0.4, NECKLACE | EARRING | ROSE, 8, 0.95, Pose::Half, Prop::Fan},
    };
    return all;
}

}  // namespace

std::vector<Subject> portrait_subjects() {
    std::vector<Subject> out;
    // One subject per row, in the order of the table. Nothing is painted here: the closure runs
    // when the caller supplies a canvas and a random stream.
    for (const Sitter& s : sitters()) {
        // The face with its hair and headwear, 4 : 5.
        double cx = 150 + s.dx, cy = 190, h = 230;
        if (!is_baby(s)) {
            // Computes the same head as sitter() will, so the crop follows each sitter's own size
            // and position, including the random width and length of the face.
            const Geo g = geometry(s);
            cx = g.hx;
            cy = g.hy - g.hh * 0.12;
            // Together with the raised centre this reaches from 1.62 half heights above the head's
            // middle to 1.38 below it, enough for hair and a small hat. A man with hh = 76 and a
            // centre at 165 gets a height of 228, from about 42 to 270.
            h = g.hh * 3.0;
        }
        // The lambda captures the row by value, so each subject carries its own copy. The four
        // numbers are left, top, width and height; a width of 0.8 times the height keeps the ratio
        // at 4 : 5, for instance 182.4 by 228.
        out.push_back({s.title, [s](cairo_t* cr, Rng& rng) { sitter(cr, rng, s); }, {cx - h * 0.4, cy - h * 0.5, h * 0.8, h}});
    }
    return out;
}

}  // namespace gen
