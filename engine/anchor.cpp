/*
 * Keeps a screen written for the design canvas in place when the canvas has another size.
 * CanvasFit turns the canvas and its safe insets into the root's scale, size and position, then
 * gives children without an Anchor one chosen from their size and height on the design. An Anchor
 * first records its starting sizes and position in Reference; Follow then compares the parent's
 * present size with the last one followed and moves or resizes the object. Reference has to run
 * before the first move, because what it records is the basis for later ones.
 */
#include "engine/anchor.h"

#include <algorithm>
#include <cmath>

#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {

// For use as a divisor: a zero scale counts as 1, and a mirrored object's negative scale loses its
// sign.
float ScaleOr1(float s) { return s != 0.0f ? std::fabs(s) : 1.0f; }

// Whether an object draws a picture itself (a wall) or nothing / a plain colour (a backdrop).
bool DrawsPicture(const Object& o) {
    const Image* image = o.GetComponent<Image>();
    return image != nullptr && image->picture != nullptr;
}

void AutoAnchor(Object* child, Vec2 design) {
    // An anchor set by the screen wins, and this also makes the pass cheap to repeat every frame.
    if (child->GetComponent<Anchor>() != nullptr) return;
    const Vec2 drawn{std::fabs(child->size.x * child->localScale.x), std::fabs(child->size.y * child->localScale.y)};
    // Five percent of slack: on a 1080x1920 design, a drawn size from 1026x1824 up counts as
    // full-screen.
    if (drawn.x >= design.x * 0.95f && drawn.y >= design.y * 0.95f) {
        if (DrawsPicture(*child)) {
            CoverParent(child);
        } else {
            FillParent(child);
            const Vec2 inner = child->size;
            for (Object* grandchild : child->Children()) AutoAnchor(grandchild, inner);
        }
        return;
    }
    const float y = child->localPosition.y;
    // Positions count from the centre, so with a height of 1920 the band is 480: y = 700 goes to
    // the top, -700 to the bottom, and exactly 480 stays with the centre.
    const float band = design.y * 0.25f;
    AnchorTo(child, y > band ? ANCHOR_TOP : y < -band ? ANCHOR_BOTTOM : ANCHOR_CENTRE);
}

}  // namespace

void CanvasFit::Created() { Fit(GetWorld().CanvasSize()); }

void CanvasFit::Started() {
    // Fits again because columnHeight may have been set after the component was created.
    Fit(GetWorld().CanvasSize());
    AnchorNewChildren();
}

// Picks up children added while the screen is running.
void CanvasFit::LateUpdate() { AnchorNewChildren(); }

void CanvasFit::CanvasResized(Vec2 size) {
    Fit(size);
    AnchorNewChildren();
}

void CanvasFit::AnchorNewChildren() {
    if (!autoAnchor) return;
    Object& root = GetObject();
    for (int i = 0; i < root.ChildCount(); ++i) {
        Object* child = root.Child(i);
        if (!child->IsRemoved()) AutoAnchor(child, DesignSize());
    }
}

void CanvasFit::Fit(Vec2 canvas) {
    // Written as a negation so that NaN is refused too; the last good layout then stays.
    if (!(canvas.x > 0.0f) || !(canvas.y > 0.0f)) return;
    const Insets in = GetWorld().SafeInsets();
    const Vec2 safe{std::max(1.0f, canvas.x - in.left - in.right), std::max(1.0f, canvas.y - in.top - in.bottom)};
    // Shrinks only: a safe height of 1080 against a column of 1920 gives 0.5625, while 2400 stays
    // at 1.
    scale_ = columnHeight > 0.0f ? std::min(1.0f, safe.y / columnHeight) : 1.0f;
    Object& root = GetObject();
    root.localScale = {scale_ / PIXELS_PER_UNIT, scale_ / PIXELS_PER_UNIT, 1.0f};
    // Dividing by the scale gives design units: at 0.5625 a safe area of 1920x1080 becomes about
    // 3413x1920.
    root.size = {safe.x / scale_, safe.y / scale_};
    // The safe area's centre, from the canvas's (world units, y up).
    const Vec2 offset{(in.left - in.right) * 0.5f, (in.bottom - in.top) * 0.5f};
    root.localPosition = {offset.x / PIXELS_PER_UNIT, offset.y / PIXELS_PER_UNIT, root.localPosition.z};
    whole_ = {canvas.x / scale_, canvas.y / scale_};
    // The offset reversed, as seen from the root: a top inset of 100 moves the root 50 pixels
    // down, so the canvas's centre lies 50 / scale above it.
    wholeCentre_ = {-offset.x / scale_, -offset.y / scale_};
}

void Anchor::Reference() {
    const Object& o = GetObject();
    // Under a screen's root everything is written for the design canvas, whatever size the root
    // has taken already (a dialog built into a screen that is up).
    const Object* parent = o.Parent();
    const CanvasFit* fit = parent ? parent->GetComponent<CanvasFit>() : nullptr;
    parentSize_ = fit ? fit->DesignSize() : parent ? parent->size : o.size;
    designSize_ = o.size;
    designPos_ = o.localPosition;
    referenced_ = true;
}

void Anchor::Follow() {
    Object& o = GetObject();
    const Object* parent = o.Parent();
    if (parent == nullptr) return;
    // Covers an Anchor added directly, without AnchorTo or CoverParent.
    if (!referenced_) Reference();
    const Vec2 now = parent->size;
    // An object that neither covers nor stretches skips the branch below and keeps to the safe
    // rectangle.
    const CanvasFit* fit = (cover || stretch.x > 0.0f || stretch.y > 0.0f) ? parent->GetComponent<CanvasFit>() : nullptr;
    if (fit != nullptr) {
        // Under a screen's root, what is stretched along an axis reaches the whole canvas there,
        // under the safe insets too (a wall, a backdrop, a band across the screen).
        const Vec2 whole = fit->WholeSize();
        const Vec2 centre = fit->WholeCentre();
        const Vec2 design = fit->DesignSize();
        // Only a new canvas moves it: between two, the object is the screen's to animate.
        if (followed_ && now == parentSize_ && whole == whole_ && centre == centre_) return;
        followed_ = true;
        whole_ = whole;
        centre_ = centre;
        if (cover) {
            if (designSize_.x <= 0.0f || designSize_.y <= 0.0f) return;
            const float k = std::max({1.0f, whole.x / designSize_.x, whole.y / designSize_.y});
            o.size = {designSize_.x * k, designSize_.y * k};
            // Computed from the recorded position, not the current one, so repeated canvas changes
            // do not add up.
            o.localPosition.x = designPos_.x + centre.x;
            o.localPosition.y = designPos_.y + centre.y;
            parentSize_ = now;
            return;
        }
        if (stretch.x > 0.0f) {
            // Size is in the object's own units, hence the division: 320 units of growth at scale
            // 2 add 160 to the size.
            o.size.x = std::max(0.0f, designSize_.x + stretch.x * (whole.x - design.x) / ScaleOr1(o.localScale.x));
            o.localPosition.x = designPos_.x + centre.x;
        } else {
            // An axis without stretch still follows the root's safe size, not the whole canvas.
            o.localPosition.x = designPos_.x + anchor.x * (now.x - design.x);
        }
        if (stretch.y > 0.0f) {
            o.size.y = std::max(0.0f, designSize_.y + stretch.y * (whole.y - design.y) / ScaleOr1(o.localScale.y));
            o.localPosition.y = designPos_.y + centre.y;
        } else {
            o.localPosition.y = designPos_.y + anchor.y * (now.y - design.y);
        }
        parentSize_ = now;
        return;
    }
    // A covering object goes on even when the parent is unchanged, because its own scale may have
    // changed.
    if (now == parentSize_ && !cover) return;
    if (cover) {
        if (designSize_.x <= 0.0f || designSize_.y <= 0.0f) return;
        const float sx = o.localScale.x != 0.0f ? std::fabs(o.localScale.x) : 1.0f;
        const float sy = o.localScale.y != 0.0f ? std::fabs(o.localScale.y) : 1.0f;
        // The object's drawn size against the parent's rectangle.
        const float k = std::max({1.0f, now.x / (designSize_.x * sx), now.y / (designSize_.y * sy)});
        const Vec2 size{designSize_.x * k, designSize_.y * k};
        if (!(size == o.size)) o.size = size;
        parentSize_ = now;
        return;
    }
    // Only the change since the last call is applied, so moves the screen made in between survive.
    // A parent growing from 1920 to 2400 lifts a top-anchored object by 240.
    const Vec2 delta = now - parentSize_;
    o.localPosition.x += anchor.x * delta.x;
    o.localPosition.y += anchor.y * delta.y;
    const float sx = o.localScale.x != 0.0f ? o.localScale.x : 1.0f;
    const float sy = o.localScale.y != 0.0f ? o.localScale.y : 1.0f;
    o.size.x = std::max(0.0f, o.size.x + stretch.x * delta.x / sx);
    o.size.y = std::max(0.0f, o.size.y + stretch.y * delta.y / sy);
    parentSize_ = now;
}

Anchor* AnchorTo(Object* object, Vec2 anchor, Vec2 stretch) {
    if (object == nullptr) return nullptr;
    auto* a = object->AddComponent<Anchor>();
    a->anchor = anchor;
    a->stretch = stretch;
    // Reference then Follow, so an object added to a root that has already been resized is placed
    // at once.
    a->Reference();
    a->Follow();
    return a;
}

Anchor* CoverParent(Object* object) {
    if (object == nullptr) return nullptr;
    auto* a = object->AddComponent<Anchor>();
    a->cover = true;
    a->Reference();
    a->Follow();
    return a;
}

Anchor* FillParent(Object* object) { return AnchorTo(object, ANCHOR_CENTRE, {1.0f, 1.0f}); }

}  // namespace engine
