// Keyboard and gamepad focus: a ring over one control of the screen that the arrow keys (the
// d-pad, the left stick) move and Enter/Space (A) presses.
//
// What can hold the focus: every shown button and slider that a tap at its centre would reach
// (so a dialog's backdrop hides the screen under it, and a hidden or transparent control is
// skipped). Disabled ones keep their place, so the board's grid stays a grid when pairs are found
// and the ring does not vanish while the cards are previewed; pressing them does nothing.
//
// Moves follow the screen's reading order: controls whose heights overlap make a row, left to
// right. Left and Right step through the row and wrap around it; Up and Down go to the nearest
// control of the row above or below (wrapping from the last row to the first); Tab and Shift+Tab
// walk the whole reading order. In a grid (a GridLayout's children) on a screen with page
// shortcuts, Left and Right turn the page at the ends of a row instead of wrapping. A screen hints
// with Button::shortcut (the page arrows of the level select, the pause button),
// Button::focusFirst (a dialog's main button) and ArrowPan (the viewer's picture); see engine/ui.h.
// When a dialog closes, the control it covered gets the focus back.
//
// The ring shows from the first key or button press and hides at the next touch or click, so
// touch play looks as it did.
#pragma once

#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Button;
class Renderer;
class Slider;
class World;

class Focus {
public:
    explicit Focus(World& world) : world_(world) {}

    // The frame's input: touches hide the ring, navigation actions show it and act.
    void Apply(const std::vector<NavAction>& actions, bool touched);
    // Draws the ring over the focused control (when shown).
    void Draw(Renderer& renderer) const;

    bool Visible() const { return visible_; }
    // The focused object, or null (the ring hidden, or nothing on screen can hold the focus).
    Object* Focused() const;
    // Moves the focus to an object (tests, screens that want a starting point).
    void Set(Object* object);
    // A new scene: the focus is placed anew (on the first control in reading order, or a hinted one).
    void SceneChanged();

    // Every object that can hold the focus now, in reading order.
    std::vector<Object*> Candidates() const;

    // Canvas pixels an arrow pans an ArrowPan picture, and a step of a focused slider.
    static constexpr float PAN_STEP = 90.0f;
    static constexpr float SLIDER_STEP = 0.1f;
    // How long after a page turn the focus follows the new page's controls into place.
    static constexpr double SEEK_SECONDS = 0.6;

private:
    struct Row {
        std::vector<Object*> items;
    };
    std::vector<Row> Rows(const std::vector<Object*>& candidates) const;
    bool Reachable(const Object& object) const;
    // The corner radius of the ring's inside edge before its gap, in canvas pixels.
    float RingRadius(const Object& object, const Rect& rect) const;
    // Makes sure a focused object is on screen: keeps the current one, or takes the one nearest to
    // where the focus was (the first in reading order when there was none).
    Object* Validate();
    // After a page turn the focus goes to the same cell of the grid's new page.
    void SeekCell(Object* cell);
    Object* SeekTarget() const;
    // The most recently covered control when it can hold the focus again (its dialog closed).
    Object* Uncovered(const std::vector<Object*>& candidates);
    // A hinted control (Button::focusFirst), else the first in reading order.
    Object* DefaultChoice(const std::vector<Object*>& candidates) const;
    void Move(NavAction action);
    // Presses the shown, enabled button with that shortcut; a page turn then sends the focus to
    // cellAfter's place (by default the focused cell's) on the new page.
    bool Shortcut(NavAction action, Object* cellAfter = nullptr);
    bool Pan(NavAction action);
    void Press();

    World& world_;
    Ref<Object> focused_;
    std::vector<Ref<Object>> covered_;  // focused controls a dialog covered, the latest last
    Ref<Object> seekGrid_;              // after a page turn: the grid whose cell seekIndex_ the
    int seekIndex_ = -1;                // focus goes to as the new page comes in,
    double seekUntil_ = -1.0;           // until this world time
    bool byDefault_ = false;            // placed by DefaultChoice, not by the player
    bool visible_ = false;
};

}  // namespace engine
