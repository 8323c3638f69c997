// Animation controllers: named bool and int parameters that choose among small tweened states
// declared by each screen (fades, slides, scales). The rules act at once; only the looks move.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

enum class TweenProperty { Opacity, PositionX, PositionY, Scale, ScaleX, ScaleY };
enum class Ease { Linear, OutCubic, InOutCubic, OutBack };

struct Tween {
    Object* target = nullptr;
    TweenProperty property = TweenProperty::Opacity;
    float value = 0.0f;
};

class Animator : public Component {
public:
    using Condition = std::function<bool(const Animator&)>;

    struct State {
        std::string name;
        Condition condition;        // the first declared state whose condition holds is current
        std::vector<Tween> tweens;  // targets reached over the duration
        float duration = 0.25f;
        Ease ease = Ease::OutCubic;
        std::function<void()> onEnter;  // optional, when the state becomes current
    };

    // Declares a state; the first one declared whose condition holds is the current state.
    State& AddState(std::string name, Condition condition, std::vector<Tween> tweens, float duration = 0.25f,
                    Ease ease = Ease::OutCubic);

    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    // Declares a parameter's starting value (used again by Rebind).
    void DeclareBool(const std::string& name, bool initial);
    void DeclareInteger(const std::string& name, int initial);

    // The first state applies at once when the object goes live; false animates into it instead.
    bool snapFirstState = true;

    const std::string& CurrentState() const { return current_; }
    // True while a transition is still moving.
    bool IsMoving() const { return progress_ < 1.0f; }
    // Parameters back to their declared values; the current state is applied at once.
    void Rebind();
    // Jumps to the end of the current transition.
    void Finish();

    void Created() override;
    void LateUpdate() override;

private:
    struct Running {
        Tween tween;
        float from = 0.0f;
    };
    void Evaluate(bool snap);
    void Apply(float t);
    std::vector<State> states_;
    std::map<std::string, bool> bools_, boolDefaults_;
    std::map<std::string, int> ints_, intDefaults_;
    std::string current_;
    std::vector<Running> running_;
    float progress_ = 1.0f;
    float duration_ = 0.0f;
    Ease ease_ = Ease::Linear;
};

float ReadProperty(const Object& target, TweenProperty property);
void WriteProperty(Object& target, TweenProperty property, float value);
float ApplyEase(Ease ease, float t);

}  // namespace engine
