// The shared looks of the main menu and its dialogs: small builders over the interface pictures,
// each with a plain stand-in colour so that a missing picture still leaves a usable screen.
#include "shell/ana_menu_gorunum.h"

#include <string>

#include "engine/world.h"

namespace menu_gorunum {

namespace {

// Each set of three paths goes to ButonKur in the order normal, pressed, disabled, which its
// parameters expect.
constexpr const char* YUVARLAK = "img/UI/yuvarlak";
constexpr const char* YUVARLAK_BASILI = "img/UI/yuvarlak_basili";
constexpr const char* YUVARLAK_PASIF = "img/UI/yuvarlak_pasif";
constexpr const char* BUTON = "img/UI/buton";
constexpr const char* BUTON_BASILI = "img/UI/buton_basili";
constexpr const char* BUTON_PASIF = "img/UI/buton_pasif";
constexpr const char* PANEL = "img/UI/panel";
// The closing slash matters: IkonKur appends the bare icon name straight to this, so "play"
// becomes "img/UI/Ikon/play".
constexpr const char* IKON_KLASORU = "img/UI/Ikon/";
// An icon fills this share of a round button.
constexpr float IKON_PAYI = 0.5f;

// Reaches the picture loader through the object's own world, so the builders need only a parent;
// that parent must not be null.
engine::Resources& Res(engine::Object* obj) { return obj->GetWorld().GetResources(); }

// The plate of a button: its picture per state, or the stand-in colour with the engine's tints.
engine::Button* ButonKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut,
                         const char* normal, const char* basili, const char* pasif) {
    engine::Resources& res = Res(parent);
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->size = boyut;
    auto* plaka = obj->AddComponent<engine::Image>();
    plaka->picture = res.LoadPicture(normal);
    if (plaka->picture == nullptr) plaka->color = BUTON_YEDEK;
    auto* buton = obj->AddComponent<engine::Button>();
    buton->targetGraphic = plaka;
    buton->normalPicture = plaka->picture;
    // The other two states are loaded only if the normal picture was found. Otherwise all three
    // stay unset, and a plain coloured plate never turns into a picture when pressed or disabled.
    if (plaka->picture != nullptr) {
        buton->pressedPicture = res.LoadPicture(basili);
        buton->disabledPicture = res.LoadPicture(pasif);
    }
    return buton;
}

}  // namespace

// The root's scale turns canvas pixels into world units: a child placed at x = 100 ends up 100 /
// PIXELS_PER_UNIT units from the root. Children can therefore give positions and sizes in pixels.
engine::Object* KanvasKur(engine::World& world, const char* ad, int sira) {
    engine::Object* kok = world.CreateObject(ad);
    kok->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    kok->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    kok->sortOrder = sira;
    return kok;
}

engine::Object* EngelKur(engine::Object* kok) {
    engine::Object* engel = kok->CreateChild("Engel");
    engel->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    auto* resim = engel->AddComponent<engine::Image>();
    // No picture is loaded here; the colour alone makes the backdrop, and its 0.66 alpha lets the
    // screen below show through.
    resim->color = ENGEL_RENGI;
    resim->raycastTarget = true;
    return engel;
}

engine::Object* PanelKur(engine::Object* kok, engine::Vec2 boyut, float y) {
    engine::Object* panel = kok->CreateChild("Panel");
    panel->localPosition = {0.0f, y, 0.0f};
    panel->size = boyut;
    auto* resim = panel->AddComponent<engine::Image>();
    resim->picture = Res(kok).LoadPicture(PANEL);
    if (resim->picture == nullptr) resim->color = PANEL_YEDEK;
    return panel;
}

// boyut is both width and height, and the icon scales with it: a button of 230 gets an icon of 230
// * 0.5 = 115, centred on the plate as its child.
engine::Button* YuvarlakButon(engine::Object* parent, const char* ad, const char* ikon, engine::Vec3 konum, float boyut) {
    engine::Button* buton = ButonKur(parent, ad, konum, {boyut, boyut}, YUVARLAK, YUVARLAK_BASILI, YUVARLAK_PASIF);
    IkonKur(&buton->GetObject(), ikon, {0.0f, 0.0f, 0.0f}, boyut * IKON_PAYI);
    return buton;
}

engine::Button* GenisButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut) {
    return ButonKur(parent, ad, konum, boyut, BUTON, BUTON_BASILI, BUTON_PASIF);
}

engine::Object* IkonKur(engine::Object* parent, const char* ikon, engine::Vec3 konum, float boyut) {
    engine::Object* obj = parent->CreateChild("Ikon");
    obj->localPosition = konum;
    obj->size = {boyut, boyut};
    auto* resim = obj->AddComponent<engine::Image>();
    resim->picture = Res(parent).LoadPicture(std::string(IKON_KLASORU) + ikon);
    resim->preserveAspect = true;
    // The icon lies over the middle of its button, so it must not take the touches meant for the
    // plate.
    resim->raycastTarget = false;
    // Without its picture an icon is left out rather than drawn as a block.
    if (resim->picture == nullptr) resim->color = engine::Color::Clear();
    return obj;
}

engine::Label* YaziKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                       engine::Color renk) {
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->localScale = {olcek, olcek, 1.0f};
    // The size is divided by the scale the object is drawn at, so the label still covers boyut:
    // 900 x 200 at scale 3.2 is stored as 281.25 x 62.5. olcek must not be zero.
    obj->size = {boyut.x / olcek, boyut.y / olcek};
    auto* label = obj->AddComponent<engine::Label>();
    label->color = renk;
    return label;
}

// Unlike IkonKur, yol is the whole picture path. With preserveAspect set, a picture of other
// proportions than boyut keeps its own shape.
engine::Image* ResimKur(engine::Object* parent, const char* ad, const char* yol, engine::Vec3 konum,
                        engine::Vec2 boyut, engine::Color yedek) {
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->size = boyut;
    auto* resim = obj->AddComponent<engine::Image>();
    resim->picture = Res(parent).LoadPicture(yol);
    resim->preserveAspect = true;
    resim->raycastTarget = false;
    // yedek is no tint: it goes unused once the picture loads.
    if (resim->picture == nullptr) resim->color = yedek;
    return resim;
}

}  // namespace menu_gorunum
