// Marvessa's hand: turns a composed underpainting into a painting of curved brush strokes
// (Hertzmann, "Painterly rendering with curved brush strokes of multiple sizes", SIGGRAPH 1998),
// then adds canvas grain, a little impasto relief and the painter's colour grading.
#pragma once

#include "common.h"
#include "image.h"

#include <vector>

namespace gen {

// How one picture is painted; the defaults are the painter's own habits.
struct PaintStyle {
    double scale = 3.5;          // full-size pixels per card pixel
    double threshold = 0.055;    // area error (RGB distance, 0..1) that asks for a stroke
    double jitterV = 0.05;       // per-stroke value jitter
    double jitterS = 0.05;       // per-stroke saturation jitter
    double jitterH = 0.008;      // per-stroke hue jitter
    double flowAngle = 0.6;      // preferred stroke direction in flat areas (radians)
    std::vector<Col> palette;    // pigments the stroke colours are mixed from (empty: any colour)
    double palettePull = 0.0;    // how far each stroke moves towards its nearest pigment, 0..1
};

// Paints the underpainting (opaque, any size) into a new opaque image of the same size.
Image paint(const Image& under, uint64_t seed, const PaintStyle& style = {});

}  // namespace gen
