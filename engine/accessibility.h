// What assistive technology is told of the game: the control that holds the focus (its role,
// label and value) and short spoken announcements. The game reports; a backend passes it on (the
// browser page's accessible layer). The desktop window has no backend: SDL offers no accessible
// object, so everything here is a no-op there.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace engine {

// The kinds of control the game reports.
enum class AccessibleRole { Button, Tab, Slider, Card };

// One control as a screen reader hears it.
struct AccessibleDescription {
    AccessibleRole role = AccessibleRole::Button;
    std::string label;   // what the control is ("Play", "Landscape", a card's place and face)
    std::string value;   // a slider's value ("80%"), else ""
    bool disabled = false;
    bool operator==(const AccessibleDescription&) const = default;
};

// Gives an object its accessible description where the default (a button's caption, a slider's
// value) is not enough: a screen sets label and role, or a describe function that answers anew
// each time (a card, whose face changes).
class Accessible : public Component {
public:
    AccessibleRole role = AccessibleRole::Button;
    std::string label;
    std::function<AccessibleDescription()> describe;

    AccessibleDescription Describe() const;
};

// Where the reports go: the browser backend's page layer.
class AccessibilityOutput {
public:
    virtual ~AccessibilityOutput() = default;
    // The focused control changed (or what it says did); spoken is the sentence for the live region.
    // sameControl: the focus stayed where it was and only what the control says changed (a card
    // turned under it); the page then updates its tree without speaking again.
    virtual void Focused(const AccessibleDescription& description, const std::string& spoken, bool sameControl) = 0;
    // Something happened that the player should hear (politely, after what is being said).
    virtual void Announce(const std::string& text) = 0;
    // The layer's own texts in the player's language: its language code, the game's name and the
    // caption of its state button.
    virtual void Texts(const std::string& language, const std::string& name, const std::string& stateLabel) = 0;
};

// Installs the output (null: none). The caller keeps it alive.
void SetAccessibilityOutput(AccessibilityOutput* output);
// Whether anyone listens: the game may skip building texts nobody hears.
bool AccessibilityListening();
// Passes an announcement on (nothing without an output, or for an empty text).
void Announce(const std::string& text);
// Passes the layer's own texts on (see AccessibilityOutput::Texts).
void SetLayerTexts(const std::string& language, const std::string& name, const std::string& stateLabel);

// The description of an object that can hold the focus: its Accessible component's, else a
// button's caption (the text of its labels) or a slider's value in percent.
AccessibleDescription DescribeObject(const Object& object);

// Lets the game name the controls it knows by their object's name (icon buttons, tabs): called
// after the default description is made, it may change it. Null: none.
void SetDescriptionHook(std::function<void(const Object&, AccessibleDescription&)> hook);

// Turns a description into the sentence the live region speaks ("Play, button"), in the player's
// language: the game installs it (the engine has no texts of its own). Without one, the label.
void SetSpokenFormatter(std::function<std::string(const AccessibleDescription&)> formatter);
std::string Spoken(const AccessibleDescription& description);

// What the state key and the page's state button speak: the running screen installs a provider
// (the play screen: the level, the pairs found, the time); without one, "".
void SetStateProvider(std::function<std::string()> provider);
std::string DescribeState();
// Speaks the state (the state key, the page's button).
void AnnounceState();

// Follows the focus: reports the focused object's description when it changed since the last
// call (or when there is none any more). Called by the world once a frame.
void ReportFocus(const Object* focused);
// Forgets what was reported (a new output, a new scene): the next call reports again.
void ResetReportedFocus();

}  // namespace engine
