// What a screen reader's layer is told: the focused control's description once per change (and
// whether the focus stayed on the same control), names a game gives its controls, the spoken
// sentence, announcements and the state on demand; nothing without a listener.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/accessibility.h"
#include "engine/audio.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Drives a small world with key presses and frames, and checks the text that reaches a recording
// accessibility output. The fixture builds one row of an icon button, a captioned button and a
// slider, then installs the listener. The listener turns focus reports and announcements into
// strings in a shared record, which the tests compare. The output, the hook, the formatter and the
// state provider are set through free functions rather than on the world, so the fixture has to
// clear them after each test.
struct Heard {
    std::vector<std::string> focus;  // "role|label|value|disabled|spoken|same"
    std::vector<std::string> said;
};

class Listener : public AccessibilityOutput {
public:
    // Keeps a reference to the record, not a copy, so the Heard must outlive the listener.
    explicit Listener(Heard& h) : heard(h) {}
    // Flattens a report into one comparable string. An enabled button captioned "I UNDERSTAND"
    // that has just been focused gives "0|I UNDERSTAND||0|I UNDERSTAND|new", with two bars
    // together because its value is empty.
    void Focused(const AccessibleDescription& d, const std::string& spoken, bool same) override {
        heard.focus.push_back(std::to_string(static_cast<int>(d.role)) + "|" + d.label + "|" + d.value + "|" +
                              (d.disabled ? "1" : "0") + "|" + spoken + "|" + (same ? "same" : "new"));
    }
    void Announce(const std::string& text) override { heard.said.push_back(text); }
    void Texts(const std::string&, const std::string&, const std::string&) override {}
    Heard& heard;
};

class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest() : resources(std::filesystem::temp_directory_path()), world(resources, audio), listener(heard) {
        world.RegisterScene(0, "A", [this](World& w) {
            canvas = w.CreateObject("Canvas");
            // With this scale the children can state positions and sizes in canvas pixels.
            canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
            play = Add("btnPlay", -300, "");
            ok = Add("btnOk", 0, "I UNDERSTAND");
            Object* s = canvas->CreateChild("sldSes");
            s->localPosition = {300, 0, 0};
            s->size = {300, 120};
            s->AddComponent<Image>();
            slider = s->AddComponent<Slider>();
        });
        // The scene is loaded before the output is installed, so the listener hears nothing from
        // the setup.
        world.LoadSceneNow(0);
        SetAccessibilityOutput(&listener);
    }
    // Members are destroyed only after this body has run, so the output is cleared while the
    // listener still exists.
    ~AccessibilityTest() override {
        SetAccessibilityOutput(nullptr);
        SetDescriptionHook(nullptr);
        SetSpokenFormatter(nullptr);
        SetStateProvider(nullptr);
    }
    Button* Add(const std::string& name, float x, const std::string& caption) {
        Object* o = canvas->CreateChild(name);
        o->localPosition = {x, 0, 0};
        o->size = {200, 150};
        o->AddComponent<Image>();
        // An empty caption adds no label child. That makes btnPlay an icon button, which the
        // naming test relies on.
        if (!caption.empty()) o->CreateChild("Yazi")->AddComponent<Label>()->text = caption;
        return o->AddComponent<Button>();
    }
    void Key(engine::Key k) {
        world.GetInput().PushKey(k);
        world.Step(1.0 / 60.0);
    }

    // The order of these members matters: world takes resources and audio, and listener takes
    // heard. Each is built before its user and destroyed after it.
    SilentAudioDevice audio;
    Resources resources;
    World world;
    Heard heard;
    Listener listener;
    Object* canvas = nullptr;
    Button* play = nullptr;
    Button* ok = nullptr;
    Slider* slider = nullptr;
};

TEST_F(AccessibilityTest, TheFocusIsReportedOncePerChangeWithWhatTheControlSays) {
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(heard.focus.empty()) << "the ring is hidden until the first key";
    Key(engine::Key::Tab);
    ASSERT_EQ(heard.focus.size(), 1u);
    const std::string first = heard.focus[0];
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(heard.focus.size(), 1u) << "nothing new, nothing said";
    // Walk to the captioned button and the slider: each says its own.
    std::vector<std::string> seen{first};
    // Two more Tabs visit the other two of the three controls and leave the focus on the slider,
    // which the value checks below need.
    for (int i = 0; i < 2; ++i) {
        Key(engine::Key::Tab);
        seen.push_back(heard.focus.back());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "0|I UNDERSTAND||0|I UNDERSTAND|new"), seen.end());
    // Set without a notification, so the next frame itself has to find that the value differs. 0.8
    // is then reported as 80%.
    slider->SetValueWithoutNotify(0.8f);
    world.Step(1.0 / 60.0);
    const std::string last = heard.focus.back();
    EXPECT_EQ(last.substr(0, 2), "2|") << last;
    EXPECT_NE(last.find("|80%|"), std::string::npos) << last;
    // A changed value on the same control updates the layer without announcing a move.
    slider->SetValueWithoutNotify(0.5f);
    world.Step(1.0 / 60.0);
    EXPECT_NE(heard.focus.back().find("|50%|"), std::string::npos);
    EXPECT_NE(heard.focus.back().find("|same"), std::string::npos);
}

TEST_F(AccessibilityTest, TheGameNamesIconControlsAndSpeaksRolesAndDisabledOnes) {
    SetDescriptionHook([](const Object& o, AccessibleDescription& d) {
        if (o.Name() == "btnPlay") d.label = "Play";
    });
    SetSpokenFormatter([](const AccessibleDescription& d) { return d.label + ", button" + (d.disabled ? ", off" : ""); });
    play->SetInteractable(false);
    world.GetFocus().Set(&play->GetObject());
    Key(engine::Key::Down);  // shows the ring
    // The focus is set again because the key before it was only meant to show the ring, and the
    // test must not depend on where that key leaves the focus.
    world.GetFocus().Set(&play->GetObject());
    world.Step(1.0 / 60.0);
    // The label field holds the hook's "Play" alone; the formatter's whole sentence goes into the
    // spoken field.
    EXPECT_EQ(heard.focus.back(), "0|Play||1|Play, button, off|new");
    // A control with an Accessible component says what it describes, not its caption.
    auto* a = ok->GetObject().AddComponent<Accessible>();
    a->role = AccessibleRole::Tab;
    a->label = "Easy";
    world.GetFocus().Set(&ok->GetObject());
    world.Step(1.0 / 60.0);
    // The role is now 1 instead of 0, and "Easy" replaces the caption. The hook leaves this
    // control alone, since it matches only btnPlay.
    EXPECT_EQ(heard.focus.back(), "1|Easy||0|Easy, button|new");
}

TEST_F(AccessibilityTest, AnnouncementsAndTheStateKey) {
    Announce("Pair found: 1 of 2");
    Announce("");
    EXPECT_EQ(heard.said, std::vector<std::string>{"Pair found: 1 of 2"}) << "an empty text says nothing";
    Key(engine::Key::State);
    EXPECT_EQ(heard.said.size(), 1u) << "no state provider: nothing to say";
    SetStateProvider([] { return std::string("Level 1. Pairs found: 0 of 2"); });
    Key(engine::Key::State);
    EXPECT_EQ(heard.said.back(), "Level 1. Pairs found: 0 of 2");
    // The state provider stays installed here, so the silence that follows can only come from the
    // missing output. The count stays at the two texts heard before.
    SetAccessibilityOutput(nullptr);
    EXPECT_FALSE(AccessibilityListening());
    Announce("unheard");
    Key(engine::Key::State);
    EXPECT_EQ(heard.said.size(), 2u) << "without a listener nothing goes anywhere";
}

}  // namespace
