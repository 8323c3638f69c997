// The user-interface controls: images, text labels, buttons, sliders and layouts.
// Everything here is data plus input handling; the backends draw it (engine/renderer.h).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/text_layout.h"

namespace engine {

// Something drawn in the object's rectangle. Graphics that are raycast targets catch touches,
// so a dialog's full-screen backdrop covers the controls under it.
class Graphic : public Component {
public:
    Color color = Color::White();  // tint (with its alpha)
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    const Picture* picture = nullptr;  // null draws a plain rectangle of the tint colour
    bool preserveAspect = false;       // fit the picture inside the rectangle, keeping its shape
    bool directional = false;          // points a way (an arrow): drawn mirrored where the layout runs right to left

    void SetPicture(const Picture* p) { picture = p; }
    // Sets the object's size to the picture's pixel size.
    void SetNativeSize();
    // The name of the picture shown, "" when none.
    std::string PictureName() const { return picture ? picture->Name() : std::string(); }
};

// The nine anchor positions of a text inside its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Label;

// Labels that belong together (a biography, a row of tabs, a dialog's lines) are drawn at one
// size: the largest at which every one of them fits its own rectangle (see ShareOneSize).
struct TextBlock {
    std::vector<const Label*> members;
};

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }
    ~Label() override;
    std::string text;
    const Font* font = nullptr;
    int fontSize = 25;        // in the label's local units (scale the object to enlarge)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;         // break lines at spaces to fit the width (explicit "\n" always breaks)
    bool bestFit = true;      // shrink (never grow, never below the floor, FitFloor) until the text fits
    bool balance = true;      // a wrapped text's lines come out about equally long
    float lineSpacing = 1.0f;
    std::shared_ptr<TextBlock> block;  // set by ShareOneSize

    // Engine side: the last layouts worked out (the label's own best fit, and what is drawn).
    struct LayoutCache {
        bool valid = false;
        TextLayoutRequest key;
        TextLayout layout;
    };
    mutable LayoutCache ownFit_, drawn_;
};

// Puts the labels into one block of one size (leaving any block they were in). Null entries are skipped.
void ShareOneSize(std::span<Label* const> labels);
void ShareOneSize(std::initializer_list<Label*> labels);

// A pressable control. Presses are taps: a touch that goes down and up on the same button.
class Button : public Component {
public:
    using Handler = std::function<void()>;

    // The image that shows the button's state; by default the first Image on the object.
    Image* targetGraphic = nullptr;
    // Looks: either pictures per state (when set), or tints of the target graphic.
    const Picture* normalPicture = nullptr;
    const Picture* pressedPicture = nullptr;
    const Picture* disabledPicture = nullptr;
    Color normalTint = Color::White();
    Color pressedTint = Color::Hex(0xC8C0B0);
    Color disabledTint = Color::Hex(0xB0B0B0, 0.55f);
    // Children drawn over the plate (icons, captions) fade with it when disabled.
    float disabledContentOpacity = 0.45f;
    // Keyboard and gamepad hints (engine/focus.h): a key that presses this button wherever the
    // focus is (PageNext, PagePrevious, Pause), and whether the focus starts here when it has to
    // be placed anew (a dialog's main button).
    NavAction shortcut = NavAction::None;
    bool focusFirst = false;
    // The radius of the corners of what the button looks like, in its local units (half its
    // size: round); the focus ring follows it.
    float cornerRadius = 0.0f;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    int ListenerCount() const { return static_cast<int>(handlers_.size()); }

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressedBy_ >= 0; }

    // Runs the press handlers as a tap would (the engine calls this; so may tests).
    void Click();

    void Created() override;
    void Update() override;

    // Engine side: a touch went down on this button or was released.
    void PointerDown(int touchId);
    void PointerUp(int touchId, bool inside);
    void PointerCancel(int touchId);

private:
    void ApplyLook();
    std::vector<Handler> handlers_;
    bool interactable_ = true;
    int pressedBy_ = -1;
    bool lookDirty_ = true;
};

// A horizontal slider with a value from 0 to 1.
class Slider : public Component {
public:
    using Handler = std::function<void(float)>;

    Object* fill = nullptr;    // stretched from the left edge to the value
    Object* handle = nullptr;  // placed at the value
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float Value() const { return value_; }
    // Sets the value (clamped to the range); runs the value-changed handlers when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    void Created() override;
    void Update() override;
    // Engine side: the touch is at canvas x (pixels).
    void PointerAt(float canvasX);

private:
    void Place();
    std::vector<Handler> handlers_;
    float value_ = 0.0f;
    bool interactable_ = true;
};

// Lays out the active children in a grid of equal cells, row by row from the upper left,
// the whole block centred horizontally and starting at the top (after the top inset).
// Children keep their own size and scale; only their positions are set.
class GridLayout : public Component {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    int columns = 3;             // fixed column count
    float paddingTop = 0.0f;     // the top inset
    bool centerVertically = false;  // centre the block in the object's height instead of the top

    void LateUpdate() override { Arrange(); }
    void Arrange();
};

// Lays out the active children in one centred row (or column).
class RowLayout : public Component {
public:
    float spacing = 0.0f;
    bool vertical = false;
    void LateUpdate() override { Arrange(); }
    void Arrange();
};

// Clips the drawing of its object's children to the object's rectangle.
class Mask : public Component {};

// A picture the arrow keys (the d-pad, the left stick) pan while it is shown, instead of moving the
// focus: the view moves the way the arrow points. Whatever keeps the picture in bounds applies after.
class ArrowPan : public Component {};

}  // namespace engine
