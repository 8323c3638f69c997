// The platform layer's demo scene and the timed quit used by smoke runs.
#include "app/demo_scene.h"

#include <string>

#include "engine/anchor.h"
#include "engine/format.h"
#include "engine/shaper.h"
#include "engine/ui.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

// Builds a one-canvas scene in code and keeps two of its labels alive with a controller component.
// AddLabel makes the text objects, each with a single Label. BuildDemoScene lays out pictures,
// labels and the button, then hands the controller pointers to the parts it drives. Started
// dereferences that button pointer, so it has to run after the builder's assignments. Separately,
// QuitAfter waits out a time and asks the world to quit.
engine::Label* AddLabel(Object* parent, const char* name, Vec3 position, Vec2 size, const std::string& text,
                        const engine::Font* font, int fontSize, Color color) {
    Object* o = parent->CreateChild(name);
    o->localPosition = position;
    o->size = size;
    auto* label = o->AddComponent<engine::Label>();
    label->text = text;
    label->font = font;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

// Counts the button's taps and shows the seconds since the scene started, updated by a routine.
class DemoController : public engine::Component {
public:
    engine::Label* txtSayac = nullptr;
    engine::Label* txtSaat = nullptr;
    engine::Button* btnDemo = nullptr;

    void Started() override {
        // The listener holds a bare this, so the controller has to live as long as the button can
        // still be tapped; both hang under the same canvas.
        btnDemo->AddListener([this] { HandleDemo(); });
        StartRoutine(CorSaat(0.5));
    }

private:
    void HandleDemo() {
        // Counts before writing, so the first tap turns "Tap me" into "Taps: 1".
        ++taps_;
        txtSayac->text = "Taps: " + std::to_string(taps_);
    }
    // Writes the text before it waits, so the label, built empty, is filled on the first pass and
    // not one step later. The loop has no exit of its own; a step of 0.5 gives about two refreshes
    // a second.
    engine::Routine CorSaat(double adim) {
        while (true) {
            txtSaat->text = "Time: " + engine::FormatF0(GetWorld().Time()) + " s";
            co_await engine::Wait(adim);
        }
    }
    int taps_ = 0;
};

}  // namespace

void BuildDemoScene(engine::World& world) {
    engine::Resources& res = world.GetResources();
    world.background = Color::Hex(0x3A1F1A);
    Object* canvas = world.CreateObject("Canvas");
    // Scales the canvas down so that everything below it can be placed and sized in design pixels:
    // a child 900 wide covers 900 / PIXELS_PER_UNIT world units.
    canvas->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    canvas->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    canvas->AddComponent<engine::CanvasFit>();

    Object* wall = canvas->CreateChild("imgDuvar");
    wall->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    engine::CoverParent(wall);
    wall->AddComponent<engine::Image>()->picture = res.LoadPicture("img/UI/duvar");

    Object* logo = canvas->CreateChild("imgLogo");
    logo->localPosition = {0, 640, 0};
    logo->size = {900, 300};
    auto* logoImage = logo->AddComponent<engine::Image>();
    logoImage->picture = res.LoadPicture("img/UI/logo");
    logoImage->preserveAspect = true;

    const engine::Font* latin = res.LoadFont("_Fonts/eng");
    const Color cream = Color::Hex(0xFFF4DE);
    AddLabel(canvas, "txtLatin", {0, 330, 0}, {960, 90}, "A memory game of paintings", latin, 56, cream);
    AddLabel(canvas, "txtArapca", {0, 200, 0}, {960, 110},
             engine::ShapeArabic("\u0644\u0639\u0628\u0629 \u0630\u0627\u0643\u0631\u0629 \u0627\u0644\u0644\u0648\u062D\u0627\u062A 123"),
             res.LoadFont("_Fonts/arab1"), 60, cream);
    AddLabel(canvas, "txtJaponca", {0, 70, 0}, {960, 100}, "\u7D75\u753B\u306E\u795E\u7D4C\u8870\u5F31",
             res.LoadFont("_Fonts/jp1"), 60, cream);

    Object* button = canvas->CreateChild("btnDemo");
    button->localPosition = {0, -180, 0};
    button->size = {520, 150};
    auto* plate = button->AddComponent<engine::Image>();
    plate->picture = res.LoadPicture("img/UI/buton");
    auto* btn = button->AddComponent<engine::Button>();
    btn->pressedPicture = res.LoadPicture("img/UI/buton_basili");
    btn->disabledPicture = res.LoadPicture("img/UI/buton_pasif");
    // A child of the button, so its position counts from the button's: 4 above -180 puts it at
    // -176 on the canvas.
    engine::Label* sayac = AddLabel(button, "txtSayac", {0, 4, 0}, {460, 100}, "Tap me", latin, 54, cream);

    engine::Label* saat = AddLabel(canvas, "txtSaat", {0, -420, 0}, {700, 80}, "", latin, 48, cream);

    auto* controller = canvas->AddComponent<DemoController>();
    controller->txtSayac = sayac;
    controller->txtSaat = saat;
    controller->btnDemo = btn;
}

void QuitAfter::Started() { StartRoutine(Run(seconds_)); }

// The seconds arrive by value, so the coroutine keeps its own copy across the wait.
engine::Routine QuitAfter::Run(double seconds) {
    co_await engine::Wait(seconds);
    GetWorld().Quit();
}
