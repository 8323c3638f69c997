// The accessible reports: the focused control's description, announcements and the state on
// demand, handed to the installed output (the browser page's layer) and to nothing elsewhere.
#include "engine/accessibility.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/ui.h"

namespace engine {

namespace {

AccessibilityOutput* output = nullptr;
std::function<std::string(const AccessibleDescription&)> formatter;
std::function<std::string()> stateProvider;
std::function<void(const Object&, AccessibleDescription&)> descriptionHook;
// Last description sent, which ReportFocus compares with the new one. Clearing it is enough to
// have the focus sent again, since reportedObject counts only while this is set.
std::optional<AccessibleDescription> reported;
const Object* reportedObject = nullptr;

// The texts of an object's labels, in child order, joined by spaces.
void Captions(const Object& object, std::string& into) {
    // An inactive object hides its whole subtree, so captions that are not shown are not spoken.
    if (!object.ActiveSelf()) return;
    if (const Label* label = object.GetComponent<Label>()) {
        if (!label->text.empty()) {
            if (!into.empty()) into += ' ';
            into += label->text;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Captions(*object.Child(i), into);
}

}  // namespace

AccessibleDescription Accessible::Describe() const {
    // A describe function replaces role and label entirely; without one, value and disabled keep
    // their defaults.
    if (describe) return describe();
    AccessibleDescription d;
    d.role = role;
    d.label = label;
    return d;
}

void SetAccessibilityOutput(AccessibilityOutput* o) {
    output = o;
    reported.reset();
}

bool AccessibilityListening() { return output != nullptr; }

void Announce(const std::string& text) {
    if (output != nullptr && !text.empty()) output->Announce(text);
}

void SetLayerTexts(const std::string& language, const std::string& name, const std::string& stateLabel) {
    if (output != nullptr) output->Texts(language, name, stateLabel);
}

AccessibleDescription DescribeObject(const Object& object) {
    AccessibleDescription d;
    if (const Accessible* a = object.GetComponent<Accessible>()) {
        d = a->Describe();
    } else if (const Slider* slider = object.GetComponent<Slider>()) {
        d.role = AccessibleRole::Slider;
        const float span = slider->maxValue - slider->minValue;
        // Position within the slider's range, so 3 on a 1..5 slider gives 0.5 and "50%". An empty
        // or reversed range gives 0 instead of dividing by zero.
        const float share = span > 0.0f ? (slider->Value() - slider->minValue) / span : 0.0f;
        d.value = std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
    } else {
        d.role = AccessibleRole::Button;
        Captions(object, d.label);
    }
    // Runs after both kinds of description, so a Button's own state overrides whatever a describe
    // function put in disabled.
    if (const Button* button = object.GetComponent<Button>()) d.disabled = !button->IsInteractable();
    if (descriptionHook && object.GetComponent<Accessible>() == nullptr) descriptionHook(object, d);
    return d;
}

void SetDescriptionHook(std::function<void(const Object&, AccessibleDescription&)> hook) {
    descriptionHook = std::move(hook);
    // Forces the focused control to be described again through the new hook, even if the focus has
    // not moved.
    reported.reset();
}

void SetSpokenFormatter(std::function<std::string(const AccessibleDescription&)> f) {
    formatter = std::move(f);
    reported.reset();
}

std::string Spoken(const AccessibleDescription& description) {
    return formatter ? formatter(description) : description.label;
}

void SetStateProvider(std::function<std::string()> provider) { stateProvider = std::move(provider); }

std::string DescribeState() { return stateProvider ? stateProvider() : std::string(); }

void AnnounceState() { Announce(DescribeState()); }

void ReportFocus(const Object* focused) {
    if (output == nullptr) return;
    if (focused == nullptr) {
        // Sent once when the focus goes away; the reset below keeps later frames without focus
        // silent.
        if (reported) output->Focused({}, "", false);
        reported.reset();
        reportedObject = nullptr;
        return;
    }
    AccessibleDescription d = DescribeObject(*focused);
    // Must be worked out before the two assignments below overwrite the old report. A card turned
    // under the focus gives true with a new description. Moving to another control with an
    // identical description gives false, so it is still reported.
    const bool same = reported && reportedObject == focused;
    // Called every frame, so an unchanged control has to stop here or it would be reported again
    // and again.
    if (same && *reported == d) return;
    reported = d;
    reportedObject = focused;
    output->Focused(d, Spoken(d), same);
}

void ResetReportedFocus() {
    reported.reset();
    reportedObject = nullptr;
}

}  // namespace engine
