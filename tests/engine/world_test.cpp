// The world's lifecycle order, deferred removal, scene loads, routines and hit-testing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Sink for the lifecycle events that Probe reports. It is null unless a WorldTest fixture is
// alive, so tests built without that fixture record nothing.
std::vector<std::string>* g_events = nullptr;

// Turns lifecycle callbacks into strings such as "p:created", so that a test can check their order
// and number by comparing text. The name tells several probes in one scene apart.
struct Probe : Component {
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    void Created() override { Record("created"); }
    void Started() override { Record("started"); }
    void Update() override { Record("update"); }
    void Removed() override { Record("removed"); }
    void Record(const char* what) {
        // The check lets a probe outlive the recording, or run without the fixture, and do
        // nothing.
        if (g_events) g_events->push_back(name + ":" + what);
    }
};

// Stamps the world's time at the start of its routine and after both waits. The number of stamps
// therefore tells how far the routine has come, and a test can read it between steps.
struct Timer : Component {
    std::vector<double> stamps;
    // The body touches the component's own members after each wait, so it must not be resumed once
    // the component is gone; RoutinesEndWithTheirOwner depends on that.
    Routine Run(double a, double b) {
        stamps.push_back(GetWorld().Time());
        co_await Wait(a);
        stamps.push_back(GetWorld().Time());
        co_await Wait(b);
        stamps.push_back(GetWorld().Time());
    }
};

// Waits for its owner's wake-up, then for a time.
struct Sleeper : Component {
    // Stays empty until the wake-up arrives, since the first stamp comes after WaitForWake; a
    // second one follows when the timed wait is over.
    std::vector<double> stamps;
    Routine Run(double then) {
        co_await WaitForWake();
        stamps.push_back(GetWorld().Time());
        co_await Wait(then);
        stamps.push_back(GetWorld().Time());
    }
};

// Gives each test a fresh world and an event list that Probe fills. The order of the members
// matters, because C++ destroys them in reverse: the world goes first, while the audio device, the
// resources and the event list it still needs exist, and the hook is cleared at the very end.
class WorldTest : public ::testing::Test {
protected:
    // The hook is set in the body, after the members are built, so the list it points to already
    // exists.
    WorldTest() : resources(std::filesystem::temp_directory_path()), world(resources, audio) { g_events = &events; }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    // An event that never happened gives the size of the list, so it compares as later than any
    // recorded one. An "A before B" check thus fails when A is missing, but needs a separate count
    // to prove that B took place.
    size_t IndexOf(const std::string& e) const {
        return static_cast<size_t>(std::find(events.begin(), events.end(), e) - events.begin());
    }
    struct Unhook {
        ~Unhook() { g_events = nullptr; }
    } unhook;  // destroyed last: the world's own teardown still records
    std::vector<std::string> events;
    Resources resources;
    SilentAudioDevice audio;
    World world;
};

// Loading and starting are two phases: the load runs Created for the whole tree, and the first
// Step runs Started.
TEST_F(WorldTest, SceneTreeIsCreatedWholeBeforeAnythingStarts) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* root = w.CreateObject("root");
        root->AddComponent<Probe>("p");
        root->CreateChild("child")->AddComponent<Probe>("c");
    });
    ASSERT_TRUE(world.LoadSceneNow(0));
    // Created ran for both when the scene went live; Started waits for the first frame.
    EXPECT_EQ(events, (std::vector<std::string>{"p:created", "c:created"}));
    world.Step(0.016);
    // The child's start comes before the parent's first update, which shows that starting is
    // finished for the tree before updating begins, rather than done object by object.
    EXPECT_LT(IndexOf("c:started"), IndexOf("p:update"));
    EXPECT_EQ(Count("p:started"), 1);
    world.Step(0.016);
    // A second frame adds an update but no second start.
    EXPECT_EQ(Count("p:started"), 1);
    EXPECT_EQ(Count("p:update"), 2);
}

// Remove has two effects at different times: lookups by name stop finding the object at once,
// while the object itself lives until the Step that follows has finished its frame.
TEST_F(WorldTest, RemovalWaitsForTheEndOfTheFrameAndHidesAtOnce) {
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("gone")->AddComponent<Probe>("g"); });
    world.LoadSceneNow(0);
    world.Step(0.016);
    Object* gone = world.FindObject("gone");
    ASSERT_NE(gone, nullptr);
    // The Ref turns false when its object is destroyed. The raw pointer cannot tell, and must not
    // be used after the next Step.
    Ref<Object> ref(gone);
    gone->Remove();
    EXPECT_TRUE(ref);                              // still there in this frame
    EXPECT_EQ(world.FindObject("gone"), nullptr);  // but no longer found
    world.Step(0.016);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("g:removed"), 1);
}

TEST_F(WorldTest, RemoveAfterTakesEffectAtItsTime) {
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("x"); });
    world.LoadSceneNow(0);
    Ref<Object> x(world.FindObject("x"));
    x->RemoveAfter(0.5);
    // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s asked for. The two further
    // steps reach about 0.517 s, which leaves one frame of room for rounding.
    for (int i = 0; i < 29; ++i) world.Step(1.0 / 60.0);
    EXPECT_TRUE(x);
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(x);
}

TEST_F(WorldTest, SceneLoadKeepsOnlyMarkedRootsAndUnknownScenesChangeNothing) {
    world.RegisterScene(0, "A", [](World& w) {
        w.CreateObject("a")->AddComponent<Probe>("a");
        // The keeper survives scene loads, so without this check loading scene A again would add a
        // second one.
        if (!w.FindObject("keeper")) {
            Object* k = w.CreateObject("keeper");
            k->KeepAcrossScenes();
        }
    });
    // The index is a key and not a position: 3 is valid here although 1 and 2 are not registered.
    world.RegisterScene(3, "B", [](World& w) { w.CreateObject("b"); });
    world.LoadSceneNow(0);
    world.Step(0.016);
    LogCapture log;
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_FALSE(world.LoadScene(7));
    // A refused load, whether by name or by index, logs one line and returns false.
    EXPECT_EQ(log.Lines().size(), 2u);
    world.Step(0.016);
    EXPECT_EQ(world.ActiveSceneIndex(), 0);

    // True means that the load was accepted, not that it has happened. LoadSceneNow, by contrast,
    // switches before it returns.
    EXPECT_TRUE(world.LoadScene("B"));
    EXPECT_EQ(world.ActiveSceneIndex(), 0);  // deferred to the end of the frame
    world.Step(0.016);
    EXPECT_EQ(world.ActiveSceneIndex(), 3);
    EXPECT_EQ(world.ActiveSceneName(), "B");
    EXPECT_EQ(world.FindObject("a"), nullptr);
    EXPECT_NE(world.FindObject("keeper"), nullptr);
    EXPECT_NE(world.FindObject("b"), nullptr);
    // The scene change takes its objects through the normal removal, so their components still get
    // their Removed call, once.
    EXPECT_EQ(Count("a:removed"), 1);
}

// A closed gate holds a pending load (the current scene keeps running) until it opens; it is
// asked for the scene being loaded.
TEST_F(WorldTest, ASceneGateHoldsTheLoadUntilItOpens) {
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("a")->AddComponent<Probe>("a"); });
    world.RegisterScene(2, "B", [](World& w) { w.CreateObject("b"); });
    world.LoadSceneNow(0);
    bool open = false;
    std::vector<int> asked;
    // The gate captures the local variables by reference, so the test can open it later without
    // setting a new one.
    world.SetSceneGate([&](int index) {
        asked.push_back(index);
        return open;
    });
    ASSERT_TRUE(world.LoadScene("B"));
    for (int i = 0; i < 3; ++i) world.Step(0.016);
    EXPECT_EQ(world.ActiveSceneIndex(), 0);
    EXPECT_TRUE(world.SceneLoadPending());
    // Three frames passed with the gate closed, and the old scene was updated in them.
    EXPECT_GT(Count("a:update"), 1);  // the scene still runs meanwhile
    open = true;
    world.Step(0.016);
    EXPECT_EQ(world.ActiveSceneName(), "B");
    EXPECT_FALSE(world.SceneLoadPending());
    // The gate is asked once per Step while the load is pending: three times closed and once open.
    // LoadScene itself does not ask, and the argument is the target's index 2, not the active
    // scene's 0.
    EXPECT_EQ(asked, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(WorldTest, RoutinesResumeInTheFirstFrameAtOrPastTheirWait) {
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("t")->AddComponent<Timer>(); });
    world.LoadSceneNow(0);
    Timer* t = world.FindObjectOfType<Timer>();
    t->StartRoutine(t->Run(1.0, 0.0));
    ASSERT_EQ(t->stamps.size(), 1u);  // the first step runs at once
    int frames = 0;
    // The limit of 200 frames turns a routine that never resumes into a failed check instead of an
    // endless loop.
    while (t->stamps.size() < 2 && frames < 200) {
        world.Step(1.0 / 60.0);
        ++frames;
    }
    // Adding 1/60 sixty times need not give exactly 1.0 in floating point; the count makes sure
    // that such rounding does not cost an extra frame.
    EXPECT_EQ(frames, 60);  // 1 s at 60 fps: the 60th frame, not the 61st
    world.Step(1.0 / 60.0);  // Wait(0) resumes in the next frame
    EXPECT_EQ(t->stamps.size(), 3u);
}

// What a routine waits for is what the world is due for: its time, or nothing at all while it
// waits for a wake-up; a wake-up makes it due at once, and only the owner's routines.
TEST_F(WorldTest, TheNextDueTimeIsTheWaitingRoutinesTimeAndAWakeUpEndsAWaitForWake) {
    world.RegisterScene(0, "A", [](World& w) {
        w.CreateObject("t")->AddComponent<Timer>();
        w.CreateObject("s")->AddComponent<Sleeper>();
        w.CreateObject("other")->AddComponent<Sleeper>();
    });
    world.LoadSceneNow(0);
    world.Step(0.016);
    // Infinity is the answer when no routine has a time to wait for, so a caller can compare due
    // times without a special case.
    EXPECT_TRUE(std::isinf(world.NextDueTime())) << "nothing waits";
    auto sleepers = world.FindObjectsOfType<Sleeper>();
    ASSERT_EQ(sleepers.size(), 2u);
    // Which object comes first does not matter, since both components run the same routine and
    // just one of them is woken.
    Sleeper* s = sleepers[0];
    Sleeper* other = sleepers[1];
    s->StartRoutine(s->Run(0.5));
    other->StartRoutine(other->Run(0.5));
    // 120 steps of 0.1 s make 12 s, far beyond the 0.5 s passed to Run. That wait has not begun,
    // because the routine is still held at WaitForWake.
    for (int i = 0; i < 120; ++i) world.Step(0.1);
    EXPECT_TRUE(s->stamps.empty());
    EXPECT_TRUE(std::isinf(world.NextDueTime())) << "waiting for a wake-up is not due";

    Timer* t = world.FindObjectOfType<Timer>();
    t->StartRoutine(t->Run(2.0, 0.0));
    EXPECT_NEAR(world.NextDueTime() - world.Time(), 2.0, 1e-9);
    world.Step(0.25);  // a stall: the game goes on by the longest step only
    // The step of 0.25 s is cut to 0.1 s, so 2.0 s of waiting becomes 1.9 s.
    EXPECT_NEAR(world.NextDueTime() - world.Time(), 1.9, 1e-9);
    world.Step(0.25, 0.25);  // a sleep with nothing due: the game catches up with all of it
    // The second argument raises the limit for this one step, so the full 0.25 s counts: 1.9 -
    // 0.25 = 1.65.
    EXPECT_NEAR(world.NextDueTime() - world.Time(), 1.65, 1e-9);

    world.WakeRoutines(*s);
    // The due time is the earliest among the routines, so the woken one, due now, comes before the
    // timer with 1.65 s left.
    EXPECT_DOUBLE_EQ(world.NextDueTime(), world.Time());
    // The wake-up does not resume the routine on the spot. The next Step does, after it has moved
    // the clock, hence the added 0.016.
    const double woken = world.Time() + 0.016;
    world.Step(0.016);
    ASSERT_EQ(s->stamps.size(), 1u);
    EXPECT_DOUBLE_EQ(s->stamps[0], woken);
    EXPECT_TRUE(other->stamps.empty()) << "another component's routine sleeps on";
    // The new wait of 0.5 s ends before the timer's, which has about 1.634 s left.
    EXPECT_NEAR(world.NextDueTime() - world.Time(), 0.5, 1e-9) << "the woken routine's next wait";
    // 40 steps of 0.016 s make 0.64 s, enough for the 0.5 s wait to end while the timer still
    // waits.
    for (int i = 0; i < 40; ++i) world.Step(0.016);
    EXPECT_EQ(s->stamps.size(), 2u);
    EXPECT_TRUE(other->stamps.empty());
}

TEST_F(WorldTest, RoutinesEndWithTheirOwner) {
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("t")->AddComponent<Timer>(); });
    world.LoadSceneNow(0);
    Timer* t = world.FindObjectOfType<Timer>();
    t->StartRoutine(t->Run(0.1, 0.1));
    EXPECT_EQ(world.RunningRoutineCount(), 1);
    t->GetObject().Remove();
    // The steps add up to 0.48 s, past both waits of 0.1 s. A routine that had outlived its owner
    // would have resumed in this time and written to freed memory.
    for (int i = 0; i < 30; ++i) world.Step(0.016);  // no use of the freed component
    EXPECT_EQ(world.RunningRoutineCount(), 0);
}

TEST_F(WorldTest, InactiveObjectsAreNotFoundNorUpdatedUntilShown) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* hidden = w.CreateObject("hidden");
        hidden->AddComponent<Probe>("h");
        // Switching the object off while the scene is being built comes before Created would run,
        // so that call is held back until the object is first shown.
        hidden->SetActive(false);
    });
    world.LoadSceneNow(0);
    world.Step(0.016);
    EXPECT_EQ(Count("h:created"), 0);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    // Passing true includes inactive objects in the search; so does the second argument of
    // FindObject below.
    EXPECT_NE(world.FindObjectOfType<Probe>(true), nullptr);
    world.FindObject("hidden", true)->SetActive(true);
    // Created runs inside SetActive itself, before any further Step; Started and the first Update
    // then share the next frame.
    EXPECT_EQ(Count("h:created"), 1);
    world.Step(0.016);
    EXPECT_EQ(Count("h:started"), 1);
    EXPECT_EQ(Count("h:update"), 1);
}

TEST_F(WorldTest, TemplatesGoLiveUnderTheirParent) {
    // The builder makes the box with CreateObject, as a root, and returns it so that Instantiate
    // can place it under the parent.
    resources.RegisterTemplate("Prefabs/Box", [](World& w) {
        Object* box = w.CreateObject("Box");
        box->AddComponent<Probe>("box");
        return box;
    });
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("Canvas"); });
    world.LoadSceneNow(0);
    Object* canvas = world.FindObject("Canvas");
    Object* box = world.Instantiate("Prefabs/Box", canvas);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Parent(), canvas);
    EXPECT_EQ(Count("box:created"), 1);
    // Canvas is the one root left, so the box was moved under it and not also kept at the top
    // level.
    EXPECT_EQ(world.Roots().size(), 1u);
    LogCapture log;
    // An unknown template gives null and a log line with its path, so callers have to check the
    // result.
    EXPECT_EQ(world.Instantiate("Prefabs/Missing", canvas), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Missing"));
}

struct Tapped : Component {
    int taps = 0;
};

TEST_F(WorldTest, TopmostGraphicTakesTheTouchSoDialogsCoverWhatLiesBelow) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* canvas = w.CreateObject("Canvas");
        // The scale makes sizes and positions below the canvas count in canvas pixels instead of
        // world units.
        canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
        Object* card = canvas->CreateChild("card");
        card->size = {200, 200};
        card->AddComponent<Image>();
        card->AddComponent<Button>();
        Object* dialog = w.CreateObject("dialog");
        dialog->localScale = canvas->localScale;
        // The higher sort order puts the dialog's graphics above the card, and hit-testing follows
        // that order.
        dialog->sortOrder = 10;
        Object* backdrop = dialog->CreateChild("backdrop");
        backdrop->size = {1080, 1920};
        // The backdrop has an image but no button. It still takes the touch, and that keeps the
        // card beneath from being pressed.
        backdrop->AddComponent<Image>()->color = Color::Hex(0, 0.5f);
    });
    world.LoadSceneNow(0);
    world.Step(0.016);
    Button* card = world.FindObject("card")->GetComponent<Button>();
    int taps = 0;
    card->AddListener([&] { ++taps; });
    // The middle of the 1080 x 1920 canvas, where objects without a position of their own lie.
    const Vec2 centre{540, 960};
    EXPECT_EQ(world.HitTest(centre)->Name(), "backdrop");
    world.GetInput().PushDown(0, centre);
    world.Step(0.016);
    world.GetInput().PushUp(0, centre);
    world.Step(0.016);
    EXPECT_EQ(taps, 0);

    // An inactive object drops out of hit-testing, so the same touch now reaches the card.
    world.FindObject("dialog")->SetActive(false);
    world.GetInput().PushDown(0, centre);
    world.Step(0.016);
    // The press begins with the touch going down, but the listener is not called until the release
    // over the same button.
    EXPECT_TRUE(card->IsPressed());
    world.GetInput().PushUp(0, centre);
    world.Step(0.016);
    EXPECT_EQ(taps, 1);

    // A release outside the button is no tap; a disabled button takes none.
    world.GetInput().PushDown(0, centre);
    world.Step(0.016);
    // The card covers 440 to 640 across and 860 to 1060 down, so this release falls well outside
    // it.
    world.GetInput().PushUp(0, {10, 10});
    world.Step(0.016);
    EXPECT_EQ(taps, 1);
    card->SetInteractable(false);
    world.GetInput().PushDown(0, centre);
    world.GetInput().PushUp(0, centre);
    world.Step(0.016);
    EXPECT_EQ(taps, 1);
}

TEST_F(WorldTest, TwoFingersOnTwoButtonsInOneFrameBothTap) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* canvas = w.CreateObject("Canvas");
        canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
        for (int i = 0; i < 2; ++i) {
            Object* b = canvas->CreateChild("b" + std::to_string(i));
            // The buttons' centres land at canvas x 540 - 200 = 340 and 540 + 200 = 740, where the
            // two touches are aimed.
            b->localPosition = {i == 0 ? -200.0f : 200.0f, 0, 0};
            b->size = {100, 100};
            b->AddComponent<Image>();
            b->AddComponent<Button>();
        }
    });
    world.LoadSceneNow(0);
    world.Step(0.016);
    int taps[2] = {0, 0};
    world.FindObject("b0")->GetComponent<Button>()->AddListener([&] { ++taps[0]; });
    world.FindObject("b1")->GetComponent<Button>()->AddListener([&] { ++taps[1]; });
    // The pointer ids 1 and 2 keep the presses apart, so the second finger neither replaces nor
    // cancels the first although both arrive before one Step.
    world.GetInput().PushDown(1, {340, 960});
    world.GetInput().PushDown(2, {740, 960});
    world.Step(0.016);
    world.GetInput().PushUp(1, {340, 960});
    world.GetInput().PushUp(2, {740, 960});
    world.Step(0.016);
    EXPECT_EQ(taps[0], 1);
    EXPECT_EQ(taps[1], 1);
}

TEST_F(WorldTest, FrameTimeIsClampedSoAStallCannotSkipAhead) {
    world.Step(5.0);
    // The 5 s step is cut to 0.1 s for both the frame's delta and the world's clock, so the two
    // stay in agreement.
    EXPECT_FLOAT_EQ(world.DeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(world.Time(), 0.1);
}

TEST_F(WorldTest, AnimatorTweensTowardsTheStateItsParametersChoose) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* panel = w.CreateObject("panel");
        auto* a = panel->AddComponent<Animator>();
        a->DeclareBool("cikis", false);
        a->AddState("out", [](const Animator& an) { return an.GetBool("cikis"); }, {{panel, TweenProperty::Opacity, 0.0f}},
                    0.5f, Ease::Linear);
        // With no condition, this is the state to fall back on while "cikis" is false.
        a->AddState("in", nullptr, {{panel, TweenProperty::Opacity, 1.0f}}, 0.5f, Ease::Linear);
    });
    world.LoadSceneNow(0);
    Object* panel = world.FindObject("panel");
    auto* a = panel->GetComponent<Animator>();
    EXPECT_EQ(a->CurrentState(), "in");
    a->SetBool("cikis", true);
    // Setting the parameter chooses the new state at once; the opacity follows over the next
    // frames.
    EXPECT_EQ(a->CurrentState(), "out");
    for (int i = 0; i < 15; ++i) world.Step(1.0 / 60.0);
    // 15 frames are 0.25 s, half of the 0.5 s linear tween, so the opacity is halfway from 1 to 0.
    EXPECT_NEAR(panel->opacity, 0.5f, 0.02f);
    EXPECT_TRUE(a->IsMoving());
    // 16 more frames bring the total to about 0.517 s, past the end. The tween must then rest on
    // its exact target, without overshoot.
    for (int i = 0; i < 16; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(panel->opacity, 0.0f);
    EXPECT_FALSE(a->IsMoving());
}

TEST_F(WorldTest, LabelsOfOneBlockShareTheSizeTheirLongestMemberNeeds) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* root = w.CreateObject("root");
        root->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1.0f};  // local units are canvas pixels
        for (const char* text : {"short", "medium text", "a much longer line of text here"}) {
            // The text doubles as the object's name, so the test can look a label up by what it
            // shows.
            Object* o = root->CreateChild(text);
            o->size = {400.0f, 80.0f};
            auto* label = o->AddComponent<Label>();
            label->text = text;
            label->fontSize = 40;
        }
    });
    ASSERT_TRUE(world.LoadSceneNow(0));
    Font font("_Fonts/eng", "x.ttf");
    auto label = [&](const char* name) {
        Label* l = world.FindObject(name)->GetComponent<Label>();
        l->font = &font;
        return l;
    };
    Label* shortLabel = label("short");
    Label* medium = label("medium text");
    Label* longLabel = label("a much longer line of text here");
    EXPECT_EQ(world.LabelLayout(*shortLabel).fontSize, 40) << "alone, a label keeps its size";
    // Taken before the labels are joined: this is the size the longest text needs alone, and the
    // size the whole block should take later.
    const TextLayout ownLong = world.LabelLayout(*longLabel);
    // The case proves something only if the long text really shrinks and still fits; otherwise the
    // test stops here.
    ASSERT_LT(ownLong.fontSize, 40);
    ASSERT_TRUE(ownLong.fits);

    // A null entry is skipped, so a caller may pass a label that does not exist.
    ShareOneSize({shortLabel, nullptr, medium, longLabel});
    for (Label* l : {shortLabel, medium, longLabel}) {
        const TextLayout layout = world.LabelLayout(*l);
        EXPECT_EQ(layout.fontSize, ownLong.fontSize) << l->text;
        EXPECT_TRUE(layout.fits) << l->text;
    }
    // A member that goes leaves the block; the others grow back.
    longLabel->GetObject().Remove();
    // Removal takes effect at the end of a frame, so the block does not lose its member before
    // this Step.
    world.Step(0.016);
    EXPECT_EQ(world.LabelLayout(*shortLabel).fontSize, 40);
    EXPECT_EQ(shortLabel->block->members.size(), 2u);
}

TEST_F(WorldTest, GridLayoutPlacesRowsFromTheTopInset) {
    world.RegisterScene(0, "A", [](World& w) {
        Object* grid = w.CreateObject("grid");
        grid->size = {1000, 1000};
        auto* g = grid->AddComponent<GridLayout>();
        g->cellSize = {100, 200};
        g->spacing = {10, 20};
        g->columns = 3;
        g->paddingTop = 50;
        for (int i = 0; i < 5; ++i) grid->CreateChild("c" + std::to_string(i));
    });
    world.LoadSceneNow(0);
    world.Step(0.016);
    Object* grid = world.FindObject("grid");
    // Three columns of 100 with two gaps of 10 are 320 wide and centred, so the first cell's
    // centre is at -160 + 50 = -110 and the third's at 110.
    EXPECT_FLOAT_EQ(grid->Child(0)->localPosition.x, -110.0f);
    // The top edge is at 500; less the inset of 50 and half a cell of 100, the first row's centre
    // is at 350.
    EXPECT_FLOAT_EQ(grid->Child(0)->localPosition.y, 500.0f - 50.0f - 100.0f);
    EXPECT_FLOAT_EQ(grid->Child(2)->localPosition.x, 110.0f);
    // The fourth child opens the second row, one cell and one gap lower: 350 - (200 + 20) = 130.
    EXPECT_FLOAT_EQ(grid->Child(3)->localPosition.y, 350.0f - 220.0f);
}

TEST_F(WorldTest, ScriptTapsThroughTheRealInputPathAndReadsTheStore) {
    auto store = Store::OpenInMemory();
    // The button's listener and the script's store commands both go through this global store, so
    // it must be set before the script runs.
    SetGameStore(store.get());
    world.RegisterScene(0, "A", [](World& w) {
        Object* canvas = w.CreateObject("Canvas");
        canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
        Object* b = canvas->CreateChild("btnPlay");
        b->size = {300, 100};
        b->AddComponent<Image>();
        b->AddComponent<Button>()->AddListener([] { GameStore().SetInt("taps", GameStore().GetInt("taps") + 1); });
    });
    world.LoadSceneNow(0);
    std::ostringstream out;
    // The runner moves time through this callback, so a tap passes through the world's own frames
    // like a real touch.
    ScriptRunner runner(world, [&](double s) { world.Step(s); }, nullptr, out);
    std::istringstream script(
        "tap btnPlay\n"
        "expect store taps 1\n"
        "store set \"Müzik Seviyesi\" float 0.5\n"
        "store get \"Müzik Seviyesi\"\n"
        "expect btnPlay pressable 1\n"
        "expect btnPlay active 0   # a wrong expectation counts as a failure\n"
        "bogus command\n");
    // The result counts failures, and a failure does not stop the script: the wrong expectation is
    // one and the unknown command the other.
    EXPECT_EQ(runner.Run(script), 2);
    EXPECT_NE(out.str().find("store \"Müzik Seviyesi\" float 0.5"), std::string::npos);
    // Script lines are counted from 1, and the wrong expectation is the sixth.
    EXPECT_NE(out.str().find("FAIL line 6"), std::string::npos);
    // The store ends with this test body but the global pointer would not, so it is cleared first.
    SetGameStore(nullptr);
}

TEST(ScriptTokenize, QuotesKeepSpacesAndCommentsEndTheLine) {
    EXPECT_EQ(ScriptRunner::Tokenize("store set \"Ses Seviyesi\" float 1 # c"),
              (std::vector<std::string>{"store", "set", "Ses Seviyesi", "float", "1"}));
    // Empty quotes give an empty word, not nothing, so a script can pass an empty string as an
    // argument.
    EXPECT_EQ(ScriptRunner::Tokenize("echo \"\""), (std::vector<std::string>{"echo", ""}));
    EXPECT_TRUE(ScriptRunner::Tokenize("   # only a comment").empty());
}

}  // namespace

namespace {

TEST(ScriptPaths, NamesAndChildIndicesFindTheTopmostMatch) {
    Resources resources(std::filesystem::temp_directory_path());
    SilentAudioDevice audio;
    World world(resources, audio);
    world.RegisterScene(0, "A", [](World& w) {
        for (int layer = 0; layer < 2; ++layer) {
            Object* root = w.CreateObject("panel");
            // Both layers have the same names; the sort orders 0 and 10 alone decide which is on
            // top.
            root->sortOrder = layer * 10;
            Object* row = root->CreateChild("row");
            for (int i = 0; i < 3; ++i) {
                // The cells share one name, so a path can tell them apart only by index. The text
                // "layer:index" shows which one was found.
                row->CreateChild("cell")->AddComponent<Label>()->text = std::to_string(layer) + ":" + std::to_string(i);
            }
        }
    });
    world.LoadSceneNow(0);
    std::ostringstream out;
    ScriptRunner runner(world, [&](double s) { world.Step(s); }, nullptr, out);
    EXPECT_EQ(runner.Resolve("panel/row/2", false)->GetComponent<Label>()->text, "1:2");  // the upper layer
    // A number also works in the middle of a path: child 0 of the panel is its row.
    EXPECT_EQ(runner.Resolve("panel/0/1", false)->GetComponent<Label>()->text, "1:1");
    // Three cells have the indices 0 to 2, so 3 is past the end and gives null.
    EXPECT_EQ(runner.Resolve("panel/row/3", false), nullptr);
    // Hidden layers do not count; the one below is then the topmost.
    world.Roots().back()->SetActive(false);
    EXPECT_EQ(runner.Resolve("panel/row/2", false)->GetComponent<Label>()->text, "0:2");
    // With true, hidden objects count again, so the upper layer wins as before.
    EXPECT_EQ(runner.Resolve("panel/row/2", true)->GetComponent<Label>()->text, "1:2");
}

}  // namespace

namespace {

// A silent device that counts how often it was told a sound may follow.
class ExpectingDevice : public SilentAudioDevice {
public:
    int expected = 0;
    void ExpectSound() override { ++expected; }
};

// A resting sound output is woken by the input that comes before a press's sound: a touch going
// down, a key or button, the back key; a touch moving or lifting, or no input, wakes nothing.
TEST(WorldInput, InputThatMaySoundWakesTheSoundDeviceFirst) {
    Resources resources(std::filesystem::temp_directory_path());
    ExpectingDevice audio;
    World world(resources, audio);
    world.RegisterScene(0, "A", [](World& w) { w.CreateObject("a"); });
    world.LoadSceneNow(0);
    struct Case {
        const char* what;
        std::function<void(Input&)> feed;
        int wakes;
    };
    // The cases share one world and run in this order: the move and the lift continue the touch
    // that finger 3 began, so they cannot be moved ahead of it.
    const std::vector<Case> cases = {
        {"nothing", [](Input&) {}, 0},
        {"touch down", [](Input& in) { in.PushDown(3, {10.0f, 10.0f}); }, 1},
        {"touch moves", [](Input& in) { in.PushMove(3, {20.0f, 10.0f}); }, 0},
        {"touch up", [](Input& in) { in.PushUp(3, {20.0f, 10.0f}); }, 0},
        {"a key", [](Input& in) { in.PushKey(Key::Enter); }, 1},
        {"a gamepad button", [](Input& in) { in.PushPad(PadButton::A); }, 1},
        {"the back key", [](Input& in) { in.PushBack(); }, 1},
    };
    for (const Case& c : cases) {
        // The device serves the whole table, so the count starts afresh for each case.
        audio.expected = 0;
        c.feed(world.GetInput());
        // The feed only queues the input; the device is told while the Step handles it.
        world.Step(0.016);
        EXPECT_EQ(audio.expected, c.wakes) << c.what;
    }
}

}  // namespace

// ---------------------------------------------------------------- fingertips and direction

namespace {

// A canvas-sized root with one small button (80x60 at canvas x 300), a slider beside it and a
// label; built afresh by each test.
struct SmallControls {
    // Builds straight into the world without a scene. The canvas scale makes local units pixels
    // about the centre, so a local x of -240 is canvas x 540 - 240 = 300.
    explicit SmallControls(World& w) {
        canvas = w.CreateObject("Canvas");
        canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
        button = canvas->CreateChild("small");
        button->localPosition = {-240, 0, 0};  // canvas x 300
        button->size = {80, 60};
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        slider = canvas->CreateChild("slider")->AddComponent<Slider>();
        slider->GetObject().localPosition = {200, 0, 0};
        slider->GetObject().size = {400, 20};
        slider->GetObject().AddComponent<Image>();
        label = canvas->CreateChild("label")->AddComponent<Label>();
        label->GetObject().localPosition = {0, 500, 0};
        label->GetObject().size = {600, 100};
        label->alignment = TextAnchor::MiddleLeft;
    }
    // Borrowed pointers: the world made these objects, and this struct frees nothing.
    Object* canvas;
    Object* button;
    Slider* slider;
    Label* label;
};

}  // namespace

TEST_F(WorldTest, ASmallControlAnswersOverAFingertipAroundItsCentre) {
    SmallControls c(world);
    world.Step(0.016);
    const Rect hit = world.HitRect(*c.button);
    // The button looks 80 x 60, smaller than the minimum both ways, so both sides grow to it while
    // the centre stays where it was.
    EXPECT_FLOAT_EQ(hit.w, MIN_HIT_PX);
    EXPECT_FLOAT_EQ(hit.h, MIN_HIT_PX);
    EXPECT_FLOAT_EQ(hit.Center().x, 300.0f);
    EXPECT_FLOAT_EQ(hit.Center().y, 960.0f);
    // Inside the fingertip, outside the looks: the button; beyond it: nothing.
    EXPECT_EQ(world.HitTest({300 + 60, 960 + 60}), c.button);
    // A point 60 px from the centre still hits and one 70 px away does not, so the edge of the
    // fingertip lies between them.
    EXPECT_EQ(world.HitTest({300 + 70, 960}), nullptr);
    // A slider's thin track answers over a fingertip's height.
    EXPECT_EQ(world.HitTest({740, 960 - 60}), &c.slider->GetObject());
    // Shrunk to nothing (a hidden arrow), it answers nowhere; without the floor, over its looks only.
    c.button->localScale = {0, 0, 1};
    // The minimum size must not revive a control scaled to zero, or hidden controls would catch
    // touches.
    EXPECT_EQ(world.HitTest({300, 960}), nullptr);
    c.button->localScale = {1, 1, 1};
    world.SetMinimumHitSize(0.0f);
    // With the minimum off, the button reaches 40 px sideways and 30 px up and down from its
    // centre: 60 is outside, while 30 and 20 are inside.
    EXPECT_EQ(world.HitTest({300 + 60, 960 + 60}), nullptr);
    EXPECT_EQ(world.HitTest({300 + 30, 960 + 20}), c.button);
}

TEST_F(WorldTest, RightToLeftMirrorsPlacesAlignmentsAndSlidersButNotWhatKeepsItsDirection) {
    SmallControls c(world);
    Object* kept = c.canvas->CreateChild("kept");
    kept->localPosition = {-300, -500, 0};
    // Kept from mirroring inside, although its own place on the canvas is still mirrored. It
    // starts at canvas x 540 - 300 = 240, with its child at 140.
    kept->keepsDirection = true;
    Object* inside = kept->CreateChild("inside");
    inside->localPosition = {-100, 0, 0};
    world.Step(0.016);
    // Measured before the switch, as the reference for the mirrored places.
    const Rect ltrButton = world.CanvasRect(*c.button);
    const Rect ltrInside = world.CanvasRect(*inside);

    world.SetRightToLeft(true);
    // Changing the direction moves things on screen without any object being touched, so the world
    // has to ask for a redraw itself.
    EXPECT_TRUE(world.NeedsRedraw());
    EXPECT_TRUE(c.button->Mirrored());
    EXPECT_FALSE(inside->Mirrored());
    // Placed about the canvas centre: canvas x 300 becomes 780.
    EXPECT_FLOAT_EQ(world.CanvasRect(*c.button).Center().x, 1080.0f - ltrButton.Center().x);
    EXPECT_FLOAT_EQ(world.CanvasRect(*c.button).Center().y, ltrButton.Center().y);
    // The object that keeps its direction moves to the other side; what lies inside it keeps its offset.
    EXPECT_FLOAT_EQ(world.CanvasRect(*kept).Center().x, 1080.0f - 240.0f);
    // The child stays 100 px to the left of its parent, as before (140 - 240); a mirrored one
    // would be 100 px to the right.
    EXPECT_FLOAT_EQ(world.CanvasRect(*inside).Center().x - world.CanvasRect(*kept).Center().x,
                    ltrInside.Center().x - 240.0f);
    // A world position set while mirrored reads back the same.
    c.button->SetWorldPosition(CanvasToWorld({100, 960}));
    EXPECT_NEAR(world.CanvasRect(*c.button).Center().x, 100.0f, 0.01f);
    // In a mirrored layout canvas x is 540 minus local x, so reaching 100 takes a local x of 440.
    // SetWorldPosition has to undo the mirroring for this.
    EXPECT_NEAR(c.button->localPosition.x, 440.0f, 0.01f);
    // A slider grows leftwards: its right end is the least.
    const Rect track = world.CanvasRect(c.slider->GetObject());
    // The mirrored track runs from 140 to 540, so a quarter of the way is x 240. That is 300 of
    // 400 px from the right end, hence 0.75.
    c.slider->PointerAt(track.x + track.w * 0.25f);
    EXPECT_NEAR(c.slider->Value(), 0.75f, 1e-4f);
    world.SetRightToLeft(false);
    EXPECT_FALSE(c.button->Mirrored());
    const Rect ltrTrack = world.CanvasRect(c.slider->GetObject());
    // Switching back restores the place exactly: 1080 - 140 - 400 = 540.
    EXPECT_FLOAT_EQ(ltrTrack.x, 1080.0f - track.x - track.w);
    // The same quarter, now counted from the left end, gives 0.25.
    c.slider->PointerAt(ltrTrack.x + ltrTrack.w * 0.25f);
    EXPECT_NEAR(c.slider->Value(), 0.25f, 1e-4f);
}
