// CanvasUyariKutusuSil: the erase confirmation of the settings screen, and its template (a dimmed
// backdrop over the settings, a panel that grows in and shrinks away on "cikis").
#include "shell/uyari_sil.h"

#include "core/kayit.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

namespace g = gorunum;

// The dialog draws over the settings screen and the about screen, under the curtain.
constexpr int SIRA = 500;
constexpr engine::Vec2 PANEL_BOYUTU{900.0f, 1000.0f};
constexpr float BUTON_Y = -350.0f;
constexpr float BUTON_X = 210.0f;
// The panel grows in from this scale; the backdrop fades in with it.
constexpr float PANEL_ILK_OLCEK = 0.85f;
constexpr engine::Color BASLIK_RENGI = engine::Color::Hex(0x8E2A1E);
// The confirm plate is tinted towards red: it is the button that destroys.
constexpr engine::Color ONAY_TONU = engine::Color::Hex(0xF08A78);

// Effect numbers of the dialog.
constexpr int EFEKT_ONAY = 5;
constexpr int EFEKT_IPTAL = 4;

}  // namespace

void CanvasUyariKutusuSil::Created() {
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    if (sesKutusu == nullptr) engine::Log("CanvasUyariKutusuSil: no effect player in the scene; the dialog stays silent");
    animator = GetObject().GetComponent<engine::Animator>();
    AtaYazilar();
}

void CanvasUyariKutusuSil::Started() {
    if (btnIptal != nullptr) btnIptal->AddListener([this] { HandleIptal(); });
    if (btnOnay != nullptr) btnOnay->AddListener([this] { HandleOnay(); });
    GeriTusuEkle(GetObject(), btnIptal);
}

// One choice: confirming leaves for the intro, cancelling closes the dialog; whichever comes
// first, the other is ignored.
void CanvasUyariKutusuSil::HandleOnay() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    StartRoutine(RutinOnay(SURE_ONAY));
}

void CanvasUyariKutusuSil::HandleIptal() {
    if (!SecimKilidi::Al(GetWorld(), &GetObject())) return;
    StartRoutine(IptalButton(gecikmeSuresiIptal));
}

engine::Routine CanvasUyariKutusuSil::RutinOnay(float sure) {
    SesCal(EFEKT_ONAY);
    co_await engine::Wait(sure);
    // The player asked for it: every stored value goes, and the intro sets the game up afresh.
    engine::GameStore().DeleteAll();
    SahneDegistirici::HangiSahneye(0);
}

engine::Routine CanvasUyariKutusuSil::IptalButton(float sure) {
    SesCal(EFEKT_IPTAL);
    if (animator != nullptr) animator->SetBool(CIKIS, true);
    co_await engine::Wait(sure);
    GetObject().Remove();
}

void CanvasUyariKutusuSil::AtaYazilar() {
    if (txtHeader != nullptr) txtHeader->text = YAZI::UYARI();
    if (txtMetin != nullptr) txtMetin->text = YAZI::Butunayarlarveilerlxxx();
    if (txtOnay != nullptr) txtOnay->text = YAZI::Sil();
    if (txtIptal != nullptr) txtIptal->text = YAZI::Vazgec();
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txtHeader, txtMetin, txtOnay, txtIptal});
    engine::ShareOneSize({txtOnay, txtIptal});  // the two answers in one size
}

void CanvasUyariKutusuSil::SesCal(int hangi) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(hangi);
}

engine::Object* BuildUyariKutusuSil(engine::World& world) {
    engine::Object* kok = g::KanvasKok(world, "CanvasUyariKutusuSil", SIRA);
    engine::Object* engel = g::EngelKur(kok);
    engel->opacity = 0.0f;
    engine::Object* panel = g::PanelKur(kok, "Panel", {0.0f, 0.0f, 0.0f}, PANEL_BOYUTU);
    panel->localScale = {PANEL_ILK_OLCEK, PANEL_ILK_OLCEK, 1.0f};
    panel->opacity = 0.0f;

    auto* dialog = kok->AddComponent<CanvasUyariKutusuSil>();
    dialog->txtHeader = g::YaziKur(panel, "txtHeader", {0.0f, 375.0f, 0.0f}, {780.0f, 130.0f}, 2.2f, BASLIK_RENGI);
    // A gilt rule under the title.
    g::DolguKur(panel, "Cizgi", g::MAT_ALTIN, {0.0f, 290.0f, 0.0f}, {600.0f, 6.0f});
    dialog->txtMetin = g::YaziKur(panel, "txtMetin", {0.0f, 20.0f, 0.0f}, {780.0f, 480.0f}, 1.8f);

    // The same pair of answers as the quit question: an icon and a word on each.
    dialog->btnIptal = g::CevapButonu(panel, "btnIptal", {-BUTON_X, BUTON_Y, 0.0f}, "kapat", &dialog->txtIptal);
    dialog->btnIptal->focusFirst = true;  // the keyboard focus starts on the harmless choice
    dialog->btnOnay = g::CevapButonu(panel, "btnOnay", {BUTON_X, BUTON_Y, 0.0f}, "sil", &dialog->txtOnay);
    dialog->btnOnay->normalTint = ONAY_TONU;
    dialog->gecikmeSuresiIptal = 0.3f;

    // Opening: the panel grows in and the backdrop dims; "cikis" plays it backwards.
    auto* animator = kok->AddComponent<engine::Animator>();
    animator->snapFirstState = false;
    animator->DeclareBool(CanvasUyariKutusuSil::CIKIS, false);
    using engine::TweenProperty;
    animator->AddState(
        "Cikis", [](const engine::Animator& a) { return a.GetBool(CanvasUyariKutusuSil::CIKIS); },
        {{panel, TweenProperty::Scale, PANEL_ILK_OLCEK},
         {panel, TweenProperty::Opacity, 0.0f},
         {engel, TweenProperty::Opacity, 0.0f}},
        CanvasUyariKutusuSil::KAPANIS_SURESI, engine::Ease::InOutCubic);
    animator->AddState("Acik", nullptr,
                       {{panel, TweenProperty::Scale, 1.0f},
                        {panel, TweenProperty::Opacity, 1.0f},
                        {engel, TweenProperty::Opacity, 1.0f}},
                       0.25f, engine::Ease::OutBack);
    return kok;
}
