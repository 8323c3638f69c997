// Small value types shared by the whole engine: vectors, colours, rectangles.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

inline float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB and an alpha in 0..1.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
};

// An axis-aligned rectangle in canvas pixels: x, y of the top-left corner, y grows downwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::fmax(x, o.x), y0 = std::fmax(y, o.y);
        const float x1 = std::fmin(x + w, o.x + o.w), y1 = std::fmin(y + h, o.y + o.h);
        return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
    }
};

// Insets of a nine-slice picture, in picture pixels.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// The canvas every screen is laid out on keeps its short side at DESIGN_SHORT_SIDE canvas pixels
// and grows along the long side to the output's shape: a portrait output of w x h pixels gets a
// 1080 x 1080*h/w canvas, a landscape one 1080*w/h x 1080. Screens ask the world for the current
// size (World::CanvasSize); the screens were drawn for the default 9:16 one.
inline constexpr float DESIGN_SHORT_SIDE = 1080.0f;
inline constexpr float DESIGN_LONG_SIDE = 1920.0f;
inline constexpr Vec2 DEFAULT_CANVAS_SIZE{DESIGN_SHORT_SIDE, DESIGN_LONG_SIDE};
// The canvas size for an output of a shape (any unit: pixels, points); the default for an empty one.
// A square output counts as portrait. The long side stops at MAX_CANVAS_RATIO times the short one
// (a window dragged to a sliver shows the rest as bars).
inline constexpr float MAX_CANVAS_RATIO = 3.0f;
inline Vec2 CanvasSizeFor(float outputWidth, float outputHeight) {
    if (!(outputWidth > 0.0f) || !(outputHeight > 0.0f) || !std::isfinite(outputWidth) || !std::isfinite(outputHeight)) {
        return DEFAULT_CANVAS_SIZE;
    }
    const float most = DESIGN_SHORT_SIDE * MAX_CANVAS_RATIO;
    if (outputWidth <= outputHeight) {
        return {DESIGN_SHORT_SIDE, std::fmin(most, DESIGN_SHORT_SIDE * outputHeight / outputWidth)};
    }
    return {std::fmin(most, DESIGN_SHORT_SIDE * outputWidth / outputHeight), DESIGN_SHORT_SIDE};
}
// Canvas pixels per world unit: the camera shows 10 world units from bottom to top.
inline constexpr float PIXELS_PER_UNIT = 192.0f;

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
