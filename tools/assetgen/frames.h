// Gallery pictures made from the paintings: the gilded frame of the exhibition wall, the closed
// frames of slots not yet found, and the review contact sheets.
#pragma once

#include "image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

constexpr int FRAME_W = 360;        // outer size of a framed picture
constexpr int FRAME_H = 460;
constexpr int FRAME_BORDER = 30;    // the painting fills the 300 x 400 opening
constexpr int CLOSED_FRAMES = 5;    // one closed picture per gallery category number

// The painting (any size, opaque) in a gilded frame; transparent outside the frame.
Image framed_painting(const Image& painting, uint64_t seed);
// An empty frame hung with a dark cloth and a gilt question mark; `variant` 0..4 picks the cloth.
Image closed_frame(int variant);
// A grid of thumbnails, each labelled, under a title line.
Image contact_sheet(const std::vector<const Image*>& pics, const std::vector<std::string>& labels,
                    const std::string& title);

}  // namespace gen
