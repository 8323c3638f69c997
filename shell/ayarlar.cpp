// CanvasAyarlar: the settings screen's rules, and the scene built in code: a gallery wall, the
// title plaque, a panel with the two level sliders, the language buttons and the erase button.
#include "shell/ayarlar.h"

#include <string>
#include <utility>

#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "engine/anchor.h"
#include "engine/format.h"
#include "engine/store.h"
#include "engine/log.h"
#include "engine/shaper.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/hakkimizda.h"
#include "shell/linkler_resources.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/uyari_sil.h"
#include "shell/yazi.h"

namespace {

namespace g = gorunum;

// Effect numbers of the screen.
constexpr int EFEKT_HAKKIMIZDA = 0;
constexpr int EFEKT_ANAMENU = 1;
constexpr int EFEKT_DIL = 2;
constexpr int EFEKT_SIL = 3;

// ---- looks

constexpr engine::Color OLUK_RENGI = engine::Color::Hex(0x2A1A12);
constexpr engine::Color DOLGU_RENGI = engine::Color::Hex(0xE2B04E);
constexpr engine::Color SIL_TONU = engine::Color::Hex(0xF08A78);
constexpr engine::Vec2 DIL_BUTONU{400.0f, 116.0f};
// Rows of language buttons, far enough apart that each answers over a fingertip of its own.
constexpr float DIL_SIRASI = 140.0f;
constexpr float DIL_UST_Y = 110.0f;
constexpr float DIL_SUTUN_X = 215.0f;
constexpr float SLIDER_GENISLIGI = 780.0f;
// The slider catches touches over this height, well beyond its thin groove.
constexpr float SLIDER_DOKUNMA_YUKSEKLIGI = 110.0f;
constexpr float OLUK_YUKSEKLIGI = 24.0f;
constexpr float TUTAMAC_BOYUTU = 92.0f;
// Headings: the icon, then the text from its left edge.
constexpr float BASLIK_IKON_X = -400.0f;
constexpr float BASLIK_YAZI_SOL = -335.0f;
constexpr float BASLIK_YAZI_GENISLIGI = 520.0f;

// Shows a gilt frame around a language button while it cannot be pressed: the active language.
// A language button: its caption is the language's own name in a font that draws its script.
engine::Button* DilButonuKur(engine::Object* panel, const char* ad, const char* baslik, Fontlar font, engine::Vec3 konum) {
    engine::Button* buton = g::GenisButon(panel, ad, konum, DIL_BUTONU);
    // The active language shows pressed in, with its caption at full strength and a gold ring.
    buton->disabledPicture = buton->pressedPicture;
    buton->disabledContentOpacity = 1.0f;
    engine::Object* obj = &buton->GetObject();
    engine::Label* yazi = g::YaziKur(obj, "Yazi", {0.0f, 4.0f, 0.0f}, {DIL_BUTONU.x - 50.0f, 80.0f}, 1.0f, g::KREM);
    yazi->text = baslik;
    yazi->font = g::SablonFontu(panel->GetWorld(), font);
    yazi->fontSize = CanvasAyarlar::YAZI_BOYUTU;
    g::SecimHalkasi(buton);
    return buton;
}

// A wide button with a caption label, which the screen fills with its texts.
engine::Button* YaziliButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut,
                            engine::Label** yazi) {
    engine::Button* buton = g::GenisButon(parent, ad, konum, boyut);
    *yazi = g::YaziKur(&buton->GetObject(), "Yazi", {0.0f, 4.0f, 0.0f}, {boyut.x - 60.0f, boyut.y - 30.0f}, 1.0f, g::KREM);
    return buton;
}

// A level slider: a gilt-rimmed groove, a gold fill up to the value and a round handle.
engine::Slider* SeviyeSliderKur(engine::Object* parent, const char* ad, float y) {
    engine::Object* obj = parent->CreateChild(ad);
    obj->localPosition = {0.0f, y, 0.0f};
    obj->size = {SLIDER_GENISLIGI, SLIDER_DOKUNMA_YUKSEKLIGI};
    // Nearly clear: it only widens the area that takes a drag.
    auto* alan = obj->AddComponent<engine::Image>();
    alan->color = engine::Color::Hex(0xF3E6CF, 0.02f);
    g::DolguKur(obj, "Kenar", g::MAT_ALTIN, {}, {SLIDER_GENISLIGI + 12.0f, OLUK_YUKSEKLIGI + 12.0f});
    g::DolguKur(obj, "Oluk", OLUK_RENGI, {}, {SLIDER_GENISLIGI, OLUK_YUKSEKLIGI});
    engine::Object* dolgu = &g::DolguKur(obj, "Dolgu", DOLGU_RENGI, {}, {0.0f, OLUK_YUKSEKLIGI})->GetObject();
    engine::Object* tutamac = &g::ResimKur(obj, "Tutamac", g::Yukle(obj, g::YUVARLAK), {},
                                           {TUTAMAC_BOYUTU, TUTAMAC_BOYUTU}, g::BUTON_RENGI, true)->GetObject();
    auto* slider = obj->AddComponent<engine::Slider>();
    slider->fill = dolgu;
    slider->handle = tutamac;
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    return slider;
}

// A heading line: the icon at the left, its text after it.
engine::Label* BaslikKur(engine::Object* panel, const char* ad, const char* ikon, float y) {
    // The icons are drawn light for the red plates; on the cream panel they take the plates' red.
    g::IkonKur(panel, ikon, {BASLIK_IKON_X, y, 0.0f}, 84.0f)->color = g::BUTON_RENGI;
    return g::YaziKur(panel, ad, {BASLIK_YAZI_SOL + BASLIK_YAZI_GENISLIGI * 0.5f, y, 0.0f},
                      {BASLIK_YAZI_GENISLIGI, 72.0f}, 1.3f, g::MUREKKEP, engine::TextAnchor::MiddleLeft);
}

// The percentage of a level at the right of its heading line, with a percent sign.
engine::Label* DereceKur(engine::Object* panel, const char* ad, float y) {
    engine::Label* derece =
        g::YaziKur(panel, ad, {295.0f, y, 0.0f}, {190.0f, 72.0f}, 1.3f, g::MUREKKEP, engine::TextAnchor::MiddleRight);
    // The percent sign beside it: the Latin one in the Latin font, but Arabic writes its own
    // (set with the texts, DilleriAta).
    engine::Label* yuzde =
        g::YaziKur(panel, "Yuzde", {420.0f, y, 0.0f}, {60.0f, 72.0f}, 1.3f, g::MUREKKEP, engine::TextAnchor::MiddleLeft);
    yuzde->text = "%";
    yuzde->font = g::SablonFontu(panel->GetWorld(), Fontlar::eng);
    yuzde->fontSize = CanvasAyarlar::YAZI_BOYUTU;
    return derece;
}

// An ease-of-play switch: a plate with its caption and, at its end, a box that is lit while on.
constexpr engine::Vec2 ANAHTAR_BUTONU{400.0f, 116.0f};
constexpr float ANAHTAR_LAMBA = 52.0f;
constexpr engine::Color LAMBA_ACIK = engine::Color::Hex(0xFFD76A);
constexpr engine::Color LAMBA_KAPALI = engine::Color::Hex(0x3A1A14);

engine::Button* AnahtarKur(engine::Object* panel, const char* ad, engine::Vec3 konum, engine::Label** yazi,
                           engine::Image** lamba) {
    engine::Button* buton = g::GenisButon(panel, ad, konum, ANAHTAR_BUTONU);
    engine::Object* obj = &buton->GetObject();
    const float lambaX = ANAHTAR_BUTONU.x * 0.5f - 30.0f - ANAHTAR_LAMBA * 0.5f;
    *yazi = g::YaziKur(obj, "Yazi", {-ANAHTAR_LAMBA * 0.5f - 8.0f, 4.0f, 0.0f},
                       {ANAHTAR_BUTONU.x - ANAHTAR_LAMBA - 80.0f, ANAHTAR_BUTONU.y - 30.0f}, 1.0f, g::KREM);
    // A box in a gilt rim: dark while off, bright gold while on.
    g::DolguKur(obj, "LambaKenar", g::MAT_ALTIN, {lambaX, 2.0f, 0.0f}, {ANAHTAR_LAMBA + 10.0f, ANAHTAR_LAMBA + 10.0f})
        ->raycastTarget = false;
    *lamba = g::DolguKur(obj, "Lamba", LAMBA_KAPALI, {lambaX, 2.0f, 0.0f}, {ANAHTAR_LAMBA, ANAHTAR_LAMBA});
    (*lamba)->raycastTarget = false;
    return buton;
}

}  // namespace

void CanvasAyarlar::Created() {
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    if (sesKutusu == nullptr) engine::Log("CanvasAyarlar: no effect player in the scene; the settings stay silent");
}

void CanvasAyarlar::Started() {
    ilkAcilisYapildi = false;
    SliderAyariCek();
    ButtonaraHadlerAta();
    DilButtonlariIlkAcilis();
    GeriTusuEkle(GetObject(), btnAnaMenu);
}

void CanvasAyarlar::HandleSliderSes() { SeviyeDegisti(sldSes, txtSesDerece, KayitAyarlar::SetSesDerecesi); }

void CanvasAyarlar::HandleSliderMuzik() { SeviyeDegisti(sldMuzik, txtMuzikDerece, KayitAyarlar::SetMuziksDerecesi); }

void CanvasAyarlar::HandleEng() { DilSecildi(btnEng, Diller::en); }

void CanvasAyarlar::HandleInd() { DilSecildi(btnInd, Diller::ind); }

void CanvasAyarlar::HandleTr() { DilSecildi(btnTr, Diller::tr); }

void CanvasAyarlar::HandleJp() { DilSecildi(btnJp, Diller::jp); }

void CanvasAyarlar::HandleArb() { DilSecildi(btnArb, Diller::arp); }

void CanvasAyarlar::HandleUkr() { DilSecildi(btnUkr, Diller::ua); }

void CanvasAyarlar::HandleRu() { DilSecildi(btnRu, Diller::ru); }

void CanvasAyarlar::HandleRahatSure() {
    SesCal(EFEKT_DIL);
    KayitAyarlar::SetRahatSure(!KayitAyarlar::GetRahatSure());
    AnahtarlariGoster();
}

void CanvasAyarlar::HandleSakinHareket() {
    SesCal(EFEKT_DIL);
    KayitAyarlar::SetSakinHareket(!KayitAyarlar::GetSakinHareket());
    AnahtarlariGoster();
}

void CanvasAyarlar::AnahtarlariGoster() {
    if (imgRahatSure != nullptr) imgRahatSure->color = KayitAyarlar::GetRahatSure() ? LAMBA_ACIK : LAMBA_KAPALI;
    if (imgSakinHareket != nullptr) imgSakinHareket->color = KayitAyarlar::GetSakinHareket() ? LAMBA_ACIK : LAMBA_KAPALI;
}

void CanvasAyarlar::HandlerSil() {
    if (SecimKilidi::VarMi(GetWorld()) || GetWorld().FindObjectOfType<CanvasUyariKutusuSil>() != nullptr) return;
    SesCal(EFEKT_SIL);
    const engine::Prefab* sablon = GetGameObj::Hangi(PrefabsUyariKutulari::CanvasUyariKutusuSil);
    if (sablon == nullptr) {
        engine::Log("CanvasAyarlar: the erase dialog template is missing; nothing is erased");
        return;
    }
    GetWorld().Instantiate(*sablon);
}

// One press opens one about screen: the screen takes no other press until it has opened.
void CanvasAyarlar::HandleHakkimizda() {
    if (GetWorld().FindObjectOfType<CanvasHakkimizda>() != nullptr) return;
    if (!SecimKilidi::Al(GetWorld())) return;
    SesCal(EFEKT_HAKKIMIZDA);
    StartRoutine(CoroutineHakkimizda(sureGecikmeHakkimizda));
}

void CanvasAyarlar::HandleAnaMenu() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    SesCal(EFEKT_ANAMENU);
    StartRoutine(CoroutineAnamenu(sureGecikmeAnamenu));
}

engine::Routine CanvasAyarlar::CoroutineAnamenu(float sure) {
    co_await engine::Wait(sure);
    GetWorld().LoadScene(SahneDegistirici::Ana);
}

engine::Routine CanvasAyarlar::CoroutineHakkimizda(float sure) {
    co_await engine::Wait(sure);
    const engine::Prefab* sablon = GetGameObj::Hangi(PrefabsUyariKutulari::CanvasHakkimizda);
    if (sablon == nullptr) {
        engine::Log("CanvasAyarlar: the about screen template is missing");
    } else {
        GetWorld().Instantiate(*sablon, GetObject().WorldPosition());
    }
    SecimKilidi::Birak(GetWorld());
}

void CanvasAyarlar::SliderAyariCek() {
    // No handler is attached yet, and none would run: the values go on without notice.
    const float ses = KayitAyarlar::GetSesDerecesi();
    if (sldSes != nullptr) sldSes->SetValueWithoutNotify(ses);
    if (txtSesDerece != nullptr) txtSesDerece->text = YuzdeTam(ses);
    const float muzik = KayitAyarlar::GetMuzikDerecesi();
    if (sldMuzik != nullptr) sldMuzik->SetValueWithoutNotify(muzik);
    if (txtMuzikDerece != nullptr) txtMuzikDerece->text = YuzdeTam(muzik);
    AnahtarlariGoster();
}

void CanvasAyarlar::ButtonaraHadlerAta() {
    auto bagla = [this](engine::Button* buton, void (CanvasAyarlar::*handler)()) {
        if (buton != nullptr) buton->AddListener([this, handler] { (this->*handler)(); });
    };
    bagla(btnEng, &CanvasAyarlar::HandleEng);
    bagla(btnInd, &CanvasAyarlar::HandleInd);
    bagla(btnTr, &CanvasAyarlar::HandleTr);
    bagla(btnJp, &CanvasAyarlar::HandleJp);
    bagla(btnArb, &CanvasAyarlar::HandleArb);
    bagla(btnUkr, &CanvasAyarlar::HandleUkr);
    bagla(btnRu, &CanvasAyarlar::HandleRu);
    // The scene gives the Arabic caption in reading order; it is shaped here, on every start.
    if (btnArb != nullptr) {
        if (engine::Label* yazi = btnArb->GetObject().GetComponentInChildren<engine::Label>(true)) {
            const engine::ArabicShapeOptions secenekler{
                .keepVowelMarks = false, .combineVowelMarks = true, .arabicIndicDigits = true};
            yazi->text = engine::ShapeArabic(yazi->text, secenekler);
        }
    }
    bagla(btnRahatSure, &CanvasAyarlar::HandleRahatSure);
    bagla(btnSakinHareket, &CanvasAyarlar::HandleSakinHareket);
    bagla(btnSil, &CanvasAyarlar::HandlerSil);
    bagla(btnHakkimizda, &CanvasAyarlar::HandleHakkimizda);
    bagla(btnAnaMenu, &CanvasAyarlar::HandleAnaMenu);
    // The handlers read the slider themselves; the value the event carries is not needed.
    if (sldMuzik != nullptr) sldMuzik->AddListener([this](float) { HandleSliderMuzik(); });
    if (sldSes != nullptr) sldSes->AddListener([this](float) { HandleSliderSes(); });
}

void CanvasAyarlar::DilleriAta() {
    auto yaz = [](engine::Label* label, const std::string& metin) {
        if (label != nullptr) label->text = metin;
    };
    yaz(txtHeaderAyarlar, YAZI::AYARLAR());
    yaz(txtHeaderSes, YAZI::Ses());
    yaz(txtHeaderMuzik, YAZI::Muzik());
    yaz(txtHeaderDil, YAZI::Dil());
    yaz(txtHeaderButunAyarlariSil, YAZI::ButunAyarlarveRekolarxx());
    yaz(txtButtonSil, YAZI::Sil());
    yaz(txtButtonHakkimizda, YAZI::HAKKIMIZDA());
    yaz(txtButtonAnaMenu, YAZI::ANAMENU());
    const Diller dil = KayitOyun::GetHangiDil();
    yaz(txtRahatSure, YAZI::Tablodan("RahatSure", dil));
    yaz(txtSakinHareket, YAZI::Tablodan("SakinHareket", dil));
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU,
                            {txtHeaderAyarlar, txtHeaderSes, txtHeaderMuzik, txtHeaderDil, txtHeaderButunAyarlariSil,
                             txtButtonSil, txtButtonHakkimizda, txtButtonAnaMenu, txtSesDerece, txtMuzikDerece,
                             txtRahatSure, txtSakinHareket});
    for (engine::Label* yuzde : GetObject().GetComponentsInChildren<engine::Label>(true)) {
        if (yuzde->GetObject().Name() != "Yuzde") continue;
        yuzde->text = SayiBicimi::YuzdeIsareti(dil);
        yuzde->font = dil == Diller::arp ? GetFont::GetMevcutDilin() : GetFont::Hangi(Fontlar::eng);
        yuzde->fontSize = YAZI_BOYUTU;
    }
    // Rewritten after the formatting, in the language's own digits and decimal separator.
    if (txtMuzikDerece != nullptr && sldMuzik != nullptr) txtMuzikDerece->text = YuzdeGenel(sldMuzik->Value());
    if (txtSesDerece != nullptr && sldSes != nullptr) txtSesDerece->text = YuzdeGenel(sldSes->Value());
}

void CanvasAyarlar::DilButtonlariIlkAcilis() {
    ButtonlariAktifEt(DilButonu(KayitOyun::GetHangiDil()));
    DilleriAta();
}

void CanvasAyarlar::ButtonlariAktifEt(engine::Button* button) {
    if (ilkAcilisYapildi) {
        SesCal(EFEKT_DIL);
        // Compared in this order; any other button counts as Turkish.
        Diller dil = Diller::tr;
        if (button != nullptr) {
            if (button == btnEng) dil = Diller::en;
            else if (button == btnInd) dil = Diller::ind;
            else if (button == btnJp) dil = Diller::jp;
            else if (button == btnArb) dil = Diller::arp;
            else if (button == btnRu) dil = Diller::ru;
            else if (button == btnUkr) dil = Diller::ua;
        }
        KayitOyun::SetHangiDil(dil);
    }
    for (engine::Button* b : {btnEng, btnInd, btnTr, btnJp, btnArb, btnUkr, btnRu}) {
        if (b != nullptr) b->SetInteractable(true);
    }
    if (button != nullptr) button->SetInteractable(false);
    ilkAcilisYapildi = true;
}

std::string CanvasAyarlar::YuzdeTam(float derece) {
    return SayiBicimi::TamYuvarla(static_cast<double>(derece) * 100.0, KayitOyun::GetHangiDil());
}

std::string CanvasAyarlar::YuzdeGenel(float derece) { return SayiBicimi::Ondalik(derece * 100.0f, KayitOyun::GetHangiDil()); }

void CanvasAyarlar::DilSecildi(engine::Button* button, Diller dil) {
    // The language and its texts are saved together: never a language with another's texts.
    engine::Store::Transaction islem(engine::GameStore());
    ButtonlariAktifEt(button);
    YAZI::SetYazilar(dil);
    DoThis::YonuAyarla(GetWorld());
    DilleriAta();
}

void CanvasAyarlar::SeviyeDegisti(engine::Slider* slider, engine::Label* derece, void (*kaydet)(float)) {
    if (slider == nullptr) return;
    const float deger = slider->Value();
    kaydet(deger);  // a level outside 0..1 is shown and heard but not stored
    if (derece != nullptr) derece->text = YuzdeTam(deger);
    engine::AudioSource* cikis = sesKutusu != nullptr ? sesKutusu->GetAudioSource() : nullptr;
    if (cikis == nullptr) return;
    // Both sliders act on the effect player: this scene has no music player.
    cikis->SetVolume(deger);
    if (!cikis->IsPlaying()) sesKutusu->PlaySesOver(EFEKT_DIL);
}

engine::Button* CanvasAyarlar::DilButonu(Diller dil) const {
    switch (dil) {
        case Diller::tr: return btnTr;
        case Diller::en: return btnEng;
        case Diller::jp: return btnJp;
        case Diller::arp: return btnArb;
        case Diller::ua: return btnUkr;
        case Diller::ru: return btnRu;
        case Diller::ind: return btnInd;
    }
    return btnEng;
}

void CanvasAyarlar::SesCal(int hangi) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(hangi);
}

void BuildSettingsScene(engine::World& world) {
    world.background = g::DUVAR_RENGI;
    // The effect player first: the screen looks it up when it is created.
    BuildSesKutusu(world);

    engine::Object* kanvas = g::KanvasKok(world, "Canvas", 0);
    engine::CoverParent(&g::ResimKur(kanvas, "imgDuvar", g::Yukle(kanvas, g::DUVAR), {}, {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y},
                g::DUVAR_RENGI)->GetObject());
    auto* ayarlar = kanvas->AddComponent<CanvasAyarlar>();
    ayarlar->sureGecikmeAnamenu = 0.3f;
    ayarlar->sureGecikmeHakkimizda = 0.2f;

    // Title plaque.
    engine::Object* levha = g::PanelKur(kanvas, "Levha", {0.0f, 812.0f, 0.0f}, {740.0f, 160.0f});
    ayarlar->txtHeaderAyarlar = g::YaziKur(levha, "txtHeaderAyarlar", {0.0f, 0.0f, 0.0f}, {640.0f, 110.0f}, 1.9f);

    engine::Object* panel = g::PanelKur(kanvas, "Panel", {0.0f, -20.0f, 0.0f}, {980.0f, 1440.0f});

    // Sound and music levels.
    ayarlar->txtHeaderSes = BaslikKur(panel, "txtHeaderSes", "ses", 625.0f);
    ayarlar->txtSesDerece = DereceKur(panel, "txtSesDerece", 625.0f);
    ayarlar->sldSes = SeviyeSliderKur(panel, "sldSes", 538.0f);
    ayarlar->txtHeaderMuzik = BaslikKur(panel, "txtHeaderMuzik", "muzik", 445.0f);
    ayarlar->txtMuzikDerece = DereceKur(panel, "txtMuzikDerece", 445.0f);
    ayarlar->sldMuzik = SeviyeSliderKur(panel, "sldMuzik", 358.0f);
    g::DolguKur(panel, "Cizgi1", g::MAT_ALTIN, {0.0f, 285.0f, 0.0f}, {840.0f, 5.0f});

    // Languages, each named in its own script.
    ayarlar->txtHeaderDil = BaslikKur(panel, "txtHeaderDil", "dil", 225.0f);
    auto sira = [](int n) { return DIL_UST_Y - DIL_SIRASI * static_cast<float>(n); };
    ayarlar->btnTr = DilButonuKur(panel, "btnTr", "Türkçe", Fontlar::tr, {-DIL_SUTUN_X, sira(0), 0.0f});
    ayarlar->btnEng = DilButonuKur(panel, "btnEng", "English", Fontlar::eng, {DIL_SUTUN_X, sira(0), 0.0f});
    ayarlar->btnJp = DilButonuKur(panel, "btnJp", "日本語", Fontlar::jp1, {-DIL_SUTUN_X, sira(1), 0.0f});
    ayarlar->btnArb = DilButonuKur(panel, "btnArb", "العربية", Fontlar::arab1, {DIL_SUTUN_X, sira(1), 0.0f});
    ayarlar->btnUkr = DilButonuKur(panel, "btnUkr", "Українська", Fontlar::ru, {-DIL_SUTUN_X, sira(2), 0.0f});
    ayarlar->btnRu = DilButonuKur(panel, "btnRu", "Русский", Fontlar::ru, {DIL_SUTUN_X, sira(2), 0.0f});
    ayarlar->btnInd = DilButonuKur(panel, "btnInd", "Bahasa Indonesia", Fontlar::eng, {0.0f, sira(3), 0.0f});
    g::DolguKur(panel, "Cizgi2", g::MAT_ALTIN, {0.0f, -392.0f, 0.0f}, {840.0f, 5.0f});

    // The ease-of-play switches, side by side.
    ayarlar->btnRahatSure = AnahtarKur(panel, "btnRahatSure", {-DIL_SUTUN_X, -478.0f, 0.0f}, &ayarlar->txtRahatSure,
                                       &ayarlar->imgRahatSure);
    ayarlar->btnSakinHareket = AnahtarKur(panel, "btnSakinHareket", {DIL_SUTUN_X, -478.0f, 0.0f},
                                          &ayarlar->txtSakinHareket, &ayarlar->imgSakinHareket);

    // Erase everything: the warning at the left, its button at the right.
    ayarlar->txtHeaderButunAyarlariSil =
        g::YaziKur(panel, "txtHeaderButunAyarlariSil", {-175.0f, -622.0f, 0.0f}, {500.0f, 120.0f}, 1.0f);
    ayarlar->btnSil = YaziliButon(panel, "btnSil", {DIL_SUTUN_X + 20.0f, -622.0f, 0.0f}, {360.0f, 116.0f},
                                  &ayarlar->txtButtonSil);
    ayarlar->btnSil->normalTint = SIL_TONU;

    // About and back to the main menu, under the panel.
    ayarlar->btnHakkimizda =
        YaziliButon(kanvas, "btnHakkimizda", {-240.0f, -850.0f, 0.0f}, {450.0f, 124.0f}, &ayarlar->txtButtonHakkimizda);
    ayarlar->btnAnaMenu =
        YaziliButon(kanvas, "btnAnaMenu", {240.0f, -850.0f, 0.0f}, {450.0f, 124.0f}, &ayarlar->txtButtonAnaMenu);
}

void RegisterSettingsTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasUyariKutusuSil),
                               [](engine::World& world) { return BuildUyariKutusuSil(world); });
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasHakkimizda),
                               [](engine::World& world) { return BuildHakkimizda(world); });
}
