// Large surfaces shared by several screens: the museum wall (wallpaper, rails, wood wainscot,
// gallery lights) and the felt board with its wooden border and gilded rim.
#pragma once

#include "tools/uiart/theme.h"

namespace ui {

enum class Motif { Circle, Diamond, Star, Flower };

struct WallStyle {
    Col paper;              // wallpaper ground
    Col ornament;           // ogee lines and motifs
    Motif motif = Motif::Flower;
    Col wood_light, wood_dark;
    uint64_t seed = 1;
    double wainscot_top = 0.78;   // share of the height where the wainscot starts
};

// A full wall picture of w x h: cornice, damask wallpaper, picture rail, gilded chair rail and
// panelled wainscot, lit by two gallery lights.
Image museum_wall(int w, int h, const WallStyle& s);

// Board surface of w x h for a difficulty (0..2; any other value gives a neutral brown): felt with the difficulty's embossed motif
// inside a wooden border and a thin gilded rim; transparent outside the rounded corners.
Image board_surface(int w, int h, int difficulty_index, uint64_t seed);

// Picture frame of w x h with a transparent window, in the finish of level-select page `page`
// (1..6; 0 is the dull pewter of a locked level). Each page has its own ornament as well as its
// own colour. `rosettes` adds corner ornaments (used by the bigger level tiles).
Image window_frame(int page, int w, int h, double frame_width, double radius, bool rosettes);

// Wall style of the play scene of a difficulty (0..2), and of the menus.
WallStyle play_wall_style(int difficulty_index);
WallStyle menu_wall_style();

}  // namespace ui
