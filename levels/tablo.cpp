// Tablo: the level tile of the level-select screen and its template (a painting behind a frame of
// the page's finish, a red seal with the number, stars and a best-time plaque at the foot).
#include "levels/tablo.h"

#include "engine/accessibility.h"
#include "shell/erisilebilirlik.h"

#include <string>

#include "core/donustur.h"
#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "engine/world.h"
#include "levels/bolum_kurallari.h"
#include "shell/gorunum.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

// Effect of opening a level.
constexpr int SES_TABLO = 2;
// Frame pictures: cerceveN is the finish of page N (0 the locked pewter frame).
constexpr const char* TABLO_KLASORU = "img/_MENU/Tablo/";
// Counts the locked picture too: cerceve0 to cerceve6, so pages 1 to 6 have a finish of their own.
constexpr int CERCEVE_SAYISI = 7;
// The tile is drawn at this share of its 300x400 design (the frame pictures' own size); every place
// and size below is given in design pixels.
constexpr float OLCEK = Tablo::GENISLIK / 300.0f;
// OLCEK is 228 / 300 = 0.76, so Boy(100, 50) gives 76 x 38 canvas pixels. The tile's full size is
// already in canvas pixels and must not go through here.
constexpr engine::Vec2 Boy(float w, float h) { return {w * OLCEK, h * OLCEK}; }
// Offsets are measured from the parent's centre with y upward: the seal sits at +175, the plaque
// at -162.
constexpr engine::Vec3 Yer(float x, float y) { return {x * OLCEK, y * OLCEK, 0.0f}; }
// The painting fills the frame's opening (the frame's rim is 22 of its 300 pixels).
constexpr float RESIM_GENISLIK = 262.0f;
// With a rim of 22 the opening is 256 x 356, so the painting reaches 3 design pixels under the rim
// on each side and no gap shows at the edge.
constexpr float RESIM_YUKSEKLIK = 362.0f;
constexpr engine::Color ZEMIN_RENGI = engine::Color::Hex(0x2A1E17);
constexpr engine::Color KILIT_PERDESI = engine::Color::Hex(0x140C08, 0.5f);
constexpr engine::Color BASILI_TON = engine::Color::Hex(0xD9CFBF);
// Slightly wider than YILDIZ_ARASI, so neighbouring stars overlap by 2 design pixels.
constexpr float YILDIZ_BOYU = 62.0f;
constexpr float YILDIZ_ARASI = 60.0f;

const engine::Picture* TabloResmi(engine::Resources& res, const std::string& ad) {
    return res.LoadPicture(TABLO_KLASORU + ad);
}

// One star display: n stars in a row, the middle ones raised a little like a crown.
engine::Object* YildizGostergesi(engine::Object* parent, int n, const engine::Picture* resim) {
    engine::Object* gosterge = parent->CreateChild("Yildiz" + std::to_string(n));
    gosterge->size = Boy(YILDIZ_ARASI * static_cast<float>(n), YILDIZ_BOYU);
    for (int i = 0; i < n; ++i) {
        // Centres the row on the parent: three stars land at -60, 0 and 60, two at -30 and 30.
        // Only the row of three has a middle star to raise.
        const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * YILDIZ_ARASI;
        const float y = (n == 3 && i == 1) ? 10.0f : 0.0f;
        gorunum::ResimKur(gosterge, "Yildiz", resim, Yer(x, y), Boy(YILDIZ_BOYU, YILDIZ_BOYU), gorunum::PARLAK_ALTIN);
    }
    // Hidden until SetKacYildiz picks the one display that matches the level's result.
    gosterge->SetActive(false);
    return gosterge;
}

// Children are added from back to front: backing, painting, shade, frame, then the stars, plaque,
// seal, mark and lock. Moving a call changes what covers what.
engine::Object* TabloKur(engine::World& world) {
    engine::Resources& res = world.GetResources();
    engine::Object* kok = world.CreateObject("Tablo");
    kok->size = {Tablo::GENISLIK, Tablo::YUKSEKLIK};
    auto* tablo = kok->AddComponent<Tablo>();

    gorunum::DolguKur(kok, "Zemin", ZEMIN_RENGI, {}, Boy(RESIM_GENISLIK + 4.0f, RESIM_YUKSEKLIK + 4.0f), true);
    tablo->imgResim = gorunum::ResimKur(kok, "imgResim", nullptr, {}, Boy(RESIM_GENISLIK, RESIM_YUKSEKLIK),
                                        engine::Color::Clear(), true);
    tablo->imgKilitPerde =
        gorunum::DolguKur(kok, "imgKilitPerde", KILIT_PERDESI, {}, Boy(RESIM_GENISLIK, RESIM_YUKSEKLIK));
    tablo->imgCerceve = gorunum::ResimKur(kok, "imgCerceve", nullptr, {}, {Tablo::GENISLIK, Tablo::YUKSEKLIK},
                                          engine::Color::Clear(), true);

    engine::Object* yildizKutusu = kok->CreateChild("Yildizlar");
    yildizKutusu->localPosition = Yer(0.0f, -105.0f);
    const engine::Picture* yildiz = TabloResmi(res, "yildiz0");
    // The display for n stars goes into slot n - 1, the same mapping SetKacYildiz uses.
    for (int n = 1; n <= 3; ++n) tablo->yildizlar[static_cast<size_t>(n - 1)] = YildizGostergesi(yildizKutusu, n, yildiz);

    tablo->sprtRekorHeader = {TabloResmi(res, "rekor0"), TabloResmi(res, "rekor1")};
    tablo->imgRekorHeader = gorunum::ResimKur(kok, "imgRekorHeader", tablo->sprtRekorHeader[0], Yer(0.0f, -162.0f),
                                              Boy(245.0f, 66.0f), gorunum::PANEL_RENGI);
    // The text scale does not pass through Boy, so it is multiplied by OLCEK by hand to shrink
    // with the tile.
    tablo->txtRekorSure = gorunum::TekSatirYazi(kok, "txtRekorSure", Yer(0.0f, -158.0f), Boy(175.0f, 48.0f),
                                                1.56f * OLCEK, gorunum::MUREKKEP, "--:--");

    // Centred at 175 with a height of 82, the seal reaches 216 while the frame ends at 200, so it
    // stands 16 design pixels above the tile's edge.
    gorunum::ResimKur(kok, "Madalyon", res.LoadPicture(gorunum::YUVARLAK), Yer(0.0f, 175.0f), Boy(82.0f, 82.0f),
                      gorunum::BUTON_RENGI);
    tablo->txtSiraNumarasi = gorunum::TekSatirYazi(kok, "txtSiraNumarasi", Yer(0.0f, 176.0f), Boy(62.0f, 48.0f),
                                                   1.5f * OLCEK, gorunum::KREM);
    tablo->imgKoleksiyon = gorunum::ResimKur(kok, "imgKoleksiyon", TabloResmi(res, "isaret"), Yer(105.0f, 148.0f),
                                             Boy(90.0f, 90.0f), gorunum::PARLAK_ALTIN);
    tablo->imgKilit = gorunum::ResimKur(kok, "imgKilit", TabloResmi(res, "kilit"), Yer(0.0f, 18.0f),
                                        Boy(120.0f, 140.0f), gorunum::PANEL_RENGI);

    tablo->sprtCerceveler.push_back(TabloResmi(res, "cerceve0"));
    // Keeps the page pictures at index p + 1: cerceve2 lies in entry 3. Removing this filler would
    // shift each page to its neighbour's frame.
    tablo->sprtCerceveler.push_back(tablo->sprtCerceveler[0]);  // entry 1: never shown
    for (int p = 1; p < CERCEVE_SAYISI; ++p) tablo->sprtCerceveler.push_back(TabloResmi(res, "cerceve" + std::to_string(p)));
    tablo->sprtYildizlar = {yildiz, TabloResmi(res, "yildiz1"), TabloResmi(res, "yildiz2")};

    // The frame shows the press; a locked tile keeps its look (the lock says it all).
    auto* buton = kok->AddComponent<engine::Button>();
    buton->targetGraphic = tablo->imgCerceve;
    buton->pressedTint = BASILI_TON;
    buton->disabledTint = engine::Color::White();
    buton->disabledContentOpacity = 1.0f;
    tablo->btnTablo = buton;
    kok->AddComponent<gorunum::BasiliOlcek>()->buton = buton;
    return kok;
}

}  // namespace

// The stored difficulty is read once, here; tiles that already exist do not follow a later change.
// A list that is too short gives the stars no picture instead of reading past its end.
void Tablo::Created() {
    switch (KayitOyun::GetOyunZorluk()) {
        case Zorluk::KOLAY: SetYildizRenkleri(sprtYildizlar.size() > 0 ? sprtYildizlar[0] : nullptr); break;
        case Zorluk::NORMAL: SetYildizRenkleri(sprtYildizlar.size() > 1 ? sprtYildizlar[1] : nullptr); break;
        case Zorluk::ZOR: SetYildizRenkleri(sprtYildizlar.size() > 2 ? sprtYildizlar[2] : nullptr); break;
    }
}

void Tablo::Started() {
    if (btnTablo != nullptr) btnTablo->AddListener([this] { HandleSahneyeGit(); });
}

void Tablo::SetTablo(int numSira, bool varKoleksiyon, const engine::Picture* sptResim, int numSayfa, int sayiYildiz,
                     int sureRekor, bool akitfTablo) {
    if (txtSiraNumarasi != nullptr) txtSiraNumarasi->text = SayiBicimi::Tam(numSira, KayitOyun::GetHangiDil());
    // The tap handler and the scene change both work from this number, not from the label's text.
    bolum = numSira;
    if (imgKoleksiyon != nullptr) imgKoleksiyon->GetObject().SetActive(varKoleksiyon);
    if (imgResim != nullptr) imgResim->SetPicture(sptResim);
    if (imgCerceve != nullptr) {
        // An index at or past the end of the list leaves the frame without a picture.
        const int sira = bolum::CerceveSirasi(numSayfa, akitfTablo, static_cast<int>(sprtCerceveler.size()));
        imgCerceve->SetPicture(sira < static_cast<int>(sprtCerceveler.size()) ? sprtCerceveler[static_cast<size_t>(sira)]
                                                                            : nullptr);
    }
    SetKacYildiz(sayiYildiz);
    SetRekorSure(sureRekor);
    SetAktifTablo(akitfTablo);
    // A screen reader hears "Level 3, 2 of 3 stars" or "Level 9, locked" (not the tile's digits).
    auto* erisilebilir = GetObject().GetComponent<engine::Accessible>();
    // The component is reused when the tile is filled again, and its label is assigned afresh
    // below, so old endings do not pile up.
    if (erisilebilir == nullptr) erisilebilir = GetObject().AddComponent<engine::Accessible>();
    erisilebilir->label = erisim::Metin("A11yBolum", {std::to_string(numSira)});
    // Locked wins over any star count passed in. An unlocked tile with two stars ends in ", 2/3";
    // with none it gets only its level.
    if (!akitfTablo) erisilebilir->label += ", " + erisim::Metin("A11yKilitli");
    else if (sayiYildiz > 0) erisilebilir->label += ", " + std::to_string(sayiYildiz) + "/3";
    DoThis::TextleriDuzenle(GetFont::Hangi(Donustur::GetDildenFonta(KayitOyun::GetHangiDil())), 25,
                            {txtRekorSure, txtSiraNumarasi});
    gorunum::ArapcaIsaretleri({txtRekorSure});
}

void Tablo::DestroyTablo() { GetObject().Remove(); }

// A tile opens its level only while the level is unlocked in the stored difficulty and category,
// and only as the screen's one choice.
void Tablo::HandleSahneyeGit() {
    // Asks the store again instead of relying on the button's state. If the stored level is 5,
    // tile 5 opens and tile 6 stops here, before the choice is taken.
    if (bolum > KayitOyun::GetKacinciBolum(KayitOyun::GetOyunZorluk(), KayitOyun::GetOyunKategori())) return;
    // Taken before the sound and the wait, so a second tap during the delay does nothing. It is
    // not given back here, because the screen is being left.
    if (!SecimKilidi::Ayril(GetWorld())) return;
    if (SesKutusu* ses = GetWorld().FindObjectOfType<SesKutusu>()) ses->PlaySesOver(SES_TABLO);
    StartRoutine(CorSahneyeGit(gecikmeSuresi));
}

// bolum is read after the wait, not at the tap, so filling the tile again in between would change
// which level opens.
engine::Routine Tablo::CorSahneyeGit(float sure) {
    co_await engine::Wait(sure);
    SahneDegistirici::HangiSahneye(bolum);
}

// Sets all three displays each time, which clears an earlier result. A count of 0, or one outside
// 1 to 3, shows none.
void Tablo::SetKacYildiz(int sayi) {
    for (int n = 1; n <= 3; ++n) {
        engine::Object* gosterge = yildizlar[static_cast<size_t>(n - 1)];
        if (gosterge != nullptr) gosterge->SetActive(sayi == n);
    }
}

void Tablo::SetRekorSure(int saniye) {
    if (txtRekorSure != nullptr) txtRekorSure->text = SayiBicimi::Sure(saniye, KayitOyun::GetHangiDil());
}

// A locked tile gets the lock, the shade, a dead button and plaque 0; an unlocked one gets the
// reverse and plaque 1.
void Tablo::SetAktifTablo(bool deger) {
    if (imgKilit != nullptr) imgKilit->GetObject().SetActive(!deger);
    if (imgKilitPerde != nullptr) imgKilitPerde->GetObject().SetActive(!deger);
    if (btnTablo != nullptr) btnTablo->SetInteractable(deger);
    // White in both states: a locked painting is dimmed by the shade alone.
    if (imgResim != nullptr) imgResim->color = engine::Color::White();
    const size_t sira = deger ? 1 : 0;
    if (imgRekorHeader != nullptr && sira < sprtRekorHeader.size()) imgRekorHeader->SetPicture(sprtRekorHeader[sira]);
}

void Tablo::SetYildizRenkleri(const engine::Picture* resim) {
    for (engine::Object* gosterge : yildizlar) {
        if (gosterge == nullptr) continue;
        // The true argument matters: the displays are built inactive, and their stars must be
        // reached all the same.
        for (engine::Image* image : gosterge->GetComponentsInChildren<engine::Image>(true)) image->SetPicture(resim);
    }
}

const engine::Prefab& TabloSablonu() {
    // Made on the first call and kept for the whole run, so the returned reference stays valid. It
    // holds the building function, since TabloKur needs a world to build in.
    static const engine::Prefab sablon("Prefabs/BolumSecim/Tablo", [](engine::World& w) { return TabloKur(w); });
    return sablon;
}
