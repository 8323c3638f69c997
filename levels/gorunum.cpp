// Building blocks of the level-select screen and the category chooser, and the press feedback.
#include "levels/gorunum.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/kayit.h"
#include "engine/world.h"

namespace gorunum {

namespace {

// Seconds-scale of the press feedback: higher settles faster.
constexpr float BASMA_HIZI = 22.0f;
// The icon of a round button covers this share of the button.
constexpr float IKON_ORANI = 0.6f;

// Goes through the resources of the world the object belongs to, so a builder needs only its
// parent to reach pictures. A null result is passed on as it is: Resim then shows the fallback
// colour.
const engine::Picture* Yukle(engine::Object* nesne, const std::string& yol) {
    return nesne->GetWorld().GetResources().LoadPicture(yol);
}

}  // namespace

engine::Object* KanvasKok(engine::World& world, const std::string& ad, int sortOrder) {
    engine::Object* kok = world.CreateObject(ad);
    // Scaling the root lets everything below it state sizes and positions in canvas pixels, while
    // the world keeps its own units.
    kok->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    kok->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    kok->sortOrder = sortOrder;
    return kok;
}

engine::Image* Resim(engine::Object* parent, const std::string& ad, const engine::Picture* resim, engine::Vec2 boyut,
                     engine::Vec3 konum, bool dokunur, engine::Color yedekRenk) {
    engine::Object* nesne = parent->CreateChild(ad);
    nesne->size = boyut;
    nesne->localPosition = konum;
    auto* image = nesne->AddComponent<engine::Image>();
    image->picture = resim;
    image->raycastTarget = dokunur;
    // The fallback colour is set only when there is no picture; a loaded picture keeps the
    // component's default colour.
    if (resim == nullptr) image->color = yedekRenk;
    return image;
}

engine::Image* Dolgu(engine::Object* parent, const std::string& ad, engine::Color renk, engine::Vec2 boyut,
                     engine::Vec3 konum, bool dokunur) {
    engine::Image* image = Resim(parent, ad, nullptr, boyut, konum, dokunur, renk);
    image->color = renk;
    return image;
}

engine::Label* Yazi(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 kutu, float olcek,
                    engine::Color renk, const std::string& metin, engine::TextAnchor hiza) {
    engine::Object* nesne = parent->CreateChild(ad);
    nesne->localPosition = konum;
    nesne->localScale = {olcek, olcek, 1.0f};
    // The object's scale multiplies the box again, so the box is divided first: kutu 500 x 84 at
    // olcek 2 is stored as 250 x 42 and covers 500 x 84. olcek must not be zero.
    nesne->size = {kutu.x / olcek, kutu.y / olcek};
    auto* label = nesne->AddComponent<engine::Label>();
    label->color = renk;
    label->text = metin;
    label->alignment = hiza;
    label->wrap = false;
    return label;
}

engine::Image* Panel(engine::Object* parent, const std::string& ad, engine::Vec2 boyut, engine::Vec3 konum,
                     float rimOlcek) {
    // The rims follow the object's scale: a smaller scale over a larger size gives thinner rims.
    engine::Image* image = Resim(parent, ad, Yukle(parent, PANEL), {boyut.x / rimOlcek, boyut.y / rimOlcek}, konum,
                                 true, PANEL_RENGI);
    // Brings the enlarged size back to boyut: a width of 450 with rimOlcek 0.9 is laid out as 500
    // and drawn at 450. Children hung on this object are scaled as well.
    image->GetObject().localScale = {rimOlcek, rimOlcek, 1.0f};
    return image;
}

engine::Button* PlakaButon(engine::Object* parent, const std::string& ad, engine::Vec2 boyut, engine::Vec3 konum) {
    engine::Image* image = Resim(parent, ad, Yukle(parent, BUTON), boyut, konum, true, BUTON_RENGI);
    engine::Object* nesne = &image->GetObject();
    auto* buton = nesne->AddComponent<engine::Button>();
    buton->targetGraphic = image;
    buton->normalPicture = image->picture;
    buton->pressedPicture = Yukle(parent, BUTON_BASILI);
    buton->disabledPicture = Yukle(parent, BUTON_PASIF);
    // Keeps the button's resting tint equal to the fallback rectangle's colour when the plate
    // picture is missing.
    if (image->picture == nullptr) buton->normalTint = BUTON_RENGI;
    // Added after the button, because BasiliOlcek looks for one on its own object in Created.
    nesne->AddComponent<BasiliOlcek>();
    return buton;
}

engine::Button* YuvarlakButon(engine::Object* parent, const std::string& ad, float cap, engine::Vec3 konum,
                              const std::string& ikon) {
    engine::Image* image = Resim(parent, ad, Yukle(parent, YUVARLAK), {cap, cap}, konum, true, BUTON_RENGI);
    engine::Object* nesne = &image->GetObject();
    auto* buton = nesne->AddComponent<engine::Button>();
    buton->targetGraphic = image;
    buton->normalPicture = image->picture;
    buton->pressedPicture = Yukle(parent, YUVARLAK_BASILI);
    buton->disabledPicture = Yukle(parent, YUVARLAK_PASIF);
    if (image->picture == nullptr) buton->normalTint = BUTON_RENGI;
    const float ikonBoyu = cap * IKON_ORANI;
    // The icon lets touches through, so a press lands on the button's own image; as a child it
    // shrinks with the button. A missing icon leaves a cream square.
    Resim(nesne, "Ikon", Yukle(parent, IKON + ikon), {ikonBoyu, ikonBoyu}, {}, false, KREM);
    nesne->AddComponent<BasiliOlcek>();
    return buton;
}

void ArapcaIsaretleri(std::initializer_list<engine::Label*> yazilar) {
    if (KayitOyun::GetHangiDil() != Diller::arp) return;
    for (engine::Label* yazi : yazilar) {
        if (yazi == nullptr) continue;
        std::string sonuc;
        sonuc.reserve(yazi->text.size());
        // Going byte by byte is sound for UTF-8, where no byte of a longer character equals '-'.
        // Each hyphen grows from one byte to three, so "--:--" goes from 5 bytes to 13.
        for (char c : yazi->text) {
            if (c == '-') sonuc += "\u2011";
            else sonuc += c;
        }
        yazi->text = std::move(sonuc);
    }
}

void BasiliOlcek::Created() {
    if (buton == nullptr) buton = GetObject().GetComponent<engine::Button>();
    // Only x is kept and Update writes it to both axes, so the object should be scaled equally in
    // x and y. A scale set after this point is overwritten at the next press.
    taban = GetObject().localScale.x;
    oran = 1.0f;
}

void BasiliOlcek::Update() {
    if (buton == nullptr) return;
    const float hedef = buton->IsPressed() ? basiliOran : 1.0f;
    // The exact comparison works because the snap below ends on the target itself; a control at
    // rest leaves here and asks for no redraw.
    if (oran == hedef) return;
    // The cap makes a long frame land on the target instead of overshooting. At 1/60 s the step is
    // about 0.37, so the first frame of a press goes from 1.0 to about 0.978.
    const float adim = std::min(1.0f, GetWorld().DeltaTime() * BASMA_HIZI);
    oran += (hedef - oran) * adim;
    // Easing by a share of the remaining distance only creeps toward the target; the snap ends it
    // and the redraws with it.
    if (std::abs(hedef - oran) < 0.002f) oran = hedef;
    engine::Object& nesne = GetObject();
    nesne.localScale.x = taban * oran;
    nesne.localScale.y = taban * oran;
    GetWorld().SetNeedsRedraw();
}

}  // namespace gorunum
