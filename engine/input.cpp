// Touch bookkeeping: raw events queued by the backend become the frame's touches.
#include "engine/input.h"

#include <algorithm>

namespace engine {

// Collects raw input between frames and publishes it once per frame. The touch pushes only append
// to a queue, while keys and gamepad buttons are translated at once into focus actions, a back
// flag, a state flag and a wheel sum, all held as pending. BeginFrame applies the queued touch
// events in arrival order and moves the pending values into the ones the game reads, so input
// pushed after it shows up at the next call. The name tables turn text into the key and button
// values that PushKey and PushPad take.
void Input::PushDown(int id, Vec2 p) { queue_.push_back({Event::Down, id, p}); }
void Input::PushMove(int id, Vec2 p) { queue_.push_back({Event::Move, id, p}); }
void Input::PushUp(int id, Vec2 p) { queue_.push_back({Event::Up, id, p}); }

namespace {

struct KeyName {
    const char* name;
    Key key;
};
// Several spellings may share one key, as "Enter" and "Return" or "Plus" and "+" do. The match is
// exact, including upper and lower case.
constexpr KeyName KEY_NAMES[] = {
    {"Up", Key::Up},         {"Down", Key::Down},         {"Left", Key::Left},   {"Right", Key::Right},
    {"Enter", Key::Enter},   {"Return", Key::Enter},      {"Space", Key::Space}, {"Escape", Key::Escape},
    {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown}, {"Plus", Key::Plus},   {"+", Key::Plus},
    {"Minus", Key::Minus},   {"-", Key::Minus},           {"Tab", Key::Tab},     {"ShiftTab", Key::ShiftTab},
    {"State", Key::State},
};

struct PadName {
    const char* name;
    PadButton button;
};
constexpr PadName PAD_NAMES[] = {
    {"Up", PadButton::Up},
    {"Down", PadButton::Down},
    {"Left", PadButton::Left},
    {"Right", PadButton::Right},
    {"A", PadButton::A},
    {"B", PadButton::B},
    {"X", PadButton::X},
    {"Y", PadButton::Y},
    {"Start", PadButton::Start},
    {"Back", PadButton::Back},
    {"LeftShoulder", PadButton::LeftShoulder},
    {"RightShoulder", PadButton::RightShoulder},
    {"StickUp", PadButton::StickUp},
    {"StickDown", PadButton::StickDown},
    {"StickLeft", PadButton::StickLeft},
    {"StickRight", PadButton::StickRight},
};

}  // namespace

// Writes to the output only on a match, so the caller's value survives an unknown name.
bool KeyFromName(const std::string& name, Key* key) {
    for (const KeyName& k : KEY_NAMES) {
        if (name == k.name) {
            *key = k.key;
            return true;
        }
    }
    return false;
}

// Stick names give their own button values here; PushPad is what merges them with the directional
// buttons.
bool PadButtonFromName(const std::string& name, PadButton* button) {
    for (const PadName& p : PAD_NAMES) {
        if (name == p.name) {
            *button = p.button;
            return true;
        }
    }
    return false;
}

// Apart from State, each key appends exactly one action, None included, so a reader of NavActions
// can tell that a key went down even when the focus has nothing to do.
void Input::PushKey(Key key) {
    switch (key) {
        case Key::Up: pendingNav_.push_back(NavAction::Up); break;
        case Key::Down: pendingNav_.push_back(NavAction::Down); break;
        case Key::Left: pendingNav_.push_back(NavAction::Left); break;
        case Key::Right: pendingNav_.push_back(NavAction::Right); break;
        case Key::Tab: pendingNav_.push_back(NavAction::Next); break;
        case Key::ShiftTab: pendingNav_.push_back(NavAction::Previous); break;
        case Key::Enter:
        case Key::Space: pendingNav_.push_back(NavAction::Press); break;
        case Key::PageUp: pendingNav_.push_back(NavAction::PagePrevious); break;
        case Key::PageDown: pendingNav_.push_back(NavAction::PageNext); break;
        case Key::Plus:
            pendingNav_.push_back(NavAction::None);  // shows the focus ring like any key
            PushWheel(1.0f);
            break;
        case Key::Minus:
            // The wheel amounts add up, so Plus and Minus in the same frame give 1 - 1 = 0 while
            // two None actions remain.
            pendingNav_.push_back(NavAction::None);
            PushWheel(-1.0f);
            break;
        case Key::Escape:
            pendingNav_.push_back(NavAction::None);
            PushBack();
            break;
        // Adds no action, not even None. Being a flag, several presses before one frame count as
        // one.
        case Key::State: pendingState_ = true; break;
    }
}

void Input::PushPad(PadButton button) {
    switch (button) {
        case PadButton::Up:
        case PadButton::StickUp: pendingNav_.push_back(NavAction::Up); break;
        case PadButton::Down:
        case PadButton::StickDown: pendingNav_.push_back(NavAction::Down); break;
        case PadButton::Left:
        case PadButton::StickLeft: pendingNav_.push_back(NavAction::Left); break;
        case PadButton::Right:
        case PadButton::StickRight: pendingNav_.push_back(NavAction::Right); break;
        case PadButton::A: pendingNav_.push_back(NavAction::Press); break;
        case PadButton::B:
        case PadButton::Back:
            pendingNav_.push_back(NavAction::None);
            PushBack();
            break;
        case PadButton::Start: pendingNav_.push_back(NavAction::Pause); break;
        // The shoulders turn pages where there are pages and zoom where there is a zoom.
        case PadButton::LeftShoulder:
            // Both effects are recorded, since the choice between paging and zooming is left to
            // whoever reads them.
            pendingNav_.push_back(NavAction::PagePrevious);
            PushWheel(-1.0f);
            break;
        case PadButton::RightShoulder:
            pendingNav_.push_back(NavAction::PageNext);
            PushWheel(1.0f);
            break;
        case PadButton::X:
        case PadButton::Y: pendingNav_.push_back(NavAction::None); break;
    }
}

// Touches vanish without passing through Ended, so code that waits for that phase will not see it.
// Pending keys, back and wheel are kept.
void Input::CancelAll() {
    queue_.clear();
    touches_.clear();
}

std::vector<Input::Event> Input::BeginFrame(Vec2 canvasSize) {
    // Touches lifted last frame are gone; the others stand still until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    // Must come before the events are applied: a phase then tells only what happened in this
    // frame, and last frame's Began does not linger.
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    std::vector<Event> events;
    // Swapping empties the queue, so each event is applied and returned once.
    events.swap(queue_);
    for (const Event& e : events) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
        switch (e.kind) {
            case Event::Down:
                if (it == touches_.end()) {
                    // On the default 1080 x 1920 canvas a press at (732, 960) lands at world x
                    // (732 - 540) / 192 = 1 and y 0.
                    touches_.push_back({e.id, e.position, CanvasToWorld(e.position, canvasSize), TouchPhase::Began});
                } else {
                    *it = {e.id, e.position, CanvasToWorld(e.position, canvasSize), TouchPhase::Began};
                }
                break;
            case Event::Move:
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->worldPosition = CanvasToWorld(e.position, canvasSize);
                    // A press and a move in one frame stay Began, at the newer position; otherwise
                    // the start of the touch would be missed.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case Event::Up:
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->worldPosition = CanvasToWorld(e.position, canvasSize);
                    // The lifted touch stays readable for this frame and is erased by the next
                    // call. A press and lift within one frame shows only as Ended here, but the
                    // returned events hold both.
                    it->phase = TouchPhase::Ended;
                }
                break;
        }
    }
    // Clearing first hands an empty list to the pending side; without it last frame's actions
    // would be swapped back and repeat.
    nav_.clear();
    nav_.swap(pendingNav_);
    backPressed_ = pendingBack_;
    pendingBack_ = false;
    statePressed_ = pendingState_;
    pendingState_ = false;
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.0f;
    return events;
}

}  // namespace engine
