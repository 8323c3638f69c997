// The list of pictures the generator draws: each entry names its file under the resource root,
// the contact-sheet group it belongs to, how to draw it and, for nine-slice pictures, its insets.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/uiart/draw.h"

namespace ui {

struct Picture {
    std::string path;                       // relative to the resource root, ".png" included
    std::string group;                      // contact sheet and section it is shown in
    std::function<Image()> draw;
    bool sliced = false;
    std::array<int, 4> slice = {0, 0, 0, 0};   // left top right bottom
};

// One board backdrop size from assets/backdrops.tsv.
struct BackdropSize {
    std::string code;
    int width = 0;
    int height = 0;
};

// Pieces that other pictures reuse (the how-to illustrations, the application icon).
Image closed_face(int difficulty_index);
Image found_frame();
Image gauge_frame();
Image gauge_band(int index);
Image plus_five();
Image result_star(bool filled);
// The application icon, size x size pixels (the desktop icon theme takes several sizes).
Image application_icon(int size);
// The same for a phone that crops it into its own shape: full-bleed, the cards in the middle circle.
Image maskable_icon(int size);

void add_card_pictures(std::vector<Picture>& out);
void add_board_pictures(std::vector<Picture>& out, const std::vector<BackdropSize>& sizes);
void add_gauge_pictures(std::vector<Picture>& out);
void add_menu_pictures(std::vector<Picture>& out);
void add_widget_pictures(std::vector<Picture>& out);
void add_icon_pictures(std::vector<Picture>& out);
void add_screen_pictures(std::vector<Picture>& out);

}  // namespace ui
