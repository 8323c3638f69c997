// Layout on a canvas of any shape: a screen is laid out once for the 1080x1920 design canvas, and
// these components keep it right when the canvas has another size (engine/math.h: CanvasSizeFor).
//
// CanvasFit, on a screen's root, keeps the root over the canvas (inside the safe insets the
// backend reports: a notch, rounded corners). Its local units stay design pixels: when the canvas is shorter than the design height (a tablet upright, any landscape
// window) the root is scaled down until the design column fits from top to bottom, and it reaches
// sideways as far as the canvas goes.
//
// Anchor, on an object under it, keeps the object's distance to an anchor point of its parent's
// rectangle as the parent changes size (a top bar to the top edge, bottom buttons to the bottom,
// content to the centre), and may grow with the parent ("stretch") or cover it whole, keeping its
// own shape ("cover", for backgrounds and walls: they reach every edge, never leaving a band).
#pragma once

#include "engine/object.h"

namespace engine {

// Anchor points, as fractions of the parent's size from its centre (y up): -0.5 the left or bottom
// edge, 0.5 the right or top edge.
inline constexpr Vec2 ANCHOR_CENTRE{0.0f, 0.0f};
inline constexpr Vec2 ANCHOR_TOP{0.0f, 0.5f};
inline constexpr Vec2 ANCHOR_BOTTOM{0.0f, -0.5f};
inline constexpr Vec2 ANCHOR_LEFT{-0.5f, 0.0f};
inline constexpr Vec2 ANCHOR_RIGHT{0.5f, 0.0f};
inline constexpr Vec2 ANCHOR_TOP_LEFT{-0.5f, 0.5f};
inline constexpr Vec2 ANCHOR_TOP_RIGHT{0.5f, 0.5f};
inline constexpr Vec2 ANCHOR_BOTTOM_LEFT{-0.5f, -0.5f};
inline constexpr Vec2 ANCHOR_BOTTOM_RIGHT{0.5f, -0.5f};

class CanvasFit : public Component {
public:
    // The design column's height in the root's units; the root is scaled down below it.
    float columnHeight = DESIGN_LONG_SIDE;
    // The root's scale against the canvas (1 on canvases at least as tall as the column).
    float Scale() const { return scale_; }
    // The size the root's children are written for.
    Vec2 DesignSize() const { return {DESIGN_SHORT_SIDE, columnHeight}; }
    // The whole canvas in the root's units, and where its centre lies from the root's (the root
    // covers the canvas inside its safe insets; walls and backdrops reach the whole canvas).
    Vec2 WholeSize() const { return whole_; }
    Vec2 WholeCentre() const { return wholeCentre_; }
    // Children of the root that have no Anchor of their own get one by where they sit on the
    // design canvas: those in its top quarter keep to the top edge, those in its bottom quarter to
    // the bottom edge, the rest to the centre (horizontally everything stays in the column);
    // those of the whole design size cover the canvas (a picture: a wall, a curtain) or fill it
    // (a backdrop, a container, whose own children are placed the same way).
    bool autoAnchor = true;
    // Sets the root's scale and size for a canvas size now.
    void Fit(Vec2 canvas);
    void Created() override;
    void Started() override;
    void LateUpdate() override;
    void CanvasResized(Vec2 size) override;

private:
    void AnchorNewChildren();
    float scale_ = 1.0f;
    Vec2 whole_ = DEFAULT_CANVAS_SIZE;
    Vec2 wholeCentre_;
};

class Anchor : public Component {
public:
    Vec2 anchor = ANCHOR_CENTRE;
    // The share of the parent's growth the object's own size takes, per axis (1: as much).
    Vec2 stretch;
    // Covers the parent's rectangle whole at the object's own shape (centred; what reaches beyond
    // the parent is simply off it): walls and backgrounds.
    bool cover = false;

    // Takes the parent's size now as the one the object's position and size were written for.
    void Reference();
    // Catches up with the parent's size (the engine calls it every frame and on a new canvas size).
    void Follow();
    void Started() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void CanvasResized(Vec2) override { Follow(); }

private:
    bool referenced_ = false;
    Vec2 parentSize_;   // the parent's size last followed
    Vec2 designSize_;   // the object's own size when referenced (cover keeps its shape)
    Vec3 designPos_;    // and its position (cover centres on it)
    bool followed_ = false;  // under a screen's root: the canvas last followed
    Vec2 whole_, centre_;
};

// Anchors an object to a point of its parent (and stretches it with it); the parent's and the
// object's current size and position are what they were written for. Returns the component.
Anchor* AnchorTo(Object* object, Vec2 anchor, Vec2 stretch = {});
// Makes an object cover its parent whole, keeping its shape (walls, curtains, backgrounds).
Anchor* CoverParent(Object* object);
// Makes an object keep its parent's size (a full-screen backdrop that catches touches).
Anchor* FillParent(Object* object);

}  // namespace engine
