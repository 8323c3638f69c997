// HandlesKategori: the gallery's rooms, frames, painting opening and way back to the main menu.
#include "exhibition/handles_kategori.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "core/koleksiyon.h"
#include "engine/log.h"
#include "engine/world.h"
#include "exhibition/canvas_tam_boyut.h"
#include "exhibition/cerceve.h"
#include "exhibition/resim_kutusu_sergi.h"
#include "exhibition/sergi_kurallari.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/linkler_resources.h"
#include "shell/muzik_kutusu.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

constexpr int EFEKT_GERI = 0;
constexpr int EFEKT_KATEGORI = 1;
constexpr int EFEKT_TABLO = 2;
constexpr int YAZI_BOYUTU = 25;
// Seconds that RutinCikis waits between the leaving sound and the change to the main menu scene.
constexpr float SURE_CIKIS = 1.0f;
// Columns of the wall when its parent is not wider than tall; a wide parent gets its count from
// EnIyiSutun.
constexpr int SUTUN = 3;
// A wide screen's wall: at most this wide, this far from the sides, its frames grown at most this much.
constexpr float GENIS_DUVAR_EN_COK = 3400.0f;
constexpr float GENIS_DUVAR_PAYI = 160.0f;
// Must stay above 1, because CerceveleriOlustur tells a wide layout from a narrow one by enBuyuk >
// 1 when it fills genisti_.
constexpr float GENIS_EN_BUYUK = 1.6f;
// The margins around a frame in its grid cell.
constexpr float KENAR_X = 55.0f;
constexpr float KENAR_Y = 34.0f;

void Bagla(engine::Button* button, engine::Button::Handler handler) {
    if (button != nullptr) button->AddListener(std::move(handler));
}

// Gives null for a missing button, so callers test the result before touching the label.
engine::Label* Etiket(engine::Button* button) {
    return button != nullptr ? button->GetObject().GetComponentInChildren<engine::Label>() : nullptr;
}

}  // namespace

// The category first goes through SergiOdasiOf, so the name is that of the room it resolves to; a
// room outside the four listed cases gets the flower name.
std::string SergiOdaAdi(Kategori kategori) {
    switch (SergiOdasiOf(kategori).kategori) {
        case Kategori::HAYVAN: return YAZI::Hayvan();
        case Kategori::PORTRE: return YAZI::Portre();
        case Kategori::MANZARA: return YAZI::Manzara();
        case Kategori::NATURMORT: return YAZI::Naturmort();
        default: return YAZI::Cicek();
    }
}

// ---------------------------------------------------------------- lifecycle

void HandlesKategori::Created() {
    canvasGecis = GetWorld().FindObjectOfType<CanvasGecis>();
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
}

void HandlesKategori::Started() {
    SetCanvasGecis(false);
    Bagla(btnCicek, [this] { HandleCicek(); });
    Bagla(btnPortre, [this] { HandlePortre(); });
    Bagla(btnHayvan, [this] { HandleHayvan(); });
    Bagla(btnManzara, [this] { HandleManzara(); });
    Bagla(btnNaturmort, [this] { HandleNaturMort(); });
    Bagla(btnCikis, [this] { AnaMenuyeGit(); });

    // The tabs carry the rooms' names in the current language.
    const std::pair<engine::Button*, Kategori> sekmeler[] = {{btnHayvan, Kategori::HAYVAN},
                                                             {btnPortre, Kategori::PORTRE},
                                                             {btnManzara, Kategori::MANZARA},
                                                             {btnNaturmort, Kategori::NATURMORT},
                                                             {btnCicek, Kategori::CICEK}};
    std::vector<engine::Label*> yazilar;
    for (const auto& [button, kategori] : sekmeler) {
        if (engine::Label* label = Etiket(button)) {
            label->text = SergiOdaAdi(kategori);
            yazilar.push_back(label);
        }
    }
    // Runs after the texts are set, because the formatting works on the label's current text.
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, yazilar);
    engine::ShareOneSize(yazilar);  // the row of tabs keeps one size

    // Opens the remembered room through the same handler a tab press uses, so the tab marking, the
    // saved category and the frames are set up in one path.
    BaslangicSayfasi();

    if (txtHeader != nullptr) txtHeader->text = YAZI::SERGI();
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txtHeader});
    GeriTusuEkle(GetObject(), [this] { AnaMenuyeGit(); });
}

// ---------------------------------------------------------------- handlers

// The viewer opens after its delay; until then the gallery takes no other choice.
void HandlesKategori::HandleSergiAc(int hangi, Kategori kategori) {
    // The lock taken here is given back at the end of CorTamBoyut, so a new early exit in that
    // routine would also have to release it.
    if (!SecimKilidi::Al(GetWorld())) return;
    if (sesKutusu) sesKutusu->PlaySesOver(EFEKT_TABLO);
    StartRoutine(CorTamBoyut(hangi, kategori, sureGecisGosteri));
}

void HandlesKategori::HandleHayvan() { KategoriSec(Kategori::HAYVAN, btnHayvan); }
void HandlesKategori::HandlePortre() { KategoriSec(Kategori::PORTRE, btnPortre); }
void HandlesKategori::HandleManzara() { KategoriSec(Kategori::MANZARA, btnManzara); }
void HandlesKategori::HandleNaturMort() { KategoriSec(Kategori::NATURMORT, btnNaturmort); }
void HandlesKategori::HandleCicek() { KategoriSec(Kategori::CICEK, btnCicek); }

void HandlesKategori::AnaMenuyeGit() {
    // cikiliyor is set only once Ayril has agreed, so a refused attempt can be repeated, while a
    // second press during the leaving wait does nothing.
    if (cikiliyor || !SecimKilidi::Ayril(GetWorld())) return;
    cikiliyor = true;
    SetCanvasGecis(true);
    if (MuzikKutusu* muzik = GetWorld().FindObjectOfType<MuzikKutusu>()) muzik->SetCikis();
    StartRoutine(RutinCikis(SURE_CIKIS));
}

// ---------------------------------------------------------------- routines

engine::Routine HandlesKategori::CorTamBoyut(int hangi, Kategori kategori, float sure) {
    // The painting number is appended straight to the category's link, so painting 7 loads the
    // link followed by "7".
    const std::string yol = LinklerResources::GetLinkSergiGosteri(kategori) + std::to_string(hangi);
    // The picture is set before the wait, while the viewer is still to be shown; SetActive(true)
    // afterwards only resets its position and plays the opening.
    if (canvasTamBoyut != nullptr) canvasTamBoyut->SetImage(GetWorld().GetResources().LoadPicture(yol));
    co_await engine::Wait(sure);
    if (canvasTamBoyut != nullptr) canvasTamBoyut->SetActive(true);
    // Stands outside the null check, so the gallery accepts choices again even when there is no
    // viewer to show.
    SecimKilidi::Birak(GetWorld());
}

engine::Routine HandlesKategori::RutinCikis(float sure) {
    if (sesKutusu) sesKutusu->PlaySesOver(EFEKT_GERI);
    co_await engine::Wait(sure);
    SahneDegistirici::HangiSahneye(Sahne::AnaMenu);
}

// ---------------------------------------------------------------- helpers

void HandlesKategori::BaslangicSayfasi() {
    // A saved category without its own case opens the flower room, and KategoriSec then saves that
    // one in its place.
    switch (KayitUI::GetSergiHangiKategoride()) {
        case Kategori::HAYVAN: HandleHayvan(); break;
        case Kategori::PORTRE: HandlePortre(); break;
        case Kategori::MANZARA: HandleManzara(); break;
        case Kategori::NATURMORT: HandleNaturMort(); break;
        default: HandleCicek(); break;
    }
    // Cleared only after the first room is opened, which keeps that opening silent; later tab
    // presses play the category sound.
    ilkGiris = false;
}

// The category is saved before the frames are built, so the choice is kept even if
// CerceveleriOlustur returns early.
void HandlesKategori::KategoriSec(Kategori kategori, engine::Button* button) {
    if (!ilkGiris && sesKutusu) sesKutusu->PlaySesOver(EFEKT_KATEGORI);
    KategoriDegistir(button);
    KayitUI::SetSergiHangiKategoride(kategori);
    CerceveleriOlustur(kategori);
}

void HandlesKategori::KategoriDegistir(engine::Button* button) {
    if (button == nullptr) return;
    // Tabs are matched by object name, not by pointer, so the five names must differ or two tabs
    // would be marked as chosen. The chosen tab is made unpressable, so tapping it cannot rebuild
    // the room already shown.
    const std::string& basilan = button->GetObject().Name();
    for (engine::Button* b : {btnCicek, btnPortre, btnHayvan, btnNaturmort, btnManzara}) {
        if (b == nullptr) continue;
        const bool secili = b->GetObject().Name() == basilan;
        b->SetInteractable(!secili);
        // The chosen tab's name shines in gold.
        if (engine::Label* label = Etiket(b)) label->color = secili ? gorunum::ALTIN : gorunum::KREM;
    }
}

void HandlesKategori::CerceveleriOlustur(Kategori kategori) {
    DestroyCerceveler();
    const SergiOdasi oda = SergiOdasiOf(kategori);
    // Remembered so that CanvasResized can rebuild the same room.
    gosterilen = oda.kategori;
    myResimKutusu = OdaNesnesi(oda.kategori);
    const ResimKutusuSergi* kutu = myResimKutusu != nullptr ? myResimKutusu->GetComponent<ResimKutusuSergi>() : nullptr;
    if (kutu == nullptr || cerceveTransform == nullptr) {
        engine::Log("HandlesKategori: the room of " + Identifier(oda.kategori) + " has no frame pictures or no wall");
        return;
    }
    const int n = kutu->GetSayiToplamCerceve();

    if (auto* grid = cerceveTransform->GetComponent<engine::GridLayout>()) {
        const engine::Vec2 ekran = GetWorld().CanvasSize();
        // Set before the layout is worked out, because both EnIyiSutun and DuvarDuzeniOf take this
        // padding into account.
        grid->paddingTop = GridUstBosluk(ekran.y, ekran.x, n);
        // The wall area stays where the scene put it; only the grid's scale and cells follow the room.
        if (duvarAlani_.x <= 0.0f) {
            // Measured once, on the first build, as size times scale: 1000 wide at scale 0.5 is an
            // area of 500. The code below overwrites both values, so measuring again would return
            // the last layout instead of the scene's wall. A width of zero means not measured yet.
            duvarAlani_ = {cerceveTransform->size.x * cerceveTransform->localScale.x,
                           cerceveTransform->size.y * cerceveTransform->localScale.y};
        }
        engine::Vec2 alan = duvarAlani_;
        int sutun = SUTUN;
        float enBuyuk = 1.0f;
        // A wide screen hangs the room in fewer, longer rows of larger frames, across its width.
        const engine::Object* kok = cerceveTransform->Parent();
        // One cell is the frame plus its margins: 290 + 55 = 345 wide and 370 + 34 = 404 high.
        const engine::Vec2 hucre{Cerceve::GENISLIK + KENAR_X, Cerceve::YUKSEKLIK + KENAR_Y};
        if (kok != nullptr && kok->size.x > kok->size.y) {
            // Only the width is replaced; the height stays that of the scene's wall. A parent 2400
            // wide gives 2400 - 320 = 2080, and one 4000 wide is capped first, giving 3400 - 320 =
            // 3080.
            alan.x = std::min(kok->size.x, GENIS_DUVAR_EN_COK) - 2.0f * GENIS_DUVAR_PAYI;
            enBuyuk = GENIS_EN_BUYUK;
            sutun = EnIyiSutun(n, {alan.x, alan.y - grid->paddingTop}, hucre, enBuyuk);
        }
        grid->columns = sutun;
        // The orientation and width this layout was made for; CanvasResized compares against them.
        genisti_ = enBuyuk > 1.0f;
        genisEn_ = kok != nullptr ? kok->size.x : 0.0f;
        const DuvarDuzeni duzen = DuvarDuzeniOf(n, sutun, alan, grid->paddingTop, hucre, enBuyuk);
        cerceveTransform->localScale = {duzen.olcek, duzen.olcek, 1.0f};
        // Dividing by the scale keeps the wall's visible area equal to alan: 2080 wide at scale
        // 1.6 gives a size of 1300, and 1300 x 1.6 is 2080 again.
        cerceveTransform->size = {alan.x / duzen.olcek, alan.y / duzen.olcek};
        grid->cellSize = duzen.hucre;
    }

    int bulunan = 0;
    // Painting numbers start at 1, and the same k picks the collection entry, the framed picture
    // and the number the frame reports.
    for (int k = 1; k <= n; ++k) {
        engine::Object* obj = cerceve != nullptr ? GetWorld().Instantiate(*cerceve, cerceveTransform) : nullptr;
        Cerceve* yeni = obj != nullptr ? obj->GetComponent<Cerceve>() : nullptr;
        if (yeni == nullptr) {
            engine::Log("HandlesKategori: the frame template built no frame");
            // Frames already made stay on the wall, but the layout call and the room's text below
            // are skipped.
            return;
        }
        obj->localScale = vector3Scale1;
        const bool aktif = KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(oda.kategori, k);
        bulunan += aktif ? 1 : 0;
        yeni->SetCerceve(aktif, kutu->GetResimCerceve(k), k, oda.kategoriNumarasi);
    }
    // Lay the new frames out now, so the first drawn frame already shows them in place.
    if (auto* grid = cerceveTransform->GetComponent<engine::GridLayout>()) grid->Arrange();
    // Comes after the loop because the found count is complete only then.
    OdaYazisi(oda.kategori, bulunan, n);
}

void HandlesKategori::CanvasResized(engine::Vec2) {
    const engine::Object* kok = cerceveTransform != nullptr ? cerceveTransform->Parent() : nullptr;
    const bool genis = kok != nullptr && kok->size.x > kok->size.y;
    // Rebuilds when the wall turns from narrow to wide or back, or when a wide one changes width,
    // say from 2400 to 2600. A narrow wall that stays narrow keeps its frames, as does a wide one
    // that changes only in height. Before the first measured layout there is nothing to redo.
    if (duvarAlani_.x <= 0.0f || (genis == genisti_ && (!genis || kok->size.x == genisEn_))) return;
    CerceveleriOlustur(gosterilen);
}

void HandlesKategori::DestroyCerceveler() {
    if (cerceveTransform == nullptr) return;
    for (Cerceve* eski : cerceveTransform->GetComponentsInChildren<Cerceve>(true)) eski->Destroy();
}

void HandlesKategori::SetCanvasGecis(bool deger) {
    if (canvasGecis) canvasGecis->SetCikis(deger);
}

// The result may be null when a room was not assigned; CerceveleriOlustur checks for that and logs
// it.
engine::Object* HandlesKategori::OdaNesnesi(Kategori kategori) const {
    switch (kategori) {
        case Kategori::HAYVAN: return rkHayvanSergi;
        case Kategori::PORTRE: return rkPortreSergi;
        case Kategori::MANZARA: return rkManzaraSergi;
        case Kategori::NATURMORT: return rkNaturmortSergi;
        default: return rkCicekSergi;
    }
}

void HandlesKategori::OdaYazisi(Kategori kategori, int bulunan, int toplam) {
    if (txtOda == nullptr) return;
    // The text is the room's name, three spaces and the found count against the total, with the
    // counter written for the game's language. It is set before the formatting call, which works
    // on the finished text.
    txtOda->text = SergiOdaAdi(kategori) + "   " + SayiBicimi::Sayac(bulunan, toplam, KayitOyun::GetHangiDil());
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txtOda});
}
