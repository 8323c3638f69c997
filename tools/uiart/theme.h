// The museum look shared by every picture: wall, wood, paper and ink colours, the frame finishes,
// the three difficulty styles (colour, pattern, symbol) and the page colours of the level select.
#pragma once

#include "tools/uiart/draw.h"

namespace ui {

// Paper, ink and walls.
inline const Col CREAM = rgb(0xF3E6C8);
inline const Col CREAM_SHADE = rgb(0xDCC7A0);
inline const Col INK = rgb(0x3A2414);
inline const Col BURGUNDY = rgb(0x6E1F2A);
inline const Col BURGUNDY_DEEP = rgb(0x3E0E16);
inline const Col OCHRE = rgb(0xB8862F);
inline const Col WOOD_LIGHT = rgb(0x8A5A33);
inline const Col WOOD_DARK = rgb(0x2E1B10);
inline const Col SHADOW = rgb(0x140A05);
inline const Col GLYPH = rgb(0xFBF1DC);

// Frame finishes.
extern const Finish GOLD;
extern const Finish SILVER;
extern const Finish COPPER;
extern const Finish EBONY;
extern const Finish WALNUT;
extern const Finish PEWTER;
extern const Finish GESSO;
extern const Finish BRASS;

// Moulding cross-sections.
extern const Profile PROFILE_CARD;     // narrow card frame: outer bead, cove, inner lip
extern const Profile PROFILE_ORNATE;   // wide frame with a bead row
extern const Profile PROFILE_RIM;      // thin rounded rim of panels and buttons
extern const Profile PROFILE_ROUND;    // half-round bar

enum class Symbol { Circle, Diamond, Star };

// One difficulty: colour ramp, pattern and symbol. Easy is the lightest, hard the darkest, so
// they stay apart in greyscale too.
struct Difficulty {
    char letter = 'E';
    Col light, base, dark, deep;
    Symbol symbol = Symbol::Circle;
};

// 0 easy, 1 normal, 2 hard.
const Difficulty& difficulty(int i);

// Finish of the frame of level-select page p (1..6); any other p gives pewter (locked).
const Finish& page_finish(int page);

// Adds the difficulty symbol's outline, fitting a circle of radius r.
void symbol_path(cairo_t* cr, Symbol s, double cx, double cy, double r);

// Finish made from a difficulty's colours (for stars and gems in its colour).
Finish finish_of(const Difficulty& d);

// Faceted star: each point split into a lit and a shaded facet, outlined in `f.deep`.
void faceted_star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, const Finish& f,
                  double outline = 1.5);

}  // namespace ui
