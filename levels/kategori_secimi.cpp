// CanvasKategoriSec: the category chooser's behaviour and its template (a cream panel over a dimmed
// main menu, a framed thumbnail painting on each category button).
#include "levels/kategori_secimi.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/kayit.h"
#include "engine/anchor.h"
#include "engine/world.h"
#include "game/resim_kutusu.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

// Effects of this dialog.
constexpr int SES_KATEGORI = 3;
constexpr int SES_GERI = 4;
// Above the screens, below the curtain.
constexpr int SORT_ORDER = 100;
// The icons of the level screens' round buttons are drawn larger than the kit's.
constexpr float IKON_PAYI = 0.6f;
constexpr engine::Color PERDE_RENGI = engine::Color::Hex(0x0E0806, 0.62f);
constexpr engine::Color CIZGI_RENGI = engine::Color::Hex(0xB08A3E);
constexpr engine::Color KUCUK_ZEMIN = engine::Color::Hex(0x2A1E17);
constexpr float PANEL_GENISLIK = 900.0f;
constexpr float PANEL_YUKSEKLIK = 1380.0f;
constexpr float BUTON_GENISLIK = 720.0f;
constexpr float BUTON_YUKSEKLIK = 140.0f;
constexpr float BUTON_ILK_Y = 420.0f;
// Distance between button centres, not the gap: with buttons 140 high, 18 units stay free between
// neighbours. Six rows run from y 420 down to 420 - 5 * 158 = -370.
constexpr float BUTON_ARASI = 158.0f;
// The closed look the dialog opens from and closes to.
constexpr float KAPALI_OLCEK = 0.86f;
constexpr float ANIMASYON_SURESI = 0.35f;

// A category button's thumbnail: pictures of the category's box (by number) in a small gilt frame.
struct KategoriTanimi {
    // Must begin with a three-letter prefix such as "btn": BuildKategoriSecimi skips three
    // characters to form the label's name.
    const char* ad;
    NamesOfResimKutusu kutu;
    // Counted from 1, as GetResimYolu expects, not a place from 0 in the box.
    int resim;
};

// A small framed painting on a button, inside the plate's face (the frame 90 high on a face of
// about 124).
constexpr float KUCUK = 0.8f;
// Stacks backing, picture and frame around one centre. After scaling the picture is 57.6 by 78.4,
// the backing slightly larger at 59.2 by 80, and the frame 67.2 by 89.6, so the frame reaches past
// the edges of both.
void KucukTablo(engine::Object* buton, const std::string& resimYolu, engine::Vec3 konum) {
    engine::Resources& res = buton->GetWorld().GetResources();
    gorunum::DolguKur(buton, "Zemin", KUCUK_ZEMIN, konum, {74.0f * KUCUK, 100.0f * KUCUK});
    gorunum::ResimKur(buton, "Resim", res.LoadPicture(resimYolu), konum, {72.0f * KUCUK, 98.0f * KUCUK});
    gorunum::ResimKur(buton, "Cerceve", res.LoadPicture("img/_MENU/Tablo/cerceve1"), konum,
                      {84.0f * KUCUK, 112.0f * KUCUK});
}

// Places a button by its row: sira 0 sits at y 420, sira 5 at -370. The handler and the text are
// not set here; AtaButtonlaraHandle and AtaYazilar add them through the component's button fields.
engine::Button* KategoriButonu(engine::Object* panel, const char* ad, int sira, const char* yaziAdi) {
    const float y = BUTON_ILK_Y - BUTON_ARASI * static_cast<float>(sira);
    engine::Button* buton =
        gorunum::BasincaKuculur(gorunum::GenisButon(panel, ad, {0.0f, y, 0.0f}, {BUTON_GENISLIK, BUTON_YUKSEKLIK}));
    // The label is shifted 50 to the right and spans x -200 to 300, which keeps it clear of the
    // thumbnails: the rightmost frame, on the mixed button, ends near -212.
    gorunum::TekSatirYazi(&buton->GetObject(), yaziAdi, {50.0f, 2.0f, 0.0f}, {500.0f, 84.0f}, 2.0f, gorunum::KREM);
    return buton;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void CanvasKategoriSec::Created() {
    canvasGecis.clear();
    // The curtains are looked up once and kept as engine::Ref; SetCanvasCikis asks each reference
    // again before using it.
    for (CanvasGecis* perde : GetWorld().FindObjectsOfType<CanvasGecis>()) canvasGecis.emplace_back(perde);
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    myAnim = GetObject().GetComponent<engine::Animator>();
}

void CanvasKategoriSec::Started() {
    // Marks the chooser as open in the stored UI state. CorKapat clears the mark when the dialog
    // closes; the path through a category does not touch it.
    KayitUI::SetKategoriAcikMi(true);
    AtaButtonlaraHandle();
    AtaYazilar();
    GeriTusuEkle(GetObject(), btnGeri);
}

// ---------------------------------------------------------------- handlers

void CanvasKategoriSec::HandleCicek() { KategoriSec(Kategori::CICEK); }
void CanvasKategoriSec::HandleManzara() { KategoriSec(Kategori::MANZARA); }
void CanvasKategoriSec::HandleNaturamort() { KategoriSec(Kategori::NATURMORT); }
void CanvasKategoriSec::HandleHayvan() { KategoriSec(Kategori::HAYVAN); }
void CanvasKategoriSec::HandlePortre() { KategoriSec(Kategori::PORTRE); }
void CanvasKategoriSec::HandleDiger() { KategoriSec(Kategori::KARISIK); }

// One choice per dialog: once back has started the closing no category is taken, and once a
// category has started the scene change the dialog cannot close (its routine would go with it).
void CanvasKategoriSec::HandleGeri() {
    // A refused lock returns before the sound and the routine, so repeated presses cannot start a
    // second CorKapat.
    if (!SecimKilidi::Al(GetWorld(), &GetObject())) return;
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(SES_GERI);
    StartRoutine(CorKapat(SURE_KAPAT));
}

// ---------------------------------------------------------------- routines

engine::Routine CanvasKategoriSec::CorSahneyeGit(float sure) {
    // The curtains must start before the wait, since the wait is the time they have to cover the
    // screen before the scene is changed.
    SetCanvasCikis(true);
    co_await engine::Wait(sure);
    // The difficulty is read from the stored game state after the wait; only the category was
    // written by this dialog.
    GoSahne(KayitOyun::GetOyunZorluk());
}

engine::Routine CanvasKategoriSec::CorKapat(float sure) {
    // The wait is shorter than the requested time by KAPAT_KISALTMA, so the object goes that much
    // before the nominal end.
    sure -= KAPAT_KISALTMA;
    // CIKIS is the condition of the "Kapanis" state declared in BuildKategoriSecimi. Without an
    // animator the wait and the removal still take place.
    if (myAnim != nullptr) myAnim->SetBool(CIKIS, true);
    co_await engine::Wait(sure);
    KayitUI::SetKategoriAcikMi(false);
    // Has to be the last step: the routine belongs to this object. The component sits on the
    // dialog's root, so veil and panel go with it.
    GetObject().Remove();
}

// ---------------------------------------------------------------- steps

void CanvasKategoriSec::AtaButtonlaraHandle() {
    // One table pairs each button with its member function, so a new button needs a field, a
    // handler and a row here, and the array size raised.
    const std::array<std::pair<engine::Button*, void (CanvasKategoriSec::*)()>, 7> baglar{{
        {btnCicek, &CanvasKategoriSec::HandleCicek},
        {btnManzara, &CanvasKategoriSec::HandleManzara},
        {btnNaturmort, &CanvasKategoriSec::HandleNaturamort},
        {btnHayvan, &CanvasKategoriSec::HandleHayvan},
        {btnPortre, &CanvasKategoriSec::HandlePortre},
        {btnKarisik, &CanvasKategoriSec::HandleDiger},
        {btnGeri, &CanvasKategoriSec::HandleGeri},
    }};
    for (const auto& [buton, handler] : baglar) {
        // A button the template left null is skipped. The init-capture copies the member pointer,
        // because the table is local and gone by the time a press arrives; this must outlive the
        // listener.
        if (buton != nullptr) buton->AddListener([this, handler = handler] { (this->*handler)(); });
    }
}

// Sets the texts first and formats last, since the sizing and the font pass work on the labels as
// filled. Buttons that are null or have no label are left out of the list.
void CanvasKategoriSec::AtaYazilar() {
    const std::array<std::pair<engine::Button*, std::string>, 6> adlar{{
        {btnCicek, YAZI::Cicek()},
        {btnManzara, YAZI::Manzara()},
        {btnNaturmort, YAZI::Naturmort()},
        {btnHayvan, YAZI::Hayvan()},
        {btnPortre, YAZI::Portre()},
        {btnKarisik, YAZI::Karisik()},
    }};
    std::vector<engine::Label*> yazilar;
    for (const auto& [buton, metin] : adlar) {
        engine::Label* yazi = buton != nullptr ? buton->GetObject().GetComponentInChildren<engine::Label>(true) : nullptr;
        if (yazi == nullptr) continue;
        yazi->text = metin;
        yazilar.push_back(yazi);
    }
    engine::ShareOneSize(yazilar);  // the column of category names keeps one size
    if (txtKategoriler != nullptr) txtKategoriler->text = YAZI::KATEGORILER();
    // The heading joins only after ShareOneSize, so its larger text does not take part in the size
    // shared by the category names, yet it still gets the same formatting pass below.
    yazilar.insert(yazilar.begin(), txtKategoriler);
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, std::span<engine::Label* const>(yazilar));
}

void CanvasKategoriSec::GoSahne(Zorluk zorluk) {
    switch (zorluk) {
        case Zorluk::ZOR: SahneDegistirici::HangiSahneye(Sahne::MenuZor); return;
        case Zorluk::NORMAL: SahneDegistirici::HangiSahneye(Sahne::MenuNormal); return;
        case Zorluk::KOLAY: break;
    }
    // Reached by KOLAY through its break and by any value outside the enum, so an unexpected
    // stored difficulty still leads to a menu.
    SahneDegistirici::HangiSahneye(Sahne::MenuKolay);
}

void CanvasKategoriSec::SetCanvasCikis(bool deger) {
    for (const engine::Ref<CanvasGecis>& perde : canvasGecis) {
        // Get() gives null for a curtain that no longer exists, and that one is passed over.
        if (CanvasGecis* p = perde.Get()) p->SetCikis(deger);
    }
}

// Shared end of the six category handlers. The lock comes first, so a refused press leaves the
// stored category unchanged; the category is stored before the routine starts, so it is in place
// when the next scene loads.
void CanvasKategoriSec::KategoriSec(Kategori kategori) {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    KayitOyun::SetOyunKategori(kategori);
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(SES_KATEGORI);
    StartRoutine(CorSahneyeGit(sureGecis));
}

// ---------------------------------------------------------------- template

engine::Object* BuildKategoriSecimi(engine::World& world) {
    engine::Object* kok = gorunum::KanvasKok(world, "CanvasKategoriSecimi", SORT_ORDER);
    engine::Image* perde =
        gorunum::DolguKur(kok, "Perde", PERDE_RENGI, {}, {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y}, true);
    engine::FillParent(&perde->GetObject());

    engine::Object* panel = kok->CreateChild("Panel");
    panel->size = {PANEL_GENISLIK, PANEL_YUKSEKLIK};
    gorunum::PanelKur(panel, "Zemin", {}, {PANEL_GENISLIK, PANEL_YUKSEKLIK}, 0.9f);

    // Added before the controls exist; its label and button fields are filled in below as each
    // control is built, and Started() relies on them being set.
    auto* secici = kok->AddComponent<CanvasKategoriSec>();
    secici->txtKategoriler =
        gorunum::TekSatirYazi(panel, "txtKategoriler", {0.0f, 580.0f, 0.0f}, {700.0f, 96.0f}, 2.4f, gorunum::MUREKKEP);
    gorunum::DolguKur(panel, "Cizgi", CIZGI_RENGI, {0.0f, 518.0f, 0.0f}, {560.0f, 4.0f});

    // Top to bottom: flowers, landscapes, still lifes, animals, portraits, then mixed.
    const std::array<KategoriTanimi, 5> tanimlar{{
        {"btnCicek", NamesOfResimKutusu::RKCicekOyun, 1},
        {"btnManzara", NamesOfResimKutusu::RKManzaraOyun, 1},
        {"btnNaturmort", NamesOfResimKutusu::RKNaturmortOyun, 1},
        {"btnHayvan", NamesOfResimKutusu::RKHayvanOyun, 1},
        {"btnPortre", NamesOfResimKutusu::RKPortreOyun, 1},
    }};
    // Filled in the order of tanimlar; the assignments after the loop pick buttons by index, so
    // reordering the rows means reordering those too.
    std::array<engine::Button*, 5> butonlar{};
    for (size_t i = 0; i < tanimlar.size(); ++i) {
        // Skips the "btn" prefix: "btnCicek" becomes "txtCicek".
        const std::string yaziAdi = std::string("txt") + (tanimlar[i].ad + 3);
        butonlar[i] = KategoriButonu(panel, tanimlar[i].ad, static_cast<int>(i), yaziAdi.c_str());
        KucukTablo(&butonlar[i]->GetObject(), GetResimKutusu::GetResimYolu(tanimlar[i].kutu, tanimlar[i].resim),
                   {-268.0f, 0.0f, 0.0f});
    }
    secici->btnCicek = butonlar[0];
    secici->btnManzara = butonlar[1];
    secici->btnNaturmort = butonlar[2];
    secici->btnHayvan = butonlar[3];
    secici->btnPortre = butonlar[4];

    // Mixed: three small paintings of different rooms, fanned.
    secici->btnKarisik = KategoriButonu(panel, "btnKarisik", 5, "txtKarisik");
    engine::Object* karisik = &secici->btnKarisik->GetObject();
    // The three centres lie 22 apart while a frame is about 67 wide, so they overlap; the middle
    // one is added last and sits 6 lower. Picture 2 is used because the single-category buttons
    // show picture 1.
    KucukTablo(karisik, GetResimKutusu::GetResimYolu(NamesOfResimKutusu::RKHayvanOyun, 2), {-290.0f, 4.0f, 0.0f});
    KucukTablo(karisik, GetResimKutusu::GetResimYolu(NamesOfResimKutusu::RKCicekOyun, 2), {-246.0f, 4.0f, 0.0f});
    KucukTablo(karisik, GetResimKutusu::GetResimYolu(NamesOfResimKutusu::RKPortreOyun, 2), {-268.0f, -2.0f, 0.0f});

    // Spans y -624 to -496: 56 below the mixed button's lower edge at -440 and 66 above the
    // panel's at -690.
    secici->btnGeri = gorunum::BasincaKuculur(
        gorunum::YuvarlakButon(panel, "btnGeri", "geri", {0.0f, -560.0f, 0.0f}, 128.0f, IKON_PAYI));

    // Opens from a slightly smaller, transparent panel over a clear backdrop; "cikis" plays it back.
    panel->localScale = {KAPALI_OLCEK, KAPALI_OLCEK, 1.0f};
    // These starting values equal the targets of "Kapanis", so opening and closing share the same
    // end look; change them together.
    panel->opacity = 0.0f;
    perde->GetObject().opacity = 0.0f;
    auto* anim = kok->AddComponent<engine::Animator>();
    // Keeps the first state from being applied at once, so the opening is seen as a tween from the
    // closed look.
    anim->snapFirstState = false;
    anim->DeclareBool(CanvasKategoriSec::CIKIS, false);
    using engine::TweenProperty;
    engine::Object* perdeNesnesi = &perde->GetObject();
    // Both states drive the same three properties. One left out of either list would stay where
    // the other state had put it.
    anim->AddState(
        "Kapanis", [](const engine::Animator& a) { return a.GetBool(CanvasKategoriSec::CIKIS); },
        {{panel, TweenProperty::Scale, KAPALI_OLCEK},
         {panel, TweenProperty::Opacity, 0.0f},
         {perdeNesnesi, TweenProperty::Opacity, 0.0f}},
        ANIMASYON_SURESI, engine::Ease::InOutCubic);
    anim->AddState("Acik", nullptr,
                   {{panel, TweenProperty::Scale, 1.0f},
                    {panel, TweenProperty::Opacity, 1.0f},
                    {perdeNesnesi, TweenProperty::Opacity, 1.0f}},
                   ANIMASYON_SURESI, engine::Ease::OutCubic);
    return kok;
}
