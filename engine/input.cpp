// Touch bookkeeping: raw events queued by the backend become the frame's touches.
#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::PushDown(int id, Vec2 p) { queue_.push_back({Event::Down, id, p}); }
void Input::PushMove(int id, Vec2 p) { queue_.push_back({Event::Move, id, p}); }
void Input::PushUp(int id, Vec2 p) { queue_.push_back({Event::Up, id, p}); }

void Input::CancelAll() {
    queue_.clear();
    touches_.clear();
}

std::vector<Input::Event> Input::BeginFrame() {
    // Touches lifted last frame are gone; the others stand still until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
        switch (e.kind) {
            case Event::Down:
                if (it == touches_.end()) {
                    touches_.push_back({e.id, e.position, CanvasToWorld(e.position), TouchPhase::Began});
                } else {
                    *it = {e.id, e.position, CanvasToWorld(e.position), TouchPhase::Began};
                }
                break;
            case Event::Move:
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->worldPosition = CanvasToWorld(e.position);
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case Event::Up:
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->worldPosition = CanvasToWorld(e.position);
                    it->phase = TouchPhase::Ended;
                }
                break;
        }
    }
    backPressed_ = pendingBack_;
    pendingBack_ = false;
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.0f;
    return events;
}

}  // namespace engine
