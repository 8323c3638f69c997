// CanvasUyariKutusuCikis: the quit dialog of the main menu; its handlers, routines and template.
#include "shell/cikis_uyari.h"

#include "engine/log.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

using engine::TweenProperty;

// Draw order: over the menu and its how-to-play dialog, under the curtain.
constexpr int CIKIS_SIRASI = 700;
// The panel pops in from this scale and leaves the same way; the backdrop starts half dimmed so
// that it catches touches from the first frame.
constexpr float PANEL_ILK_OLCEK = 0.85f;
constexpr float ENGEL_ILK_OPAKLIK = 0.35f;
constexpr float ACILIS_SURESI = 0.3f;
constexpr float KAPANIS_SURESI = 0.25f;
constexpr int YAZI_BOYUTU = 25;

}  // namespace

void CanvasUyariKutusuCikis::Created() {
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    animator = GetObject().GetComponent<engine::Animator>();
    YazilariAta();
}

void CanvasUyariKutusuCikis::Started() {
    if (btnIptal != nullptr) btnIptal->AddListener([this] { HandleIptal(); });
    if (btnOnay != nullptr) btnOnay->AddListener([this] { HandleOnay(); });
    GeriTusuEkle(GetObject(), btnIptal);
}

void CanvasUyariKutusuCikis::HandleOnay() {
    if (secildi) return;
    secildi = true;
    StartRoutine(RutinOnay(gecikmeSuresiOnay));
}

void CanvasUyariKutusuCikis::HandleIptal() {
    if (secildi) return;
    secildi = true;
    StartRoutine(IptalButton(gecikmeSuresiIptal));
}

engine::Routine CanvasUyariKutusuCikis::RutinOnay(float sure) {
    if (SesKutusu* ses = sesKutusu.Get()) ses->PlaySesOver(SES_ONAY);
    co_await engine::Wait(sure);
    GetWorld().Quit();
}

engine::Routine CanvasUyariKutusuCikis::IptalButton(float sure) {
    if (SesKutusu* ses = sesKutusu.Get()) ses->PlaySesOver(SES_IPTAL);
    if (animator != nullptr) animator->SetBool(CIKIS, true);
    co_await engine::Wait(sure);
    GetObject().Remove();
}

void CanvasUyariKutusuCikis::YazilariAta() {
    if (txtHeader == nullptr || txtMetin == nullptr) {
        engine::Log("CanvasUyariKutusuCikis: the template has no title or question label; texts left out");
        return;
    }
    txtHeader->text = YAZI::UYARI();
    txtMetin->text = YAZI::Oyundancikmakistedixxx();
    if (txtOnay != nullptr) txtOnay->text = YAZI::Cik();
    if (txtIptal != nullptr) txtIptal->text = YAZI::Vazgec();
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txtHeader, txtMetin, txtOnay, txtIptal});
    engine::ShareOneSize({txtOnay, txtIptal});  // the two answers in one size
}

engine::Object* BuildUyariKutusuCikis(engine::World& world) {
    engine::Object* kok = gorunum::KanvasKok(world, "CanvasUyariKutusuCikis", CIKIS_SIRASI);
    engine::Object* engel = gorunum::EngelKur(kok);
    engel->opacity = ENGEL_ILK_OPAKLIK;
    engine::Object* panel = gorunum::PanelKur(kok, "Panel", {}, {900.0f, 820.0f});
    panel->localScale = {PANEL_ILK_OLCEK, PANEL_ILK_OLCEK, 1.0f};
    panel->opacity = 0.0f;

    // A door over the title says what the question is about before it is read.
    // The icons are drawn light for the buttons' plates; on the panel the door is tinted dark.
    engine::Image* kapi = gorunum::IkonKur(panel, "cikis", {0.0f, 300.0f, 0.0f}, 110.0f);
    if (kapi->picture != nullptr) kapi->color = gorunum::BUTON_RENGI;

    auto* uyari = kok->AddComponent<CanvasUyariKutusuCikis>();
    uyari->txtHeader = gorunum::YaziKur(panel, "txtHeader", {0.0f, 185.0f, 0.0f}, {760.0f, 110.0f}, 2.6f);
    uyari->txtMetin = gorunum::YaziKur(panel, "txtMetin", {0.0f, -10.0f, 0.0f}, {740.0f, 250.0f}, 2.0f);

    // The same pair of answers as the erase question: an icon and a word on each.
    uyari->btnIptal = gorunum::CevapButonu(panel, "btnIptal", {-210.0f, -265.0f, 0.0f}, "kapat", &uyari->txtIptal);
    uyari->btnIptal->focusFirst = true;  // the keyboard focus starts on the harmless choice
    uyari->btnOnay = gorunum::CevapButonu(panel, "btnOnay", {210.0f, -265.0f, 0.0f}, "cikis", &uyari->txtOnay);

    // Opens by itself when created (snapFirstState off), closes on "cikis".
    auto* anim = kok->AddComponent<engine::Animator>();
    anim->snapFirstState = false;
    anim->DeclareBool(CanvasUyariKutusuCikis::CIKIS, false);
    anim->AddState(
        "Cikis", [](const engine::Animator& a) { return a.GetBool(CanvasUyariKutusuCikis::CIKIS); },
        {{panel, TweenProperty::Scale, PANEL_ILK_OLCEK}, {panel, TweenProperty::Opacity, 0.0f},
         {engel, TweenProperty::Opacity, 0.0f}},
        KAPANIS_SURESI, engine::Ease::InOutCubic);
    anim->AddState("Acik", nullptr,
                   {{panel, TweenProperty::Scale, 1.0f}, {panel, TweenProperty::Opacity, 1.0f},
                    {engel, TweenProperty::Opacity, 1.0f}},
                   ACILIS_SURESI, engine::Ease::OutBack);
    return kok;
}
