// The look kit shared by the settings screen, the erase dialog and the about screen: every
// picture has a plain-colour stand-in so the screens stay usable while art is missing.
#include "shell/ayarlar_gorunum.h"

#include <string>

#include "engine/world.h"
#include "shell/linkler_resources.h"

namespace ayarlar_gorunum {

namespace {

// Builds UI objects under a given parent and hands back the new object or its main component,
// leaving button listeners and label texts to the caller. Everything with a picture goes through
// ResimKur, which loads it and picks the tint; the panel, icon and button builders then add their
// own parts to the object it returns. Positions and sizes are in the parent's units, which
// directly under a KanvasKok root means canvas pixels.
constexpr const char* UI_KLASORU = "img/UI/";
constexpr const char* IKON_KLASORU = "img/UI/Ikon/";
// Share of a round button taken by its icon.
constexpr float IKON_PAYI = 0.52f;

// Returns a temporary, so a c_str() taken from it is valid only until the end of the calling
// statement.
std::string UiResmi(const char* ad) { return std::string(UI_KLASORU) + ad; }

}  // namespace

engine::Object* KanvasKok(engine::World& world, const char* ad, int sira) {
    engine::Object* kok = world.CreateObject(ad);
    // Shrinks pixels to world units: a child placed PIXELS_PER_UNIT to the right ends up one world
    // unit from the root.
    kok->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    kok->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    kok->sortOrder = sira;
    return kok;
}

engine::Object* EngelKur(engine::Object* kok) {
    engine::Object* engel = kok->CreateChild("Engel");
    engel->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    auto* resim = engel->AddComponent<engine::Image>();
    resim->color = ENGEL_RENGI;
    resim->raycastTarget = true;
    return engel;
}

engine::Object* ResimKur(engine::Object* parent, const char* ad, const char* resim, engine::Vec3 konum,
                         engine::Vec2 boyut, engine::Color yedekRenk, bool dokunmaYakalar) {
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->size = boyut;
    auto* image = obj->AddComponent<engine::Image>();
    image->picture = resim != nullptr ? parent->GetWorld().GetResources().LoadPicture(resim) : nullptr;
    // White leaves a loaded picture in its own colours, so yedekRenk counts only without one. A
    // null resim takes the same fallback path.
    image->color = image->picture != nullptr ? engine::Color::White() : yedekRenk;
    image->raycastTarget = dokunmaYakalar;
    return obj;
}

engine::Object* PanelKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut) {
    // The panel catches touches so that taps between its controls never reach the screen below.
    return ResimKur(parent, ad, UiResmi("panel").c_str(), konum, boyut, PANEL_RENGI, true);
}

engine::Label* YaziKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                       engine::Color renk, engine::TextAnchor hiza) {
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->localScale = {olcek, olcek, 1.0f};
    // Divided by the scale so that the drawn rectangle is still boyut: 400 x 80 at olcek 2 is
    // stored as 200 x 40 and drawn at 400 x 80. olcek must not be zero.
    obj->size = {boyut.x / olcek, boyut.y / olcek};
    auto* label = obj->AddComponent<engine::Label>();
    label->color = renk;
    label->alignment = hiza;
    return label;
}

engine::Button* GenisButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut) {
    engine::Resources& res = parent->GetWorld().GetResources();
    engine::Object* obj = ResimKur(parent, ad, UiResmi("buton").c_str(), konum, boyut, BUTON_RENGI, true);
    auto* buton = obj->AddComponent<engine::Button>();
    buton->pressedPicture = res.LoadPicture(UiResmi("buton_basili"));
    buton->disabledPicture = res.LoadPicture(UiResmi("buton_pasif"));
    return buton;
}

engine::Button* YuvarlakButon(engine::Object* parent, const char* ad, const char* ikon, engine::Vec3 konum, float boyut) {
    engine::Resources& res = parent->GetWorld().GetResources();
    engine::Object* obj = ResimKur(parent, ad, UiResmi("yuvarlak").c_str(), konum, {boyut, boyut}, BUTON_RENGI, true);
    auto* buton = obj->AddComponent<engine::Button>();
    buton->pressedPicture = res.LoadPicture(UiResmi("yuvarlak_basili"));
    buton->disabledPicture = res.LoadPicture(UiResmi("yuvarlak_pasif"));
    // A button of 100 gets an icon of 52. The icon catches no touches itself, as ResimKur's
    // default applies, so the plate beneath remains the touch target.
    IkonKur(obj, ikon, {0.0f, 0.0f, 0.0f}, boyut * IKON_PAYI);
    return buton;
}

engine::Object* IkonKur(engine::Object* parent, const char* ikon, engine::Vec3 konum, float boyut) {
    const std::string yol = std::string(IKON_KLASORU) + ikon;
    engine::Object* obj = ResimKur(parent, "Ikon", yol.c_str(), konum, {boyut, boyut}, engine::Color::Clear());
    // The box is square, so this keeps an oblong icon from being stretched. ResimKur adds an Image
    // to every object, hence no null check.
    obj->GetComponent<engine::Image>()->preserveAspect = true;
    return obj;
}

const engine::Font* SablonFontu(engine::World& world, Fontlar font) {
    return world.GetResources().LoadFont(LinklerResources::GetLinkFontlar(font));
}

}  // namespace ayarlar_gorunum
