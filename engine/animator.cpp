// Animation controllers: parameters choose a state; the state's tweens move the looks there.
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

// Runs tweened state changes driven by named parameters. Setting a parameter on a live object
// re-evaluates the states; entering a new one captures the present looks as starting values.
// LateUpdate then advances the progress each frame and writes eased values between those starts
// and the tween targets until the progress reaches 1.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        // Overshoots before settling: t = 0.5 gives about 1.09, while 0 and 1 still map to 0 and
        // 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1.0f;
            return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
        }
    }
    return t;
}

float ReadProperty(const Object& o, TweenProperty p) {
    switch (p) {
        case TweenProperty::Opacity: return o.opacity;
        case TweenProperty::PositionX: return o.localPosition.x;
        case TweenProperty::PositionY: return o.localPosition.y;
        // Scale is treated as uniform: x stands for both axes here, and WriteProperty sets both.
        case TweenProperty::Scale: return o.localScale.x;
        case TweenProperty::ScaleX: return o.localScale.x;
        case TweenProperty::ScaleY: return o.localScale.y;
    }
    return 0.0f;
}

void WriteProperty(Object& o, TweenProperty p, float v) {
    switch (p) {
        case TweenProperty::Opacity: o.opacity = v; break;
        case TweenProperty::PositionX: o.localPosition.x = v; break;
        case TweenProperty::PositionY: o.localPosition.y = v; break;
        case TweenProperty::Scale: o.localScale.x = v; o.localScale.y = v; break;
        case TweenProperty::ScaleX: o.localScale.x = v; break;
        case TweenProperty::ScaleY: o.localScale.y = v; break;
    }
}

// The returned reference points into states_, so finish setting up the state, such as its onEnter,
// before adding another, which may move the storage.
Animator::State& Animator::AddState(std::string name, Condition condition, std::vector<Tween> tweens, float duration,
                                    Ease ease) {
    State s;
    s.name = std::move(name);
    s.condition = std::move(condition);
    s.tweens = std::move(tweens);
    s.duration = duration;
    s.ease = ease;
    states_.push_back(std::move(s));
    return states_.back();
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    // On an inactive or removed object only the value is stored; a later Evaluate takes it into
    // account.
    if (!IsRemoved() && GetObject().ActiveInHierarchy()) Evaluate(false);
}

void Animator::SetInteger(const std::string& name, int value) {
    ints_[name] = value;
    if (!IsRemoved() && GetObject().ActiveInHierarchy()) Evaluate(false);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

// Sets the default and the live value without evaluating, so declaring parameters starts no
// transition.
void Animator::DeclareBool(const std::string& name, bool initial) {
    boolDefaults_[name] = initial;
    bools_[name] = initial;
}

void Animator::DeclareInteger(const std::string& name, int initial) {
    intDefaults_[name] = initial;
    ints_[name] = initial;
}

void Animator::Rebind() {
    // Replacing the whole maps also drops parameters that were set but never declared.
    bools_ = boolDefaults_;
    ints_ = intDefaults_;
    // Forgetting the current state gets past the same-state check in Evaluate, so the chosen state
    // is entered again, its onEnter included.
    current_.clear();
    Evaluate(true);
}

void Animator::Finish() {
    if (progress_ < 1.0f) {
        progress_ = 1.0f;
        Apply(1.0f);
    }
}

void Animator::Created() { Evaluate(snapFirstState); }

void Animator::LateUpdate() {
    if (progress_ >= 1.0f) return;
    // With a duration of 0.25 s, a frame of 0.05 s adds 0.2 to the progress. The cap makes a long
    // frame land exactly on the end.
    progress_ = duration_ > 0.0f ? std::min(1.0f, progress_ + GetWorld().DeltaTime() / duration_) : 1.0f;
    Apply(ApplyEase(ease_, progress_));
    GetWorld().SetNeedsRedraw();
}

void Animator::Evaluate(bool snap) {
    const State* next = nullptr;
    for (const State& s : states_) {
        // An empty condition holds at all times, so states declared after such a state are never
        // chosen.
        if (!s.condition || s.condition(*this)) {
            next = &s;
            break;
        }
    }
    // With no match the current state stays, and choosing the same state again does not restart
    // its transition.
    if (!next || next->name == current_) return;
    current_ = next->name;
    running_.clear();
    for (const Tween& t : next->tweens) {
        // Starting from the present value lets an interrupted transition turn without a jump. Null
        // targets are dropped here because Apply dereferences them unchecked.
        if (t.target) running_.push_back({t, ReadProperty(*t.target, t.property)});
    }
    duration_ = next->duration;
    ease_ = next->ease;
    progress_ = 0.0f;
    if (snap || duration_ <= 0.0f) {
        progress_ = 1.0f;
        Apply(1.0f);
    }
    if (next->onEnter) {
        // Called from a copy, as the callback may add states and move the storage that next points
        // into. It comes last, so a parameter set inside it can begin another transition on
        // settled fields.
        auto onEnter = next->onEnter;
        onEnter();
    }
}

void Animator::Apply(float t) {
    for (const Running& r : running_) {
        WriteProperty(*r.tween.target, r.tween.property, Lerp(r.from, r.tween.value, t));
    }
}

}  // namespace engine
