// CanvasHakkimizda: the about screen over the settings screen, and its template: two pages that
// slide inside a clipped frame ("GecisToArtist" / "GecisToDev") and a closing fade ("Cikis").
#include "shell/hakkimizda.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/kayit.h"
#include "engine/log.h"
#include "engine/system.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

std::function<bool(const std::string&)> CanvasHakkimizda::adresAcici = engine::OpenAddress;

namespace {

namespace g = gorunum;

// Over the settings screen, under the erase dialog and the curtain.
constexpr int SIRA = 400;
constexpr engine::Vec2 PANEL_BOYUTU{1000.0f, 1780.0f};
constexpr float PANEL_ILK_OLCEK = 0.9f;
// The frame the pages slide in, and how far a page moves to leave it.
constexpr engine::Vec2 SAYFA_BOYUTU{940.0f, 1380.0f};
constexpr float SAYFA_Y = -165.0f;
constexpr float SAYFA_KAYMA = 1080.0f;
// The two tabs and the gilt mark under the page shown.
constexpr float SEKME_X = 120.0f;
constexpr float SEKME_Y = 630.0f;
constexpr float SEKME_BOYUTU = 140.0f;
// The icons of this screen's round buttons are drawn a little larger than the kit's.
constexpr float IKON_PAYI = 0.52f;
constexpr float GECIS_SURESI = 0.35f;
// Biography lines: first line's height and the distance between two lines.
constexpr float BIYOGRAFI_Y = 300.0f;
constexpr float SATIR_ARASI = 80.0f;
constexpr engine::Color VURGU = engine::Color::Hex(0x7A2430);
constexpr engine::Color BAGLANTI = engine::Color::Hex(0x1F5E7A);
constexpr engine::Color BAGLANTI_ZEMINI = engine::Color::Hex(0xFFFFFF, 0.3f);
constexpr engine::Color BAGLANTI_BASILI = engine::Color::Hex(0xC9A14A, 0.4f);
// The fixed texts keep these (template values); only the localised texts follow the language.
constexpr int SABIT_BOYUT = 25;

// Effect numbers of the screen.
constexpr int EFEKT_CIKIS = 6;
constexpr int EFEKT_SAYFA = 7;

// A text that is a link: a faint plate catching the tap, with the label on it.
engine::Button* BaglantiKur(engine::Object* parent, const char* ad, float y, engine::Label** label) {
    engine::Object* obj =
        &g::DolguKur(parent, ad, BAGLANTI_ZEMINI, {0.0f, y, 0.0f}, {860.0f, 86.0f}, true)->GetObject();
    auto* buton = obj->AddComponent<engine::Button>();
    // The plate is the button's look: faint at rest, gilt while pressed.
    buton->normalTint = BAGLANTI_ZEMINI;
    buton->pressedTint = BAGLANTI_BASILI;
    *label = g::YaziKur(obj, "Yazi", {0.0f, 0.0f, 0.0f}, {820.0f, 80.0f}, 1.4f, BAGLANTI);
    return buton;
}

// Two fixed pieces of an address, one after the other.
std::string Birlestir(const char* bas, const char* son) {
    std::string adres(bas);
    adres.append(son);
    return adres;
}

// The tweens every resting state shares: the panel fully in and the backdrop dimmed (a page
// switch during the opening still finishes the opening).
std::vector<engine::Tween> Acik(engine::Object* panel, engine::Object* engel) {
    using engine::TweenProperty;
    return {{panel, TweenProperty::Scale, 1.0f}, {panel, TweenProperty::Opacity, 1.0f}, {engel, TweenProperty::Opacity, 1.0f}};
}

std::vector<engine::Tween> SayfaTweenleri(engine::Object* panel, engine::Object* engel, engine::Object* artist,
                                          engine::Object* dev, engine::Object* isaret, bool devSayfasi) {
    using engine::TweenProperty;
    std::vector<engine::Tween> tweenler = Acik(panel, engel);
    tweenler.push_back({artist, TweenProperty::PositionX, devSayfasi ? -SAYFA_KAYMA : 0.0f});
    tweenler.push_back({dev, TweenProperty::PositionX, devSayfasi ? 0.0f : SAYFA_KAYMA});
    tweenler.push_back({isaret, TweenProperty::PositionX, devSayfasi ? SEKME_X : -SEKME_X});
    return tweenler;
}

}  // namespace

void CanvasHakkimizda::Created() {
    animator = GetObject().GetComponent<engine::Animator>();
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    if (sesKutusu == nullptr) engine::Log("CanvasHakkimizda: no effect player in the scene; the screen stays silent");
}

void CanvasHakkimizda::Started() {
    AtaButtonlaraHandle();
    DilleriCek();
    GeriTusuEkle(GetObject(), btnCikis);
}

// Closing is the screen's one choice: a second press (or the back key) during the fade does nothing.
void CanvasHakkimizda::HandleBtnCikis() {
    if (!SecimKilidi::Al(GetWorld(), &GetObject())) return;
    SesCal(EFEKT_CIKIS);
    if (animator != nullptr) {
        animator->SetBool(GECIS_TO_ARTIST, false);
        animator->SetBool(GECIS_TO_DEV, false);
        animator->SetBool(CIKIS, true);
    }
    GetObject().RemoveAfter(SURE_CIKIS);
}

void CanvasHakkimizda::HandleBtnPalet() {
    if (animator != nullptr) {
        animator->SetBool(GECIS_TO_ARTIST, true);
        animator->SetBool(GECIS_TO_DEV, false);
    }
    SesCal(EFEKT_SAYFA);
}

void CanvasHakkimizda::HandleBtnOyun() {
    if (animator != nullptr) {
        animator->SetBool(GECIS_TO_DEV, true);
        animator->SetBool(GECIS_TO_ARTIST, false);
    }
    SesCal(EFEKT_SAYFA);
}

void CanvasHakkimizda::HandleTxtGizlilik() { AdresAc(Birlestir(SITE_ADRESI, GIZLILIK_YOLU)); }

void CanvasHakkimizda::HandleTxtMailDorvan() { AdresAc(Birlestir(MAILTO, DEV_MAIL)); }

void CanvasHakkimizda::HandleTxtSite() { AdresAc(SITE_ADRESI); }

CanvasHakkimizda::DilFontlari CanvasHakkimizda::FontlarDilIcin(Diller dil) {
    // One size in every language (the renderer matches the scripts' letter sizes); the long texts
    // are fitted as blocks, so a longer translation shrinks a whole block, never a single line.
    switch (dil) {
        case Diller::tr: return {{Fontlar::tr, YAZI_BOYUTU}, {Fontlar::tr, YAZI_BOYUTU}, {Fontlar::tr, YAZI_BOYUTU}};
        case Diller::ua:
        case Diller::ru: return {{Fontlar::ru, YAZI_BOYUTU}, {Fontlar::ru, YAZI_BOYUTU}, {Fontlar::ru, YAZI_BOYUTU}};
        case Diller::jp: return {{Fontlar::jp1, YAZI_BOYUTU}, {Fontlar::jp2, YAZI_BOYUTU}, {Fontlar::jp1, YAZI_BOYUTU}};
        case Diller::arp:
            return {{Fontlar::arab1, YAZI_BOYUTU}, {Fontlar::arab2, YAZI_BOYUTU}, {Fontlar::arab1, YAZI_BOYUTU}};
        case Diller::en:
        case Diller::ind: break;
    }
    return {{Fontlar::eng, YAZI_BOYUTU}, {Fontlar::eng, YAZI_BOYUTU}, {Fontlar::eng, YAZI_BOYUTU}};
}

void CanvasHakkimizda::AtaButtonlaraHandle() {
    const std::pair<engine::Button*, void (CanvasHakkimizda::*)()> baglar[] = {
        {btnCikis, &CanvasHakkimizda::HandleBtnCikis},
        {btnPalet, &CanvasHakkimizda::HandleBtnPalet},
        {btnOyun, &CanvasHakkimizda::HandleBtnOyun},
        {btnTxtGizlilik, &CanvasHakkimizda::HandleTxtGizlilik},
        {btnTxtMailDorvan, &CanvasHakkimizda::HandleTxtMailDorvan},
        {btnTxtSite, &CanvasHakkimizda::HandleTxtSite},
    };
    for (const auto& [buton, handler] : baglar) {
        if (buton == nullptr) continue;
        buton->AddListener([this, handler = handler] { (this->*handler)(); });
    }
}

void CanvasHakkimizda::DilleriCek() {
    auto yaz = [](engine::Label* label, const std::string& metin) {
        if (label != nullptr) label->text = metin;
    };
    using Erisici = std::string (*)();
    static constexpr Erisici BIYOGRAFI[BIYOGRAFI_SATIRI] = {
        YAZI::Text1Artist, YAZI::Text2Artist, YAZI::Text3Artist,  YAZI::Text4Artist,
        YAZI::Text5Artist, YAZI::Text6Artist, YAZI::Text7Artist,  YAZI::Text8Artist,
        YAZI::Text9Artist, YAZI::Text10Artist, YAZI::Text11Artist, YAZI::Text12Artist,
    };
    yaz(txtHeader, YAZI::HAKKIMIZDA());
    yaz(txtHeaderArtist, YAZI::HeaderArtist());
    yaz(txtName, YAZI::Marvessa());
    yaz(txtSurname, YAZI::Tolbrenko());
    for (int i = 0; i < BIYOGRAFI_SATIRI; ++i) yaz(txt[i], BIYOGRAFI[i]());
    yaz(txtHeaderDev, YAZI::DEVELOPER());
    yaz(txtDevname, YAZI::MarvessaArtGameZentoSoftxx());
    yaz(txtDev, YAZI::DORVANHALVIK());
    yaz(txtGizlilik, YAZI::GizlilikPolitikasi());
    yaz(txtDevMail, DEV_MAIL);
    yaz(txtSoft, SOFT);
    yaz(txtSiteMail, SITE_MAIL);
    yaz(txtSite, SITE_HOST);
    AtaDillereFont();
}

void CanvasHakkimizda::AtaDillereFont() {
    const DilFontlari fontlar = FontlarDilIcin(KayitOyun::GetHangiDil());
    DoThis::TextleriDuzenle(GetFont::Hangi(fontlar.baslik.font), fontlar.baslik.boyut,
                            {txtHeader, txtHeaderArtist, txtName, txtSurname});
    DoThis::TextleriDuzenle(GetFont::Hangi(fontlar.biyografi.font), fontlar.biyografi.boyut,
                            std::span<engine::Label* const>(txt, BIYOGRAFI_SATIRI));
    DoThis::TextleriDuzenle(GetFont::Hangi(fontlar.gelistirici.font), fontlar.gelistirici.boyut,
                            {txtHeaderDev, txtDev, txtDevname, txtGizlilik});
    // Each group keeps one size: the biography's lines, the two page headings, the name lines.
    engine::ShareOneSize(std::span<engine::Label* const>(txt, BIYOGRAFI_SATIRI));
    engine::ShareOneSize({txtHeaderArtist, txtHeaderDev});
    engine::ShareOneSize({txtName, txtSurname, txtDev});
}

void CanvasHakkimizda::SesCal(int hangi) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(hangi);
}

void CanvasHakkimizda::AdresAc(const std::string& adres) {
    if (!adresAcici) {
        engine::Log("CanvasHakkimizda: no way to open addresses; " + adres + " stays closed");
        return;
    }
    if (!adresAcici(adres)) engine::Log("CanvasHakkimizda: the system could not open " + adres);
}

engine::Object* BuildHakkimizda(engine::World& world) {
    using engine::TweenProperty;
    const engine::Font* sabitFont = g::SablonFontu(world, Fontlar::eng);

    engine::Object* kok = g::KanvasKok(world, "CanvasHakkimizda", SIRA);
    engine::Object* engel = g::EngelKur(kok);
    engel->opacity = 0.0f;
    engine::Object* panel = g::PanelKur(kok, "Panel", {0.0f, -10.0f, 0.0f}, PANEL_BOYUTU);
    panel->localScale = {PANEL_ILK_OLCEK, PANEL_ILK_OLCEK, 1.0f};
    panel->opacity = 0.0f;

    auto* ekran = kok->AddComponent<CanvasHakkimizda>();
    ekran->txtHeader = g::YaziKur(panel, "txtHeader", {0.0f, 790.0f, 0.0f}, {700.0f, 110.0f}, 2.0f);
    ekran->btnCikis = g::YuvarlakButon(panel, "btnCikis", "kapat", {410.0f, 790.0f, 0.0f}, 120.0f, IKON_PAYI);
    ekran->btnPalet = g::YuvarlakButon(panel, "btnPalet", "sergi", {-SEKME_X, SEKME_Y, 0.0f}, SEKME_BOYUTU, IKON_PAYI);
    ekran->btnOyun = g::YuvarlakButon(panel, "btnOyun", "play", {SEKME_X, SEKME_Y, 0.0f}, SEKME_BOYUTU, IKON_PAYI);
    engine::Object* isaret =
        &g::DolguKur(panel, "SekmeIsareti", g::MAT_ALTIN, {-SEKME_X, SEKME_Y - 88.0f, 0.0f}, {120.0f, 10.0f})
             ->GetObject();

    // The pages slide inside this frame; what lies outside it is neither drawn nor tappable.
    engine::Object* cerceve = panel->CreateChild("Sayfalar");
    cerceve->localPosition = {0.0f, SAYFA_Y, 0.0f};
    cerceve->size = SAYFA_BOYUTU;
    cerceve->AddComponent<engine::Mask>();

    // ---- the artist page
    engine::Object* artist = cerceve->CreateChild("SayfaArtist");
    artist->size = SAYFA_BOYUTU;
    ekran->txtHeaderArtist = g::YaziKur(artist, "txtHeaderArtist", {0.0f, 610.0f, 0.0f}, {800.0f, 90.0f}, 1.8f);
    g::DolguKur(artist, "Cizgi", g::MAT_ALTIN, {0.0f, 555.0f, 0.0f}, {520.0f, 5.0f});
    ekran->txtName = g::YaziKur(artist, "txtName", {0.0f, 485.0f, 0.0f}, {800.0f, 90.0f}, 2.0f, VURGU);
    ekran->txtSurname = g::YaziKur(artist, "txtSurname", {0.0f, 400.0f, 0.0f}, {800.0f, 90.0f}, 2.0f, VURGU);
    for (int i = 0; i < CanvasHakkimizda::BIYOGRAFI_SATIRI; ++i) {
        const std::string ad = "txt" + std::to_string(i + 1);
        ekran->txt[i] = g::YaziKur(artist, ad.c_str(), {0.0f, BIYOGRAFI_Y - SATIR_ARASI * static_cast<float>(i), 0.0f},
                                   {900.0f, 76.0f}, 1.5f);
    }

    // ---- the developer page, waiting right of the frame
    engine::Object* dev = cerceve->CreateChild("SayfaDev");
    dev->size = SAYFA_BOYUTU;
    dev->localPosition = {SAYFA_KAYMA, 0.0f, 0.0f};
    ekran->txtHeaderDev = g::YaziKur(dev, "txtHeaderDev", {0.0f, 610.0f, 0.0f}, {800.0f, 90.0f}, 1.8f);
    g::DolguKur(dev, "Cizgi", g::MAT_ALTIN, {0.0f, 555.0f, 0.0f}, {520.0f, 5.0f});
    ekran->txtDev = g::YaziKur(dev, "txtDev", {0.0f, 470.0f, 0.0f}, {860.0f, 100.0f}, 2.0f, VURGU);
    ekran->txtDevname = g::YaziKur(dev, "txtDevname", {0.0f, 300.0f, 0.0f}, {860.0f, 220.0f}, 1.5f);
    ekran->btnTxtMailDorvan = BaglantiKur(dev, "btnTxtMailDorvan", 130.0f, &ekran->txtDevMail);
    engine::Image* logo =
        g::ResimKur(dev, "imgLogo", g::Yukle(dev, "img/UI/logo"), {0.0f, -40.0f, 0.0f}, {420.0f, 200.0f});
    logo->preserveAspect = true;
    ekran->txtSoft = g::YaziKur(dev, "txtSoft", {0.0f, -195.0f, 0.0f}, {860.0f, 90.0f}, 2.0f, VURGU);
    ekran->btnTxtSite = BaglantiKur(dev, "btnTxtSite", -305.0f, &ekran->txtSite);
    ekran->txtSiteMail = g::YaziKur(dev, "txtSiteMail", {0.0f, -405.0f, 0.0f}, {860.0f, 80.0f}, 1.4f);
    ekran->btnTxtGizlilik = BaglantiKur(dev, "btnTxtGizlilik", -560.0f, &ekran->txtGizlilik);
    for (engine::Label* sabit : {ekran->txtDevMail, ekran->txtSoft, ekran->txtSite, ekran->txtSiteMail}) {
        sabit->font = sabitFont;
        sabit->fontSize = SABIT_BOYUT;
    }

    // Closing first: it wins over the page parameters while the screen goes.
    auto* animator = kok->AddComponent<engine::Animator>();
    animator->snapFirstState = false;
    animator->DeclareBool(CanvasHakkimizda::GECIS_TO_ARTIST, false);
    animator->DeclareBool(CanvasHakkimizda::GECIS_TO_DEV, false);
    animator->DeclareBool(CanvasHakkimizda::CIKIS, false);
    animator->AddState(
        "Cikis", [](const engine::Animator& a) { return a.GetBool(CanvasHakkimizda::CIKIS); },
        {{panel, TweenProperty::Scale, PANEL_ILK_OLCEK},
         {panel, TweenProperty::Opacity, 0.0f},
         {engel, TweenProperty::Opacity, 0.0f}},
        CanvasHakkimizda::KAPANIS_SURESI, engine::Ease::InOutCubic);
    animator->AddState(
        "Dev", [](const engine::Animator& a) { return a.GetBool(CanvasHakkimizda::GECIS_TO_DEV); },
        SayfaTweenleri(panel, engel, artist, dev, isaret, true), GECIS_SURESI, engine::Ease::InOutCubic);
    animator->AddState(
        "Artist", [](const engine::Animator& a) { return a.GetBool(CanvasHakkimizda::GECIS_TO_ARTIST); },
        SayfaTweenleri(panel, engel, artist, dev, isaret, false), GECIS_SURESI, engine::Ease::InOutCubic);
    // The opening shows the artist page.
    animator->AddState("Giris", nullptr, SayfaTweenleri(panel, engel, artist, dev, isaret, false), 0.3f,
                       engine::Ease::OutCubic);
    return kok;
}
