// Keyboard and gamepad focus: reading-order moves, the ring's showing and hiding, dialogs that
// cover the focus and give it back, disabled controls, shortcuts, arrow panning and sliders.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/script.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace engine;

namespace {

class FocusTest : public ::testing::Test {
protected:
    FocusTest() : resources(std::filesystem::temp_directory_path()), world(resources, audio) {
        world.RegisterScene(0, "A", [this](World& w) {
            canvas = w.CreateObject("Canvas");
            canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
        });
        world.LoadSceneNow(0);
    }

    // A button of w x h canvas pixels centred at (x, y) pixels from the canvas centre (y up).
    Button* AddButton(Object* parent, const std::string& name, float x, float y, float w = 160, float h = 120) {
        Object* o = parent->CreateChild(name);
        o->localPosition = {x, y, 0};
        o->size = {w, h};
        o->AddComponent<Image>();
        Button* b = o->AddComponent<Button>();
        b->AddListener([this, name] { presses.push_back(name); });
        return b;
    }
    // A dialog over everything: a full-screen backdrop that catches touches, and its buttons.
    Object* AddDialog() {
        Object* dialog = world.CreateObject("dialog");
        dialog->localScale = canvas->localScale;
        dialog->sortOrder = 10;
        Object* backdrop = dialog->CreateChild("backdrop");
        backdrop->size = {DEFAULT_CANVAS_SIZE.x, DEFAULT_CANVAS_SIZE.y};
        backdrop->AddComponent<Image>()->color = Color::Hex(0, 0.5f);
        return dialog;
    }
    void Key(engine::Key k) {
        world.GetInput().PushKey(k);
        world.Step(1.0 / 60.0);
    }
    void Pad(PadButton b) {
        world.GetInput().PushPad(b);
        world.Step(1.0 / 60.0);
    }
    std::string FocusName() const {
        const Object* o = world.GetFocus().Focused();
        return o ? o->Name() : "none";
    }

    Resources resources;
    SilentAudioDevice audio;
    World world;
    Object* canvas = nullptr;
    std::vector<std::string> presses;
};

// Two rows of three under a lone button at the top, as a board under its pause button.
void Board(Object* canvas, std::function<Button*(Object*, const std::string&, float, float)> add) {
    add(canvas, "top", 300, 700);
    const char* names[2][3] = {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) add(canvas, names[r][c], -300.0f + 300.0f * c, 200.0f - 300.0f * r);
}

}  // namespace

TEST_F(FocusTest, ArrowsFollowReadingOrderAndWrapAroundRowsAndColumns) {
    Board(canvas, [this](Object* p, const std::string& n, float x, float y) { return AddButton(p, n, x, y); });
    world.Step(1.0 / 60.0);
    // The first key only shows the ring, on the first control in reading order.
    EXPECT_EQ(FocusName(), "none");
    Key(Key::Right);
    EXPECT_EQ(FocusName(), "top");
    struct Step {
        engine::Key key;
        const char* expected;
    };
    const Step steps[] = {
        {Key::Right, "top"},      // a row of one wraps onto itself
        {Key::Down, "a3"},        // the nearest of the row below (top is at x=300)
        {Key::Right, "a1"},       // wraps around the row
        {Key::Left, "a3"},        // and back
        {Key::Left, "a2"},
        {Key::Down, "b2"},
        {Key::Down, "top"},       // from the last row to the first
        {Key::Up, "b3"},          // and the other way
        {Key::Tab, "top"},        // Tab walks the whole reading order, wrapping
        {Key::Tab, "a1"},
        {Key::ShiftTab, "top"},
    };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(FocusName(), s.expected) << "after key " << static_cast<int>(s.key);
    }
    Key(Key::Enter);
    Key(Key::Space);
    EXPECT_EQ(presses, (std::vector<std::string>{"top", "top"}));
}

TEST_F(FocusTest, TheRingShowsOnTheFirstKeyAndHidesOnTheNextTouch) {
    AddButton(canvas, "one", -200, 0);
    AddButton(canvas, "two", 200, 0);
    world.Step(1.0 / 60.0);
    NullRenderer hidden;
    world.Draw(hidden);
    Key(Key::Enter);  // shows, presses nothing
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(FocusName(), "one");
    NullRenderer shown;
    world.Draw(shown);
    EXPECT_GT(shown.rects, hidden.rects);  // the ring is drawn over everything else

    Key(Key::Right);
    EXPECT_EQ(FocusName(), "two");
    world.GetInput().PushDown(0, {100, 100});
    world.Step(1.0 / 60.0);
    world.GetInput().PushUp(0, {100, 100});
    world.Step(1.0 / 60.0);
    EXPECT_EQ(FocusName(), "none");
    NullRenderer touched;
    world.Draw(touched);
    EXPECT_EQ(touched.rects, hidden.rects);
    // Back from touch, the ring comes back where it was.
    Key(Key::Down);
    EXPECT_EQ(FocusName(), "two");
    EXPECT_TRUE(presses.empty());
}

TEST_F(FocusTest, ADialogTakesTheFocusAndGivesItBackWhenItCloses) {
    AddButton(canvas, "left", -200, 0);
    AddButton(canvas, "right", 200, 0);
    world.Step(1.0 / 60.0);
    Key(Key::Down);
    Key(Key::Right);
    EXPECT_EQ(FocusName(), "right");

    Object* dialog = AddDialog();
    AddButton(dialog, "cancel", -200, -300);
    AddButton(dialog, "ok", 200, -300)->focusFirst = true;
    world.Step(1.0 / 60.0);
    EXPECT_EQ(FocusName(), "ok");  // the hinted button, though "cancel" comes first
    Key(Key::Right);
    EXPECT_EQ(FocusName(), "cancel");
    Key(Key::Up);  // the covered screen is out of reach
    EXPECT_EQ(FocusName(), "cancel");

    dialog->Remove();
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(FocusName(), "right");
}

TEST_F(FocusTest, DisabledAndHiddenControls) {
    AddButton(canvas, "a", -300, 0);
    Button* off = AddButton(canvas, "off", 0, 0);
    AddButton(canvas, "c", 300, 0);
    Button* gone = AddButton(canvas, "gone", 0, -400);
    Button* clear = AddButton(canvas, "clear", 300, -400);
    off->SetInteractable(false);
    gone->GetObject().SetActive(false);
    clear->GetObject().opacity = 0.0f;
    world.Step(1.0 / 60.0);
    Key(Key::Down);
    Key(Key::Right);
    // A disabled control keeps its place in the row (a found pair on the board) but does nothing.
    EXPECT_EQ(FocusName(), "off");
    Key(Key::Enter);
    EXPECT_TRUE(presses.empty());
    // Hidden and transparent controls are skipped: the row below is empty, so Down stays.
    Key(Key::Down);
    EXPECT_EQ(FocusName(), "off");
    // A focused control that disappears hands the focus on.
    off->GetObject().SetActive(false);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(FocusName(), "a");
}

TEST_F(FocusTest, ShortcutsPressTheirButtonWhereverTheFocusIs) {
    int pages = 0;
    Object* grid = canvas->CreateChild("grid");
    grid->localPosition = {0, 300, 0};
    grid->size = {800, 200};
    auto* layout = grid->AddComponent<GridLayout>();
    layout->columns = 2;
    layout->cellSize = {300, 200};
    layout->spacing = {100, 0};
    AddButton(grid, "t1", 0, 0);
    AddButton(grid, "t2", 0, 0);
    Button* prev = AddButton(canvas, "prev", -400, -700);
    Button* next = AddButton(canvas, "next", 400, -700);
    Button* pause = AddButton(canvas, "pause", 400, 850);
    prev->shortcut = NavAction::PagePrevious;
    next->shortcut = NavAction::PageNext;
    pause->shortcut = NavAction::Pause;
    next->AddListener([&] { ++pages; });
    prev->AddListener([&] { --pages; });
    world.Step(1.0 / 60.0);

    Key(Key::PageDown);  // acts at once, even with the ring hidden
    EXPECT_EQ(pages, 1);
    Pad(PadButton::LeftShoulder);
    EXPECT_EQ(pages, 0);
    Pad(PadButton::Start);
    EXPECT_EQ(presses.back(), "pause");

    // A shortcut shows the ring too (on the first control); Right at the end of a row turns the
    // page, Left at its start turns it back.
    EXPECT_EQ(FocusName(), "pause");
    Key(Key::Down);
    Key(Key::Left);
    EXPECT_EQ(FocusName(), "t1");
    Key(Key::Right);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(FocusName(), "t2");
    Key(Key::Right);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(FocusName(), "t1");
    Key(Key::Left);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(FocusName(), "t2");
    // Outside a grid the ends of a row wrap as anywhere.
    Key(Key::Down);
    EXPECT_EQ(FocusName(), "next");
    Key(Key::Right);
    EXPECT_EQ(FocusName(), "prev");
    EXPECT_EQ(pages, 0);

    // Not through a dialog, nor when disabled (a first page has no previous one).
    prev->SetInteractable(false);
    Key(Key::PageUp);
    EXPECT_EQ(pages, 0);
    Object* dialog = AddDialog();
    AddButton(dialog, "ok", 0, 0);
    world.Step(1.0 / 60.0);
    Key(Key::PageDown);
    EXPECT_EQ(pages, 0);
}

TEST_F(FocusTest, ArrowsPanAShownPictureInsteadOfMovingTheFocus) {
    AddButton(canvas, "close", 400, 850);
    AddButton(canvas, "zoom", -400, 850);
    Object* picture = canvas->CreateChild("picture");
    picture->size = {2000, 2000};
    picture->AddComponent<ArrowPan>();
    world.Step(1.0 / 60.0);
    const Vec2 start = WorldToCanvas(picture->WorldPosition());
    Key(Key::Right);  // shows the ring and pans at once
    Key(Key::Down);
    const Vec2 moved = WorldToCanvas(picture->WorldPosition());
    EXPECT_FLOAT_EQ(moved.x, start.x - Focus::PAN_STEP);  // the view goes right: the picture left
    EXPECT_FLOAT_EQ(moved.y, start.y - Focus::PAN_STEP);
    EXPECT_EQ(FocusName(), "zoom");
    Key(Key::Tab);  // Tab still walks the buttons
    EXPECT_EQ(FocusName(), "close");
    // + and - (and the shoulders) zoom as the wheel does.
    world.GetInput().PushKey(Key::Plus);
    world.GetInput().PushKey(Key::Plus);
    world.GetInput().PushPad(PadButton::LeftShoulder);
    world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(world.GetInput().WheelDelta(), 1.0f);

    picture->SetActive(false);
    world.Step(1.0 / 60.0);
    Key(Key::Left);
    EXPECT_EQ(FocusName(), "zoom");
}

TEST_F(FocusTest, LeftAndRightSetAFocusedSliderUpAndDownLeaveIt) {
    Object* s = canvas->CreateChild("volume");
    s->size = {600, 80};
    s->AddComponent<Image>();
    Slider* slider = s->AddComponent<Slider>();
    slider->SetValueWithoutNotify(0.5f);
    AddButton(canvas, "below", 0, -300);
    world.Step(1.0 / 60.0);
    Key(Key::Down);
    EXPECT_EQ(FocusName(), "volume");
    Key(Key::Right);
    Key(Key::Right);
    EXPECT_NEAR(slider->Value(), 0.7f, 1e-5);
    Key(Key::Left);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5);
    Key(Key::Down);
    EXPECT_EQ(FocusName(), "below");
}

TEST_F(FocusTest, EscapeAndBAreTheBackKey) {
    const struct {
        bool pad;
        int code;
    } cases[] = {{false, static_cast<int>(Key::Escape)}, {true, static_cast<int>(PadButton::B)}};
    for (const auto& c : cases) {
        if (c.pad) world.GetInput().PushPad(static_cast<PadButton>(c.code));
        else world.GetInput().PushKey(static_cast<engine::Key>(c.code));
        world.Step(1.0 / 60.0);
        EXPECT_TRUE(world.GetInput().BackPressed());
        world.Step(1.0 / 60.0);
        EXPECT_FALSE(world.GetInput().BackPressed());
    }
}

TEST_F(FocusTest, ScriptsDriveKeysAndButtonsByName) {
    AddButton(canvas, "one", -200, 0);
    AddButton(canvas, "two", 200, 0);
    world.Step(1.0 / 60.0);
    std::ostringstream out;
    ScriptRunner runner(world, [&](double s) { world.Step(s); }, nullptr, out);
    std::istringstream script(
        "expect focus none\n"
        "pad Down\n"
        "expect focus one\n"
        "key Right\n"
        "pad StickLeft\n"
        "pad StickRight\n"
        "show focus\n"
        "pad A\n"
        "key Banana\n"
        "pad Z\n"
        "expect focus one\n");
    EXPECT_EQ(runner.Run(script), 3);
    const std::string text = out.str();
    EXPECT_NE(text.find("focus two x=740 y=960"), std::string::npos) << text;
    EXPECT_NE(text.find("unknown key Banana"), std::string::npos) << text;
    EXPECT_NE(text.find("unknown gamepad button Z"), std::string::npos) << text;
    EXPECT_NE(text.find("expected the focus on one, found it on two"), std::string::npos) << text;
    EXPECT_EQ(presses, std::vector<std::string>{"two"});
}

namespace {

// Records the rectangles drawn, to tell where the ring lies.
class RectRecorder : public NullRenderer {
public:
    void DrawRect(const Rect& r, Color c) override {
        rects_.push_back({r, c});
        NullRenderer::DrawRect(r, c);
    }
    // The colour last drawn over a canvas point, if any.
    std::optional<Color> At(Vec2 p) const {
        std::optional<Color> found;
        for (const auto& [r, c] : rects_) {
            if (r.Contains(p)) found = c;
        }
        return found;
    }

private:
    std::vector<std::pair<Rect, Color>> rects_;
};

}  // namespace

// The ring follows the control's shape: round around a round button (nothing at the corners of
// its box), square corners around a square one, and as clear around a disabled control.
TEST_F(FocusTest, TheRingFollowsTheControlsShapeAndStaysClearWhenDisabled) {
    Button* round = AddButton(canvas, "round", -300, 0, 200, 200);
    round->cornerRadius = 100;
    Button* square = AddButton(canvas, "square", 300, 0, 200, 200);
    world.Step(1.0 / 60.0);
    Key(Key::Enter);
    ASSERT_EQ(FocusName(), "round");
    auto ringAt = [this](Vec2 p) {
        RectRecorder r;
        world.Draw(r);
        return r.At(p);
    };
    const Rect box = world.CanvasRect(round->GetObject());
    // The band lies 6..18 pixels outside the control: on the circle's side it is drawn, at the
    // corner of the box around it nothing is.
    const Vec2 side{box.x - 12.0f, box.Center().y};
    const Vec2 corner{box.x - 12.0f, box.y - 12.0f};
    ASSERT_TRUE(ringAt(side).has_value());
    EXPECT_GT(ringAt(side)->g, 0.8f) << "a bright band";
    EXPECT_FALSE(ringAt(corner).has_value());
    // On the diagonal, at the band's distance from the circle.
    const float d = 100.0f + 12.0f;
    const Vec2 diagonal{box.Center().x - d * 0.7071f, box.Center().y - d * 0.7071f};
    EXPECT_TRUE(ringAt(diagonal).has_value());

    Key(Key::Right);
    ASSERT_EQ(FocusName(), "square");
    const Rect sbox = world.CanvasRect(square->GetObject());
    const Vec2 scorner{sbox.x - 12.0f, sbox.y - 12.0f};
    ASSERT_TRUE(ringAt(scorner).has_value());
    const Color enabled = *ringAt(scorner);
    square->SetInteractable(false);
    world.Step(1.0 / 60.0);
    ASSERT_TRUE(ringAt(scorner).has_value());
    EXPECT_FLOAT_EQ(ringAt(scorner)->a, enabled.a) << "a disabled control's ring is not faded";
}
