// Picture shrinking for the renderer: an area (box) filter, so that a picture decoded far
// smaller than its file (a card drawn at a quarter of its size) keeps its detail without grain.
#pragma once

#include <SDL.h>

// A copy of a surface at a smaller size, each pixel the alpha-weighted mean of the source area it
// covers (fractional edges weighted by their share). ARGB8888, or XRGB8888 (SDL_PIXELFORMAT_RGB888,
// its top byte 255) for a source of that format; null when it cannot be made or when w or h is not
// positive. Sizes larger than the source are allowed and come out bilinear.
SDL_Surface* ShrinkArea(SDL_Surface* surface, int w, int h);
