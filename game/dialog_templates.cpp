// The play scene's dialog templates: the pause, result and painting-found dialogs' trees, their
// looks and their animations. Each is a canvas root over a full-screen backdrop that catches touches.
#include <string>

#include "engine/animator.h"
#include "engine/world.h"
#include "game/dialogs.h"
#include "shell/linkler_resources.h"

namespace {

using engine::Color;
using engine::Object;
using engine::TweenProperty;

// Dialogs draw over the play screen (and one another, in the order they open), under the curtain.
constexpr int PAUSE_SIRASI = 200;
constexpr int SONUC_SIRASI = 300;
constexpr int TABLO_SIRASI = 400;
constexpr Color ENGEL_RENGI = Color::Hex(0x120A06, 0.62f);
constexpr Color PANEL_YEDEK = Color::Hex(0xF3E6CF);
constexpr Color YAZI_RENGI = Color::Hex(0x4A2C1A);
constexpr Color REKOR_RENGI = Color::Hex(0xC77800);
// The panel grows in from this scale and fades in; the backdrop dims in from this opacity.
constexpr float PANEL_ILK_OLCEK = 0.85f;
constexpr float ENGEL_ILK_OPAKLIK = 0.4f;
constexpr float ACILIS_SURESI = 0.25f;

engine::Resources& Res(engine::World& world) { return world.GetResources(); }

// The dialog's root: canvas pixels, centred on the screen, drawn above the play screen.
Object* KokKur(engine::World& world, const char* ad, int sira) {
    Object* kok = world.CreateObject(ad);
    kok->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    kok->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    kok->sortOrder = sira;
    return kok;
}

// The full-screen backdrop: dims the board and takes every touch meant for it.
Object* EngelKur(Object* kok) {
    Object* engel = kok->CreateChild("Engel");
    engel->size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    engel->opacity = ENGEL_ILK_OPAKLIK;
    auto* resim = engel->AddComponent<engine::Image>();
    resim->color = ENGEL_RENGI;
    resim->raycastTarget = true;
    return engel;
}

Object* PanelKur(Object* kok, engine::Vec2 boyut, float y) {
    Object* panel = kok->CreateChild("Panel");
    panel->localPosition = {0.0f, y, 0.0f};
    panel->size = boyut;
    panel->localScale = {PANEL_ILK_OLCEK, PANEL_ILK_OLCEK, 1.0f};
    panel->opacity = 0.0f;
    auto* resim = panel->AddComponent<engine::Image>();
    resim->picture = Res(kok->GetWorld()).LoadPicture("img/UI/panel");
    if (resim->picture == nullptr) resim->color = PANEL_YEDEK;
    return panel;
}

// A round button with an icon; disabled looks come from its pictures.
engine::Button* YuvarlakButon(Object* parent, const char* ad, const char* ikon, engine::Vec3 konum, float boyut) {
    engine::Resources& res = Res(parent->GetWorld());
    Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->size = {boyut, boyut};
    auto* resim = obj->AddComponent<engine::Image>();
    resim->picture = res.LoadPicture("img/UI/yuvarlak");
    if (resim->picture == nullptr) resim->color = Color::Hex(0x8D5A3B);
    auto* buton = obj->AddComponent<engine::Button>();
    buton->normalPicture = resim->picture;
    buton->pressedPicture = res.LoadPicture("img/UI/yuvarlak_basili");
    buton->disabledPicture = res.LoadPicture("img/UI/yuvarlak_pasif");
    Object* ikonObj = obj->CreateChild("Ikon");
    ikonObj->size = {boyut * 0.52f, boyut * 0.52f};
    auto* ikonResim = ikonObj->AddComponent<engine::Image>();
    ikonResim->picture = res.LoadPicture(std::string("img/UI/Ikon/") + ikon);
    ikonResim->preserveAspect = true;
    ikonResim->raycastTarget = false;
    return buton;
}

// A text label drawn at a multiple of its font size (labels size their text in local units).
engine::Label* YaziKur(Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                       Color renk = YAZI_RENGI) {
    Object* obj = parent->CreateChild(ad);
    obj->localPosition = konum;
    obj->localScale = {olcek, olcek, 1.0f};
    obj->size = {boyut.x / olcek, boyut.y / olcek};
    auto* label = obj->AddComponent<engine::Label>();
    label->color = renk;
    return label;
}

// The opening on "acik" (panel grows and fades in, backdrop dims) and, when cikis, the closing on "cikis".
engine::Animator* AcilisAnimasyonu(Object* sahibi, Object* panel, Object* engel, bool cikis) {
    auto* anim = sahibi->AddComponent<engine::Animator>();
    anim->DeclareBool(CanvasPause::ACIK, false);
    if (cikis) {
        anim->DeclareBool(CanvasPause::CIKIS, false);
        anim->AddState(
            "Cikis", [](const engine::Animator& a) { return a.GetBool(CanvasPause::CIKIS); },
            {{panel, TweenProperty::Scale, PANEL_ILK_OLCEK},
             {panel, TweenProperty::Opacity, 0.0f},
             {engel, TweenProperty::Opacity, ENGEL_ILK_OPAKLIK}},
            ACILIS_SURESI, engine::Ease::OutCubic);
    }
    anim->AddState(
        "Acik", [](const engine::Animator& a) { return a.GetBool(CanvasPause::ACIK); },
        {{panel, TweenProperty::Scale, 1.0f}, {panel, TweenProperty::Opacity, 1.0f}, {engel, TweenProperty::Opacity, 1.0f}},
        ACILIS_SURESI, engine::Ease::OutBack);
    anim->AddState("Kapali", nullptr,
                   {{panel, TweenProperty::Scale, PANEL_ILK_OLCEK},
                    {panel, TweenProperty::Opacity, 0.0f},
                    {engel, TweenProperty::Opacity, ENGEL_ILK_OPAKLIK}},
                   0.0f);
    return anim;
}

// ---------------------------------------------------------------- pause

Object* PauseKur(engine::World& world) {
    Object* kok = KokKur(world, "CanvasPause", PAUSE_SIRASI);
    Object* engel = EngelKur(kok);
    Object* panel = PanelKur(kok, {780.0f, 620.0f}, 0.0f);

    Object* ust = panel->CreateChild("imgPause");
    ust->localPosition = {0.0f, 150.0f, 0.0f};
    ust->size = {150.0f, 150.0f};
    auto* ustResim = ust->AddComponent<engine::Image>();
    ustResim->picture = Res(world).LoadPicture("img/UI/Ikon/pause");
    ustResim->preserveAspect = true;
    ustResim->raycastTarget = false;
    // The icon is drawn for the buttons' red plates: on the light panel it takes the text colour.
    ustResim->color = ustResim->picture ? YAZI_RENGI : Color::Clear();

    auto* pause = kok->AddComponent<CanvasPause>();
    pause->btnTekrar = YuvarlakButon(panel, "btnTekrar", "tekrar", {-240.0f, -110.0f, 0.0f}, 170.0f);
    pause->btnDevam = YuvarlakButon(panel, "btnDevam", "devam", {0.0f, -110.0f, 0.0f}, 220.0f);
    pause->btnMenu = YuvarlakButon(panel, "btnMenu", "menu", {240.0f, -110.0f, 0.0f}, 170.0f);
    // The animator comes after the dialog's component but is fetched in its Created: both are on the root.
    AcilisAnimasyonu(kok, panel, engel, true);
    return kok;
}

// ---------------------------------------------------------------- result

Object* SonucKur(engine::World& world) {
    engine::Resources& res = Res(world);
    Object* kok = KokKur(world, "CanvasSonucEkrani", SONUC_SIRASI);
    Object* engel = EngelKur(kok);
    Object* panel = PanelKur(kok, {920.0f, 1260.0f}, 30.0f);
    AcilisAnimasyonu(panel, panel, engel, false);

    auto* sonuc = kok->AddComponent<CanvasSonucEkrani>();
    sonuc->txtHeader = YaziKur(panel, "txtHeader", {0.0f, 505.0f, 0.0f}, {820.0f, 130.0f}, 2.4f);

    Object* rozet = panel->CreateChild("Bolum");
    rozet->localPosition = {0.0f, 335.0f, 0.0f};
    rozet->size = {170.0f, 170.0f};
    auto* rozetResim = rozet->AddComponent<engine::Image>();
    rozetResim->picture = res.LoadPicture("img/UI/yuvarlak");
    rozetResim->raycastTarget = false;
    if (rozetResim->picture == nullptr) rozetResim->color = Color::Hex(0x8D5A3B);
    sonuc->txtBolum = YaziKur(rozet, "txtBolum", {0.0f, 0.0f, 0.0f}, {130.0f, 110.0f}, 2.6f, Color::White());

    // Three star slots: an empty star with a full one over it that pops in when shown.
    const engine::Picture* bos = res.LoadPicture("img/UI/yildiz_bos");
    const engine::Picture* dolu = res.LoadPicture("img/UI/yildiz_dolu");
    constexpr engine::Vec3 YILDIZ_YERLERI[3] = {{-230.0f, 120.0f, 0.0f}, {0.0f, 160.0f, 0.0f}, {230.0f, 120.0f, 0.0f}};
    Object* dolular[3] = {};
    for (int n = 0; n < 3; ++n) {
        Object* yuva = panel->CreateChild("Yildiz" + std::to_string(n + 1));
        yuva->localPosition = YILDIZ_YERLERI[n];
        yuva->size = {200.0f, 200.0f};
        auto* bosResim = yuva->AddComponent<engine::Image>();
        bosResim->picture = bos;
        bosResim->preserveAspect = true;
        bosResim->raycastTarget = false;
        if (bos == nullptr) bosResim->color = Color::Hex(0xBCAA90);
        Object* doluObj = yuva->CreateChild("Dolu");
        doluObj->size = yuva->size;
        doluObj->localScale = {0.0f, 0.0f, 1.0f};
        auto* doluResim = doluObj->AddComponent<engine::Image>();
        doluResim->picture = dolu;
        doluResim->preserveAspect = true;
        doluResim->raycastTarget = false;
        if (dolu == nullptr) doluResim->color = Color::Hex(0xFFC107);
        dolular[n] = doluObj;
    }

    sonuc->txtSure = YaziKur(panel, "txtSure", {-175.0f, -75.0f, 0.0f}, {330.0f, 90.0f}, 2.0f);
    sonuc->txtRekorSure = YaziKur(panel, "txtRekorSure", {175.0f, -75.0f, 0.0f}, {330.0f, 90.0f}, 2.0f);
    sonuc->txtRekor = YaziKur(panel, "txtRekor", {0.0f, -185.0f, 0.0f}, {600.0f, 80.0f}, 2.0f, REKOR_RENGI);
    sonuc->txtRekor->GetObject().SetActive(false);  // only a win that beats the record shows it

    sonuc->btnMenu = YuvarlakButon(panel, "btnMenu", "menu", {-270.0f, -445.0f, 0.0f}, 180.0f);
    sonuc->btnTekrar = YuvarlakButon(panel, "btnTekrar", "tekrar", {0.0f, -445.0f, 0.0f}, 180.0f);
    sonuc->btnSonraki = YuvarlakButon(panel, "btnSonraki", "sonraki", {270.0f, -445.0f, 0.0f}, 180.0f);

    // "yildiz" is what was earned, "yildizGosterilen" how many the dialog has sounded so far.
    auto* anim = kok->AddComponent<engine::Animator>();
    anim->DeclareInteger(CanvasSonucEkrani::YILDIZ, 0);
    anim->DeclareInteger(CanvasSonucEkrani::GOSTERILEN, 0);
    for (int k = 3; k >= 0; --k) {
        std::vector<engine::Tween> tweens;
        for (int n = 0; n < 3; ++n) tweens.push_back({dolular[n], TweenProperty::Scale, n < k ? 1.0f : 0.0f});
        anim->AddState(
            "Yildiz" + std::to_string(k),
            [k](const engine::Animator& a) {
                return std::min(a.GetInteger(CanvasSonucEkrani::YILDIZ), a.GetInteger(CanvasSonucEkrani::GOSTERILEN)) >= k;
            },
            std::move(tweens), 0.35f, engine::Ease::OutBack);
    }
    return kok;
}

// ---------------------------------------------------------------- painting found

Object* TabloKur(engine::World& world) {
    Object* kok = KokKur(world, "CanvasKoleksiyonBulundu", TABLO_SIRASI);
    Object* engel = EngelKur(kok);
    Object* panel = PanelKur(kok, {920.0f, 1420.0f}, 0.0f);
    AcilisAnimasyonu(panel, panel, engel, false);

    auto* bulundu = kok->AddComponent<CanvasKoleksiyonBulundu>();
    bulundu->txtHeader = YaziKur(panel, "txtHeader", {-40.0f, 595.0f, 0.0f}, {700.0f, 150.0f}, 2.2f);

    Object* resim = panel->CreateChild("imgResim");
    resim->localPosition = {0.0f, -45.0f, 0.0f};
    resim->size = {720.0f, 960.0f};
    bulundu->imgResim = resim->AddComponent<engine::Image>();
    bulundu->imgResim->preserveAspect = true;
    bulundu->imgResim->raycastTarget = false;
    bulundu->imgResim->color = Color::Clear();  // until the painting is given

    bulundu->btnKapat = YuvarlakButon(panel, "btnKapat", "kapat", {370.0f, 600.0f, 0.0f}, 130.0f);
    return kok;
}

}  // namespace

void RegisterOyunDiyaloglari(engine::Resources& resources) {
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasPause), PauseKur);
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasSonucEkrani), SonucKur);
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKoleksiyonBulundu),
                               TabloKur);
}
