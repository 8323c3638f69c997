// The exhibition's looks: canvas roots, round and wide buttons and labels of the gallery and the viewer.
#include "exhibition/sergi_gorunumu.h"

#include "engine/world.h"

namespace {

// Side of the icon as a share of its round button: a button of 100 gets an icon of 50.
constexpr float IKON_ORANI = 0.5f;

}  // namespace

// The root is scaled down by PIXELS_PER_UNIT, so everything below it can be placed and sized in
// canvas pixels. A child 100 pixels wide covers 100 / PIXELS_PER_UNIT world units.
engine::Object* SergiKokKur(engine::World& world, const char* ad, int sira) {
    engine::Object* kok = world.CreateObject(ad);
    kok->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    kok->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    kok->sortOrder = sira;
    return kok;
}

// The parent must not be null, as it is used at once to reach the resources. The icon is a child
// object, so it moves with the button.
engine::Button* SergiYuvarlakButon(engine::Object* parent, const char* ad, const char* ikon, engine::Vec3 konum,
                                   float boyut) {
    engine::Resources& res = parent->GetWorld().GetResources();
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->size = {boyut, boyut};
    auto* resim = obj->AddComponent<engine::Image>();
    resim->picture = res.LoadPicture("img/UI/yuvarlak");
    // Without its picture the button is still drawn, as a plain area in the button colour.
    if (resim->picture == nullptr) resim->color = sergi::BUTON_RENGI;
    auto* buton = obj->AddComponent<engine::Button>();
    buton->normalPicture = resim->picture;
    buton->pressedPicture = res.LoadPicture("img/UI/yuvarlak_basili");
    buton->disabledPicture = res.LoadPicture("img/UI/yuvarlak_pasif");

    engine::Object* ikonObj = obj->CreateChild("Ikon");
    ikonObj->size = {boyut * IKON_ORANI, boyut * IKON_ORANI};
    auto* ikonResim = ikonObj->AddComponent<engine::Image>();
    ikonResim->picture = res.LoadPicture(std::string("img/UI/Ikon/") + ikon);
    ikonResim->preserveAspect = true;
    // The icon lies over the button's middle and must not catch the taps meant for it.
    ikonResim->raycastTarget = false;
    // An image without a picture would show as a plain coloured square, so a missing icon is made
    // fully transparent.
    if (ikonResim->picture == nullptr) ikonResim->color = engine::Color::Clear();
    return buton;
}

// Builds a wide button with a centred text, used with a parent that must not be null. The returned
// button's label is its child, which is how the gallery finds a tab's label to rename and colour
// it.
engine::Button* SergiDuzButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut,
                              const std::string& yazi, float yaziOlcegi) {
    engine::Resources& res = parent->GetWorld().GetResources();
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->size = boyut;
    auto* resim = obj->AddComponent<engine::Image>();
    resim->picture = res.LoadPicture("img/UI/buton");
    auto* buton = obj->AddComponent<engine::Button>();
    buton->normalPicture = resim->picture;
    buton->pressedPicture = res.LoadPicture("img/UI/buton_basili");
    // A chosen tab looks pressed in and stays readable.
    buton->disabledPicture = buton->pressedPicture != nullptr ? buton->pressedPicture : res.LoadPicture("img/UI/buton_pasif");
    buton->disabledContentOpacity = 1.0f;
    // Without pictures the states can differ only by tint. Pressed and disabled share one colour,
    // so a chosen tab still looks pressed in.
    if (resim->picture == nullptr) {
        resim->color = sergi::BUTON_RENGI;
        buton->normalTint = sergi::BUTON_RENGI;
        buton->pressedTint = sergi::SECILI_RENK;
        buton->disabledTint = sergi::SECILI_RENK;
    }
    // The text box is smaller than the button to leave a rim: a button of 200 x 60 gets a box of
    // 172 x 42.
    engine::Label* label = SergiYazi(obj, "Yazi", {0.0f, 0.0f, 0.0f}, {boyut.x * 0.86f, boyut.y * 0.7f}, yaziOlcegi,
                                     sergi::YAZI_ACIK);
    label->text = yazi;
    return buton;
}

engine::Label* SergiYazi(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                         engine::Color renk) {
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->localScale = {olcek, olcek, 1.0f};
    // Dividing by the scale cancels the scaling of the box, so boyut is the size seen in the
    // parent. A box of 172 x 42 at scale 0.5 is stored as 344 x 84, and only the letters shrink.
    // olcek must therefore not be zero.
    obj->size = {boyut.x / olcek, boyut.y / olcek};
    auto* label = obj->AddComponent<engine::Label>();
    label->color = renk;
    label->wrap = false;
    return label;
}
