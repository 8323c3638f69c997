// The look kit's builders over the interface pictures, each with a plain stand-in colour so that
// a missing picture still leaves a usable screen, and the press feedback of the level screens.
#include "shell/gorunum.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/kayit.h"
#include "engine/anchor.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"

namespace gorunum {

namespace {

// Seconds-scale of the press feedback: higher settles faster.
constexpr float BASMA_HIZI = 22.0f;
// A choice button's caption covers this share of the plate.
constexpr engine::Vec2 SECIM_YAZI_PAYI{0.8f, 0.66f};
// The selection ring's picture reaches this far beyond the plate on every side (its glow).
constexpr float HALKA_PAYI = 14.0f;  // clear of the plate's rim

// The plate of a button: its picture per state, or the stand-in colour through the button's tint.
// The corner radius of the wide plate (img/UI/buton), in the plate's pixels.
constexpr float PLAKA_KOSESI = 38.0f;

// Touches are switched on here because the plate itself must catch the press. Each of the three
// pictures may come back null on its own. A missing normal picture has already made ResimKur
// colour the image with BUTON_RENGI, and the button's resting tint is set to the same colour so
// the two agree.
engine::Button* PlakaKur(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                         const char* normal, const char* basili, const char* pasif) {
    engine::Image* plaka = ResimKur(parent, ad, Yukle(parent, normal), konum, boyut, BUTON_RENGI, true);
    auto* buton = plaka->GetObject().AddComponent<engine::Button>();
    buton->targetGraphic = plaka;
    buton->normalPicture = plaka->picture;
    buton->pressedPicture = Yukle(parent, basili);
    buton->disabledPicture = Yukle(parent, pasif);
    if (plaka->picture == nullptr) buton->normalTint = BUTON_RENGI;
    return buton;
}

}  // namespace

// Any object of the world will do as nesne, since it only leads to the world's resources, but it
// must not be null.
const engine::Picture* Yukle(engine::Object* nesne, const std::string& yol) {
    return nesne->GetWorld().GetResources().LoadPicture(yol);
}

engine::Object* KanvasKok(engine::World& world, const std::string& ad, int sira) {
    engine::Object* kok = world.CreateObject(ad);
    // One local unit becomes one canvas pixel, so everything built below this root gives its
    // positions and sizes in pixels.
    kok->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    kok->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    kok->sortOrder = sira;
    // Children are written for the design canvas; the root follows the canvas's real shape.
    kok->AddComponent<engine::CanvasFit>();
    return kok;
}

engine::Object* EngelKur(engine::Object* kok, engine::Color renk) {
    engine::Object* engel =
        &DolguKur(kok, "Engel", renk, {}, {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y}, true)->GetObject();
    // The size given above is only the design canvas; filling the parent keeps the veil covering
    // the whole root once CanvasFit has reshaped it.
    engine::FillParent(engel);
    return engel;
}

engine::Image* ResimKur(engine::Object* parent, const std::string& ad, const engine::Picture* resim, engine::Vec3 konum,
                        engine::Vec2 boyut, engine::Color yedek, bool dokunur) {
    engine::Object* nesne = parent->CreateChild(ad);
    nesne->localPosition = konum;
    nesne->size = boyut;
    auto* image = nesne->AddComponent<engine::Image>();
    image->picture = resim;
    image->raycastTarget = dokunur;
    if (resim == nullptr) image->color = yedek;
    return image;
}

engine::Image* DolguKur(engine::Object* parent, const std::string& ad, engine::Color renk, engine::Vec3 konum,
                        engine::Vec2 boyut, bool dokunur) {
    return ResimKur(parent, ad, nullptr, konum, boyut, renk, dokunur);
}

engine::Object* PanelKur(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                         float rimOlcek) {
    // The size is divided by rimOlcek and the scale multiplies it back, so the covered area stays
    // boyut: 1000 wide at 0.5 becomes a size of 2000 drawn at half scale. rimOlcek must not be
    // zero. Children inherit the scale, so at 0.5 a child placed at x 100 appears 50 pixels from
    // the centre.
    engine::Image* image = ResimKur(parent, ad, Yukle(parent, PANEL), konum, {boyut.x / rimOlcek, boyut.y / rimOlcek},
                                    PANEL_RENGI, true);
    engine::Object* panel = &image->GetObject();
    panel->localScale = {rimOlcek, rimOlcek, 1.0f};
    return panel;
}

// The box is divided by olcek to cancel the object's scale: 700 x 110 at 2.0 gives a 350 x 55 box
// that still covers 700 x 110 pixels. olcek must not be zero. Text and font are left for the
// caller to set.
engine::Label* YaziKur(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                       float olcek, engine::Color renk, engine::TextAnchor hiza) {
    engine::Object* nesne = parent->CreateChild(ad);
    nesne->localPosition = konum;
    nesne->localScale = {olcek, olcek, 1.0f};
    nesne->size = {boyut.x / olcek, boyut.y / olcek};
    auto* label = nesne->AddComponent<engine::Label>();
    label->color = renk;
    label->alignment = hiza;
    return label;
}

engine::Label* TekSatirYazi(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                            float olcek, engine::Color renk, const std::string& metin, engine::TextAnchor hiza) {
    engine::Label* label = YaziKur(parent, ad, konum, boyut, olcek, renk, hiza);
    label->text = metin;
    label->wrap = false;
    return label;
}

// Mirroring is decided by the icon's name alone, so a new arrow picture turns with the reading
// direction only if its name is added to the list below.
engine::Image* IkonKur(engine::Object* parent, const std::string& ikon, engine::Vec3 konum, float boyut) {
    // Without its picture an icon is left out rather than drawn as a block.
    engine::Image* image = ResimKur(parent, "Ikon", Yukle(parent, IKON_KLASORU + ikon), konum, {boyut, boyut});
    image->preserveAspect = true;
    // Arrows point the way the screen reads: mirrored right to left.
    image->directional = ikon == "sol" || ikon == "sag" || ikon == "geri" || ikon == "sonraki";
    return image;
}

engine::Button* GenisButon(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut) {
    engine::Button* buton = PlakaKur(parent, ad, konum, boyut, BUTON, BUTON_BASILI, BUTON_PASIF);
    buton->cornerRadius = PLAKA_KOSESI;
    return buton;
}

engine::Button* CevapButonu(engine::Object* parent, const std::string& ad, engine::Vec3 konum, const std::string& ikon,
                            engine::Label** yazi) {
    constexpr float KENAR = 26.0f;      // the plate's rim and a little air
    constexpr float IKON = 68.0f;
    constexpr float ARA = 14.0f;        // between the icon and the word
    const engine::Vec2 boyut = CEVAP_BUTONU;
    engine::Button* buton = GenisButon(parent, ad, konum, boyut);
    // Positions run from the plate's centre. With a width of 360 the icon's centre lands at -180 +
    // 26 + 34 = -120, the word starts at -120 + 34 + 14 = -72 and ends at 180 - 26 = 154, so its
    // box is 226 wide and centred at 41.
    const float ikonX = -boyut.x * 0.5f + KENAR + IKON * 0.5f;
    IkonKur(&buton->GetObject(), ikon, {ikonX, 3.0f, 0.0f}, IKON);
    const float yaziSol = ikonX + IKON * 0.5f + ARA;
    const float yaziSag = boyut.x * 0.5f - KENAR;
    engine::Label* label = TekSatirYazi(&buton->GetObject(), "Yazi", {(yaziSol + yaziSag) * 0.5f, 4.0f, 0.0f},
                                        {yaziSag - yaziSol, boyut.y - 40.0f}, 1.7f, KREM);
    if (yazi != nullptr) *yazi = label;
    return buton;
}

engine::Button* YuvarlakButon(engine::Object* parent, const std::string& ad, const std::string& ikon,
                              engine::Vec3 konum, float boyut, float ikonPayi) {
    engine::Button* buton = PlakaKur(parent, ad, konum, {boyut, boyut}, YUVARLAK, YUVARLAK_BASILI, YUVARLAK_PASIF);
    // Half the side makes the corners meet in a circle.
    buton->cornerRadius = boyut * 0.5f;
    IkonKur(&buton->GetObject(), ikon, {}, boyut * ikonPayi);
    return buton;
}

engine::Button* SecimButonu(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                            const std::string& yazi, float yaziOlcegi, engine::Color yaziRengi,
                            engine::Color seciliRenk) {
    engine::Button* buton = GenisButon(parent, ad, konum, boyut);
    // A disabled button here means "chosen", so the pressed look replaces the faded one. If the
    // pressed picture is missing, the ordinary disabled picture from PlakaKur stays.
    if (buton->pressedPicture != nullptr) buton->disabledPicture = buton->pressedPicture;
    buton->disabledContentOpacity = 1.0f;
    // Without a plate picture only the tint can show the state, so pressed and chosen both take
    // seciliRenk.
    if (buton->normalPicture == nullptr) {
        buton->pressedTint = seciliRenk;
        buton->disabledTint = seciliRenk;
    }
    TekSatirYazi(&buton->GetObject(), "Yazi", {}, {boyut.x * SECIM_YAZI_PAYI.x, boyut.y * SECIM_YAZI_PAYI.y},
                 yaziOlcegi, yaziRengi, yazi);
    SecimHalkasi(buton);
    return buton;
}

engine::Object* SecimHalkasi(engine::Button* buton) {
    engine::Object* obj = &buton->GetObject();
    engine::Image* halka = ResimKur(obj, "SeciliHalka", Yukle(obj, BUTON_SECILI), {},
                                    {obj->size.x + 2.0f * HALKA_PAYI, obj->size.y + 2.0f * HALKA_PAYI});
    halka->raycastTarget = false;
    halka->GetObject().SetActive(false);
    // The watcher sits on the button's object, not on the ring, because the ring is switched off
    // while the button is not chosen.
    auto* isaret = obj->AddComponent<SecimIsareti>();
    isaret->buton = buton;
    isaret->isaret = &halka->GetObject();
    return &halka->GetObject();
}

// The state is read from the button every time, so callers only change whether it can be pressed
// and never touch the ring. A button disabled for some other reason shows the ring too.
void SecimIsareti::LateUpdate() {
    if (buton == nullptr || isaret == nullptr) return;
    const bool secili = !buton->IsInteractable();
    if (isaret->ActiveSelf() != secili) isaret->SetActive(secili);
}

engine::Button* BasincaKuculur(engine::Button* buton) {
    buton->GetObject().AddComponent<BasiliOlcek>();
    return buton;
}

const engine::Font* SablonFontu(engine::World& world, Fontlar font) {
    return world.GetResources().LoadFont(LinklerResources::GetLinkFontlar(font));
}

// Works on the text already in the labels, so it has to run again whenever a label gets new text.
// A second pass changes nothing, and null labels are skipped.
void ArapcaIsaretleri(std::initializer_list<engine::Label*> yazilar) {
    if (KayitOyun::GetHangiDil() != Diller::arp) return;
    for (engine::Label* yazi : yazilar) {
        if (yazi == nullptr) continue;
        std::string sonuc;
        sonuc.reserve(yazi->text.size());
        // Going byte by byte cannot damage other letters, since in UTF-8 every byte of a
        // multi-byte character is 0x80 or above and never equals '-'. Each hyphen grows from one
        // byte to three, so "--:--" goes from 5 bytes to 13.
        for (char c : yazi->text) {
            if (c == '-') sonuc += "\u2011";
            else sonuc += c;
        }
        yazi->text = std::move(sonuc);
    }
}

void BasiliOlcek::Created() {
    if (buton == nullptr) buton = GetObject().GetComponent<engine::Button>();
    // Only x is remembered and Update writes it to both axes, so the control needs equal x and y
    // scales. A resting scale changed later is overwritten at the next press.
    taban = GetObject().localScale.x;
    oran = 1.0f;
}

void BasiliOlcek::Update() {
    if (buton == nullptr) return;
    const float hedef = buton->IsPressed() ? basiliOran : 1.0f;
    if (oran == hedef) return;
    // Each frame covers a share of the remaining distance: at 60 frames a second about 0.37, so
    // the first held frame goes from 1.0 to about 0.978. The cap of 1 keeps a long frame, over
    // about 0.045 seconds, from overshooting.
    const float adim = std::min(1.0f, GetWorld().DeltaTime() * BASMA_HIZI);
    oran += (hedef - oran) * adim;
    // Easing by shares only creeps toward the target, so the last bit is snapped. This makes the
    // exact comparison above succeed and ends the redraw requests once the control is at rest.
    if (std::abs(hedef - oran) < 0.002f) oran = hedef;
    engine::Object& nesne = GetObject();
    nesne.localScale.x = taban * oran;
    nesne.localScale.y = taban * oran;
    GetWorld().SetNeedsRedraw();
}

}  // namespace gorunum
