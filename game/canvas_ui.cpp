// CanvasUI and ArtiBesSaniye: the play scene's gauge (clock, bar, bands, badge) and its layout.
#include "game/canvas_ui.h"

#include <algorithm>
#include <cmath>

#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "engine/world.h"
#include "game/layout.h"
#include "game/rules.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"

namespace {

// The clock text is drawn at this multiple of its font size.
constexpr float SAAT_OLCEK = 2.6f;
// The clock's centre lies 95 right of the frame's left edge; its box is 150 wide, so it begins 20
// inside the frame.
constexpr float SAAT_X = yerlesim::GOSTERGE_X - yerlesim::GOSTERGE_GENISLIK * 0.5f + 95.0f;
// The tube: its visible window is BAR_YOLU units of the bar's parent, TUBE_OLCEK canvas pixels each.
constexpr float TUBE_OLCEK = 3.2f;
constexpr float TUBE_X = 10.0f;
constexpr float TUBE_PENCERE_YUKSEKLIK = 56.0f;
// The badges appear under the clock and rise.
constexpr float NOKTA_X = SAAT_X + 120.0f;
constexpr float NOKTA_Y = yerlesim::GOSTERGE_Y - 110.0f;
constexpr float ROZET_OLCEK = 2.0f;
// The bands' colours, shown as plain tints when their pictures are missing.
constexpr engine::Color BANT_RENKLERI[3] = {engine::Color::Hex(0xC62828), engine::Color::Hex(0xF9A825),
                                            engine::Color::Hex(0x2E7D32)};

engine::Object* RozetKur(engine::World& world) {
    engine::Resources& res = world.GetResources();
    engine::Object* kok = world.CreateObject("ArtiBesSaniye");
    kok->size = {150.0f, 84.0f};
    auto* resim = kok->AddComponent<engine::Image>();
    resim->picture = res.LoadPicture("img/_OYUN/Gosterge/arti5");
    resim->raycastTarget = false;
    if (resim->picture == nullptr) resim->color = engine::Color::Hex(0x2E7D32);
    engine::Object* yazi = kok->CreateChild("txtArti5");
    yazi->localScale = {ROZET_OLCEK, ROZET_OLCEK, 1.0f};
    yazi->size = {140.0f / ROZET_OLCEK, 80.0f / ROZET_OLCEK};
    auto* label = yazi->AddComponent<engine::Label>();
    label->text = "+" + SayiBicimi::Tam(5, KayitOyun::GetHangiDil());
    label->color = engine::Color::White();
    kok->AddComponent<ArtiBesSaniye>();
    return kok;
}

}  // namespace

// ---------------------------------------------------------------- CanvasUI

void CanvasUI::Created() {
    dil = KayitOyun::GetHangiDil();
    if (tubeRenk != nullptr) tubeKonumY = tubeRenk->localPosition.y;
    if (txtSure != nullptr) DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, {txtSure});
}

void CanvasUI::Started() {
    // Every component of the scene exists by now, the effect player too.
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    renkBandi = 0;
    BandiGoster();
}

void CanvasUI::Update() { Zaman(); }

void CanvasUI::SetZaman(bool calisiyor, const std::string& zamanGeciyorVeyaGeriSayiyor, float sureNeKadarOlacak) {
    sure = sureNeKadarOlacak;
    sureToplam = sureNeKadarOlacak;
    zamanCalisiyor = calisiyor;
    sureGecen = 0.0f;
    artiEksi.assign(1, zamanGeciyorVeyaGeriSayiyor == "+" ? '+' : '-');
    YaziyiYaz();
}

void CanvasUI::SetZaman(float sureEkle) {
    sure += sureEkle;
    sureToplam += sureEkle;
    YaziyiYaz();
    if (besSaniye == nullptr || nokta == nullptr) return;
    engine::Object* rozet = GetWorld().Instantiate(*besSaniye, nokta);
    // The badge says what was added (relaxed time adds more than the usual five seconds).
    engine::Label* yazi = rozet != nullptr ? rozet->GetComponentInChildren<engine::Label>(true) : nullptr;
    if (yazi != nullptr) yazi->text = "+" + SayiBicimi::Ondalik(sureEkle, dil);
}

// Only the flag changes, so no time is lost. Passing false also starts a clock that was set as not
// running.
void CanvasUI::SetZamanDuraklat(bool oyunDurakladi) { zamanCalisiyor = !oyunDurakladi; }

void CanvasUI::SetButtonPause(bool deger) {
    if (btnPause != nullptr) btnPause->SetInteractable(deger);
}

void CanvasUI::TubeHareket(float yuzdeKacta) {
    // A higher percentage pushes the bar left, out of the mask's window: at 100 % by 193 units,
    // which are 617.6 canvas pixels at the tube's scale of 3.2.
    if (tubeRenk != nullptr) tubeRenk->localPosition = {kurallar::TubeKonumX(yuzdeKacta), tubeKonumY, 0.0f};
    // The band is stored even when there is no bar image, because the stars are read from it. At
    // 60 % it is [1], worth 2 stars; exactly 79 % still belongs to [1].
    renkBandi = kurallar::RenkBandi(yuzdeKacta);
    BandiGoster();
}

int CanvasUI::GetTubeRengineGoreYildiz() const { return kurallar::BandYildizi(renkBandi); }

void CanvasUI::Zaman() {
    if (!zamanCalisiyor || sure < 0.0f) return;
    const float dt = GetWorld().DeltaTime();
    sureGecen += dt;
    if (artiEksi == "+") {
        sure += dt;
    } else {
        const float once = sure;
        sure -= dt;
        if (tikliGeriSayim && kurallar::GeriSayimTiki(once, sure, TIK_SANIYE) && sesKutusu != nullptr) sesKutusu->PlayTik();
    }
    YaziyiYaz();
    SonrakiDegisimeUyan();
}

// Everything the clock drives changes where a second rounds differently: the label (the time
// left or gone), the bar and the easy steps (the seconds gone), the preview's end and the time-out.
// Between those nothing moves, so the window may sleep until just past the next one.
void CanvasUI::SonrakiDegisimeUyan() {
    constexpr double SONRA = 0.001;  // just past the half second, whichever way it rounds
    const double gecen = sureGecen;
    double kalan = std::ceil(gecen + 0.5) - 0.5 - gecen;  // the next half second gone
    if (kalan <= 0.0) kalan += 1.0;
    const double s = sure;
    double saat = 0.0;
    if (artiEksi == "+") {
        saat = std::ceil(s + 0.5) - 0.5 - s;
        if (saat <= 0.0) saat += 1.0;
    } else {
        // Down to the next half second left, and to zero itself (where a countdown runs out).
        saat = s - (std::floor(s + 0.5) - 0.5);
        if (saat <= 0.0) saat += 1.0;
        if (s > 0.0) saat = std::min(saat, s);
    }
    engine::World& world = GetWorld();
    world.WakeAt(world.Time() + std::min(kalan, saat) + SONRA);
}

void CanvasUI::BandiGoster() {
    if (imgRenkCizgi == nullptr) return;
    // There is no range check: renkBandi must stay within 0 to 2, for the pictures and for the
    // fallback colours alike.
    const engine::Picture* resim = sptRenkCizgileri[static_cast<size_t>(renkBandi)];
    imgRenkCizgi->picture = resim;
    // White leaves a picture's own colours as they are; the band colour is used only without a
    // picture.
    imgRenkCizgi->color = resim ? engine::Color::White() : BANT_RENKLERI[renkBandi];
}

// "f0" of the clock; the last frame of a countdown (just below zero) shows 0.
void CanvasUI::YaziyiYaz() {
    if (txtSure != nullptr) txtSure->text = SayiBicimi::TamYuvarla(std::max(sure, 0.0f), dil);
}

// ---------------------------------------------------------------- ArtiBesSaniye

void ArtiBesSaniye::Created() {
    if (engine::Label* label = GetObject().GetComponentInChildren<engine::Label>()) {
        DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, {label});
    }
    // The rise is measured from this height, which is relative to the badge's parent.
    baslangicY = GetObject().localPosition.y;
}

void ArtiBesSaniye::Started() { GetObject().RemoveAfter(OMUR); }

void ArtiBesSaniye::Update() {
    yas += GetWorld().DeltaTime();
    // Position and opacity are computed from the age rather than added up, so the frame rate does
    // not change the path. Halfway, t = 0.5 gives a rise of 45 and an opacity of 0.75: the fade
    // starts slowly and reaches 0 at the end of the badge's life.
    const float t = std::clamp(yas / OMUR, 0.0f, 1.0f);
    GetObject().localPosition.y = baslangicY + YUKSELME * t;
    GetObject().opacity = 1.0f - t * t;
}

const engine::Prefab& BesSaniyeSablonu() {
    // Created on the first call and kept until the program ends, so the gauge can hold its
    // address.
    static const engine::Prefab sablon("Prefabs/Oyun/ArtiBesSaniye", [](engine::World& w) { return RozetKur(w); });
    return sablon;
}

// ---------------------------------------------------------------- layout

CanvasUI* BuildGosterge(engine::Object* canvas) {
    engine::Resources& res = canvas->GetWorld().GetResources();
    engine::Object* kok = canvas->CreateChild("CanvasUI");
    kok->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};

    engine::Object* cerceve = kok->CreateChild("GostergeCerceve");
    cerceve->localPosition = {yerlesim::GOSTERGE_X, yerlesim::GOSTERGE_Y, 0.0f};
    cerceve->size = {yerlesim::GOSTERGE_GENISLIK, yerlesim::GOSTERGE_YUKSEKLIK};
    auto* cerceveResim = cerceve->AddComponent<engine::Image>();
    cerceveResim->picture = res.LoadPicture("img/_OYUN/Gosterge/cerceve");
    if (cerceveResim->picture == nullptr) cerceveResim->color = engine::Color::Hex(0x3B2A20, 0.85f);

    engine::Object* saat = kok->CreateChild("txtSure");
    saat->localPosition = {SAAT_X, yerlesim::GOSTERGE_Y, 0.0f};
    saat->localScale = {SAAT_OLCEK, SAAT_OLCEK, 1.0f};
    saat->size = {150.0f / SAAT_OLCEK, 110.0f / SAAT_OLCEK};
    auto* saatYazi = saat->AddComponent<engine::Label>();
    saatYazi->color = engine::Color::Hex(0xFFF3DC);

    const float pencereGenislik = kurallar::BAR_YOLU * TUBE_OLCEK;
    engine::Object* tube = kok->CreateChild("Tube");
    tube->localPosition = {TUBE_X, yerlesim::GOSTERGE_Y, 0.0f};
    tube->size = {pencereGenislik + 28.0f, TUBE_PENCERE_YUKSEKLIK + 28.0f};
    auto* tubeResim = tube->AddComponent<engine::Image>();
    tubeResim->picture = res.LoadPicture("img/_OYUN/Gosterge/tube");
    tubeResim->raycastTarget = false;
    if (tubeResim->picture == nullptr) tubeResim->color = engine::Color::Hex(0x1E1410);

    engine::Object* maske = kok->CreateChild("TubeMaske");
    maske->localPosition = {TUBE_X, yerlesim::GOSTERGE_Y, 0.0f};
    maske->size = {pencereGenislik, TUBE_PENCERE_YUKSEKLIK};
    maske->AddComponent<engine::Mask>();
    engine::Object* ic = maske->CreateChild("TubeIc");
    ic->localScale = {TUBE_OLCEK, TUBE_OLCEK, 1.0f};
    engine::Object* bar = ic->CreateChild("tubeRenk");
    bar->size = {kurallar::BAR_YOLU, TUBE_PENCERE_YUKSEKLIK / TUBE_OLCEK};
    auto* barResim = bar->AddComponent<engine::Image>();
    barResim->raycastTarget = false;

    engine::Object* nokta = kok->CreateChild("nokta");
    nokta->localPosition = {NOKTA_X, NOKTA_Y, 0.0f};

    engine::Object* pause = kok->CreateChild("btnPause");
    pause->localPosition = {yerlesim::PAUSE_X, yerlesim::GOSTERGE_Y, 0.0f};
    pause->size = {yerlesim::PAUSE_BOYUT, yerlesim::PAUSE_BOYUT};
    auto* pauseResim = pause->AddComponent<engine::Image>();
    pauseResim->picture = res.LoadPicture("img/UI/yuvarlak");
    auto* pauseButon = pause->AddComponent<engine::Button>();
    pauseButon->normalPicture = pauseResim->picture;
    pauseButon->pressedPicture = res.LoadPicture("img/UI/yuvarlak_basili");
    pauseButon->disabledPicture = res.LoadPicture("img/UI/yuvarlak_pasif");
    pauseButon->SetInteractable(false);
    pauseButon->shortcut = engine::NavAction::Pause;  // a gamepad's Start
    engine::Object* ikon = pause->CreateChild("Ikon");
    ikon->size = {yerlesim::PAUSE_BOYUT * 0.5f, yerlesim::PAUSE_BOYUT * 0.5f};
    auto* ikonResim = ikon->AddComponent<engine::Image>();
    ikonResim->picture = res.LoadPicture("img/UI/Ikon/pause");
    ikonResim->preserveAspect = true;
    ikonResim->raycastTarget = false;

    auto* ui = kok->AddComponent<CanvasUI>();
    ui->txtSure = saatYazi;
    ui->tubeRenk = bar;
    ui->besSaniye = &BesSaniyeSablonu();
    ui->sptRenkCizgileri = {res.LoadPicture("img/_OYUN/Gosterge/bant0"), res.LoadPicture("img/_OYUN/Gosterge/bant1"),
                            res.LoadPicture("img/_OYUN/Gosterge/bant2")};
    ui->btnPause = pauseButon;
    ui->imgRenkCizgi = barResim;
    ui->nokta = nokta;
    return ui;
}
