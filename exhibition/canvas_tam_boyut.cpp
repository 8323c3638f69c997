// CanvasTamBoyut: the full-size viewer's showing, zoom steps and closing; HandleTablo's opening;
// and the viewer template (a dark backdrop, the painting in its view area, the two button bars).
#include "exhibition/canvas_tam_boyut.h"

#include <cmath>

#include "engine/anchor.h"
#include "engine/world.h"
#include "exhibition/move_image.h"
#include "exhibition/sergi_kurallari.h"
#include "shell/gorunum.h"
#include "shell/ses_kutusu.h"
#include "shell/tablo_adi.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

// Draw order of the viewer: over the gallery, under the curtain.
constexpr int TAM_BOYUT_SIRASI = 500;
constexpr int EFEKT_KAPAT = 3;
constexpr int EFEKT_ZOOM = 4;
constexpr int YAZI_BOYUTU = 25;
// The bars across the top and the bottom; the painting's view area lies between them.
constexpr float BANT_YUKSEKLIGI = 180.0f;
constexpr float BANT_Y = (engine::DEFAULT_CANVAS_SIZE.y - BANT_YUKSEKLIGI) * 0.5f;
constexpr float GORUNUM_YUKSEKLIGI = engine::DEFAULT_CANVAS_SIZE.y - 2.0f * BANT_YUKSEKLIGI;
constexpr float KAPAT_X = 430.0f;
constexpr float KAPAT_BOYUT = 140.0f;
constexpr engine::Vec2 ZOOM_BOYUT{220.0f, 120.0f};
constexpr float ZOOM_ARALIK = 250.0f;
constexpr float ZOOM_IKON = 96.0f;
// The title's strip along the bottom of the view, over the painting.
constexpr float BASLIK_YUKSEKLIGI = 84.0f;
constexpr float BASLIK_Y = -BANT_Y + (BANT_YUKSEKLIGI + BASLIK_YUKSEKLIGI) * 0.5f;
constexpr float BASLIK_OLCEGI = 1.4f;
constexpr engine::Color BASLIK_RENGI = engine::Color::Hex(0xF1E3C4);
// Looks of the opening and the closing: the painting grows in from this scale while everything fades in.
constexpr float KAPALI_OLCEK = 0.82f;
constexpr float ACILIS_SURESI = 0.35f;
constexpr float KAPANMA_SURESI = 0.3f;
// Opaque at rest: nothing of the gallery shows behind the painting.
constexpr engine::Color ENGEL_RENGI = engine::Color::Hex(0x0B0705);
constexpr engine::Color BANT_RENGI = engine::Color::Hex(0x1C120C);
constexpr engine::Color BASLIK_BANDI = engine::Color::Hex(0x1C120C, 0.82f);
constexpr engine::Vec2 TABLO_BOYUT{1050.0f, 1400.0f};

void Bagla(engine::Button* button, engine::Button::Handler handler) {
    if (button != nullptr) button->AddListener(std::move(handler));
}

engine::Object* BantKur(engine::Object* kok, const char* ad, float y) {
    engine::Object* bant = kok->CreateChild(ad);
    bant->localPosition = {0.0f, y, 0.0f};
    bant->size = {engine::DEFAULT_CANVAS_SIZE.x, BANT_YUKSEKLIGI};
    auto* resim = bant->AddComponent<engine::Image>();
    resim->color = BANT_RENGI;
    return bant;
}

}  // namespace

// ---------------------------------------------------------------- CanvasTamBoyut

void CanvasTamBoyut::Created() {
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    if (myImg != nullptr) baslangisKonumu = myImg->GetObject().WorldPosition();
    myAnim = GetObject().GetComponent<engine::Animator>();
    auto etiket = [](engine::Button* b) { return b != nullptr ? b->GetObject().GetComponentInChildren<engine::Label>() : nullptr; };
    txt05 = etiket(btn05);
    txt10 = etiket(btn10);
    txt15 = etiket(btn15);
    txt20 = etiket(btn20);
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txt05, txt10, txt15, txt20});
}

void CanvasTamBoyut::LateUpdate() {
    if (myImg == nullptr) return;
    const float olcek = myImg->GetObject().localScale.x;
    const std::pair<engine::Button*, float> adimlar[] = {
        {btn05, sergi::ZOOM_05}, {btn10, sergi::ZOOM_10}, {btn15, sergi::ZOOM_15}, {btn20, sergi::ZOOM_20}};
    for (const auto& [buton, faktor] : adimlar) {
        if (buton == nullptr) continue;
        const bool guncel = std::fabs(olcek - faktor) < 0.005f;
        if (buton->IsInteractable() == guncel) buton->SetInteractable(!guncel);
    }
}

void CanvasTamBoyut::Started() {
    Bagla(btn05, [this] { Handle05(); });
    Bagla(btn10, [this] { Handle10(); });
    Bagla(btn15, [this] { Handle15(); });
    Bagla(btn20, [this] { Handle20(); });
    Bagla(btnKapat, [this] { HandeKapat(); });
    Reset();
    GeriTusuEkle(GetObject(), btnKapat);
}

void CanvasTamBoyut::SetActive(bool deger) {
    Reset();
    kapaniyor = false;
    GetObject().SetActive(deger);
    if (!deger || myAnim == nullptr) return;
    // Every showing opens from the closed looks with "cikis" false: the painting grows in.
    myAnim->SetBool(CIKIS, true);
    myAnim->Finish();
    myAnim->SetBool(CIKIS, false);
}

void CanvasTamBoyut::SetImage(const engine::Picture* resim) {
    if (myImg == nullptr) return;
    myImg->SetPicture(resim);
    myImg->color = resim != nullptr ? engine::Color::White() : engine::Color::Clear();
    myImg->SetNativeSize();
    engine::Object& obj = myImg->GetObject();
    obj.size = OkunurBoyut(obj.size);
    if (txtTabloAdi != nullptr) {
        // The title in the player's language, formatted as every label is (Arabic comes out shaped).
        txtTabloAdi->text = TabloAdi(resim);
        DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txtTabloAdi});
        txtTabloAdi->GetObject().Parent()->SetActive(!txtTabloAdi->text.empty());
    }
}

void CanvasTamBoyut::Reset() {
    if (myImg != nullptr) myImg->GetObject().SetWorldPosition(baslangisKonumu);
}

bool CanvasTamBoyut::IsAcik() const { return GetObject().ActiveInHierarchy(); }

void CanvasTamBoyut::Handle05() { Zoom(sergi::ZOOM_05, btn05); }
void CanvasTamBoyut::Handle10() { Zoom(sergi::ZOOM_10, btn10); }
void CanvasTamBoyut::Handle15() { Zoom(sergi::ZOOM_15, btn15); }
void CanvasTamBoyut::Handle20() { Zoom(sergi::ZOOM_20, btn20); }

// One close per showing: a second press (or back) during the closing does nothing more.
void CanvasTamBoyut::HandeKapat() {
    if (kapaniyor) return;
    kapaniyor = true;
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(EFEKT_KAPAT);
    StartRoutine(CorCikis(sureKapanma));
}

void CanvasTamBoyut::AktifButtonuKapat(engine::Button* button) {
    if (button == nullptr) return;
    const std::string& basilan = button->GetObject().Name();
    for (engine::Button* b : {btn05, btn10, btn15, btn20}) {
        if (b != nullptr) b->SetInteractable(b->GetObject().Name() != basilan);
    }
}

engine::Routine CanvasTamBoyut::CorCikis(float sure) {
    if (myAnim != nullptr) myAnim->SetBool(CIKIS, true);
    co_await engine::Wait(sure);
    GetObject().SetActive(false);
}

void CanvasTamBoyut::Zoom(float faktor, engine::Button* button) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(EFEKT_ZOOM);
    if (myImg != nullptr) {
        engine::Object& tablo = myImg->GetObject();
        auto* hareket = tablo.GetComponent<MoveImage>();
        engine::World& world = GetWorld();
        const engine::Rect once = world.CanvasRect(tablo);
        const engine::Vec2 sabit =
            hareket != nullptr && hareket->gorunum != nullptr ? world.CanvasRect(*hareket->gorunum).Center() : once.Center();
        const engine::Vec2 merkez = SabitNoktaliMerkez(once.Center(), sabit, tablo.localScale.x, faktor);
        tablo.localScale = {faktor, faktor, 1.0f};
        engine::Vec3 konum = engine::CanvasToWorld(merkez);
        konum.z = tablo.WorldPosition().z;
        tablo.SetWorldPosition(konum);
        if (hareket != nullptr) hareket->Sinirla();
    }
    AktifButtonuKapat(button);
}

// ---------------------------------------------------------------- HandleTablo

void HandleTablo::Started() {
    if (auto* button = GetObject().GetComponent<engine::Button>()) button->AddListener([this] { TamBoyutTabloyuAc(); });
}

void HandleTablo::TamBoyutTabloyuAc() {
    if (canvasTamBoyut == nullptr) return;
    const auto* image = GetObject().GetComponent<engine::Image>();
    canvasTamBoyut->SetActive(true);
    canvasTamBoyut->SetImage(image != nullptr ? image->picture : nullptr);
}

// ---------------------------------------------------------------- template

engine::Object* BuildCanvasTamBoyut(engine::World& world) {
    using engine::TweenProperty;
    engine::Object* kok = gorunum::KanvasKok(world, "CanvasTamBoyut", TAM_BOYUT_SIRASI);

    // The backdrop dims the gallery and takes every touch meant for it.
    engine::Object* engel = gorunum::EngelKur(kok, ENGEL_RENGI);

    engine::Object* gorunum = kok->CreateChild("Gorunum");
    gorunum->size = {engine::DEFAULT_CANVAS_SIZE.x, GORUNUM_YUKSEKLIGI};
    gorunum->AddComponent<engine::Mask>();
    engine::Object* tablo = gorunum->CreateChild("imgTablo");
    tablo->size = TABLO_BOYUT;
    auto* resim = tablo->AddComponent<engine::Image>();
    resim->raycastTarget = false;
    auto* hareket = tablo->AddComponent<MoveImage>();
    hareket->gorunum = gorunum;
    tablo->AddComponent<engine::ArrowPan>();  // the arrow keys pan the painting

    engine::Object* ust = BantKur(kok, "UstBant", BANT_Y);
    engine::Object* alt = BantKur(kok, "AltBant", -BANT_Y);
    // On any shape the bands run edge to edge at the top and the bottom, and the view between
    // them takes all the room (its buttons stay in the middle).
    engine::AnchorTo(ust, engine::ANCHOR_TOP, {1.0f, 0.0f});
    engine::AnchorTo(alt, engine::ANCHOR_BOTTOM, {1.0f, 0.0f});
    engine::AnchorTo(gorunum, engine::ANCHOR_CENTRE, {1.0f, 1.0f});
    auto* viewer = kok->AddComponent<CanvasTamBoyut>();
    viewer->sureKapanma = KAPANMA_SURESI;
    viewer->myImg = resim;
    viewer->btnKapat = gorunum::YuvarlakButon(ust, "btnKapat", "kapat", {KAPAT_X, 0.0f, 0.0f}, KAPAT_BOYUT);
    // The zoom steps carry their magnifier icons; the current step looks pressed in.
    engine::Button** adimlar[] = {&viewer->btn05, &viewer->btn10, &viewer->btn15, &viewer->btn20};
    const char* adlar[] = {"btn05", "btn10", "btn15", "btn20"};
    const char* ikonlar[] = {"zoom05", "zoom10", "zoom15", "zoom20"};
    for (int i = 0; i < 4; ++i) {
        *adimlar[i] = gorunum::SecimButonu(alt, adlar[i], {(static_cast<float>(i) - 1.5f) * ZOOM_ARALIK, 0.0f, 0.0f},
                                           ZOOM_BOYUT, "", 1.0f);
        if (auto* yazi = (*adimlar[i])->GetObject().FindChild("Yazi")) yazi->Remove();
        gorunum::IkonKur(&(*adimlar[i])->GetObject(), ikonlar[i], {}, ZOOM_IKON);
    }

    // The title, on a strip along the bottom of the view, in the player's language and its font
    // (given with the painting); the strip is hidden when a painting has none.
    engine::Object* serit = &gorunum::DolguKur(kok, "BaslikBandi", BASLIK_BANDI, {0.0f, BASLIK_Y, 0.0f},
                                               {engine::DEFAULT_CANVAS_SIZE.x, BASLIK_YUKSEKLIGI})->GetObject();
    engine::AnchorTo(serit, engine::ANCHOR_BOTTOM, {1.0f, 0.0f});
    viewer->txtTabloAdi = gorunum::TekSatirYazi(serit, "txtTabloAdi", {}, {engine::DEFAULT_CANVAS_SIZE.x - 80.0f, BASLIK_YUKSEKLIGI},
                                                BASLIK_OLCEGI, BASLIK_RENGI);
    viewer->txtTabloAdi->font = gorunum::SablonFontu(world, Fontlar::eng);
    viewer->txtTabloAdi->fontSize = YAZI_BOYUTU;

    // Closed looks first: the first showing animates out of them.
    engel->opacity = 0.0f;
    ust->opacity = 0.0f;
    alt->opacity = 0.0f;
    serit->opacity = 0.0f;
    gorunum->opacity = 0.0f;
    gorunum->localScale = {KAPALI_OLCEK, KAPALI_OLCEK, 1.0f};
    auto* anim = kok->AddComponent<engine::Animator>();
    anim->snapFirstState = false;
    anim->DeclareBool(CanvasTamBoyut::CIKIS, false);
    anim->AddState(
        "Kapaniyor", [](const engine::Animator& a) { return a.GetBool(CanvasTamBoyut::CIKIS); },
        {{gorunum, TweenProperty::Scale, KAPALI_OLCEK},
         {gorunum, TweenProperty::Opacity, 0.0f},
         {engel, TweenProperty::Opacity, 0.0f},
         {ust, TweenProperty::Opacity, 0.0f},
         {alt, TweenProperty::Opacity, 0.0f},
         {serit, TweenProperty::Opacity, 0.0f}},
        KAPANMA_SURESI, engine::Ease::InOutCubic);
    anim->AddState("Acik", nullptr,
                   {{gorunum, TweenProperty::Scale, 1.0f},
                    {gorunum, TweenProperty::Opacity, 1.0f},
                    {engel, TweenProperty::Opacity, 1.0f},
                    {ust, TweenProperty::Opacity, 1.0f},
                    {alt, TweenProperty::Opacity, 1.0f},
                    {serit, TweenProperty::Opacity, 1.0f}},
                   ACILIS_SURESI, engine::Ease::OutCubic);

    // Hidden until a painting is opened.
    kok->SetActive(false);
    return kok;
}
