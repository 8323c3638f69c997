// The play scene's dialog templates: the pause, result and painting-found dialogs' trees, their
// looks and their animations. Each is a canvas root over a full-screen backdrop that catches touches.
#include <string>

#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "game/dialogs.h"
#include "shell/gorunum.h"
#include "shell/linkler_resources.h"

namespace {

using engine::Color;
using engine::Object;
using engine::TweenProperty;

// Dialogs draw over the play screen (and one another, in the order they open), under the curtain.
constexpr int PAUSE_SIRASI = 200;
constexpr int SONUC_SIRASI = 300;
constexpr int TABLO_SIRASI = 400;
// The board under a dialog stays a touch brighter than the menus under theirs.
constexpr Color ENGEL_RENGI = Color::Hex(0x120A06, 0.62f);
constexpr Color REKOR_RENGI = Color::Hex(0xC77800);
// The time gauge's red, for the line that says the time ran out.
constexpr Color SURE_BITTI_RENGI = Color::Hex(0xB3261E);
// The panel grows in from this scale and fades in; the backdrop dims in from this opacity.
constexpr float PANEL_ILK_OLCEK = 0.85f;
constexpr float ENGEL_ILK_OPAKLIK = 0.4f;
constexpr float ACILIS_SURESI = 0.25f;
// The icons of the dialogs' round buttons are drawn a little larger than the kit's.
constexpr float IKON_PAYI = 0.52f;

engine::Resources& Res(engine::World& world) { return world.GetResources(); }

// The full-screen backdrop, half dimmed until the dialog opens: dims the board and takes every touch meant for it.
Object* KapaliEngel(Object* kok) {
    Object* engel = gorunum::EngelKur(kok, ENGEL_RENGI);
    engel->opacity = ENGEL_ILK_OPAKLIK;
    return engel;
}

// The panel in its closed look (smaller and clear) at height y.
// The panel's scale while it is away: a little smaller, so that it grows into place, or (calm
// motion) its own size, so that it only fades.
float IlkOlcek() { return KayitAyarlar::SakinHareketMi() ? 1.0f : PANEL_ILK_OLCEK; }

Object* KapaliPanel(Object* kok, engine::Vec2 boyut, float y) {
    Object* panel = gorunum::PanelKur(kok, "Panel", {0.0f, y, 0.0f}, boyut);
    const float ilk = IlkOlcek();
    panel->localScale = {ilk, ilk, 1.0f};
    panel->opacity = 0.0f;
    return panel;
}

// A round button with an icon; pressed and disabled looks come from its pictures.
engine::Button* YuvarlakButon(Object* parent, const char* ad, const char* ikon, engine::Vec3 konum, float boyut) {
    return gorunum::YuvarlakButon(parent, ad, ikon, konum, boyut, IKON_PAYI);
}

// A picture that keeps its shape inside its box (stars, the painting).
engine::Image* OranliResim(Object* parent, const char* ad, const engine::Picture* resim, engine::Vec3 konum,
                           engine::Vec2 boyut, Color yedek) {
    engine::Image* image = gorunum::ResimKur(parent, ad, resim, konum, boyut, yedek);
    image->preserveAspect = true;
    return image;
}

// The opening on "acik" (panel grows and fades in, backdrop dims) and, when cikis, the closing on "cikis".
engine::Animator* AcilisAnimasyonu(Object* sahibi, Object* panel, Object* engel, bool cikis) {
    auto* anim = sahibi->AddComponent<engine::Animator>();
    anim->DeclareBool(CanvasPause::ACIK, false);
    const float ilk = IlkOlcek();
    const engine::Ease acilis = KayitAyarlar::SakinHareketMi() ? engine::Ease::OutCubic : engine::Ease::OutBack;
    if (cikis) {
        anim->DeclareBool(CanvasPause::CIKIS, false);
        anim->AddState(
            "Cikis", [](const engine::Animator& a) { return a.GetBool(CanvasPause::CIKIS); },
            {{panel, TweenProperty::Scale, ilk},
             {panel, TweenProperty::Opacity, 0.0f},
             {engel, TweenProperty::Opacity, ENGEL_ILK_OPAKLIK}},
            ACILIS_SURESI, engine::Ease::OutCubic);
    }
    anim->AddState(
        "Acik", [](const engine::Animator& a) { return a.GetBool(CanvasPause::ACIK); },
        {{panel, TweenProperty::Scale, 1.0f}, {panel, TweenProperty::Opacity, 1.0f}, {engel, TweenProperty::Opacity, 1.0f}},
        ACILIS_SURESI, acilis);
    anim->AddState("Kapali", nullptr,
                   {{panel, TweenProperty::Scale, ilk},
                    {panel, TweenProperty::Opacity, 0.0f},
                    {engel, TweenProperty::Opacity, ENGEL_ILK_OPAKLIK}},
                   0.0f);
    return anim;
}

// ---------------------------------------------------------------- pause

Object* PauseKur(engine::World& world) {
    Object* kok = gorunum::KanvasKok(world, "CanvasPause", PAUSE_SIRASI);
    Object* engel = KapaliEngel(kok);
    Object* panel = KapaliPanel(kok, {780.0f, 620.0f}, 0.0f);

    const std::string ikon = std::string(gorunum::IKON_KLASORU) + "pause";
    engine::Image* ustResim = OranliResim(panel, "imgPause", Res(world).LoadPicture(ikon), {0.0f, 150.0f, 0.0f},
                                          {150.0f, 150.0f}, Color::Clear());
    // The icon is drawn for the buttons' red plates: on the light panel it takes the text colour.
    if (ustResim->picture != nullptr) ustResim->color = gorunum::MUREKKEP;

    auto* pause = kok->AddComponent<CanvasPause>();
    pause->btnTekrar = YuvarlakButon(panel, "btnTekrar", "tekrar", {-240.0f, -110.0f, 0.0f}, 170.0f);
    pause->btnDevam = YuvarlakButon(panel, "btnDevam", "devam", {0.0f, -110.0f, 0.0f}, 220.0f);
    pause->btnMenu = YuvarlakButon(panel, "btnMenu", "menu", {240.0f, -110.0f, 0.0f}, 170.0f);
    // Keyboard and gamepad: the focus starts on resume, and Start resumes as it paused.
    pause->btnDevam->focusFirst = true;
    pause->btnDevam->shortcut = engine::NavAction::Pause;
    // The animator comes after the dialog's component but is fetched in its Created: both are on the root.
    AcilisAnimasyonu(kok, panel, engel, true);
    return kok;
}

// ---------------------------------------------------------------- result

Object* SonucKur(engine::World& world) {
    engine::Resources& res = Res(world);
    Object* kok = gorunum::KanvasKok(world, "CanvasSonucEkrani", SONUC_SIRASI);
    Object* engel = KapaliEngel(kok);
    Object* panel = KapaliPanel(kok, {920.0f, 1260.0f}, 30.0f);
    AcilisAnimasyonu(panel, panel, engel, false);

    auto* sonuc = kok->AddComponent<CanvasSonucEkrani>();
    sonuc->txtHeader = gorunum::YaziKur(panel, "txtHeader", {0.0f, 505.0f, 0.0f}, {820.0f, 130.0f}, 2.4f);

    Object* rozet = &gorunum::ResimKur(panel, "Bolum", res.LoadPicture(gorunum::YUVARLAK), {0.0f, 335.0f, 0.0f},
                                       {170.0f, 170.0f}, gorunum::BUTON_RENGI)
                         ->GetObject();
    sonuc->txtBolum = gorunum::YaziKur(rozet, "txtBolum", {0.0f, 0.0f, 0.0f}, {130.0f, 110.0f}, 2.6f, Color::White());

    // Three star slots: an empty star with a full one over it that pops in when shown (calm
    // motion: that fades in where it stands).
    const bool sakin = KayitAyarlar::SakinHareketMi();
    const engine::Picture* bos = res.LoadPicture("img/UI/yildiz_bos");
    const engine::Picture* dolu = res.LoadPicture("img/UI/yildiz_dolu");
    constexpr engine::Vec3 YILDIZ_YERLERI[3] = {{-230.0f, 120.0f, 0.0f}, {0.0f, 160.0f, 0.0f}, {230.0f, 120.0f, 0.0f}};
    Object* dolular[3] = {};
    for (int n = 0; n < 3; ++n) {
        const std::string ad = "Yildiz" + std::to_string(n + 1);
        Object* yuva = &OranliResim(panel, ad.c_str(), bos, YILDIZ_YERLERI[n], {200.0f, 200.0f}, Color::Hex(0xBCAA90))
                            ->GetObject();
        Object* doluObj = &OranliResim(yuva, "Dolu", dolu, {}, yuva->size, Color::Hex(0xFFC107))->GetObject();
        if (sakin) {
            doluObj->opacity = 0.0f;
        } else {
            doluObj->localScale = {0.0f, 0.0f, 1.0f};
        }
        dolular[n] = doluObj;
    }

    sonuc->txtSure = gorunum::YaziKur(panel, "txtSure", {-175.0f, -75.0f, 0.0f}, {330.0f, 90.0f}, 2.0f);
    sonuc->txtRekorSure = gorunum::YaziKur(panel, "txtRekorSure", {175.0f, -75.0f, 0.0f}, {330.0f, 90.0f}, 2.0f);
    sonuc->txtRekor = gorunum::YaziKur(panel, "txtRekor", {0.0f, -185.0f, 0.0f}, {600.0f, 80.0f}, 2.0f, REKOR_RENGI);
    sonuc->txtRekor->GetObject().SetActive(false);  // only a win that beats the record shows it
    sonuc->txtSureBitti = gorunum::YaziKur(panel, "txtSureBitti", {0.0f, -185.0f, 0.0f}, {820.0f, 80.0f}, 2.0f, SURE_BITTI_RENGI);
    sonuc->txtSureBitti->GetObject().SetActive(false);  // only a lost level shows it

    sonuc->btnMenu = YuvarlakButon(panel, "btnMenu", "menu", {-270.0f, -445.0f, 0.0f}, 180.0f);
    sonuc->btnTekrar = YuvarlakButon(panel, "btnTekrar", "tekrar", {0.0f, -445.0f, 0.0f}, 180.0f);
    sonuc->btnSonraki = YuvarlakButon(panel, "btnSonraki", "sonraki", {270.0f, -445.0f, 0.0f}, 180.0f);
    sonuc->btnSonraki->focusFirst = true;  // the keyboard focus starts on the next level

    // "yildiz" is what was earned, "yildizGosterilen" how many the dialog has sounded so far.
    auto* anim = kok->AddComponent<engine::Animator>();
    anim->DeclareInteger(CanvasSonucEkrani::YILDIZ, 0);
    anim->DeclareInteger(CanvasSonucEkrani::GOSTERILEN, 0);
    for (int k = 3; k >= 0; --k) {
        std::vector<engine::Tween> tweens;
        for (int n = 0; n < 3; ++n) {
            tweens.push_back({dolular[n], sakin ? TweenProperty::Opacity : TweenProperty::Scale, n < k ? 1.0f : 0.0f});
        }
        anim->AddState(
            "Yildiz" + std::to_string(k),
            [k](const engine::Animator& a) {
                return std::min(a.GetInteger(CanvasSonucEkrani::YILDIZ), a.GetInteger(CanvasSonucEkrani::GOSTERILEN)) >= k;
            },
            std::move(tweens), CanvasSonucEkrani::YILDIZ_BELIRME, sakin ? engine::Ease::OutCubic : engine::Ease::OutBack);
    }
    return kok;
}

// ---------------------------------------------------------------- painting found

Object* TabloKur(engine::World& world) {
    Object* kok = gorunum::KanvasKok(world, "CanvasKoleksiyonBulundu", TABLO_SIRASI);
    Object* engel = KapaliEngel(kok);
    Object* panel = KapaliPanel(kok, {920.0f, 1420.0f}, 0.0f);
    AcilisAnimasyonu(panel, panel, engel, false);

    auto* bulundu = kok->AddComponent<CanvasKoleksiyonBulundu>();
    // Clear of the close button on the right.
    bulundu->txtHeader = gorunum::YaziKur(panel, "txtHeader", {-75.0f, 595.0f, 0.0f}, {630.0f, 150.0f}, 2.2f);

    // Clear until the painting is given.
    bulundu->imgResim = OranliResim(panel, "imgResim", nullptr, {0.0f, -45.0f, 0.0f}, {720.0f, 960.0f}, Color::Clear());

    bulundu->btnKapat = YuvarlakButon(panel, "btnKapat", "kapat", {370.0f, 600.0f, 0.0f}, 130.0f);

    // The painting's title fills the strip under it; the dialog gives it the player's language and
    // its font when the painting is set.
    bulundu->txtTabloAdi = gorunum::TekSatirYazi(panel, "txtTabloAdi", {0.0f, -617.0f, 0.0f}, {760.0f, 110.0f}, 1.6f,
                                                 Color::Hex(0x7A2430));
    bulundu->txtTabloAdi->font = gorunum::SablonFontu(world, Fontlar::eng);
    bulundu->txtTabloAdi->fontSize = CanvasKoleksiyonBulundu::TABLO_ADI_BOYUTU;
    return kok;
}

}  // namespace

void RegisterOyunDiyaloglari(engine::Resources& resources) {
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasPause), PauseKur);
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasSonucEkrani), SonucKur);
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKoleksiyonBulundu),
                               TabloKur);
}
