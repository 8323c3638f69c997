// One choice per screen, and the back key on every screen.
//
// SecimKilidi: a screen that makes a choice which takes time (leaving for another scene after its
// delay, opening a dialog after its delay, a dialog closing) takes the lock first. The first one
// wins; while the lock is held an invisible cover over the whole screen, just under the curtain,
// catches every touch and the back key is ignored, so the choice that won happens whole. A lock
// for leaving the scene ends with the scene; a dialog's lock ends when the dialog goes; a lock for
// a delayed dialog ends when the dialog has opened (Birak).
//
// GeriTusu: the back key (a phone's back button, Escape, a gamepad's B). Each screen and dialog
// carries one; a press goes to the topmost one alone (the one drawn last) and takes the same path
// as the screen's own back, close or cancel button.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

class SecimKilidi : public engine::Graphic {
public:
    // Over every screen and dialog, under the curtain (CanvasGecis::SORT_ORDER).
    static constexpr int SORT_ORDER = 999;
    static constexpr const char* AD = "SecimKilidi";

    // Takes the screen's one choice for leaving the scene: false (and nothing changes) when a
    // choice is already under way. Held until the next scene is built.
    static bool Ayril(engine::World& world);
    // Takes it for a passing choice: held until sahip goes (a closing dialog's root), or, with no
    // sahip, until Birak. False when a choice is already under way.
    static bool Al(engine::World& world, engine::Object* sahip = nullptr);
    // Ends a passing choice taken without an owner (a leave is never ended).
    static void Birak(engine::World& world);
    // Whether a choice is under way.
    static bool VarMi(const engine::World& world);
    // Whether the running scene is being left.
    static bool Ayriliyor(const engine::World& world);

    // A passing choice ends with its owner.
    void Update() override;

private:
    static SecimKilidi* Bul(const engine::World& world);
    static bool Kur(engine::World& world, engine::Object* sahip, bool ayrilis);

    engine::Ref<engine::Object> sahip_;
    bool sahipli_ = false;
    bool ayrilis_ = false;
};

class GeriTusu : public engine::Component {
public:
    // What the back key does here.
    std::function<void()> eylem;

    // When the back key went down this frame: the topmost one acts, unless a choice is under way.
    void Update() override;

private:
    uint64_t islenenKare = 0;  // the last frame whose back press has been dealt with
};

// Gives a screen or dialog object its back key: the action, or a press of the button (through its
// handlers, so a button that cannot be pressed ignores the key too).
GeriTusu* GeriTusuEkle(engine::Object& nesne, std::function<void()> eylem);
GeriTusu* GeriTusuEkle(engine::Object& nesne, engine::Button* buton);
