// Touch input, the back key, and keyboard and gamepad navigation, as the game sees them in a frame.
// Backends feed raw events; the world turns them into touches at the start of each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;       // canvas pixels, y down (0,0 the top-left corner of the canvas)
    Vec3 worldPosition;  // the same point in world units (through the main camera)
    TouchPhase phase = TouchPhase::Began;
};

// Canvas pixels to world units on a canvas of a size: the camera is centred on the canvas, one
// world unit is PIXELS_PER_UNIT canvas pixels.
inline Vec3 CanvasToWorld(Vec2 p, Vec2 canvas) {
    return {(p.x - canvas.x * 0.5f) / PIXELS_PER_UNIT, (canvas.y * 0.5f - p.y) / PIXELS_PER_UNIT, 0.0f};
}
inline Vec2 WorldToCanvas(Vec3 p, Vec2 canvas) {
    return {p.x * PIXELS_PER_UNIT + canvas.x * 0.5f, canvas.y * 0.5f - p.y * PIXELS_PER_UNIT};
}
// The canvas size of the running game's world (engine/world.h), the default one without a world.
Vec2 CurrentCanvasSize();
// The same on the running game's canvas.
inline Vec3 CanvasToWorld(Vec2 p) { return CanvasToWorld(p, CurrentCanvasSize()); }
inline Vec2 WorldToCanvas(Vec3 p) { return WorldToCanvas(p, CurrentCanvasSize()); }

// The keys the game listens to (backends map their own key codes onto these).
// State speaks the state of the game to a screen reader (the S key).
enum class Key { Up, Down, Left, Right, Enter, Space, Escape, PageUp, PageDown, Plus, Minus, Tab, ShiftTab, State };
// Gamepad buttons, named after the common layout (A the lower face button); StickUp.. are the left
// stick pushed past its threshold.
enum class PadButton { Up, Down, Left, Right, A, B, X, Y, Start, Back, LeftShoulder, RightShoulder,
                       StickUp, StickDown, StickLeft, StickRight };
// What a key or a button asks of the focus: move it, press the focused control, or a shortcut.
enum class NavAction { None, Up, Down, Left, Right, Next, Previous, Press, PageNext, PagePrevious, Pause };

// Names as scripts write them ("Up", "Enter", "PageDown", "A", "LeftShoulder", ...); false when unknown.
bool KeyFromName(const std::string& name, Key* key);
bool PadButtonFromName(const std::string& name, PadButton* button);

class Input {
public:
    // ---- what the game reads during a frame ----
    int TouchCount() const { return static_cast<int>(touches_.size()); }  // touches down (or just lifted)
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool BackPressed() const { return backPressed_; }  // the back key went down this frame
    bool StatePressed() const { return statePressed_; }  // the state key went down this frame
    float WheelDelta() const { return wheel_; }        // mouse wheel notches this frame (desktop zoom)

    // ---- what backends and scripts feed (between frames) ----
    void PushDown(int id, Vec2 canvasPosition);
    void PushMove(int id, Vec2 canvasPosition);
    void PushUp(int id, Vec2 canvasPosition);
    void PushBack() { pendingBack_ = true; }
    void PushWheel(float notches) { pendingWheel_ += notches; }
    // A key or gamepad button went down: Escape and B are the back key, + and - (and the shoulder
    // buttons) zoom as the wheel does, the others move the focus or press (engine/focus.h).
    void PushKey(Key key);
    void PushPad(PadButton button);
    // The focus actions of the frame, in order (the world's focus reads them).
    const std::vector<NavAction>& NavActions() const { return nav_; }
    // Lifts every touch (focus lost, window hidden).
    void CancelAll();

    // ---- the world's side ----
    struct Event {
        enum Kind { Down, Move, Up } kind;
        int id;
        Vec2 position;
    };
    // Applies the queued events: returns them in arrival order for hit-testing and updates the
    // touches (their world positions on a canvas of this size).
    std::vector<Event> BeginFrame(Vec2 canvasSize = DEFAULT_CANVAS_SIZE);

private:
    std::vector<Touch> touches_;
    std::vector<Event> queue_;
    std::vector<NavAction> pendingNav_;
    std::vector<NavAction> nav_;
    bool pendingBack_ = false;
    bool backPressed_ = false;
    bool pendingState_ = false;
    bool statePressed_ = false;
    float pendingWheel_ = 0.0f;
    float wheel_ = 0.0f;
};

}  // namespace engine
