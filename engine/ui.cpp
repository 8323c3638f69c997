// The user-interface controls' behaviour: button states and taps, slider values, layouts.
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

// Keeps the state of the controls and writes it into the objects and images that show it. A button
// turns pointer calls into a pressed state and clicks, then repaints its image and fades its
// children; a slider turns a pointer position into a clamped value and places its fill and handle.
// Both update themselves before calling handlers, and walk a copy of the handler list. Labels that
// share a block are listed in it by pointer, so they leave it when destroyed or regrouped. The
// layouts position active children relative to their parent's centre.
void Image::SetNativeSize() {
    if (picture) GetObject().size = picture->NativeSize();
}

// ---------------------------------------------------------------- Label

namespace {

// The block lists its labels by pointer while the labels keep the block alive, so the label is
// erased first and lets go of the block last.
void LeaveBlock(Label& label) {
    if (!label.block) return;
    auto& members = label.block->members;
    members.erase(std::remove(members.begin(), members.end(), &label), members.end());
    label.block.reset();
}

}  // namespace

Label::~Label() { LeaveBlock(*this); }

void ShareOneSize(std::span<Label* const> labels) {
    auto block = std::make_shared<TextBlock>();
    for (Label* label : labels) {
        if (label == nullptr) continue;
        // Leaving first moves a label out of an older group, whose other members stay together. It
        // also keeps a label passed twice from being listed twice.
        LeaveBlock(*label);
        label->block = block;
        block->members.push_back(label);
    }
}

void ShareOneSize(std::initializer_list<Label*> labels) {
    ShareOneSize(std::span<Label* const>(labels.begin(), labels.size()));
}

// ---------------------------------------------------------------- Button

void Button::Created() {
    if (!targetGraphic) targetGraphic = GetObject().GetComponent<Image>();
    // Remembers the starting picture so that ApplyLook can bring it back after a pressed or
    // disabled one.
    if (targetGraphic && !normalPicture) normalPicture = targetGraphic->picture;
    lookDirty_ = true;
    ApplyLook();
}

void Button::Update() {
    // Catches up on a look that SetInteractable left pending while the object was inactive.
    if (lookDirty_) ApplyLook();
}

void Button::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Forgets the finger, so its later release no longer matches and cannot click, even if the
    // button is enabled again by then.
    if (!interactable_) pressedBy_ = -1;
    lookDirty_ = true;
    if (!IsRemoved() && GetObject().ActiveInHierarchy()) ApplyLook();
}

void Button::Click() {
    if (!interactable_ || IsRemoved()) return;
    // Handlers may remove listeners or the button itself: walk a copy.
    const std::vector<Handler> handlers = handlers_;
    // A handler that an earlier one removes during this walk still runs this once, because the
    // copy holds it.
    for (const Handler& h : handlers) {
        if (h) h();
    }
}

void Button::PointerDown(int touchId) {
    // The first finger owns the button until it is released or cancelled; others are ignored. -1
    // means no finger, so touch ids must not be negative.
    if (!interactable_ || pressedBy_ >= 0) return;
    pressedBy_ = touchId;
    lookDirty_ = true;
    ApplyLook();
}

void Button::PointerUp(int touchId, bool inside) {
    if (pressedBy_ != touchId) return;
    pressedBy_ = -1;
    lookDirty_ = true;
    ApplyLook();
    // Comes last because a handler may remove the button; the released look is already applied.
    if (inside) Click();
}

void Button::PointerCancel(int touchId) {
    if (pressedBy_ != touchId) return;
    pressedBy_ = -1;
    lookDirty_ = true;
    ApplyLook();
}

void Button::ApplyLook() {
    lookDirty_ = false;
    if (targetGraphic) {
        const bool pressed = IsPressed();
        const Picture* picture = normalPicture;
        // Disabled wins over pressed, and a state without its own picture shows the normal one.
        if (!interactable_ && disabledPicture) picture = disabledPicture;
        else if (interactable_ && pressed && pressedPicture) picture = pressedPicture;
        if (picture) targetGraphic->picture = picture;
        const bool usesPictures = pressedPicture || disabledPicture;
        // A state with its own picture keeps the normal tint; otherwise the tint alone marks the
        // state.
        if (!interactable_) targetGraphic->color = disabledPicture ? normalTint : disabledTint;
        else if (pressed) targetGraphic->color = usesPictures && pressedPicture ? normalTint : pressedTint;
        else targetGraphic->color = normalTint;
    }
    // Icons and captions on the plate fade with it.
    Object& self = GetObject();
    // Each repaint overwrites the opacity of the direct children, so a value set elsewhere lasts
    // only until the next one.
    for (int i = 0; i < self.ChildCount(); ++i) {
        self.Child(i)->opacity = interactable_ ? 1.0f : disabledContentOpacity;
    }
    GetWorld().SetNeedsRedraw();
}

// ---------------------------------------------------------------- Slider

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, minValue, maxValue);
    // Compared after clamping: at a maximum of 1, setting 5 on a slider already at 1 notifies
    // nobody.
    if (clamped == value_) return;
    value_ = clamped;
    Place();
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers) {
        if (h) h(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, minValue, maxValue);
    Place();
}

void Slider::Created() { Place(); }

// Placing again here follows changes to the object's width or the range that did not go through
// SetValue.
void Slider::Update() { Place(); }

void Slider::PointerAt(float canvasX) {
    if (!interactable_) return;
    const Rect rect = GetWorld().CanvasRect(GetObject());
    if (rect.w <= 0.0f) return;
    // With the rectangle at x 100 and 200 wide, a pointer at 150 gives 0.25, or 0.75 when
    // mirrored; on a range of 0 to 10 that is 2.5 or 7.5.
    float t = std::clamp((canvasX - rect.x) / rect.w, 0.0f, 1.0f);
    if (GetObject().Mirrored()) t = 1.0f - t;  // right to left, the value grows leftwards
    SetValue(minValue + (maxValue - minValue) * t);
}

// Positions count from the object's centre. At width 200 and a share of 0.25 the fill is 50 wide
// and centred at -75, so it starts at the left edge, and the handle sits at -50. An empty range
// counts as share 0.
void Slider::Place() {
    const float span = maxValue - minValue;
    const float t = span > 0.0f ? (value_ - minValue) / span : 0.0f;
    const float w = GetObject().size.x;
    if (fill) {
        fill->size.x = w * t;
        fill->localPosition.x = -w * 0.5f + fill->size.x * 0.5f;
    }
    if (handle) handle->localPosition.x = -w * 0.5f + w * t;
}

// ---------------------------------------------------------------- layouts

void GridLayout::Arrange() {
    Object& self = GetObject();
    std::vector<Object*> items;
    for (int i = 0; i < self.ChildCount(); ++i) {
        Object* c = self.Child(i);
        if (c->ActiveSelf() && !c->IsRemoved()) items.push_back(c);
    }
    if (items.empty() || columns <= 0) return;
    // Fewer items than columns make a narrower block, so a single short row is still centred.
    const int cols = std::min<int>(columns, static_cast<int>(items.size()));
    // Rounds up: 7 items in 3 columns need 3 rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    // The centre of the first cell: three 100-wide cells spaced by 10 make 320, so the columns sit
    // at -110, 0 and 110.
    const float left = -blockW * 0.5f + cellSize.x * 0.5f;
    const float top = centerVertically ? blockH * 0.5f - cellSize.y * 0.5f
                                       : self.size.y * 0.5f - paddingTop - cellSize.y * 0.5f;
    for (size_t i = 0; i < items.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        items[i]->localPosition.x = left + col * (cellSize.x + spacing.x);
        items[i]->localPosition.y = top - row * (cellSize.y + spacing.y);
    }
}

void RowLayout::Arrange() {
    Object& self = GetObject();
    std::vector<Object*> items;
    float total = 0.0f;
    for (int i = 0; i < self.ChildCount(); ++i) {
        Object* c = self.Child(i);
        if (!c->ActiveSelf() || c->IsRemoved()) continue;
        items.push_back(c);
        // The absolute scale makes a child flipped by a negative scale take up its full room.
        total += vertical ? c->size.y * std::fabs(c->localScale.y) : c->size.x * std::fabs(c->localScale.x);
    }
    if (items.empty()) return;
    total += spacing * static_cast<float>(items.size() - 1);
    // Extents 100 and 50 with spacing 10 total 160: the cursor starts at -80 and the centres land
    // at -30 and 55.
    float cursor = -total * 0.5f;
    for (Object* c : items) {
        const float extent = vertical ? c->size.y * std::fabs(c->localScale.y) : c->size.x * std::fabs(c->localScale.x);
        // Negated because y grows upwards, which puts the first child at the top.
        if (vertical) c->localPosition.y = -(cursor + extent * 0.5f);
        else c->localPosition.x = cursor + extent * 0.5f;
        cursor += extent + spacing;
    }
}

}  // namespace engine
